// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// White-pages criteria as the user picked them: what TICQClient's search
// takes and the request builder sends. Language, Country, Occupation,
// Organization and PastAffiliation are table names; a name not in its
// table, like an empty text or a zero number, leaves its field out.

#include <cstdint>
#include <string>

namespace icq {

struct TWhitePagesQuery {
  std::string FirstName, LastName, NickName, Email;
  uint32_t MinAge = 0, MaxAge = 0;  // both non-zero to be sent; sent up to 65535
  uint8_t Gender = 0;               // 1 or 2 to be sent
  std::string Language, City, Country, Company, Department, Position, Occupation;
  std::string Organization, OrganizationKeywords;
  std::string PastAffiliation, PastAffiliationKeywords;
  std::string Keywords;
  bool OnlineOnly = false;
};

}  // namespace icq
