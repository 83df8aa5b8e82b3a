// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the user-information window writes the values the contact list and
// the directory hold: client names, versions, time zones, birth dates.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace velmo {

// "8: ICQ2001-2003a": the protocol version and the client it suggests,
// unless the identification value names the client.
QString ClientNameText(unsigned protoVer, std::uint32_t client);
// The client's own version from its second version value; empty for
// clients that do not put one there.
QString ClientVersionText(std::uint32_t version, std::uint32_t client);
// "hh:mm" of idle minutes.
QString IdleText(unsigned minutes);

// The directory's time zone: a signed count of half hours west of UTC,
// carried in one byte.
inline int TimeZoneHalfHours(std::uint8_t wire) { return static_cast<std::int8_t>(wire); }
// "GTM +3:30" for -7; empty for 0 (no zone given). "GTM" is the label's
// established text.
QString TimeZoneText(int halfHours);
// The wall time in that zone; invalid when no such zone exists.
QDateTime TimeInZone(const QDateTime& utc, int halfHours);

// "May 17, 1990"; a month outside 1..12 has no name; empty when all are 0.
QString BirthDateText(unsigned year, unsigned month, unsigned day);

// A "name=value" line of the interests and background lists, split at the
// first "="; nothing unless both parts are present.
std::optional<std::pair<QString, QString>> NameValue(const QString& line);

}  // namespace velmo
