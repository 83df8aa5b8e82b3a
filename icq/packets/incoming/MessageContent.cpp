// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/MessageContent.h"

#include "icq/core/CodePage.h"

namespace icq {

namespace {

constexpr char kFieldSeparator = '\xFE';

bool Contains(std::string_view Text, std::string_view Part) {
  return Text.find(Part) != std::string_view::npos;
}

// Plug-in names as English and Russian clients send them (Windows-1251).
struct TPluginName {
  TPluginKind Kind;
  std::string_view English;
  std::string_view Russian;
};
// PluginKindOf returns the first entry whose name appears anywhere in Name, so ContactsRequest
// must stay ahead of Contacts.
constexpr TPluginName kPluginNames[] = {
    {TPluginKind::File, "File", "\xD4\xE0\xE9\xEB"},
    {TPluginKind::ContactsRequest, "Request For Contacts",
     "\xC7\xE0\xEF\xF0\xEE\xF1 \xCA\xEE\xED\xF2\xE0\xEA\xF2\xEE\xE2"},
    {TPluginKind::Contacts, "Contacts", "\xCA\xEE\xED\xF2\xE0\xEA\xF2\xFB"},
    {TPluginKind::Url, "Web Page Address (URL)",
     "\xCF\xEE\xF1\xEB\xE0\xF2\xFC \xD1\xF1\xFB\xEB\xEA\xF3 \xED\xE0 "
     "\xE2\xE5\xE1-\xF1\xF2\xF0\xE0\xED\xE8\xF6\xF3"},
};

// Days from 1899-12-30 to the given civil date (proleptic Gregorian).
int64_t DaysSinceEpoch(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March so a leap day falls at their end. January becomes month 10 of the
  // year before: (153*10+2)/5 = 306 days before the 1st.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Example, 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080. Then 4*146097+135080-719468
  // = 0, which returns 25569.
  const int64_t unixDays = era * 146097 + doe - 719468;
  return unixDays + 25569;  // 1970-01-01 is day 25569
}

}  // namespace

TUrlParts SplitUrlText(std::string_view Text, size_t MaxUrl) {
  const size_t sep = Text.find(kFieldSeparator);
  if (sep == std::string_view::npos) return {AnsiTextToUtf8(Text), {}};
  // MaxUrl counts code-page bytes, because the URL is cut before it is converted.
  return {AnsiTextToUtf8(Text.substr(0, sep)), AnsiTextToUtf8(Text.substr(sep + 1, MaxUrl))};
}

TWebPagerParts ParseWebPagerText(std::string_view Text) {
  TWebPagerParts parts;
  size_t sep = Text.find(kFieldSeparator);
  // Without a separator, npos makes the whole text the Sender and leaves every other field empty.
  parts.Sender = std::string(Text.substr(0, sep));
  // The first and last names between name and e-mail come empty.
  std::string_view rest = sep == std::string_view::npos ? std::string_view{} : Text.substr(sep);
  // rest starts at the separator after the name. Skipping 3 bytes passes it and the two empty name
  // fields, so rest begins at the e-mail.
  rest = rest.size() > 3 ? rest.substr(3) : std::string_view{};
  sep = rest.find(kFieldSeparator);
  parts.Email = std::string(rest.substr(0, sep));
  rest = sep == std::string_view::npos ? std::string_view{} : rest.substr(sep);
  const size_t ip = rest.find("IP:");
  // The address starts one byte after "IP:" and runs to CR or to the end; the bound keeps substr
  // in range.
  if (ip != std::string_view::npos && ip + 4 <= rest.size()) {
    const std::string_view address = rest.substr(ip + 4);
    parts.SenderIP = std::string(address.substr(0, address.find('\r')));
  }
  // Without LF, all of rest, separator and IP line included, becomes Msg.
  const size_t lf = rest.find('\n');
  parts.Msg = std::string(lf == std::string_view::npos ? rest : rest.substr(lf + 1));
  // Conversion comes last, so the splitting above works on the raw code-page bytes.
  for (std::string* part : {&parts.Sender, &parts.Email, &parts.SenderIP, &parts.Msg})
    *part = AnsiTextToUtf8(*part);
  return parts;
}

TPluginKind PluginKindOf(std::string_view Name) {
  for (const auto& plugin : kPluginNames)
    if (Contains(Name, plugin.English) || Contains(Name, plugin.Russian)) return plugin.Kind;
  return TPluginKind::Other;
}

double EncodeDateTime(int Year, int Month, int Day, int Hour, int Minute) {
  // Months outside 1..12 roll into neighbouring years instead of failing.
  int64_t y = Year, m = Month - 1;
  // Month 13 gives m=12, so y+1 and January. Month 0 gives m=-1, so (-12)/12 means y-1 and
  // December.
  y += m >= 0 ? m / 12 : (m - 11) / 12;
  m = ((m % 12) + 12) % 12 + 1;
  // Day is added as an offset, so Day 0 or 40 rolls into the neighbouring month.
  const int64_t days = DaysSinceEpoch(y, m, 1) + Day - 1;
  // For example, 12:00 adds 720/1440 = 0.5.
  return static_cast<double>(days) + (Hour * 60.0 + Minute) / 1440.0;
}

}  // namespace icq
