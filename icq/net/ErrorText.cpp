// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ErrorText.h"

#include <iconv.h>

namespace icq {

namespace {

// Must equal the number of strings in every row and the highest TErrorTextCode. ErrorText relies
// on it to bound Code before indexing, so adding a message means adding a string to every row and
// raising this count.
constexpr int kCodeCount = 27;
// Number of rows in kTexts. A language value at or above this count has no row, and ErrorText
// sends it to the English row.
constexpr int kLanguageCount = 5;

// One row per TICQLangType value, in its order; column i holds code i + 1.
// Non-ASCII letters are written as bytes of the row's code page.
const char* const kTexts[kLanguageCount][kCodeCount] = {
    // English (Windows-1252)
    {
        "Length of incoming packet exceeds maximum supported by protocol",
        "Could not initialize connection through HTTP proxy, please retry",
        "Received malformed packet",
        "Could not add user for sending/receiving files",
        "Received malformed login packet",
        "Bad password",
        "Too often logins",
        "Cannot establish direct connection because remote client uses unknown proxy type",
        "Connection timed out",
        "Could not send data",
        "Could not resolve host",
        "Could not connect",
        "Could not receive data",
        "Could not create stream socket",
        "SOCKS4 server cannot connect to remote server",
        "Auth methods are not supported by SOCKS5 server",
        "SOCKS5 server cannot authenticate",
        "SOCKS5 server cannot connect to remote server",
        "Http proxy returned invalid status: ",
        "Http proxy buffer overflow",
        "Could not accept incoming client",
        "Could not bind server",
        "Could not listen incoming connections",
        "Could not open database files",
        "Dat version not supported",
        "Connection closed by the server",
        "Connection reset",
    },
    // Russian (Windows-1251)
    {
        "\xD0\xE0\xE7\xEC\xE5\xF0 \xE2\xF5\xEE\xE4\xFF\xF9\xE5\xE3\xEE \xEF\xE0\xEA\xE5\xF2\xE0 "
        "\xEF\xF0\xE5\xE2\xFB\xF8\xE0\xE5\xF2 \xEC\xE0\xEA\xF1\xE8\xEC\xE0\xEB\xFC\xED\xEE "
        "\xE4\xEE\xEF\xF3\xF1\xF2\xE8\xEC\xEE\xE5 \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE "
        "\xE8\xED\xE8\xF6\xE8\xE0\xEB\xE8\xE7\xE8\xF0\xEE\xE2\xE0\xF2\xFC "
        "\xEF\xEE\xE4\xEA\xEB\xFE\xF7\xE5\xED\xE8\xE5 \xF7\xE5\xF0\xE5\xE7 HTTP "
        "\xEF\xF0\xEE\xEA\xF1\xE8, \xEF\xEE\xE6\xE0\xEB\xF3\xE9\xF1\xF2\xE0 "
        "\xEF\xEE\xE2\xF2\xEE\xF0\xE8\xF2\xE5",
        "\xCF\xEE\xEB\xF3\xF7\xE5\xED \xED\xE5\xE2\xE5\xF0\xED\xEE "
        "\xF1\xF4\xEE\xF0\xEC\xE8\xF0\xEE\xE2\xE0\xED\xED\xFB\xE9 \xF1\xE5\xF2\xE5\xE2\xEE\xE9 "
        "\xEF\xE0\xEA\xE5\xF2",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xE4\xEE\xE1\xE0\xE2\xE8\xF2\xFC "
        "\xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF \xE4\xEB\xFF "
        "\xEF\xEE\xF1\xFB\xEB\xEA\xE8/\xEF\xF0\xE8\xE5\xEC\xE0 \xF4\xE0\xE9\xEB\xEE\xE2",
        "\xCF\xEE\xEB\xF3\xF7\xE5\xED \xED\xE5\xE2\xE5\xF0\xED\xEE "
        "\xF1\xF4\xEE\xF0\xEC\xE8\xF0\xEE\xE2\xE0\xED\xED\xFB\xE9 login \xEF\xE0\xEA\xE5\xF2",
        "\xCD\xE5\xE2\xE5\xF0\xED\xFB\xE9 \xEF\xE0\xF0\xEE\xEB\xFC",
        "\xC2\xF5\xEE\xE4 \xE2 \xF1\xE5\xF2\xFC ICQ \xEF\xF0\xEE\xE8\xF1\xF5\xEE\xE4\xE8\xF2 "
        "\xF1\xEB\xE8\xF8\xEA\xEE\xEC \xF7\xE0\xF1\xF2\xEE, \xEF\xEE\xE4\xEE\xE6\xE4\xE8\xF2\xE5 "
        "10 \xEC\xE8\xED\xF3\xF2",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xF3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC "
        "\xEF\xF0\xFF\xEC\xEE\xE5 \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xE5\xED\xE8\xE5, \xF2.\xEA. "
        "\xF2\xE8\xEF \xEF\xF0\xEE\xEA\xF1\xE8 \xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF "
        "\xED\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xE5\xED",
        "\xC2\xF0\xE5\xEC\xFF \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xE5\xED\xE8\xFF "
        "\xE8\xF1\xF2\xE5\xEA\xEB\xEE",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xEE\xF2\xEE\xF1\xEB\xE0\xF2\xFC "
        "\xE8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFE",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xEF\xEE\xEB\xF3\xF7\xE8\xF2\xFC IP "
        "\xF5\xEE\xF1\xF2\xE0",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xEF\xEE\xE4\xEA\xEB\xFE\xF7\xE8\xF2\xFC\xF1\xFF",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xEF\xEE\xEB\xF3\xF7\xE8\xF2\xFC "
        "\xE8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFE",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xF1\xEE\xE7\xE4\xE0\xF2\xFC "
        "\xF1\xEE\xEA\xE5\xF2",
        "SOCKS4 \xEF\xF0\xEE\xEA\xF1\xE8 \xED\xE5 \xEC\xEE\xE6\xE5\xF2 "
        "\xF1\xEE\xE5\xE4\xE8\xED\xE8\xF2\xFC\xF1\xFF \xF1 \xF3\xE4\xE0\xEB\xE5\xED\xED\xFB\xEC "
        "\xF1\xE5\xF0\xE2\xE5\xF0\xEE\xEC",
        "\xCD\xE0 SOCKS5 \xEF\xF0\xEE\xEA\xF1\xE8 \xF1\xE5\xF0\xE2\xE5\xF0\xE5 \xED\xE5 "
        "\xED\xE0\xE9\xE4\xE5\xED\xFB \xEF\xEE\xE4\xF5\xEE\xE4\xFF\xF9\xE8\xE5 "
        "\xEC\xE5\xF2\xEE\xE4\xFB \xE0\xF2\xEE\xF0\xE8\xE7\xE0\xF6\xE8\xE8",
        "SOCKS5 \xEF\xF0\xEE\xEA\xF1\xE8 \xED\xE5 \xEC\xEE\xE6\xE5\xF2 "
        "\xE0\xE2\xF2\xEE\xF0\xE8\xE7\xEE\xE2\xE0\xF2\xFC "
        "\xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF",
        "SOCKS5 \xEF\xF0\xEE\xEA\xF1\xE8 \xED\xE5 \xEC\xEE\xE6\xE5\xF2 "
        "\xF1\xEE\xE5\xE4\xE8\xED\xE8\xF2\xFC\xF1\xFF \xF1 \xF3\xE4\xE0\xEB\xE5\xED\xED\xFB\xEC "
        "\xF1\xE5\xF0\xE2\xE5\xF0\xEE\xEC",
        "HTTP \xEF\xF0\xEE\xEA\xF1\xE8 \xE2\xE5\xF0\xED\xF3\xEB\xE0 "
        "\xED\xE5\xE2\xE5\xF0\xED\xFB\xE9 \xF1\xF2\xE0\xF2\xF3\xF1: ",
        "\xCF\xE5\xF0\xE5\xEF\xEE\xEB\xED\xE5\xED\xE8\xE5 \xE1\xF3\xF4\xF4\xE5\xF0\xE0 HTTP",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xE2\xFB\xEF\xEE\xEB\xED\xE8\xF2\xFC "
        "\xF4\xF3\xED\xEA\xF6\xE8\xFE Accept",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xE7\xE0\xEF\xF3\xF1\xF2\xE8\xF2\xFC "
        "\xF1\xE5\xF0\xE2\xE5\xF0",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xF3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC "
        "\xF1\xEE\xEA\xE5\xF2 \xE2 \xF1\xF2\xE0\xF2\xF3\xF1 \xEE\xE6\xE8\xE4\xE0\xED\xE8\xFF "
        "\xF1\xEE\xE5\xE4\xE8\xED\xE5\xED\xE8\xE9",
        "\xCD\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE \xEE\xF2\xEA\xF0\xFB\xF2\xFC \xE1\xE0\xE7\xF3 "
        "\xE4\xE0\xED\xED\xFB\xF5",
        "\xC2\xE5\xF0\xF1\xE8\xFF \xE1\xE0\xE7\xFB \xE4\xE0\xED\xED\xFB\xF5 \xED\xE5 "
        "\xEF\xEE\xE4\xE4\xE5\xF0\xE6\xE8\xE2\xE0\xE5\xF2\xF1\xFF",
        "\xD1\xE5\xF0\xE2\xE5\xF0 \xE7\xE0\xEA\xF0\xFB\xEB "
        "\xF1\xEE\xE5\xE4\xE8\xED\xE5\xED\xE8\xE5",
        "\xD1\xEE\xE5\xE4\xE8\xED\xE5\xED\xE8\xE5 \xF1\xE1\xF0\xEE\xF8\xE5\xED\xEE",
    },
    // Hungarian (Windows-1250)
    {
        "A bej\xF6v\xF5 csomag hossza t\xFAll\xE9pi a protokoll \xE1ltal megengedettet",
        "Nem tudok csatlakozni HTTP proxy-n kereszt\xFCl. K\xE9rem, pr\xF3"
        "b\xE1lkozzon \xFAjra",
        "Deform\xE1lt csomag \xE9rkezett",
        "Nem tudok felhaszn\xE1l\xF3t hozz\xE1"
        "adni f\xE1jlok k\xFCld\xE9s\xE9hez/fogad\xE1s\xE1hoz",
        "Deform\xE1lt bejelentkez\xE9si csomag \xE9rkezett",
        "Hib\xE1s jelsz\xF3",
        "T\xFAl gyakori bejelentkez\xE9sek",
        "Nem tudok k\xF6zvetlen kapcsolatot l\xE9tes\xEDteni, mert a t\xE1voli felhaszn\xE1l\xF3 "
        "ismeretlen proxyt haszn\xE1l",
        "Id\xF5t\xFAll\xE9p\xE9si hiba, kapcsol\xF3"
        "d\xE1s k\xF6zben",
        "Nem tudok adatokat k\xFCldeni",
        "Nem tal\xE1lom a kiszolg\xE1l\xF3t",
        "Csatlakoz\xE1si hiba",
        "Nincs vett adat",
        "A Socket l\xE9trehoz\xE1sa sikertelen",
        "A SOCKS4 kiszolg\xE1l\xF3 nem tud csatlakozni a t\xE1voli kiszolg\xE1l\xF3hoz",
        "A hiteles\xEDt\xE9si elj\xE1r\xE1st nem t\xE1mogatja a SOCKS5 kiszolg\xE1l\xF3",
        "A SOCKS5 kiszolg\xE1l\xF3 nem tud hiteles\xEDteni",
        "A SOCKS5 kiszolg\xE1l\xF3 nem tud csatlakozni a t\xE1voli kiszolg\xE1l\xF3hoz",
        "A Http proxy a k\xF6vetkez\xF5 \xE9rv\xE9nytelen \xE1llapotjelz\xE9st adta vissza: ",
        "A Http proxy puffere t\xFAlcsordult",
        "Nem tudom elfogadni a be\xE9rkez\xF5 klienst",
        "Nem tudok csatlakozni a szerverhez",
        "Nem \xE9szlelek be\xE9rkez\xF5 csatlakoz\xE1sokat",
        "Az adatb\xE1zis f\xE1jlokat nem lehet megnyitni",
        "\xC9rv\xE9nytelen Dat verzi\xF3",
        "A kiszolg\xE1l\xF3 bontotta a kapcsolatot",
        "A kapcsolat v\xE1ratlanul megszakadt",
    },
    // Norwegian (Windows-1252)
    {
        "St\xF8rrelsen p\xE5 en innkommende datapakke overskrider maksimum st\xF8rrelse st\xF8ttet "
        "av protokollen",
        "Kunne ikke initialisere en tilkobling via HTTP proxy, vennligst pr\xF8v igjen",
        "Mottok en \xF8"
        "delagt datapakke",
        "Kunne ikke invitere brukeren til \xE5 sende/motta filer",
        "Mottok en \xF8"
        "delagt innloggingspakke",
        "Feil passord",
        "Du har logget inn for ofte",
        "Kunne ikke opprette direkte tilkobling, fordi mottakeren bruker en ukjent proxy type",
        "Det oppstod et tidsavbrudd",
        "Kunne ikke sende data",
        "Kunne ikke finne serveren",
        "Kunne ikke koble til serveren",
        "Kunne ikke motta data",
        "Kunne ikke opprette en stream socket",
        "SOCKS4 proxyen kunne ikke koble til serveren",
        "Autentiseringsmetodene er ikke st\xF8ttet av SOCKS5 serveren",
        "SOCKS5 proxyen kunne ikke autentisere deg",
        "SOCKS5 proxyen kunne ikke koble til serveren",
        "Http proxy returnerte ugyldig statuskode: ",
        "Http proxy buffer overflow",
        "Kunne ikke akseptere innkomende klient",
        "Kan ikke binde server",
        "Kan ikke vente p\xE5 innkommende tilkoblinger",
        "Kan ikke \xE5pne databasefiler",
        "Dat versjonen er ikke st\xF8ttet",
        "Serveren lukket tilkoblingen",
        "Tilkoblingen ble brutt",
    },
    // German (Windows-1252)
    {
        "Die L\xE4nge der eingehenden Packete \xFC"
        "berschreitet das maximum des Protokolls",
        "Verbindung konnte nicht \xFC"
        "ber den Proxy hergestellt werden, bitte nochmal versuchen",
        "Defekte Packete empfangen",
        "User konnte nicht zum senden/empfangen von Datein hinzugef\xFCgt werden",
        "Defektes Login-Packet empfangen",
        "Falsches Passwort",
        "Zu oft eingeloggt",
        "Direktverbinndung konnte nicht hergestellt werden, Remote Klient verwendet einen "
        "unbekannten Proxy",
        "Verbindungs Time-Out",
        "Daten konnten nicht gesendet werden",
        "Host konnte nicht aufgel\xF6st werden",
        "Verbindung konnte nicht hergestellt werden",
        "Daten konnten nicht empfangen werden",
        "Stream Socket konnte nicht erstellt werden",
        "SOCKS4 Server konnte sich nicht zum Remote Rerver verbinden",
        "Anmeldemethode wird nicht vom SOCKS5 Server unterst\xFCzt",
        "Konnte nicht am SOCKS5 Server anmelden",
        "SOCKS5 Server konnte keine Verbindung zum Remote Server herstellen",
        "Http Proxy gab einen fehlerhaften Status zur\xFC"
        "ck: ",
        "Http Proxy Puffer \xFC"
        "berlauf",
        "Eingehender Client konnte nicht akzeptiert werden",
        "Konnte nicht zum Server verbinden",
        "Konnte keine eingehenden Verbinungen festellen",
        "Konnte Datenbank nicht \xF6"
        "ffnen",
        "Datenbankversion nicht unterst\xFCzt",
        "Verbindung vom Server geschlossen",
        "Verbindung zur\xFC"
        "ckgesetzt",
    },
};

}  // namespace

std::string ErrorText(TICQLangType Language, int Code) {
  // Code 0, negative codes and codes above 27 have no column, so they yield an empty string rather
  // than an out-of-range read.
  if (Code < 1 || Code > kCodeCount) return {};
  int row = static_cast<int>(Language);
  // An out-of-range language falls back to LANG_EN's row instead of failing, so any valid code
  // always yields some text.
  if (row < 0 || row >= kLanguageCount) row = LANG_EN;
  // Code 6 in row 0 reads kTexts[0][5]. The bytes are copied unchanged and stay in the row's code
  // page, so a caller that needs UTF-8 passes them to ErrorTextToUtf8 with the same language.
  return kTexts[row][Code - 1];
}

std::string ErrorTextToUtf8(TICQLangType language, const std::string& text) {
  // Must mirror the code page each kTexts row is written in. LANG_RU maps to CP1251 and LANG_HU to
  // CP1250; every other value, out-of-range ones included, maps to CP1252, which matches
  // ErrorText's fallback to the English row.
  const char* codePage = language == LANG_RU ? "CP1251" : language == LANG_HU ? "CP1250" : "CP1252";
  // iconv_open takes the target encoding first, then the source.
  iconv_t cd = iconv_open("UTF-8", codePage);
  // If the system iconv lacks the code page, the text comes back as its original single-byte
  // bytes, unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  // Converts one byte at a time so that a byte the code page cannot map costs only that byte, not
  // the rest of the text. These single-byte code pages keep no shift state, so converting bytes
  // separately gives the same output as converting them together.
  for (char c : text) {
    char in[1] = {c};
    // Eight bytes hold any one character's UTF-8 form, which for these code pages takes at most
    // three bytes.
    char buf[8];
    char* inPtr = in;
    size_t inLeft = 1;
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    // iconv returns (size_t)-1 on a byte it cannot convert; that byte becomes U+FFFD, encoded as
    // EF BF BD, and conversion carries on. Otherwise outPtr has advanced past what was written, so
    // ASCII 'A' (0x41) appends the single byte 0x41.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
      out += "\xEF\xBF\xBD";
    else
      out.append(buf, outPtr);
  }
  // Reached only when iconv_open succeeded; the early return above has no descriptor to close.
  iconv_close(cd);
  return out;
}

}  // namespace icq
