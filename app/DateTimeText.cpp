// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DateTimeText.h"

#include <QLocale>

#include <cmath>

namespace velmo {
namespace {

constexpr qint64 kMsPerDay = 86'400'000;

QDateTime Epoch() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

// The system's long time format without the zone name, which a status
// message and a contact's clock do not need.
QString LongTimeFormatWithoutZone() {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return format.trimmed();
}

}  // namespace

QDateTime DateTimeFromDays(double days) {
  if (!std::isfinite(days)) days = 0;
  return Epoch().addMSecs(std::llround(days * kMsPerDay));
}

double DaysFromDateTime(const QDateTime& wallTime) {
  const QDateTime asUtc(wallTime.date(), wallTime.time(), Qt::UTC);
  return static_cast<double>(Epoch().msecsTo(asUtc)) / kMsPerDay;
}

double UtcToLocal(double utcDays) {
  return DaysFromDateTime(DateTimeFromDays(utcDays).toLocalTime());
}

double NowLocalDays() { return DaysFromDateTime(QDateTime::currentDateTime()); }

QString FormatOnlineTime(double days) {
  return QLocale(QLocale::English, QLocale::UnitedStates)
      .toString(DateTimeFromDays(days), QStringLiteral("ddd MMM dd HH:mm:ss yyyy"));
}

QString LongTimeText(const QTime& time) {
  return QLocale::system().toString(time, LongTimeFormatWithoutZone());
}

QString ExpandAwayText(const QString& text, const QDateTime& now) {
  QString result = text;
  result.replace(QStringLiteral("%time%"), LongTimeText(now.time()));
  result.replace(QStringLiteral("%date%"),
                 QLocale::system().toString(now.date(), QLocale::ShortFormat));
  return result;
}

QString ReceivedWhen(const QString& dateText) {
  return dateText.isEmpty() ? FormatOnlineTime(NowLocalDays()) : dateText;
}

}  // namespace velmo
