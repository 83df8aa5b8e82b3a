// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of a parser table: the bytes and what the parser must make of
// them, written as the record's PrintTo line or "malformed". A failed row
// prints its name, its bytes and the line it expected.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "icq/packets/incoming/WireReader.h"
#include "tests/support/TestBytes.h"

namespace incomingtest {

inline const std::string kMalformed = "malformed";

struct TParserCase {
  const char* Name;
  oscartest::Bytes Data;
  std::string Expected;
};

inline void PrintTo(const TParserCase& c, std::ostream* os) {
  *os << c.Name << " [" << oscartest::toHex(c.Data) << "] -> " << c.Expected;
}

inline std::string CaseName(const ::testing::TestParamInfo<TParserCase>& info) {
  return info.param.Name;
}

// Runs Parse over Bytes: "malformed", or the record as its PrintTo writes it
// (records of icq::, found by their namespace) or as the value it is.
template <class TParse>
std::string ParseToText(const oscartest::Bytes& bytes, TParse parse) {
  icq::TWireReader reader(bytes.data(), bytes.size());
  const auto record = parse(reader);
  if (!record) return kMalformed;
  std::ostringstream out;
  using TRecord = std::remove_cvref_t<decltype(*record)>;
  if constexpr (std::is_same_v<TRecord, std::string>)
    out << *record;
  else if constexpr (std::is_arithmetic_v<TRecord>)
    out << +*record;
  else
    PrintTo(*record, &out);
  return out.str();
}

}  // namespace incomingtest
