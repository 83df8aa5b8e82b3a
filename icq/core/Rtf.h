// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain text of a rich-text (RTF) message, UTF-8 in and out: "\'hh" bytes
// are taken in the engine's code page, "\uN" characters as they are. Only a
// blank after a control word is dropped, and nothing is cut inside a
// character, so well-formed UTF-8 in gives well-formed UTF-8 out.

#include <string>
#include <string_view>

namespace icq {

// Text that does not start with "{\rtf", has unbalanced braces or nests its
// groups deeper than kMaxRtfDepth is returned as it is.
std::string RtfToText(std::string_view Text);

inline constexpr int kMaxRtfDepth = 256;

}  // namespace icq
