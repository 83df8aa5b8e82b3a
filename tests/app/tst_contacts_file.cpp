// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/ContactsFile.h"

#include <unistd.h>
#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;
using fixtures::Put;
using fixtures::PutText;

namespace {

// DistinctRecord() as stored when captured.
const char* const kDistinctRecordHex =
    "01286bee130002000f3139322e3136382e3130302e3230300e3139382e35312e"
    "3130302e31373700e9fd09a5000000000e3cdd9a7f08e640bebafeca04030201"
    "14c0e9f1e5ebfc20cce0ece5e4eee2e02032303234000000";

// Lays out one record by hand at fixed offsets, with every other byte zero. Texts are a length
// byte followed by their characters. Numbers go low byte first: the UIN 12345678 is 0x00BC614E,
// written as 4E 61 BC 00.
QByteArray HandRecord() {
  QByteArray b(TContactRec::kSize, '\0');
  Put(b, 0, {0x4E, 0x61, 0xBC, 0x00});  // UIN 12345678
  Put(b, 4, {0xFF, 0xFF, 0xFF, 0xFF});  // offline
  PutText(b, 8, "10.0.0.2");
  PutText(b, 24, "203.0.113.9");
  Put(b, 40, {0xD2, 0x04, 8, 3});                                // Port 1234, ProtoVer, UserCaps
  Put(b, 48, {0x00, 0x00, 0x00, 0x00, 0x10, 0x8E, 0xE2, 0x40});  // 38000.5
  Put(b, 56, {0x78, 0x56, 0x34, 0x12});                          // Client
  Put(b, 60, {0x04, 0x00, 0x03, 0x00});                          // MirandaVersion
  PutText(b, 64, "Aysel");
  return b;
}

// Status is left at its default. The equality with HandRecord holds only if the default is the
// offline value written at offset 4.
TContactRec HandRecordDecoded() {
  TContactRec r;
  r.UIN = 12345678;
  r.InternalIP = "10.0.0.2";
  r.ExternalIP = "203.0.113.9";
  r.Port = 1234;
  r.ProtoVer = 8;
  r.UserCaps = 3;
  r.OnlineSince = 38000.5;
  r.Client = 0x12345678;
  r.MirandaVersion = 0x00030004;
  r.Nick = "Aysel";
  return r;
}

// Every field its own value, texts at their capacity.
TContactRec DistinctRecord() {
  TContactRec r;
  r.UIN = 4000000001u;
  r.Status = 0x00020013;
  r.InternalIP = "192.168.100.200";
  r.ExternalIP = "198.51.100.177";
  r.Port = 65001;
  r.ProtoVer = 9;
  r.UserCaps = 0xA5;
  r.OnlineSince = 45123.987654321;
  r.Client = 0xCAFEBABE;
  r.MirandaVersion = 0x01020304;
  r.Nick = "Айсель Мамедова 2024";
  return r;
}

// Only the UIN and the nick are set; every other field keeps its default, offline status included.
TContactRec Contact(std::uint32_t uin, const char* nick) {
  TContactRec r;
  r.UIN = uin;
  r.Nick = nick;
  return r;
}

// The bytes one record is stored as; the tests glue these together to spell out whole files.
QByteArray Bytes(std::uint32_t uin, const char* nick) {
  return ContactRecToBytes(Contact(uin, nick));
}

// What a deleted slot holds: zero UIN, offline status, nothing else.
QByteArray DeletedSlot() {
  QByteArray b(TContactRec::kSize, '\0');
  Put(b, 4, {0xFF, 0xFF, 0xFF, 0xFF});
  return b;
}

// Returns an empty list both on a load error and on an empty file, so callers compare against
// lists that are not empty.
std::vector<std::uint32_t> LoadedUins(const QString& dir) {
  std::vector<TContactRec> contacts;
  if (LoadContacts(dir, contacts)) return {};
  std::vector<std::uint32_t> uins;
  for (const TContactRec& c : contacts) uins.push_back(c.UIN);
  return uins;
}

}  // namespace

