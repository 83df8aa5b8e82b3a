// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base64 with the standard alphabet and "=" padding, for proxy credentials.

#include <string>

namespace icq {

std::string Base64Encode(const std::string& Bytes);

}  // namespace icq
