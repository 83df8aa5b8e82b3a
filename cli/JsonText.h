// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON values appended to a line being built, written as the compact form of
// nlohmann::json writes them (UTF-8 kept as is, invalid bytes replaced), but
// without building a document per event.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmo::cli {

void AppendJsonString(std::string& Out, std::string_view Text);
void AppendJsonNumber(std::string& Out, double Value);
void AppendJsonInteger(std::string& Out, int64_t Value);
void AppendJsonInteger(std::string& Out, uint64_t Value);

inline void AppendJsonBool(std::string& Out, bool Value) { Out += Value ? "true" : "false"; }

}  // namespace velmo::cli
