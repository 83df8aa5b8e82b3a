// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PacketSummary.h"

#include "icq/core/PacketNames.h"

namespace velmo {
namespace {

class TFrameReader {
 public:
  TFrameReader(const std::uint8_t* frame, std::size_t size) : FFrame(frame), FSize(size) {}
  // Any read past FSize gives 0, so a truncated frame still gets a summary, with its missing
  // fields read as zero.
  std::uint8_t Byte(std::size_t at) const { return at < FSize ? FFrame[at] : 0; }
  // Big-endian, as the FLAP header and SNAC ids are laid out; LE16 reads the little-endian fields
  // inside meta request data.
  std::uint16_t BE16(std::size_t at) const { return std::uint16_t(Byte(at) << 8 | Byte(at + 1)); }
  std::uint16_t LE16(std::size_t at) const { return std::uint16_t(Byte(at) | Byte(at + 1) << 8); }

 private:
  const std::uint8_t* FFrame;
  std::size_t FSize;
};

QString Hex(unsigned value, int digits) {
  return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString NonSnacName(std::uint8_t channel, std::uint16_t length, const TFrameReader& frame,
                    bool incoming) {
  if (channel == 1) {
    // FLAP data starts after the 6-byte header, so the data's last two bytes are at 6+length-2 and
    // 6+length-1.
    const bool identEnd =
        length > 35 && frame.Byte(6 + length - 2) == 'u' && frame.Byte(6 + length - 1) == 's';
    if (identEnd) return QStringLiteral("CLI_IDENT");
    if (length == 264) return QStringLiteral("CLI_COOKIE");
  }
  if (channel == 4 && length == 0)
    return incoming ? QStringLiteral("SRV_GOODBYE") : QStringLiteral("CLI_GOODBYE");
  // An incoming channel-4 frame with data is named by size: more than 270 bytes is SRV_COOKIE,
  // anything else SRV_GOODBYE.
  if (channel == 4 && incoming)
    return length > 270 ? QStringLiteral("SRV_COOKIE") : QStringLiteral("SRV_GOODBYE");
  // Exactly 4 data bytes on any channel not matched above names a hello, by direction.
  if (length == 4) return incoming ? QStringLiteral("SRV_HELLO") : QStringLiteral("CLI_HELLO");
  // An unmatched channel-1 frame gets an empty name; every other channel gets "none".
  if (channel == 1) return QString();
  return QStringLiteral("none");
}

}  // namespace

TPacketSummary SummarizeFlap(const std::uint8_t* frame, std::size_t size, bool incoming) {
  const TFrameReader f(frame, size);
  // Byte 1 is the channel, bytes 2-3 the sequence and bytes 4-5 the data length; byte 0 is not
  // read.
  const std::uint8_t channel = f.Byte(1);
  const std::uint16_t length = f.BE16(4);
  TPacketSummary s;
  s.Channel = QString::number(channel);
  s.Length = QString::number(length);
  // Padded to four digits, so sequence 0x1a shows as "0x001a".
  s.Seq = QStringLiteral("0x") + Hex(f.BE16(2), 4);
  if (channel != 2) {
    s.Cmd = NonSnacName(channel, length, f, incoming);
    return s;
  }
  const std::uint16_t family = f.BE16(6);
  const std::uint16_t subtype = f.BE16(8);
  s.Snac = QStringLiteral("SNAC(%1,%2)").arg(Hex(family, 2), Hex(subtype, 2));
  const icq::TSnacId id{family, subtype};
  if (id == icq::snac::CLI_TOICQSRV || id == icq::snac::SRV_FROMICQSRV) {
    // The SNAC data follows the 6-byte FLAP header and the 10-byte SNAC header; the two LE16
    // values at offsets 10 and 14 of that data select the meta request's name.
    constexpr std::size_t kSnacData = 6 + 10;
    s.Snac += QStringLiteral(" [%1]").arg(QString::fromStdString(
        icq::ServerRequestName(f.LE16(kSnacData + 10), f.LE16(kSnacData + 14))));
  }
  s.Cmd = QString::fromStdString(icq::SnacName(id));
  return s;
}

}  // namespace velmo
