// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserInfoTexts.h"

#include "app/DateTimeText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTimeZone>
#include <cstdlib>

namespace velmo {
namespace {

// Maps the protocol version to a guessed client name. Only the fallback is marked for translation;
// the other names also pass through translate and come back as they are when no translation
// exists.
const char* BaseClientName(unsigned protoVer) {
  switch (protoVer) {
    case 4: return "ICQ98";
    case 6: return "ICQ99 / licq";
    case 7: return "Icq2Go or ICQ2000";
    case 8: return "ICQ2001-2003a";
    case 9: return "ICQ Lite";
    case 10: return "ICQ 2003b";
    default: return QT_TRANSLATE_NOOP("Velmo", "Unknown");
  }
}

// Clients that mark themselves in the identification value.
const char* NamedClient(std::uint32_t client) {
  switch (client) {
    case 0x7D800404: return "licq";
    case 0xFFFFFF42: return "mICQ";
    case 0xFFFFFF7F: return "&RQ";
    case 0xFFFFFF8F: return "StrICQ";
    case 0xFFFFFFAB: return "YSM";
    case 0xFFFFFFBE: return "alicq";
    case 0xFFFFFFFF: return "Miranda IM";
    default: return nullptr;
  }
}

// Both equal entries of NamedClient; ClientVersionText reads a version only for these two values.
constexpr std::uint32_t kAlicq = 0xFFFFFFBE;
constexpr std::uint32_t kMiranda = 0xFFFFFFFF;

QString Dotted(unsigned a, unsigned b, unsigned c, unsigned d) {
  return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

}  // namespace

QString ClientNameText(unsigned protoVer, std::uint32_t client) {
  // A client named by the identification value replaces the protocol guess after the colon, while
  // the protocol number is always shown before it.
  const char* named = NamedClient(client);
  return QStringLiteral("%1: %2").arg(protoVer).arg(
      named ? QString::fromLatin1(named)
            : QCoreApplication::translate("Velmo", BaseClientName(protoVer)));
}

QString ClientVersionText(std::uint32_t v, std::uint32_t client) {
  if (client == kAlicq) return Dotted(v >> 24, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  if (client != kMiranda) return QString();
  // For kMiranda the value 1 is a fixed case, checked before the general decoding below.
  if (v == 1) return QStringLiteral("0.1.2.0 alpha");
  return Dotted((v >> 24) & 0x7F, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) +
         (v & 0x80000000u ? QStringLiteral(" alpha") : QString());
}

QString IdleText(unsigned minutes) {
  // Both parts pad to two digits but are not capped: 125 gives "02:05", and 6000 gives "100:00".
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString TimeZoneText(int halfHours) {
  if (halfHours == 0) return QString();
  // Example: 10 (five hours west) gives "GTM -5:00".
  const int count = std::abs(halfHours);
  // West of UTC counts positive, so the sign turns round.
  return QCoreApplication::translate("Velmo", "GTM %1%2:%3")
      .arg(halfHours > 0 ? QLatin1Char('-') : QLatin1Char('+'))
      .arg(count / 2)
      .arg(count % 2 ? QLatin1String("30") : QLatin1String("00"));
}

QDateTime TimeInZone(const QDateTime& utc, int halfHours) {
  // QTimeZone takes seconds east of UTC, hence the negation: 10 gives -18000, that is UTC-05:00.
  // An offset Qt does not accept gives an invalid zone, and then an invalid QDateTime.
  const QTimeZone zone(-halfHours * 30 * 60);
  if (!zone.isValid()) return QDateTime();
  return utc.toTimeZone(zone);
}

QString BirthDateText(unsigned year, unsigned month, unsigned day) {
  if (year == 0 && month == 0 && day == 0) return QString();
  const QLocale locale;
  // QDate rejects parts such as 30 February or month 13, and those dates take the fallback below.
  const QDate date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
  if (date.isValid()) return locale.toString(date, DateFormatWithoutWeekday(locale));
  // A date the calendar lacks is shown as it came.
  const QString name = month >= 1 && month <= 12 ? locale.monthName(int(month)) + ' ' : QString();
  // Example: (1990, 2, 30) gives the locale's February name followed by "30, 1990", and (1990, 13,
  // 5) gives "5, 1990".
  return QStringLiteral("%1%2, %3").arg(name).arg(day).arg(year);
}

std::optional<std::pair<QString, QString>> NameValue(const QString& line) {
  // Splits at the first '=', so "a=b=c" gives ("a", "b=c"), while "=x" and "x=" give nothing.
  const qsizetype at = line.indexOf(QLatin1Char('='));
  if (at < 0) return std::nullopt;
  QString name = line.left(at);
  QString value = line.mid(at + 1);
  if (name.isEmpty() || value.isEmpty()) return std::nullopt;
  return std::make_pair(std::move(name), std::move(value));
}

}  // namespace velmo
