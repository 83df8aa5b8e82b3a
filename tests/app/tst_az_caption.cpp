// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AzCaption.h"

#include <QtTest>

using velmo::AzCaption;

class TestAzCaption : public QObject {
  Q_OBJECT

 private slots:
  void showsTheLettersTheFontDrew_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Both columns are built from UTF-8 literals, so the non-ASCII text becomes proper QStrings.
    const auto row = [](const char* name, const char* typed, const char* shown) {
      QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(shown);
    };
    row("send", "&Gşndÿr", "&Göndər");
    row("add", "&ßëàâÿ Åò", "&Əlavə Et");
    row("search by number", "ICQ nşìğÿ èëÿ àõòàğûø", "ICQ nömrə ilə axtarış");
    row("close", "&Baüla", "&Bağla");
    row("open URL", "&URL A÷", "&URL Aç");
    row("send, all typed", "&Gşíäÿğ", "&Göndər");
    row("letter count", "Hÿrf(lÿr): %u", "Hərf(lər): %u");
    // Plain ASCII captions, and characters outside the code page, come back unchanged.
    row("plain caption", "Qoshulur...", "Qoshulur...");
    // Outside Windows-1254 nothing was typed for the font: kept as it is.
    row("not in the code page", "ə Ж →", "ə Ж →");
  }
  void showsTheLettersTheFontDrew() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // AzCaption maps each typed caption to the text expected on screen.
    QCOMPARE(AzCaption(typed), shown);
  }
};

QTEST_GUILESS_MAIN(TestAzCaption)
#include "tst_az_caption.moc"
