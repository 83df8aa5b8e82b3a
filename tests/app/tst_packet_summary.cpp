// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PacketLog.h"
#include "app/PacketSummary.h"
#include "app/PktDumpForm.h"
#include "app/StatusIcons.h"

#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <vector>

using namespace velmo;

namespace {

// Builds a FLAP frame: the 0x2A marker, the channel, the big-endian sequence, the big-endian data
// length, then the data. Flap(1, 1, {0,0,0,1}) gives 2a 01 00 01 00 04 00 00 00 01.
std::vector<std::uint8_t> Flap(std::uint8_t channel, std::uint16_t seq,
                               std::vector<std::uint8_t> data) {
  std::vector<std::uint8_t> frame = {0x2A,
                                     channel,
                                     std::uint8_t(seq >> 8),
                                     std::uint8_t(seq),
                                     std::uint8_t(data.size() >> 8),
                                     std::uint8_t(data.size())};
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

// Pads the tail with leading zeros up to the given size: Sized(40, {'u','s'}) gives 38 zeros, then
// 'u' and 's'. The tail must not be longer than the size.
std::vector<std::uint8_t> Sized(std::size_t size, std::vector<std::uint8_t> tail = {}) {
  std::vector<std::uint8_t> data(size - tail.size(), 0);
  data.insert(data.end(), tail.begin(), tail.end());
  return data;
}

// CLI_TOICQSRV / SRV_FROMICQSRV with the meta command and subtype at the
// offsets the dump reads (10 and 14 of the SNAC data, little-endian).
std::vector<std::uint8_t> Meta(std::uint16_t subtype, std::uint16_t command,
                               std::uint16_t metaSubtype) {
  // A 10-byte SNAC header: family 0x0015, a subtype written from its low byte only, and zero flags
  // and request id.
  std::vector<std::uint8_t> data = {0x00, 0x15, 0x00, std::uint8_t(subtype), 0, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> body(16, 0);
  // Meta(2, 60, 0) puts the command bytes 3c 00 at body offsets 10 and 11, and 00 00 at 14 and 15.
  body[10] = std::uint8_t(command);
  body[11] = std::uint8_t(command >> 8);
  body[14] = std::uint8_t(metaSubtype);
  body[15] = std::uint8_t(metaSubtype >> 8);
  data.insert(data.end(), body.begin(), body.end());
  return data;
}

}  // namespace

class TestPacketSummary : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a frame, its direction and the expected SNAC and command texts. Channel 1 is
  // named by content and size, channels 4 and 5 by size, and direction picks the CLI_ or SRV_
  // name.
  void namesFrames_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<QString>("snac");
    QTest::addColumn<QString>("cmd");
    auto row = [](const char* name, const std::vector<std::uint8_t>& frame, bool incoming,
                  const char* snac, const char* cmd) {
      QTest::newRow(name) << QByteArray(reinterpret_cast<const char*>(frame.data()),
                                        qsizetype(frame.size()))
                          << incoming << QString(snac) << QString(cmd);
    };
    row("hello out", Flap(1, 1, {0, 0, 0, 1}), false, "", "CLI_HELLO");
    row("hello in", Flap(1, 1, {0, 0, 0, 1}), true, "", "SRV_HELLO");
    row("ident", Flap(1, 2, Sized(40, {'u', 's'})), false, "", "CLI_IDENT");
    row("cookie", Flap(1, 2, Sized(264)), false, "", "CLI_COOKIE");
    // A 20-byte channel-1 frame matches no known size and gets no name.
    row("other channel 1", Flap(1, 2, Sized(20)), false, "", "");
    row("goodbye out", Flap(4, 9, {}), false, "", "CLI_GOODBYE");
    row("goodbye in", Flap(4, 9, {}), true, "", "SRV_GOODBYE");
    // On channel 4, a 300-byte incoming frame is named a cookie, while a 40-byte one is still
    // named goodbye.
    row("redirect", Flap(4, 9, Sized(300)), true, "", "SRV_COOKIE");
    row("error answer", Flap(4, 9, Sized(40)), true, "", "SRV_GOODBYE");
    row("keep-alive", Flap(5, 9, {}), false, "", "none");
    row("snac", Flap(2, 3, {0, 1, 0, 2, 0, 0, 0, 0, 0, 0}), false, "SNAC(01,02)", "CLI_READY");
    row("meta request", Flap(2, 3, Meta(2, 60, 0)), false, "SNAC(15,02) [CLI_REQOFFLINEMSGS]",
        "CLI_TOICQSRV");
    // A SNAC of only two family bytes is shown with subtype 00 and the command "unknown".
    row("short snac", Flap(2, 3, {0, 4}), true, "SNAC(04,00)", "unknown");
  }
  void namesFrames() {
    QFETCH(QByteArray, frame);
    QFETCH(bool, incoming);
    QFETCH(QString, snac);
    QFETCH(QString, cmd);
    const TPacketSummary s = SummarizeFlap(reinterpret_cast<const std::uint8_t*>(frame.data()),
                                           std::size_t(frame.size()), incoming);
    QCOMPARE(s.Snac, snac);
    QCOMPARE(s.Cmd, cmd);
    // The length column counts the data only, the frame minus its 6-byte header.
    QCOMPARE(s.Length, QString::number(frame.size() - 6));
  }

