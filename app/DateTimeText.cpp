// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace velmo {
namespace {

// 24 × 60 × 60 × 1000 milliseconds.
constexpr qint64 kMsPerDay = 86'400'000;

// Day 0 of the scale at midnight UTC; working in UTC keeps the millisecond arithmetic free of
// daylight-saving jumps.
QDateTime Epoch() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

// The long time format without the zone name, which a status message and
// a contact's clock do not need. QLocale() follows the windows' language.
QString LongTimeFormatWithoutZone(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Every 't' is the zone-name placeholder: "HH:mm:ss t" becomes "HH:mm:ss " and then "HH:mm:ss"
  // after trimming.
  format.remove(QLatin1Char('t'));
  return format.trimmed();
}

}  // namespace

QDateTime DateTimeFromDays(double days) {
  // NaN or infinity would make llround meaningless, so such a value counts as day 0, the epoch
  // itself.
  if (!std::isfinite(days)) days = 0;
  // Rounded to whole milliseconds: 1.5 days is 129,600,000 ms, giving 31 December 1899 12:00.
  return Epoch().addMSecs(std::llround(days * kMsPerDay));
}

double DaysFromDateTime(const QDateTime& wallTime) {
  // The same date and clock reading relabelled as UTC, so the wall time is counted without any
  // zone offset being applied.
  const QDateTime asUtc(wallTime.date(), wallTime.time(), Qt::UTC);
  return static_cast<double>(Epoch().msecsTo(asUtc)) / kMsPerDay;
}

double UtcToLocal(double utcDays) {
  // toLocalTime applies this machine's offset; DaysFromDateTime then keeps only the local clock
  // reading.
  return DaysFromDateTime(DateTimeFromDays(utcDays).toLocalTime());
}

double NowLocalDays() { return DaysFromDateTime(QDateTime::currentDateTime()); }

QString FormatOnlineTime(double days) { return DateTimeText(DateTimeFromDays(days)); }

QString DateTimeText(const QDateTime& wallTime) {
  const QLocale locale;
  return locale.toString(wallTime.date(), QLocale::ShortFormat) + ' ' +
         locale.toString(wallTime.time(), LongTimeFormatWithoutZone(locale));
}

QString DateFormatWithoutWeekday(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::LongFormat);
  // "dddd, d MMMM yyyy", "d MMMM yyyy 'г'., dddd" and the like.
  static const QRegularExpression kWeekday(QStringLiteral("(^dddd[,.]?\\s*)|([,.]?\\s*dddd$)"));
  // Removes a weekday at either end with an optional comma or full stop and spaces: "dddd, d MMMM
  // yyyy" becomes "d MMMM yyyy".
  format.remove(kWeekday);
  return format.trimmed();
}

QString LongTimeText(const QTime& time) {
  const QLocale locale;
  return locale.toString(time, LongTimeFormatWithoutZone(locale));
}

QString ExpandAwayText(const QString& text, const QDateTime& now) {
  QString result = text;
  result.replace(QStringLiteral("%time%"), LongTimeText(now.time()));
  result.replace(QStringLiteral("%date%"), QLocale().toString(now.date(), QLocale::ShortFormat));
  return result;
}

QString ReceivedWhen(const QString& dateText) {
  return dateText.isEmpty() ? FormatOnlineTime(NowLocalDays()) : dateText;
}

}  // namespace velmo
