#include "FileFixtures.h"
#include "app/SettingsFile.h"

#include <QDir>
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
  QByteArray b(TSettingsRec::kSize, '\0');
  Put(b, 0, {0x11, 0, 0, 0});            // LastStatus occupied
  Put(b, 4, {0});                        // StayOnTop
  PutText(b, 5, "Chat");                 // Caption
  Put(b, 21, {1, 0});                    // HideOnClose, Transparent
  Put(b, 24, {85, 0, 0, 0});             // Transparency
  Put(b, 28, {0xF6, 0xFF, 0xFF, 0xFF});  // Left -10
  Put(b, 32, {20, 0, 0, 0});             // Top
  Put(b, 36, {0x2C, 0x01, 0, 0});        // Height 300
  Put(b, 40, {120, 0, 0, 0});            // Width
  Put(b, 44, {2, 1});                    // ProxyType SOCKS5, ProxyAuth
  PutText(b, 46, "proxy.lan");
  PutText(b, 97, "pw");
  PutText(b, 148, "me");
  Put(b, 200, {0x39, 0x04, 1});           // ProxyPort 1081, ProxyResolve
  Put(b, 204, {0x4E, 0x61, 0xBC, 0x00});  // UIN 12345678
  PutText(b, 208, "fgh");                 // Password "abc", scrambled
  PutText(b, 224, "127.0.0.1");
  Put(b, 276, {0x47, 0x14});     // ICQPort 5191
  Put(b, 278, {1, 0, 1, 0, 1});  // KeepAlive .. AutoNA
  Put(b, 284, {7, 0, 30, 0});    // AwayMinutes, NAMinutes
  PutText(b, 288, "A");
  PutText(b, 389, "N");
  PutText(b, 490, "D");
  PutText(b, 591, "O");
  PutText(b, 692, "F");
  return b;
}

TSettingsRec HandRecordDecoded() {
  TSettingsRec r;
  r.LastStatus = 0x11;
  r.StayOnTop = false;
  r.Caption = "Chat";
  r.HideOnClose = true;
  r.Transparent = false;
  r.Transparency = 85;
  r.Left = -10;
  r.Top = 20;
  r.Height = 300;
  r.Width = 120;
  r.ProxyType = icq::P_SOCKS5;
  r.ProxyAuth = true;
  r.ProxyHost = "proxy.lan";
  r.ProxyPass = "pw";
  r.ProxyUserID = "me";
  r.ProxyPort = 1081;
  r.ProxyResolve = true;
  r.UIN = 12345678;
  r.Password = "abc";
  r.ICQServer = "127.0.0.1";
  r.ICQPort = 5191;
  r.KeepAlive = true;
  r.AwayOnScreenSaver = false;
  r.AwayOnLock = true;
  r.AutoAway = false;
  r.AutoNA = true;
  r.AwayMinutes = 7;
  r.NAMinutes = 30;
  r.AwayMsg = "A";
  r.NAMsg = "N";
  r.DNDMsg = "D";
  r.OccupiedMsg = "O";
  r.FFCMsg = "F";
  return r;
}

// Every field its own value, strings near their capacity, so that two
// fields swapped or one field missed changes the bytes.
TSettingsRec DistinctRecord() {
  TSettingsRec r;
  r.LastStatus = 0x13;
  r.StayOnTop = false;
  r.Caption = "Velmo Заголовок";
  r.HideOnClose = true;
  r.Transparent = false;
  r.Transparency = 0x1234;
  r.Left = -300;
  r.Top = 70000;
  r.Height = 123;
  r.Width = 456;
  r.ProxyType = icq::P_HTTPS;
  r.ProxyAuth = true;
  r.ProxyHost = "proxy.example.net";
  r.ProxyPass = "proxy-password";
  r.ProxyUserID = "proxy-user";
  r.ProxyPort = 3128;
  r.ProxyResolve = false;
  r.UIN = 987654321;
  r.Password = "Пароль9";
  r.ICQServer = "login.example.org";
  r.ICQPort = 443;
  r.KeepAlive = true;
  r.AwayOnScreenSaver = false;
  r.AwayOnLock = true;
  r.AutoAway = false;
  r.AutoNA = true;
  r.AwayMinutes = 11;
  r.NAMinutes = 222;
  r.AwayMsg = "away %time%";
  r.NAMsg = "n/a\r\nline two";
  r.DNDMsg = "Не беспокоить";
  r.OccupiedMsg = std::string(100, 'o');
  r.FFCMsg = "chat";
  return r;
}

