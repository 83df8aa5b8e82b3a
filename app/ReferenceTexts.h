// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the engine's directory tables (icq/core/ReferenceTables.h)
// as texts of the windows. The engine keeps and sends the English names;
// the windows show their translation.

#include <QString>
#include <span>
#include <string>

namespace velmo {

// Every name of the tables once, marked for translation.
std::span<const char* const> ReferenceTexts();

// A table name the engine gives, in the language of the windows; a name
// no table holds comes back as it is.
QString ReferenceText(const std::string& name);

}  // namespace velmo