// LoadContacts, SaveContact and DeleteContact return a TFileStatus that tests false on success. On
// an error it tests true and carries FileName and Text().
class TestContactsFile : public QObject {
  Q_OBJECT

 private slots:
  void recordMatchesHandLayout() {
    QVERIFY(ContactRecFromBytes(HandRecord().constData()) == HandRecordDecoded());
    QCOMPARE(ContactRecToBytes(HandRecordDecoded()), HandRecord());
    TContactRec longNick = HandRecordDecoded();
    // 30 characters of nick come back as 20, and a 19-character address comes back as 15. The
    // address slots hold 15 characters behind their length byte, and the nick slot holds 20.
    longNick.Nick = std::string(30, 'n');
    longNick.InternalIP = "1234567890123456789";
    const TContactRec back = ContactRecFromBytes(ContactRecToBytes(longNick).constData());
    QCOMPARE(back.Nick, std::string(20, 'n'));
    QCOMPARE(back.InternalIP, std::string("123456789012345"));
  }

  // The bytes this record had when it was captured; they must not change.
  void distinctFieldsKeepTheirStoredBytes() {
    const QByteArray bytes = ContactRecToBytes(DistinctRecord());
    QCOMPARE(bytes.toHex(), QByteArray(kDistinctRecordHex));
    QVERIFY(ContactRecFromBytes(bytes.constData()) == DistinctRecord());
  }

  void missingFileIsCreatedEmpty() {
    QTemporaryDir dir;
    // The vector starts with one record to show that a load replaces its contents rather than
    // appending to them.
    std::vector<TContactRec> contacts{Contact(1, "x")};
    QVERIFY(!LoadContacts(dir.path(), contacts));
    QVERIFY(contacts.empty());
    QVERIFY(QFileInfo::exists(ContactsFilePath(dir.path())));
  }

  void loadSkipsDeletedSlots() {
    QTemporaryDir dir;
    const QByteArray stored = HandRecord() + DeletedSlot() + Bytes(42, "Bob");
    QVERIFY(fixtures::WriteAll(ContactsFilePath(dir.path()), stored));
    std::vector<TContactRec> contacts;
    QVERIFY(!LoadContacts(dir.path(), contacts));
    QCOMPARE(contacts.size(), size_t{2});
    QVERIFY(contacts[0] == HandRecordDecoded());
    QCOMPARE(contacts[1].Nick, std::string("Bob"));
    // A load of a sound file writes nothing: the bytes are unchanged and no second file appears.
    QCOMPARE(fixtures::ReadAll(ContactsFilePath(dir.path())), stored);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  }

