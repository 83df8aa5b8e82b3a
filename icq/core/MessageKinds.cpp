// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/MessageKinds.h"

namespace icq {

uint8_t AutoMessageKind(uint32_t ContactStatus) {
  if (ContactStatus == S_OFFLINE) return 0;
  // Offline is refused before normalizing; any other status is normalized, then matched against
  // the table, with 0 when nothing matches.
  const uint32_t status = NormalizeStatus(ContactStatus);
  for (const TAutoMessageKind& entry : kAutoMessageKinds)
    if (entry.Status == status) return entry.Kind;
  return 0;
}

}  // namespace icq
