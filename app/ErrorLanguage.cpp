// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ErrorLanguage.h"

#include "app/QtText.h"
#include "icq/net/ErrorText.h"

namespace velmo {
namespace texts {
// The engine's English error texts, codes 1..27 in order, for translation.
const char* const kEngineErrors[] = {
    QT_TRANSLATE_NOOP("Velmo", "Length of incoming packet exceeds maximum supported by protocol"),
    QT_TRANSLATE_NOOP("Velmo", "Could not initialize connection through HTTP proxy, please retry"),
    QT_TRANSLATE_NOOP("Velmo", "Received malformed packet"),
    QT_TRANSLATE_NOOP("Velmo", "Could not add user for sending/receiving files"),
    QT_TRANSLATE_NOOP("Velmo", "Received malformed login packet"),
    QT_TRANSLATE_NOOP("Velmo", "Bad password"),
    QT_TRANSLATE_NOOP("Velmo", "Too often logins"),
    QT_TRANSLATE_NOOP(
        "Velmo",
        "Cannot establish direct connection because remote client uses unknown proxy type"),
    QT_TRANSLATE_NOOP("Velmo", "Connection timed out"),
    QT_TRANSLATE_NOOP("Velmo", "Could not send data"),
    QT_TRANSLATE_NOOP("Velmo", "Could not resolve host"),
    QT_TRANSLATE_NOOP("Velmo", "Could not connect"),
    QT_TRANSLATE_NOOP("Velmo", "Could not receive data"),
    QT_TRANSLATE_NOOP("Velmo", "Could not create stream socket"),
    QT_TRANSLATE_NOOP("Velmo", "SOCKS4 server cannot connect to remote server"),
    QT_TRANSLATE_NOOP("Velmo", "Auth methods are not supported by SOCKS5 server"),
    QT_TRANSLATE_NOOP("Velmo", "SOCKS5 server cannot authenticate"),
    QT_TRANSLATE_NOOP("Velmo", "SOCKS5 server cannot connect to remote server"),
    QT_TRANSLATE_NOOP("Velmo", "Http proxy returned invalid status: "),
    QT_TRANSLATE_NOOP("Velmo", "Http proxy buffer overflow"),
    QT_TRANSLATE_NOOP("Velmo", "Could not accept incoming client"),
    QT_TRANSLATE_NOOP("Velmo", "Could not bind server"),
    QT_TRANSLATE_NOOP("Velmo", "Could not listen incoming connections"),
    QT_TRANSLATE_NOOP("Velmo", "Could not open database files"),
    QT_TRANSLATE_NOOP("Velmo", "Dat version not supported"),
    QT_TRANSLATE_NOOP("Velmo", "Connection closed by the server"),
    QT_TRANSLATE_NOOP("Velmo", "Connection reset"),
};
}  // namespace texts

// Only "ru" selects Russian; every other language, Azerbaijani included, gets the English table.
icq::TICQLangType ErrorLanguageFor(const QString& uiLanguage) {
  return uiLanguage == u"ru" ? icq::LANG_RU : icq::LANG_EN;
}

// Matches on the English texts, so only a text produced with LANG_EN is translated; a Russian one
// matches nothing and comes back unchanged.
QString EngineErrorText(const QString& engineText) {
  const std::string text = ToUtf8(engineText);
  // Codes run from 1 to the table's size (27), and kEngineErrors[code - 1] must stay in the
  // engine's order.
  for (int code = 1; code <= int(std::size(texts::kEngineErrors)); ++code) {
    // Texts ending in ": " match as prefixes: "Http proxy returned invalid status: 407" hits code
    // 19, giving the translated prefix plus "407". The prefix is ASCII, so its UTF-8 and QString
    // lengths agree for mid().
    const std::string english = icq::ErrorText(icq::LANG_EN, code);
    // Some texts end in ": " and get a detail appended.
    if (text == english || (english.ends_with(": ") && text.starts_with(english)))
      return T(texts::kEngineErrors[code - 1]) + engineText.mid(FromUtf8(english).size());
  }
  // No match: the text is kept as it came.
  return engineText;
}

}  // namespace velmo
