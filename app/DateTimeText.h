// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Day-number date-times (days since 30 December 1899, fraction = time of
// day) as the engine and the contacts file carry them, and their texts.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace velmo {

QDateTime DateTimeFromDays(double days);  // wall time, no zone attached
double DaysFromDateTime(const QDateTime& wallTime);

// A UTC day number moved to the local zone of this machine.
double UtcToLocal(double utcDays);
// The local wall time now, as a day number.
double NowLocalDays();
// The date and time in the language of the windows (QLocale()): its short
// date and its time with seconds.
QString FormatOnlineTime(double days);
QString DateTimeText(const QDateTime& wallTime);

// The locale's long date format without the day of the week.
QString DateFormatWithoutWeekday(const QLocale& locale);

// When a message arrived as the history and its window show it: the
// sender's time for a stored one, now for a live one.
QString ReceivedWhen(const QString& dateText);

// A time in the long time format of the windows' locale, without a zone name.
QString LongTimeText(const QTime& time);

// Every "%time%" becomes the time and every "%date%" the date of `now`,
// in the long time and short date formats of the windows' locale.
QString ExpandAwayText(const QString& text, const QDateTime& now);

}  // namespace velmo