  void seqAndChannelTexts() {
    const auto frame = Flap(2, 0xBEEF, {0, 1, 0, 2, 0, 0, 0, 0, 0, 0});
    const TPacketSummary s = SummarizeFlap(frame.data(), frame.size(), false);
    QCOMPARE(s.Channel, QString("2"));
    // 0xBEEF comes back as lowercase hex with a 0x prefix.
    QCOMPARE(s.Seq, QString("0xbeef"));
  }

  // The window is made when first opened: frames logged before it are its
  // rows, later ones follow. A header that announces more than was kept
  // dumps only the bytes kept; the oldest rows go with their records once
  // the log is full, and each row still dumps its own frame.
  void windowShowsFramesLoggedBeforeAndAfterIt() {
    QList<QIcon> icons;
    // LoadStatusIcons returns false on success.
    QVERIFY(!LoadStatusIcons(QStringLiteral(VELMO_ICON_FILE), icons));
    TPacketLog log;
    // The header announces 0x1000 = 4096 bytes but only 2 follow, so the dump shows the 8 bytes
    // kept while the length column still reads 4096.
    const std::vector<std::uint8_t> lying = {0x2A, 2, 0, 1, 0x10, 0x00, 'A', 'B'};
    log.AddPacket(lying.data(), std::uint32_t(lying.size()), true);
    TPktDumpForm form(icons, log);
    QCOMPARE(form.RowCount(), 1);
    form.List()->setCurrentItem(form.List()->topLevelItem(0));
    QVERIFY(form.DumpText().startsWith("2a 02 00 01 10 00 41 42"));
    QCOMPARE(form.List()->topLevelItem(0)->text(2), QString("4096"));

    const auto hello = Flap(1, 7, {0, 0, 0, 1});
    // The kMaxRows-1 hellos plus one last frame make kMaxRows+1 records in all, so the oldest,
    // lying frame drops out of both the log and the list, and row 0 becomes a hello.
    for (int i = 0; i < TPktDumpForm::kMaxRows - 1; ++i)
      log.AddPacket(hello.data(), std::uint32_t(hello.size()), false);
    const auto last = Flap(2, 9, {0, 1, 0, 2, 0, 0, 0, 0, 0, 0});
    log.AddPacket(last.data(), std::uint32_t(last.size()), false);
    QCOMPARE(form.RowCount(), TPktDumpForm::kMaxRows);
    QCOMPARE(int(log.Records().size()), TPktDumpForm::kMaxRows);
    QCOMPARE(form.List()->topLevelItem(0)->text(5), QString("CLI_HELLO"));
    QTreeWidgetItem* newest = form.List()->topLevelItem(TPktDumpForm::kMaxRows - 1);
    form.List()->setCurrentItem(newest);
    // The newest row dumps its own SNAC frame: sequence 00 09, length 00 0a, then family 00 01 and
    // subtype 00 02.
    QVERIFY(form.DumpText().startsWith("2a 02 00 09 00 0a 00 01 00 02"));
    // A window made from a full log has the same rows.
    TPktDumpForm late(icons, log);
    QCOMPARE(late.RowCount(), TPktDumpForm::kMaxRows);
    QCOMPARE(late.List()->topLevelItem(TPktDumpForm::kMaxRows - 1)->text(5), newest->text(5));
  }

  void peerPacketsShowTheirPeerAndName() {
    TPacketLog log;
    // An empty icon list is accepted.
    TPktDumpForm form(QList<QIcon>{}, log);
    const std::vector<std::uint8_t> ack = {0x04, 0x00, 0x01, 0x00, 0x00, 0x00};
    // A peer packet has no FLAP header; its row names the peer and shows a length of 4 for these
    // six bytes.
    log.AddPeerPacket(ack.data(), std::uint32_t(ack.size()), true, 4444);
    QTreeWidgetItem* row = form.List()->topLevelItem(0);
    QCOMPARE(row->text(1), QString("Peer 4444"));
    QCOMPARE(row->text(2), QString("4"));
    QCOMPARE(row->text(5), QString("PEER_INIT_ACK"));
    form.List()->setCurrentItem(row);
    QVERIFY(form.DumpText().startsWith("04 00 01 00 00 00"));
  }
};

QTEST_MAIN(TestPacketSummary)
#include "tst_packet_summary.moc"
