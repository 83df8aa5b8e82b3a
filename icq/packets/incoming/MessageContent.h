// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contents of messages between users, shared by messages through the server
// and messages on direct connections: URL texts, web-pager texts, plug-in
// names, character sets and the date of stored messages.

#include <cstdint>
#include <string>
#include <string_view>

#include "icq/core/MessageKinds.h"

namespace icq {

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