  // A damaged file goes aside as it was, owner-only; the records that pass
  // their checks are written back and loaded, and the error says so.
  void damagedFileKeepsItsSoundRecords_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("sound");
    // A fixed seed makes the noise the same on every run, so a failing row can be repeated.
    QRandomGenerator random(11);
    auto noise = [&random](int size) {
      QByteArray b(size, '\0');
      for (char& c : b) c = static_cast<char>(random.bounded(256));
      return b;
    };
    auto with = [](QByteArray b, int offset, std::initializer_list<std::uint8_t> values) {
      Put(b, offset, values);
      return b;
    };
    const QByteArray one = Bytes(1, "one");
    const QByteArray three = Bytes(3, "three");
    QTest::newRow("10 random bytes") << noise(10) << QByteArray();
    QTest::newRow("5000 random bytes") << noise(5000) << QByteArray();
    // 130 bytes keep the first record whole and tear the second. Only the whole record survives.
    QTest::newRow("truncated") << (one + three).left(130) << one;
    QTest::newRow("trailing garbage") << one + three + "x" << one + three;
    // Byte 64 is the nick's length byte. 21 is one past the 20 the slot holds, so only that middle
    // record is dropped.
    QTest::newRow("nick length 21") << one + with(Bytes(2, "two"), 64, {21}) + three << one + three;
    QTest::newRow("address length 16") << with(one, 8, {16}) + three << three;
    // Offset 9 is the first character of the internal address, just after its length byte at 8.
    QTest::newRow("letter in the address") << one + with(HandRecord(), 9, {'x'}) << one;
    // A deleted slot in the damaged file survives into the written-back file. Its zero UIN keeps
    // it out of the loaded list.
    QTest::newRow("date not a number")
        << with(one, 48, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}) + DeletedSlot() + three
        << DeletedSlot() + three;
    QTest::newRow("date past 9999") << one + with(three, 48, {0, 0, 0, 0, 0, 0, 0x50, 0x42}) << one;
  }
  void damagedFileKeepsItsSoundRecords() {
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, sound);
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    QVERIFY(fixtures::WriteAll(path, stored));
    std::vector<TContactRec> contacts;
    const TFileStatus error = LoadContacts(dir.path(), contacts);
    QVERIFY(error);
    QCOMPARE(error->FileName, path);
    // The damaged file is renamed, not copied: exactly one contacts.dat.bad-* file exists, holding
    // the original bytes.
    const QStringList aside = QDir(dir.path()).entryList({"contacts.dat.bad-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fixtures::ReadAll(dir.path() + "/" + aside[0]), stored);
    QCOMPARE(fixtures::PosixMode(dir.path() + "/" + aside[0]), 0600);
    QVERIFY2(error->Text().contains(aside[0]), qPrintable(error->Text()));
    QCOMPARE(fixtures::ReadAll(path), sound);
    std::vector<std::uint32_t> uins;
    for (const TContactRec& c : contacts) uins.push_back(c.UIN);
    std::vector<std::uint32_t> expected;
    // Derives the expected UINs by walking the sound bytes one record at a time and skipping zero
    // UINs. For "trailing garbage" that gives 1 and 3, and the error text must then contain ":
    // 2.".
    for (qsizetype at = 0; at < sound.size(); at += TContactRec::kSize)
      if (const std::uint32_t uin = ContactRecFromBytes(sound.constData() + at).UIN)
        expected.push_back(uin);
    QCOMPARE(uins, expected);
    QVERIFY2(error->Text().contains(QString(": %1.").arg(expected.size())),
             qPrintable(error->Text()));
    // The next load finds a sound file.
    QVERIFY(!LoadContacts(dir.path(), contacts));
    QCOMPARE(contacts.size(), expected.size());
  }

  // Save replaces in place or appends; delete clears the slot in place; a
  // re-added contact goes to the end and the cleared slot stays.
  void saveDeleteAndReAdd() {
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    QVERIFY(fixtures::WriteAll(path, Bytes(1, "one") + Bytes(2, "two") + Bytes(3, "three")));

    // The record's own UIN 999 and status 0 are ignored: Bytes(2, "deux") has UIN 2 and the
    // default offline status.
    TContactRec renamed = Contact(999, "deux");  // stored under the UIN given
    renamed.Status = 0;                          // and always as offline
    QVERIFY(!SaveContact(dir.path(), 2, renamed));
    QCOMPARE(fixtures::ReadAll(path), Bytes(1, "one") + Bytes(2, "deux") + Bytes(3, "three"));

    QVERIFY(!DeleteContact(dir.path(), 2));
    QCOMPARE(fixtures::ReadAll(path), Bytes(1, "one") + DeletedSlot() + Bytes(3, "three"));
    QCOMPARE(LoadedUins(dir.path()), (std::vector<std::uint32_t>{1, 3}));

    // Re-adding appends at the end instead of reusing the cleared slot, so loads now list 1, 3, 2
    // in file order.
    QVERIFY(!SaveContact(dir.path(), 2, Contact(2, "two again")));
    QCOMPARE(fixtures::ReadAll(path),
             Bytes(1, "one") + DeletedSlot() + Bytes(3, "three") + Bytes(2, "two again"));
    QCOMPARE(LoadedUins(dir.path()), (std::vector<std::uint32_t>{1, 3, 2}));
  }

  void deleteOfUnknownUinWritesNothing() {
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    const QByteArray before = Bytes(1, "one") + DeletedSlot();
    QVERIFY(fixtures::WriteAll(path, before));
    QVERIFY(!DeleteContact(dir.path(), 7));
    // UIN 0 must not match the zero UIN of the deleted slot; the file stays byte for byte.
    QVERIFY(!DeleteContact(dir.path(), 0));
    QCOMPARE(fixtures::ReadAll(path), before);
  }

  void uinZeroIsRefused() {
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    QVERIFY(fixtures::WriteAll(path, DeletedSlot()));
    const TFileStatus status = SaveContact(dir.path(), 0, Contact(0, "ghost"));
    QVERIFY(status);
    QCOMPARE(status->FileName, path);
    QCOMPARE(fixtures::ReadAll(path), DeletedSlot());
  }

  // Saving into a file damaged since it was loaded sets it aside first and
  // keeps its sound records; deleting alike. The save itself is done.
  void saveAndDeleteSetADamagedFileAside() {
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    const QByteArray torn = Bytes(1, "one") + QByteArray(30, 'x');
    QVERIFY(fixtures::WriteAll(path, torn));
    // The save reports an error because the file was set aside, yet the new record is written
    // after the sound one.
    const TFileStatus saved = SaveContact(dir.path(), 5, Contact(5, "five"));
    QVERIFY(saved);
    QCOMPARE(fixtures::ReadAll(path), Bytes(1, "one") + Bytes(5, "five"));
    QStringList aside = QDir(dir.path()).entryList({"contacts.dat.bad-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fixtures::ReadAll(dir.path() + "/" + aside[0]), torn);

    // A second damage in the same second keeps the first one set aside.
    const QByteArray bad = Bytes(1, "one") + QByteArray(TContactRec::kSize, '\xFF');
    QVERIFY(fixtures::WriteAll(path, bad));
    // The all-0xFF record fails its checks and is dropped. Clearing UIN 1's slot then leaves a
    // single deleted slot.
    QVERIFY(DeleteContact(dir.path(), 1));
    QCOMPARE(fixtures::ReadAll(path), DeletedSlot());
    aside = QDir(dir.path()).entryList({"contacts.dat.bad-*"}, QDir::Files);
    QCOMPARE(aside.size(), 2);
    QSet<QByteArray> kept;
    for (const QString& name : aside) kept << fixtures::ReadAll(dir.path() + "/" + name);
    // Compared as a set, because the two aside names do not fix which file is which.
    QCOMPARE(kept, (QSet<QByteArray>{torn, bad}));
  }

  // A damaged file that cannot be moved aside is neither used nor written.
  void damagedFileThatCannotMoveIsLeftAlone() {
    if (::geteuid() == 0) QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = ContactsFilePath(dir.path());
    const QByteArray bad = Bytes(1, "one") + "x";
    QVERIFY(fixtures::WriteAll(path, bad));
    // Read and execute only: neither the rename aside nor a new file can be made in the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::vector<TContactRec> contacts;
    const TFileStatus load = LoadContacts(dir.path(), contacts);
    const TFileStatus save = SaveContact(dir.path(), 2, Contact(2, "two"));
    // Write access is restored before any check, so QTemporaryDir can still remove the folder if a
    // check fails.
    QVERIFY(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(load);
    QVERIFY(contacts.empty());
    QVERIFY(save);
    QCOMPARE(fixtures::ReadAll(path), bad);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  }

  void fileErrorsNameTheFile() {
    QTemporaryDir dir;
    const QString missingDir = dir.path() + "/no/such/dir";
    // A directory in the file's place and a folder that does not exist both fail. Each call must
    // name the path, and the load must still empty its vector.
    QVERIFY(QDir().mkdir(ContactsFilePath(dir.path())));  // a directory in the file's place
    for (const QString& d : {dir.path(), missingDir}) {
      std::vector<TContactRec> contacts{Contact(1, "x")};
      const TFileStatus load = LoadContacts(d, contacts);
      QVERIFY2(load, qPrintable(d));
      QCOMPARE(load->FileName, ContactsFilePath(d));
      QVERIFY(contacts.empty());
      const TFileStatus save = SaveContact(d, 1, Contact(1, "x"));
      QVERIFY2(save, qPrintable(d));
      QCOMPARE(save->FileName, ContactsFilePath(d));
      const TFileStatus del = DeleteContact(d, 1);
      QVERIFY2(del, qPrintable(d));
      QCOMPARE(del->FileName, ContactsFilePath(d));
    }
  }

  // A write that fails half-way (here the file may not grow past half a
  // record more) leaves the old file as it was, and no temporary file.
  void failedSaveKeepsTheOldFile() {
    QTemporaryDir dir;
    QVERIFY(!SaveContact(dir.path(), 1, Contact(1, "one")));
    QVERIFY(!SaveContact(dir.path(), 2, Contact(2, "two")));
    const QString path = ContactsFilePath(dir.path());
    const QByteArray before = fixtures::ReadAll(path);
    {
      // The limit lets the file grow only half a record. Writing the new record whole needs a full
      // one, so the write stops part way.
      fixtures::TFileSizeLimit full(rlim_t(before.size()) + TContactRec::kSize / 2);
      const TFileStatus error = SaveContact(dir.path(), 3, Contact(3, "three"));
      QVERIFY(error);
      QCOMPARE(error->FileName, path);
    }
    QCOMPARE(fixtures::ReadAll(path), before);
    // Only contacts.dat remains: a partly written file is not left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("contacts.dat"));
    QCOMPARE(LoadedUins(dir.path()), (std::vector<std::uint32_t>{1, 2}));
  }

  // contacts.dat is written before the whole nick goes to velmo.ini: when
  // the second write fails the contact is kept, with its record's nick, and
  // a stale whole nick that does not match the record is never shown.
  void contactIsKeptWhenItsWholeNickIsNot() {
    QTemporaryDir dir;
    QVERIFY(!SaveContact(dir.path(), 1, Contact(1, "Şahin")));
    std::vector<TContactRec> contacts;
    QVERIFY(!LoadContacts(dir.path(), contacts));
    QCOMPARE(contacts.at(0).Nick, std::string("Şahin"));

    const std::string longNick(1000, 'x');
    const std::string renamed = "Ə" + longNick;
    {
      // Two short records fit under 400 bytes; a 1001-character nick in velmo.ini does not.
      fixtures::TFileSizeLimit full(400);  // contacts.dat fits, velmo.ini does not
      // The error comes from the velmo.ini write. The record itself is already in contacts.dat, as
      // the load below shows.
      QVERIFY(SaveContact(dir.path(), 2, Contact(2, renamed.c_str())));
      QVERIFY(SaveContact(dir.path(), 1, Contact(1, renamed.c_str())));
    }
    QVERIFY(!LoadContacts(dir.path(), contacts));
    QCOMPARE(contacts.size(), std::size_t{2});
    // A character the record cannot hold is stored as '?', and the nick is cut to the 20 the slot
    // takes: '?' plus 19 x's.
    const std::string recordForm = "?" + longNick.substr(0, 19);
    QCOMPARE(contacts[0].Nick, recordForm);
    // Contact 1's earlier whole nick "Şahin" no longer matches its record, so the record's form is
    // shown.
    QCOMPARE(contacts[1].Nick, recordForm);
  }

  // Other users read nothing, whatever the umask; an old readable file is
  // closed on its next change.
  void contactsAreOwnerOnly() {
    // Under umask 022 a file created with default modes would be readable by group and others. The
    // file must still come out as 0600.
    fixtures::TUmask wide(022);
    QTemporaryDir dir;
    std::vector<TContactRec> contacts;
    QVERIFY(!LoadContacts(dir.path(), contacts));
    const QString path = ContactsFilePath(dir.path());
    QCOMPARE(fixtures::PosixMode(path), 0600);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // A save rewrites the file. The group and other read bits set just above must not carry over
    // into the new file.
    QVERIFY(!SaveContact(dir.path(), 1, Contact(1, "one")));
    QCOMPARE(fixtures::PosixMode(path), 0600);
    QVERIFY(!DeleteContact(dir.path(), 1));
    QCOMPARE(fixtures::PosixMode(path), 0600);
  }
};

// No widgets are needed here; only files are read and written.
QTEST_GUILESS_MAIN(TestContactsFile)
#include "tst_contacts_file.moc"
