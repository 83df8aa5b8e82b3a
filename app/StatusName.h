// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's short status names ("Online", "N/A", ...) in the language
// of the windows.

#include <QString>
#include <cstdint>

namespace velmo {

QString StatusName(std::uint32_t status);

}  // namespace velmo
