// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Directory code tables (countries, languages, occupations, interests, past
// backgrounds, affiliations, chat groups) with their English display names,
// in the order the search windows list them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace icq {

struct TCodeName {
  uint16_t Code;
  const char* Name;
};

extern const std::array<TCodeName, 243> CountryTable;
extern const std::array<TCodeName, 73> LanguageTable;
extern const std::array<TCodeName, 17> OccupationTable;
extern const std::array<TCodeName, 51> InterestTable;
extern const std::array<TCodeName, 8> PastTable;
extern const std::array<TCodeName, 20> AffiliationTable;
extern const std::array<TCodeName, 11> ChatGroupTable;

// Names match exactly (case-sensitive); an unknown name gives 0 and an
// unknown code the empty text.
uint16_t CountryCodeByName(std::string_view Name);
std::string CountryNameByCode(uint16_t Code);
uint8_t LanguageCodeByName(std::string_view Name);
std::string LanguageNameByCode(uint8_t Code);
uint8_t OccupationCodeByName(std::string_view Name);
std::string OccupationNameByCode(uint32_t Code);
std::string InterestNameByCode(uint32_t Code);
uint16_t PastCodeByName(std::string_view Name);
std::string PastNameByCode(uint16_t Code);
uint16_t AffiliationCodeByName(std::string_view Name);
std::string AffiliationNameByCode(uint16_t Code);

}  // namespace icq
