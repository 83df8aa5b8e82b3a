// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusName.h"

#include "app/QtText.h"
#include "icq/core/Presence.h"

namespace velmo {
namespace texts {
// Every name icq::StatusText() gives, for translation.
[[maybe_unused]] const char* const kStatusNames[] = {
    QT_TRANSLATE_NOOP("Velmo", "Online"), QT_TRANSLATE_NOOP("Velmo", "Away"),
    QT_TRANSLATE_NOOP("Velmo", "N/A"),    QT_TRANSLATE_NOOP("Velmo", "Occupied"),
    QT_TRANSLATE_NOOP("Velmo", "DND"),    QT_TRANSLATE_NOOP("Velmo", "Invisible"),
    QT_TRANSLATE_NOOP("Velmo", "FFC"),    QT_TRANSLATE_NOOP("Velmo", "Offline")};
}  // namespace texts

QString StatusName(std::uint32_t status) { return T(icq::StatusText(status).c_str()); }

}  // namespace velmo
