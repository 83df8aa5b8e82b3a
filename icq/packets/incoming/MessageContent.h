#pragma once
// Contents of messages between users, shared by messages through the server
// and messages on direct connections: URL texts, web-pager texts, plug-in
// names, character sets and the date of stored messages.

#include <cstdint>
#include <string>
#include <string_view>

namespace icq {

// Message types, the same in every carrier.
inline constexpr uint8_t kMsgPlain = 0x01;
inline constexpr uint8_t kMsgFileRequest = 0x03;
inline constexpr uint8_t kMsgUrl = 0x04;
inline constexpr uint8_t kMsgAddedYou = 0x0C;
inline constexpr uint8_t kMsgWebPager = 0x0D;
inline constexpr uint8_t kMsgPlugin = 0x1A;
inline constexpr uint8_t kMsgFlagsAutoRequest = 3;

// Auto-message (away-message) kinds have their top three bits set.
constexpr bool IsAutoMessageType(uint8_t Type) { return (Type & 0xE0) == 0xE0; }

struct TUrlParts {
  std::string Description;
  std::string URL;
};
// "description 0xFE URL" in the code page, the parts as UTF-8. Without the
// separator the whole text is the description. MaxUrl cuts the URL.
TUrlParts SplitUrlText(std::string_view Text, size_t MaxUrl = std::string_view::npos);

struct TWebPagerParts {
  std::string Sender;
  std::string Email;
  std::string SenderIP;
  std::string Msg;
};
// "name 0xFE 0xFE 0xFE e-mail 0xFE ... IP: address CR ... LF message" in the
// code page, the parts as UTF-8.
TWebPagerParts ParseWebPagerText(std::string_view Text);

enum class TPluginKind { File, ContactsRequest, Contacts, Url, Other };
// By the name's English or Windows-1251 text; "Request For Contacts" is
// checked before "Contacts", which it contains.
TPluginKind PluginKindOf(std::string_view Name);

// Date and time of a stored message (seconds 0) as days since 1899-12-30
// with the time as the fraction. Out-of-range fields from a malformed packet
// still give a number, never a failure.
double EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute);

}  // namespace icq
