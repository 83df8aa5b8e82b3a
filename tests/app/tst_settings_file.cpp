// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/SettingsFile.h"
#include "app/SideSettings.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;
using fixtures::Put;
using fixtures::PutText;

namespace {

// DistinctRecord() as stored when captured.
const char* const kDistinctRecordHex =
    "13000000000f56656c6d6f20c7e0e3eeebeee2eeea01000034120000d4feffff"
    "701101007b000000c801000003011170726f78792e6578616d706c652e6e6574"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "000e70726f78792d70617373776f726400000000000000000000000000000000"
    "00000000000000000000000000000000000000000a70726f78792d7573657200"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000380c0000b168de3a07d4e5f5f3f0013e0000000000000000"
    "116c6f67696e2e6578616d706c652e6f72670000000000000000000000000000"
    "0000000000000000000000000000000000000000bb010100010001000b00de00"
    "0b61776179202574696d65250000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "00000000000d6e2f610d0a6c696e652074776f00000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000dcde520e1e5f1efeeeaeee8f2fc0000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000646f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f"
    "6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f"
    "6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f"
    "6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f6f046368617400000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000"
    "00000000000000000000000000000000000000000000000000000000";

// A record laid out by hand from the field table, with its decoded form.
QByteArray HandRecord() {
  // Bytes left unset stay zero, so each flag not put reads as false and padding stays zero. Each
  // text field is a length byte followed by its characters, which is how passwordScrambling reads
  // offsets 208 and 209. Numbers are little-endian: Height 300 is 0x012C, stored as 2C 01.
  QByteArray b(TSettingsRec::kSize, '\0');
  // The status fills four bytes, 0 to 3. StayOnTop therefore sits at 4 and the Caption length byte
  // at 5, and the Caption has room for 15 characters before HideOnClose at 21.
  Put(b, 0, {0x11, 0, 0, 0});            // LastStatus occupied
  Put(b, 4, {0});                        // StayOnTop
  PutText(b, 5, "Chat");                 // Caption
  Put(b, 21, {1, 0});                    // HideOnClose, Transparent
  Put(b, 24, {85, 0, 0, 0});             // Transparency
  Put(b, 28, {0xF6, 0xFF, 0xFF, 0xFF});  // Left -10
  Put(b, 32, {20, 0, 0, 0});             // Top
  Put(b, 36, {0x2C, 0x01, 0, 0});        // Height 300
  Put(b, 40, {120, 0, 0, 0});            // Width
  // ProxyType is one byte at 44 and ProxyAuth one byte at 45. The proxy host starts at 46.
  Put(b, 44, {2, 1});                    // ProxyType SOCKS5, ProxyAuth
  PutText(b, 46, "proxy.lan");
  PutText(b, 97, "pw");
  PutText(b, 148, "me");
  // ProxyPort takes 200 and 201, and ProxyResolve takes 202. 0x0439 is 1081.
  Put(b, 200, {0x39, 0x04, 1});           // ProxyPort 1081, ProxyResolve
  Put(b, 204, {0x4E, 0x61, 0xBC, 0x00});  // UIN 12345678
  PutText(b, 208, "fgh");                 // Password "abc", scrambled
  PutText(b, 224, "127.0.0.1");
  // 0x1447 is 5191. The five flags run from 278 to 282: KeepAlive, AwayOnScreenSaver, AwayOnLock,
  // AutoAway and AutoNA, matching true, false, true, false, true in the decoded form.
  Put(b, 276, {0x47, 0x14});     // ICQPort 5191
  Put(b, 278, {1, 0, 1, 0, 1});  // KeepAlive .. AutoNA
  // Each minute count is two bytes: AwayMinutes at 284 and 285, NAMinutes at 286 and 287.
  Put(b, 284, {7, 0, 30, 0});    // AwayMinutes, NAMinutes
  // The five messages start 101 bytes apart, at 288, 389, 490, 591 and 692: one length byte and up
  // to 100 characters each.
  PutText(b, 288, "A");
  PutText(b, 389, "N");
  PutText(b, 490, "D");
  PutText(b, 591, "O");
  PutText(b, 692, "F");
  return b;
}

// Holds the same values as HandRecord, field by field, for comparing in both directions. Password
// is "abc" here because each stored code is 5 above the clear one.
TSettingsRec HandRecordDecoded() {
  TSettingsRec r;
  r.Account.LastStatus = 0x11;
  r.Window.StayOnTop = false;
  r.Window.Caption = "Chat";
  r.Window.HideOnClose = true;
  r.Window.Transparent = false;
  r.Window.Transparency = 85;
  r.Window.Left = -10;
  r.Window.Top = 20;
  r.Window.Height = 300;
  r.Window.Width = 120;
  r.Connection.Proxy.ProxyType = icq::P_SOCKS5;
  r.Connection.Proxy.ProxyAuth = true;
  r.Connection.Proxy.ProxyHost = "proxy.lan";
  r.Connection.Proxy.ProxyPass = "pw";
  r.Connection.Proxy.ProxyUserID = "me";
  r.Connection.Proxy.ProxyPort = 1081;
  r.Connection.Proxy.ProxyResolve = true;
  r.Account.UIN = 12345678;
  r.Account.Password = "abc";
  r.Connection.ICQServer = "127.0.0.1";
  r.Connection.ICQPort = 5191;
  r.Connection.KeepAlive = true;
  r.Away.AwayOnScreenSaver = false;
  r.Away.AwayOnLock = true;
  r.Away.AutoAway = false;
  r.Away.AutoNA = true;
  r.Away.AwayMinutes = 7;
  r.Away.NAMinutes = 30;
  r.Messages.Away = "A";
  r.Messages.NA = "N";
  r.Messages.DND = "D";
  r.Messages.Occupied = "O";
  r.Messages.FFC = "F";
  return r;
}

// Every field its own value, strings near their capacity, so that two
// fields swapped or one field missed changes the bytes.
TSettingsRec DistinctRecord() {
  // Caption, Password and DND are Cyrillic, which Windows-1251 holds, so the record keeps them
  // whole. Occupied is exactly 100 characters, the full capacity of a message.
  TSettingsRec r;
  r.Account.LastStatus = 0x13;
  r.Window.StayOnTop = false;
  r.Window.Caption = "Velmo Заголовок";
  r.Window.HideOnClose = true;
  r.Window.Transparent = false;
  r.Window.Transparency = 0x1234;
  r.Window.Left = -300;
  // Only SettingsRecToBytes and SettingsRecFromBytes see this record, and they carry Top 70000
  // back unchanged. A file given to LoadSettings with Height 70000 is set aside instead, as
  // damagedFileIsMovedAside checks.
  r.Window.Top = 70000;
  r.Window.Height = 123;
  r.Window.Width = 456;
  r.Connection.Proxy.ProxyType = icq::P_HTTPS;
  r.Connection.Proxy.ProxyAuth = true;
  r.Connection.Proxy.ProxyHost = "proxy.example.net";
  r.Connection.Proxy.ProxyPass = "proxy-password";
  r.Connection.Proxy.ProxyUserID = "proxy-user";
  r.Connection.Proxy.ProxyPort = 3128;
  r.Connection.Proxy.ProxyResolve = false;
  r.Account.UIN = 987654321;
  r.Account.Password = "Пароль9";
  r.Connection.ICQServer = "login.example.org";
  r.Connection.ICQPort = 443;
  r.Connection.KeepAlive = true;
  r.Away.AwayOnScreenSaver = false;
  r.Away.AwayOnLock = true;
  r.Away.AutoAway = false;
  r.Away.AutoNA = true;
  r.Away.AwayMinutes = 11;
  r.Away.NAMinutes = 222;
  r.Messages.Away = "away %time%";
  r.Messages.NA = "n/a\r\nline two";
  r.Messages.DND = "Не беспокоить";
  r.Messages.Occupied = std::string(100, 'o');
  r.Messages.FFC = "chat";
  return r;
}

// All other fields are defaults, so records built here differ only in UIN. The multi-record test
// can therefore tell which record was loaded.
QByteArray RecordWithUin(std::uint32_t uin) {
  TSettingsRec r;
  r.Account.UIN = uin;
  return SettingsRecToBytes(r);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows its namesake
// reads with QFETCH.
class TestSettingsFile : public QObject {
  Q_OBJECT

 private slots:
  // Decoding must give the hand-written fields. Encoding must give back exactly the zero-filled
  // hand bytes, so every padding byte must be written as zero.
  void recordMatchesHandLayout() {
    const QByteArray bytes = HandRecord();
    QVERIFY(SettingsRecFromBytes(bytes.constData()) == HandRecordDecoded());
    QCOMPARE(SettingsRecToBytes(HandRecordDecoded()), bytes);
  }

  // Every string of the proxy is a std::string: a swapped pair would compile.
  // The bytes this record had when it was captured; they must not change.
  void distinctFieldsKeepTheirStoredBytes() {
    const QByteArray bytes = SettingsRecToBytes(DistinctRecord());
    // The hex forms are compared so that a failure shows where the bytes differ.
    QCOMPARE(bytes.toHex(), QByteArray(kDistinctRecordHex));
    QVERIFY(SettingsRecFromBytes(bytes.constData()) == DistinctRecord());
  }

  // What the client takes from the stored bytes, field by field.
  void connectionAndAccountCarryEachField() {
    const TSettingsRec rec = SettingsRecFromBytes(HandRecord().constData());
    // Both proxy flags are true in the hand record, so this comparison cannot tell them apart.
    QVERIFY(rec.Connection.Proxy ==
            (icq::TProxySettings{icq::P_SOCKS5, "proxy.lan", 1081, "me", "pw", true, true}));
    QCOMPARE(rec.Account.UIN, 12345678u);
    QCOMPARE(rec.Account.Password, std::string("abc"));
    QCOMPARE(rec.Connection.ICQServer, std::string("127.0.0.1"));
    QCOMPARE(rec.Connection.ICQPort, std::uint16_t{5191});
  }

  void defaultsAsStored_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    // The explicit sizes are needed wherever the bytes contain zeros; without a size, QByteArray
    // stops at the first NUL.
    QTest::newRow("LastStatus -1") << 0 << QByteArray("\xFF\xFF\xFF\xFF", 4);
    QTest::newRow("StayOnTop") << 4 << QByteArray("\x01", 1);
    // Each hex escape is followed by a letter that is not a hex digit, so the escape ends where
    // intended. A text starting with a to f would need splitting.
    QTest::newRow("Caption") << 5 << QByteArray("\x05Velmo", 6);
    QTest::newRow("Transparency 70") << 24 << QByteArray("\x46\0\0\0", 4);
    // 292 is 0x0124, stored low byte first.
    QTest::newRow("Height 292") << 36 << QByteArray("\x24\x01\0\0", 4);
    QTest::newRow("ProxyPort 1080") << 200 << QByteArray("\x38\x04", 2);
    QTest::newRow("ICQServer") << 224 << QByteArray("\x0Dlogin.icq.com", 14);
    QTest::newRow("ICQPort 5190") << 276 << QByteArray("\x46\x14", 2);
    QTest::newRow("away flags, minutes") << 278 << QByteArray("\0\1\1\1\1\0\5\0\x14\0", 10);
    // 0x38 is 56, the length of the message: 20 + 4 + 19 + 6 + 1 + 6 characters.
    QTest::newRow("NAMsg")
        << 389 << QByteArray("\x38Man yerimde deyilem!\r\n\r\nN/A statusundayam: %time% %date%");
  }
  void defaultsAsStored() {
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    // The default record must encode to exactly kSize bytes; each row then checks only its own
    // slice.
    const QByteArray bytes = SettingsRecToBytes(TSettingsRec{});
    QCOMPARE(bytes.size(), TSettingsRec::kSize);
    QCOMPARE(bytes.mid(offset, expected.size()), expected);
  }

  // Windows-1251 codes move by 5 modulo 256 on writing and back on reading.
  void passwordScrambling_data() {
    // The clear strings are UTF-8 literals. The letters in the row names are the Windows-1251
    // codes the encoder converts them to.
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("letters") << QByteArray("abc") << QByteArray("fgh");
    QTest::newRow("251 wraps to 0") << QByteArray("ы") << QByteArray("\x00", 1);
    QTest::newRow("255 wraps to 4") << QByteArray("я") << QByteArray("\x04", 1);
    QTest::newRow("250 stays high") << QByteArray("ъ") << QByteArray("\xFF", 1);
    // Only the first 15 characters are kept, then each is shifted: '0' becomes '5' and 'a' becomes
    // 'f'.
    QTest::newRow("cut to 15") << QByteArray("0123456789abcdefgh") << QByteArray("56789:;<=>fghij");
  }
  void passwordScrambling() {
    QFETCH(QByteArray, clear);
    QFETCH(QByteArray, stored);
    TSettingsRec rec;
    rec.Account.Password = clear.toStdString();
    const QByteArray bytes = SettingsRecToBytes(rec);
    // The length byte counts the stored characters. In the "251 wraps to 0" row the single stored
    // byte is zero, so the length cannot be found by scanning for NUL.
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes[208])), stored.size());
    QCOMPARE(bytes.mid(209, stored.size()), stored);
    // Reading back undoes the shift and converts to UTF-8. left(15) does not change the non-ASCII
    // rows, whose UTF-8 is only two bytes.
    QCOMPARE(QByteArray::fromStdString(SettingsRecFromBytes(bytes.constData()).Account.Password),
             clear.left(15));
  }

  void overlongTextsAreCut() {
    TSettingsRec rec;
    rec.Window.Caption = std::string(20, 'c');
    rec.Messages.Away = std::string(120, 'a');
    const TSettingsRec back = SettingsRecFromBytes(SettingsRecToBytes(rec).constData());
    QCOMPARE(back.Window.Caption, std::string(15, 'c'));
    QCOMPARE(back.Messages.Away, std::string(100, 'a'));
    // HideOnClose sits at offset 21, right after the 16 bytes of Caption. It keeps its value only
    // if the 20-character caption was not written past its field.
    QCOMPARE(back.Window.HideOnClose, rec.Window.HideOnClose);  // the byte after Caption
  }

  // SettingsRecFromBytes decodes without rejecting anything. An out-of-range length is capped at
  // the field's capacity, and an unknown proxy kind becomes P_NONE. LoadSettings treats such
  // values as damage, as in the "caption length 16" and "proxy kind 5" rows.
  void damagedFieldsStayInBounds() {
    QByteArray bytes = HandRecord();
    Put(bytes, 5, {200});  // Caption length beyond its 15 characters
    Put(bytes, 44, {9});   // no such proxy kind
    const TSettingsRec rec = SettingsRecFromBytes(bytes.constData());
    QCOMPARE(rec.Window.Caption.size(), size_t{15});
    QCOMPARE(rec.Connection.Proxy.ProxyType, icq::P_NONE);
  }

  void missingFileGivesDefaultsAndIsCreatedPrivate() {
    QTemporaryDir dir;
    TSettingsRec rec;
    rec.Account.UIN = 77;
    // A false TFileStatus means success. Here a missing file is not an error: the record is reset,
    // so the UIN 77 set above is lost.
    QVERIFY(!LoadSettings(dir.path(), rec));
    QVERIFY(rec == TSettingsRec{});
    const QFileInfo info(SettingsFilePath(dir.path()));
    QVERIFY(info.exists());
    // The file is created empty and owner-only (0600). An empty file later loads as the defaults,
    // as the "empty" row of soundFileIsLeftAlone shows.
    QCOMPARE(info.size(), 0);
    QCOMPARE(fixtures::PosixMode(info.filePath()), 0600);
  }

  // Several records: the last one is loaded; saving leaves exactly the
  // saved record, so the next load sees it.
  void severalRecordsLastWinsAndSaveLeavesOne() {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    // Three whole records make 3 × kSize bytes; each is sound, so the last one is taken (UIN 3).
    const QByteArray file = RecordWithUin(1) + RecordWithUin(2) + RecordWithUin(3);
    QVERIFY(fixtures::WriteAll(path, file));
    TSettingsRec rec;
    QVERIFY(!LoadSettings(dir.path(), rec));
    QCOMPARE(rec.Account.UIN, 3u);

    rec = HandRecordDecoded();
    QVERIFY(!SaveSettings(dir.path(), rec));
    // After saving, the file is exactly one record, identical to the hand bytes, not the three it
    // held before.
    QCOMPARE(fixtures::ReadAll(path), HandRecord());
    TSettingsRec back;
    QVERIFY(!LoadSettings(dir.path(), back));
    QVERIFY(back == rec);
    QCOMPARE(fixtures::PosixMode(path), 0600);
  }

  // A file that is not whole sound records is moved aside as it was,
  // owner-only, the defaults hold and the error says where it went.
  void damagedFileIsMovedAside_data() {
    QTest::addColumn<QByteArray>("stored");
    // The fixed seed gives the same noise on every run, so a failing row can be repeated.
    QRandomGenerator random(7);
    auto noise = [&random](int size) {
      QByteArray b(size, '\0');
      for (char& c : b) c = static_cast<char>(random.bounded(256));
      return b;
    };
    auto with = [](int offset, std::initializer_list<std::uint8_t> values) {
      QByteArray b = HandRecord();
      Put(b, offset, values);
      return b;
    };
    QTest::newRow("10 random bytes") << noise(10);
    QTest::newRow("5000 random bytes") << noise(5000);
    // The size is right, but the content is random, so the checks on the fields must reject it.
    QTest::newRow("796 random bytes") << noise(TSettingsRec::kSize);
    QTest::newRow("truncated") << HandRecord().left(500);
    // Two extra bytes make the file one record plus a part, which is not whole records.
    QTest::newRow("trailing garbage") << HandRecord() + QByteArray("\n\n", 2);
    // Offset 21 is HideOnClose; a flag byte of 2 is neither false nor true.
    QTest::newRow("flag 2") << with(21, {2});
    QTest::newRow("caption length 16") << with(5, {16});
    QTest::newRow("proxy kind 5") << with(44, {5});
    QTest::newRow("password length 16") << with(208, {16});
    QTest::newRow("message length 101") << with(692, {101});
    QTest::newRow("status 7") << with(0, {7, 0, 0, 0});
    QTest::newRow("transparency 101") << with(24, {101});
    QTest::newRow("left 40000") << with(28, {0x40, 0x9C, 0, 0});
    QTest::newRow("width -1") << with(40, {0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("height 70000") << with(36, {0x70, 0x11, 0x01, 0});
    // Only seven characters are written after the length 9. HandRecord's 'a' and 'n' remain, so
    // the host reads "proxy lan", with a space.
    QTest::newRow("space in the proxy host") << with(46, {9, 'p', 'r', 'o', 'x', 'y', ' ', 'l'});
    QTest::newRow("slash in the server") << with(224, {4, 'a', '/', 'b', 'c'});
    // The first record is sound, and the bad StayOnTop byte is in the second, so every record is
    // checked, not only the one that would be loaded.
    QTest::newRow("second record bad") << HandRecord() + with(4, {0xFF});
  }
  void damagedFileIsMovedAside() {
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    QVERIFY(fixtures::WriteAll(path, stored));
    // The record starts as non-defaults, so the reset to defaults on failure is visible.
    TSettingsRec rec = HandRecordDecoded();
    const TFileStatus error = LoadSettings(dir.path(), rec);
    QVERIFY(error);
    QVERIFY(rec == TSettingsRec{});
    const QStringList aside = QDir(dir.path()).entryList({"settings.dat.bad-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The aside name is the file name plus ".bad-", eight digits, a dash and six digits. Exactly
    // one aside copy exists, holding the original bytes.
    QVERIFY(QRegularExpression("^settings\\.dat\\.bad-\\d{8}-\\d{6}$").match(aside[0]).hasMatch());
    QCOMPARE(fixtures::ReadAll(dir.path() + "/" + aside[0]), stored);
    QCOMPARE(fixtures::PosixMode(dir.path() + "/" + aside[0]), 0600);
    QVERIFY2(error->Text().contains(aside[0]), qPrintable(error->Text()));
    // The error gives the aside name in its text, but FileName stays the original path.
    QCOMPARE(error->FileName, path);
    // What is saved next goes to a new file; the damaged one stays aside.
    QVERIFY(!SaveSettings(dir.path(), HandRecordDecoded()));
    // Saving after the failure writes a fresh settings.dat and does not touch the aside copy.
    QCOMPARE(fixtures::ReadAll(dir.path() + "/" + aside[0]), stored);
    QVERIFY(!LoadSettings(dir.path(), rec));
    QVERIFY(rec == HandRecordDecoded());
  }

  // Sound files, the program's own odd values included, load untouched.
  void soundFileIsLeftAlone_data() {
    QTest::addColumn<QByteArray>("stored");
    // Each row must load without error and must not be rewritten or set aside.
    QTest::newRow("defaults") << SettingsRecToBytes(TSettingsRec{});
    QTest::newRow("hand record") << HandRecord();
    TSettingsRec edge;
    // Limits of 16-bit positions are accepted here, while 40000 and 70000 in
    // damagedFileIsMovedAside are rejected.
    edge.Window.Left = -32768;
    edge.Window.Top = 32767;
    edge.Window.Width = 0;
    edge.Window.Transparency = 0x1264;  // only the low byte counts
    edge.Account.LastStatus = 0x100;
    // A bracketed address and a host with underscore, dash and dots pass. A slash or a space makes
    // the file damaged.
    edge.Connection.ICQServer = "[::1]";
    edge.Connection.Proxy.ProxyHost = "my_proxy-1.example.org";
    edge.Window.Caption = "Пёс\t";
    QTest::newRow("edges") << SettingsRecToBytes(edge);
    QTest::newRow("empty") << QByteArray();
  }
  void soundFileIsLeftAlone() {
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    QVERIFY(fixtures::WriteAll(SettingsFilePath(dir.path()), stored));
    TSettingsRec rec;
    QVERIFY(!LoadSettings(dir.path(), rec));
    // An empty file cannot be decoded as a record, so for it only the untouched file and the
    // defaults already in rec count.
    if (!stored.isEmpty()) QVERIFY(rec == SettingsRecFromBytes(stored.constData()));
    QCOMPARE(fixtures::ReadAll(SettingsFilePath(dir.path())), stored);
    // The directory must hold only the settings file: no aside copy and no side file made by
    // loading.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
  }

  // Texts the record cannot hold whole (letters Windows-1251 lacks, or too
  // long) come back whole from their copies beside it; the record keeps its
  // bytes, and texts it holds leave no copy.
  void wholeTextsComeBackExactly() {
    QTemporaryDir dir;
    TSettingsRec rec = HandRecordDecoded();
    // Windows-1251 lacks these letters, so the record stores '?' for each one, and the whole text
    // goes to the side copies.
    rec.Messages.Away = "Mən çay içirəm: əƏşŞçÇğĞıİöÖüÜ";
    // 7 + 120 = 127 characters, more than the 100 a message holds, so a copy is kept.
    rec.Messages.NA = "Yoxam\r\n" + std::string(120, 'x');
    rec.Messages.DND = "Не беспокоить";  // Windows-1251 holds it
    rec.Window.Caption = "Şəhla";
    rec.Connection.Proxy.ProxyUserID = "ağa";
    rec.Connection.Proxy.ProxyPass = "şifrə";
    rec.Account.Password = "gizli-ş";
    QVERIFY(!SaveSettings(dir.path(), rec));
    TSettingsRec back;
    QVERIFY(!LoadSettings(dir.path(), back));
    // Loading combines the record with the side copies, so every field equals what was saved.
    QVERIFY(back == rec);
    QCOMPARE(back.Messages.Away, rec.Messages.Away);

    const QByteArray stored = fixtures::ReadAll(SettingsFilePath(dir.path()));
    QCOMPARE(stored.size(), TSettingsRec::kSize);
    const TSettingsRec inRecord = SettingsRecFromBytes(stored.constData());
    // Each letter Windows-1251 lacks became '?': ə and ç in the words, and all 14 letters after
    // the colon.
    QCOMPARE(inRecord.Messages.Away, std::string("M?n ?ay i?ir?m: ??????????????"));
    QCOMPARE(inRecord.Messages.NA.size(), size_t{100});
    QCOMPARE(inRecord.Messages.DND, rec.Messages.DND);
    const TSideSettings side(dir.path());
    // Texts the record holds whole, DND in Cyrillic and FFC "F", get no copy.
    QVERIFY(side.SettingsText("DNDMsg").isEmpty());
    QVERIFY(side.SettingsText("FFCMsg").isEmpty());
    QVERIFY(!side.SettingsText("AwayMsg").isEmpty());
    const QByteArray sideFile = fixtures::ReadAll(SideSettingsFilePath(dir.path()));
    // The password copy exists because of the ş, but its clear text must not appear in the side
    // file.
    QVERIFY2(!sideFile.contains("gizli"), "the password is never kept in clear");

    // Texts that fit again take their copies away.
    rec.Messages.Away = "Man burdayam";
    // An empty password fits the record, so its copy must go as well.
    rec.Account.Password.clear();
    QVERIFY(!SaveSettings(dir.path(), rec));
    QVERIFY(TSideSettings(dir.path()).SettingsText("AwayMsg").isEmpty());
    QVERIFY(TSideSettings(dir.path()).SettingsText("Password").isEmpty());
    QVERIFY(!LoadSettings(dir.path(), back));
    QVERIFY(back == rec);
  }

  // A file without copies (an older program's) loads as its record says;
  // a copy the record no longer holds (the record written since by an older
  // program) is not taken.
  void recordWinsOverCopiesItDoesNotHold() {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    TSettingsRec rec;
    rec.Messages.Away = "Mən çay içirəm";
    // The record is written directly, without side copies, as a file an older program leaves.
    QVERIFY(fixtures::WriteAll(path, SettingsRecToBytes(rec)));
    TSettingsRec back;
    QVERIFY(!LoadSettings(dir.path(), back));
    // With no copy, the text is what the record holds, with '?' for each letter it lacks.
    QCOMPARE(back.Messages.Away, std::string("M?n ?ay i?ir?m"));
    back.Messages.Away = rec.Messages.Away;
    QVERIFY(back == rec);

    // This save makes a side copy of Away. The next write replaces the record only, leaving that
    // copy behind.
    QVERIFY(!SaveSettings(dir.path(), rec));
    TSettingsRec older = rec;
    older.Messages.Away = "Man burdayam";
    QVERIFY(fixtures::WriteAll(path, SettingsRecToBytes(older)));
    QVERIFY(!LoadSettings(dir.path(), back));
    // The record now holds "Man burdayam", which fits, so the leftover copy is not used.
    QVERIFY(back == older);
  }

  void fileErrorsNameTheFile() {
    QTemporaryDir dir;
    const QString missingDir = dir.path() + "/no/such/dir";
    // A directory stands where the file should be. In missingDir the parent directories do not
    // exist, so the file cannot be created there either.
    QVERIFY(QDir().mkdir(SettingsFilePath(dir.path())));  // a directory in the file's place
    for (const QString& d : {dir.path(), missingDir}) {
      TSettingsRec rec;
      rec.Account.UIN = 5;
      const TFileStatus load = LoadSettings(d, rec);
      QVERIFY2(load, qPrintable(d));
      QCOMPARE(load->FileName, SettingsFilePath(d));
      QVERIFY(!load->Reason.isEmpty());
      // Even on failure the record is reset to defaults; the 5 set above does not survive.
      QVERIFY(rec == TSettingsRec{});
      const TFileStatus save = SaveSettings(d, HandRecordDecoded());
      QVERIFY2(save, qPrintable(d));
      QCOMPARE(save->FileName, SettingsFilePath(d));
      // Both error paths name the settings path itself in FileName and in the text shown to the
      // user.
      QVERIFY(save->Text().contains(SettingsFilePath(d)));
    }
  }
};

// No widgets are needed, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
