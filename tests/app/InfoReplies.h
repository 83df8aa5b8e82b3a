// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meta service's replies to one info request, written by hand: a user
// with every page filled, for the information window's tests and pictures.

#include "tests/support/OscarScript.h"

#include <cstdint>
#include <string_view>

namespace apptest {

// A user-detail reply with result 10 for the request numbered `seq`.
inline oscartest::ServerAction InfoMetaReply(std::uint16_t seq, std::uint16_t subtype,
                                             const oscartest::Bytes& payload) {
  oscartest::ByteWriter w;
  w.le16(subtype).u8(10).bytes(payload);
  return oscartest::ServerAction::snac(icq::snac::SRV_FROMICQSRV,
                                       oscartest::serverReplyData(1000, 2010, seq, w.data()));
}

// The general details; the time zone byte counts half hours west of UTC.
inline oscartest::ServerAction GeneralReply(std::uint16_t seq, std::uint8_t timeZone,
                                            std::string_view email, bool publishEmail) {
  oscartest::ByteWriter w;
  w.zText("Aysel").zText("Aysel").zText("Mammadova").zText(email);
  for (std::string_view text :
       {"Baku", "", "555-1234", "555-4321", "Nizami 5", "050 555 12 12", "AZ1000"})
    w.zText(text);
  w.le16(994).u8(timeZone).u8(publishEmail ? 1 : 0);
  return InfoMetaReply(seq, 200, w.data());
}

// The six replies: time zone -7, a birth date with month 13.
inline oscartest::Actions SixReplies(std::uint16_t seq) {
  oscartest::ByteWriter more;
  more.le16(25).u8(1).zText("www.example.org").le16(1980).u8(13).u8(5).u8(68).u8(12).u8(0);
  oscartest::ByteWriter about;
  about.zText("Salam!\r\nMusiqi sevirem.");
  oscartest::ByteWriter work;
  for (std::string_view text : {"Ankara", "", "312 555", "", "Ataturk 1", "06100"})
    work.zText(text);
  work.le16(90).zText("Velmo MMC").zText("").zText("Muhendis").le16(5);
  work.zText("https://velmo.example.org/");
  oscartest::ByteWriter interests;  // music with keywords, travel without
  interests.u8(2).le16(113).zText("jazz, mugam").le16(127).zText("");
  oscartest::ByteWriter background;
  background.u8(1).le16(303).zText("ADA").u8(1).le16(210).zText("IEEE");
  return {GeneralReply(seq, 0xF9, "aysel@example.org", true),
          InfoMetaReply(seq, 220, more.data()),
          InfoMetaReply(seq, 230, about.data()),
          InfoMetaReply(seq, 210, work.data()),
          InfoMetaReply(seq, 240, interests.data()),
          InfoMetaReply(seq, 250, background.data())};
}

}  // namespace apptest
