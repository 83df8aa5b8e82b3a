// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network's web pages the windows link to, kept together so that a
// moved page is mended in one place.

namespace velmo {

inline constexpr char kRegistrationPage[] = "https://www.icq.com/join/";
inline constexpr char kPasswordRecoveryPage[] = "https://www.icq.com/password/";
// Where users sign in to change their own directory details.
inline constexpr char kWhitePagesLoginPage[] = "https://www.icq.com/whitepages/login/";

}  // namespace velmo