QByteArray RecordWithUin(std::uint32_t uin) {
  TSettingsRec r;
  r.UIN = uin;
  return SettingsRecToBytes(r);
}

}  // namespace

class TestSettingsFile : public QObject {
  Q_OBJECT

 private slots:
  void recordMatchesHandLayout() {
    const QByteArray bytes = HandRecord();
    QVERIFY(SettingsRecFromBytes(bytes.constData()) == HandRecordDecoded());
    QCOMPARE(SettingsRecToBytes(HandRecordDecoded()), bytes);
  }

  // Every string of the proxy is a std::string: a swapped pair would compile.
  // The bytes this record had when it was captured; they must not change.
  void distinctFieldsKeepTheirStoredBytes() {
    const QByteArray bytes = SettingsRecToBytes(DistinctRecord());
    QCOMPARE(bytes.toHex(), QByteArray(kDistinctRecordHex));
    QVERIFY(SettingsRecFromBytes(bytes.constData()) == DistinctRecord());
  }

  void connectionSettingsCarryEachField() {
    const TConnectionSettings c = ConnectionSettingsOf(HandRecordDecoded());
    QVERIFY(c.Proxy ==
            (icq::TProxySettings{icq::P_SOCKS5, "proxy.lan", 1081, "me", "pw", true, true}));
    QCOMPARE(c.UIN, 12345678u);
    QCOMPARE(c.Password, std::string("abc"));
    QCOMPARE(c.ICQServer, std::string("127.0.0.1"));
    QCOMPARE(c.ICQPort, std::uint16_t{5191});
  }

