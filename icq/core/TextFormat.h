// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers of the protocol: XML values of SMS answers, received
// contact lists, name=value entries, decimal and hexadecimal numbers, and the
// UTC time texts of the SMS request.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace icq {

// Text between the first <Tag> and the first </Tag>, with the predefined XML
// entities decoded; empty when either tag is missing or they are out of order.
std::string XmlTagText(std::string_view Tag, std::string_view Xml);
// Escapes &, < and > so that a value cannot change the document's structure.
std::string XmlEscape(std::string_view Text);

// Appends "UIN=nick" for each contact of a 0xFE-separated contact message in
// the code page (count first, then UIN and nick pairs; pairs with an empty
// field skipped), the entries as UTF-8.
void ParseContactList(std::string_view Text, std::vector<std::string>& List);

std::string NamePart(std::string_view Entry);
std::string ValuePart(std::string_view Entry);

std::string DecimalText(int64_t Value);
// An optional "-" and decimal digits; parsing stops at the first other
// character and saturates instead of overflowing.
int64_t DecimalValue(std::string_view Text);
// Exactly Digits lowercase hexadecimal digits of the low 4*Digits bits.
std::string HexText(uint32_t Value, int Digits);
// Hexadecimal digits of either case; parsing stops at the first other character.
uint32_t HexValue(std::string_view Text);

// "HH:mm:ss", "dd MMM yyyy" (English months) and "<date> <time> GMT".
std::string UtcTimeText(std::time_t Time);
std::string UtcDateText(std::time_t Time);
std::string UtcStampText(std::time_t Time);
std::string UtcTimeText();
std::string UtcDateText();
std::string UtcStampText();

}  // namespace icq
