// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ErrorText.h"

#include <gtest/gtest.h>

using namespace icq;

TEST(ErrorText, TextsInTheirCodePages) {
  struct Case {
    TICQLangType Lang;
    int Code;
    std::string Expected;
  };
  const Case cases[] = {
      {LANG_EN, 12, "Could not connect"},
      {LANG_EN, 19, "Http proxy returned invalid status: "},
      // "Неверный пароль" in Windows-1251
      {LANG_RU, 6, "\xCD\xE5\xE2\xE5\xF0\xED\xFB\xE9 \xEF\xE0\xF0\xEE\xEB\xFC"},
      // "Falsches Passwort"; "Host konnte nicht aufgelöst werden" with ö = 0xF6
      {LANG_DE, 6, "Falsches Passwort"},
      {LANG_DE, 11, "Host konnte nicht aufgel\xF6st werden"},
      {LANG_NO, 20, "Http proxy buffer overflow"},
      {LANG_HU, 6, "Hib\xE1s jelsz\xF3"},
      {LANG_DE, 0, ""},
      {LANG_EN, ETX_SERVER_CLOSED, "Connection closed by the server"},
      // "Verbindung zurückgesetzt" with ü = 0xFC
      {LANG_DE, ETX_CONN_RESET,
       "Verbindung zur\xFC"
       "ckgesetzt"},
      {LANG_RU, 28, ""},
      {LANG_EN, -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorText(c.Lang, c.Code), c.Expected) << c.Lang << "/" << c.Code;
}

TEST(ErrorText, EveryCodeInEveryLanguage) {
  for (TICQLangType lang : {LANG_EN, LANG_RU, LANG_HU, LANG_NO, LANG_DE}) {
    for (int code = 1; code <= ETX_CONN_RESET; ++code)
      EXPECT_FALSE(ErrorText(lang, code).empty()) << lang << "/" << code;
    // The status text is appended to code 19.
    std::string status = ErrorText(lang, ETX_HTTP_STATUS);
    EXPECT_EQ(status.substr(status.size() - 2), ": ") << lang;
  }
  // ő of Windows-1250 in the Hungarian text of code 1.
  EXPECT_NE(ErrorText(LANG_HU, 1).find('\xF5'), std::string::npos);
  EXPECT_NE(ErrorText(LANG_RU, 1), ErrorText(LANG_EN, 1));
}