  void defaultsAsStored_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("LastStatus -1") << 0 << QByteArray("\xFF\xFF\xFF\xFF", 4);
    QTest::newRow("StayOnTop") << 4 << QByteArray("\x01", 1);
    QTest::newRow("Caption") << 5 << QByteArray("\x05Velmo", 6);
    QTest::newRow("Transparency 70") << 24 << QByteArray("\x46\0\0\0", 4);
    QTest::newRow("Height 292") << 36 << QByteArray("\x24\x01\0\0", 4);
    QTest::newRow("ProxyPort 1080") << 200 << QByteArray("\x38\x04", 2);
    QTest::newRow("ICQServer") << 224 << QByteArray("\x0Dlogin.icq.com", 14);
    QTest::newRow("ICQPort 5190") << 276 << QByteArray("\x46\x14", 2);
    QTest::newRow("away flags, minutes") << 278 << QByteArray("\0\1\1\1\1\0\5\0\x14\0", 10);
    QTest::newRow("NAMsg")
        << 389 << QByteArray("\x38Man yerimde deyilem!\r\n\r\nN/A statusundayam: %time% %date%");
  }
  void defaultsAsStored() {
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = SettingsRecToBytes(TSettingsRec{});
    QCOMPARE(bytes.size(), TSettingsRec::kSize);
    QCOMPARE(bytes.mid(offset, expected.size()), expected);
  }

  // Windows-1251 codes move by 5 modulo 256 on writing and back on reading.
  void passwordScrambling_data() {
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("letters") << QByteArray("abc") << QByteArray("fgh");
    QTest::newRow("251 wraps to 0") << QByteArray("ы") << QByteArray("\x00", 1);
    QTest::newRow("255 wraps to 4") << QByteArray("я") << QByteArray("\x04", 1);
    QTest::newRow("250 stays high") << QByteArray("ъ") << QByteArray("\xFF", 1);
    QTest::newRow("cut to 15") << QByteArray("0123456789abcdefgh") << QByteArray("56789:;<=>fghij");
  }
  void passwordScrambling() {
    QFETCH(QByteArray, clear);
    QFETCH(QByteArray, stored);
    TSettingsRec rec;
    rec.Password = clear.toStdString();
    const QByteArray bytes = SettingsRecToBytes(rec);
    QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes[208])), stored.size());
    QCOMPARE(bytes.mid(209, stored.size()), stored);
    QCOMPARE(QByteArray::fromStdString(SettingsRecFromBytes(bytes.constData()).Password),
             clear.left(15));
  }

  void overlongTextsAreCut() {
    TSettingsRec rec;
    rec.Caption = std::string(20, 'c');
    rec.AwayMsg = std::string(120, 'a');
    const TSettingsRec back = SettingsRecFromBytes(SettingsRecToBytes(rec).constData());
    QCOMPARE(back.Caption, std::string(15, 'c'));
    QCOMPARE(back.AwayMsg, std::string(100, 'a'));
    QCOMPARE(back.HideOnClose, rec.HideOnClose);  // the byte after Caption
  }

  void damagedFieldsStayInBounds() {
    QByteArray bytes = HandRecord();
    Put(bytes, 5, {200});  // Caption length beyond its 15 characters
    Put(bytes, 44, {9});   // no such proxy kind
    const TSettingsRec rec = SettingsRecFromBytes(bytes.constData());
    QCOMPARE(rec.Caption.size(), size_t{15});
    QCOMPARE(rec.ProxyType, icq::P_NONE);
  }

  void missingFileGivesDefaultsAndIsCreatedPrivate() {
    QTemporaryDir dir;
    TSettingsRec rec;
    rec.UIN = 77;
    QVERIFY(!LoadSettings(dir.path(), rec));
    QVERIFY(rec == TSettingsRec{});
    const QFileInfo info(SettingsFilePath(dir.path()));
    QVERIFY(info.exists());
    QCOMPARE(info.size(), 0);
    QCOMPARE(fixtures::PosixMode(info.filePath()), 0600);
  }

  // Several records: the last whole one is loaded; saving leaves exactly the
  // saved record, so the next load sees it.
  void severalRecordsLastWinsAndSaveLeavesOne() {
    QTemporaryDir dir;
    const QString path = SettingsFilePath(dir.path());
    const QByteArray file = RecordWithUin(1) + RecordWithUin(2) + RecordWithUin(3) +
                            QByteArray(100, '\x7F');  // torn tail
    QVERIFY(fixtures::WriteAll(path, file));
    TSettingsRec rec;
    QVERIFY(!LoadSettings(dir.path(), rec));
    QCOMPARE(rec.UIN, 3u);

    rec = HandRecordDecoded();
    QVERIFY(!SaveSettings(dir.path(), rec));
    QCOMPARE(fixtures::ReadAll(path), HandRecord());
    TSettingsRec back;
    QVERIFY(!LoadSettings(dir.path(), back));
    QVERIFY(back == rec);
    QCOMPARE(fixtures::PosixMode(path), 0600);
  }

  void fileErrorsNameTheFile() {
    QTemporaryDir dir;
    const QString missingDir = dir.path() + "/no/such/dir";
    QVERIFY(QDir().mkdir(SettingsFilePath(dir.path())));  // a directory in the file's place
    for (const QString& d : {dir.path(), missingDir}) {
      TSettingsRec rec;
      rec.UIN = 5;
      const TFileStatus load = LoadSettings(d, rec);
      QVERIFY2(load, qPrintable(d));
      QCOMPARE(load->FileName, SettingsFilePath(d));
      QVERIFY(!load->Reason.isEmpty());
      QVERIFY(rec == TSettingsRec{});
      const TFileStatus save = SaveSettings(d, HandRecordDecoded());
      QVERIFY2(save, qPrintable(d));
      QCOMPARE(save->FileName, SettingsFilePath(d));
      QVERIFY(save->Text().contains(SettingsFilePath(d)));
    }
  }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
