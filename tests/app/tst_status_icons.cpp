// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFixtures.h"
#include "app/StatusIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmo;

class TestStatusIcons : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a raw status with the icon index StatusIconIndex must return; a value with no
  // row of its own, as in "unknown", falls to index 5, the same icon as offline.
  void iconForNormalisedStatus_data() {
    QTest::addColumn<std::uint32_t>("status");
    QTest::addColumn<int>("icon");
    QTest::newRow("online") << 0u << 0;
    QTest::newRow("away") << 0x01u << 1;
    QTest::newRow("DND") << 0x13u << 2;
    QTest::newRow("N/A") << 0x05u << 3;
    QTest::newRow("invisible") << 0x100u << 4;
    QTest::newRow("offline") << 0xFFFFFFFFu << 5;
    QTest::newRow("unknown") << 0x02u << 5;
    QTest::newRow("occupied") << 0x11u << 6;
    QTest::newRow("free for chat") << 0x20u << 7;
  }
  void iconForNormalisedStatus() {
    QFETCH(std::uint32_t, status);
    QFETCH(int, icon);
    QCOMPARE(int(StatusIconIndex(status)), icon);
  }

  // The built file holds eight small icons, each drawn differently.
  void loadsTheBuiltIcons() {
    QCOMPARE(StatusIconFilePath("/opt/velmo"), QString("/opt/velmo/Icons/icons.rcc"));
    QList<QIcon> icons;
    const TFileStatus status = LoadStatusIcons(VELMO_ICON_FILE, icons);
    // The status is null on success, so its Text() is read only when it is set, which keeps
    // qPrintable off a missing error.
    QVERIFY2(!status, status ? qPrintable(status->Text()) : "");
    QCOMPARE(icons.size(), 8);
    QList<QImage> images;
    for (const QIcon& icon : icons) {
      const QImage image = icon.pixmap(16, 16).toImage();
      QCOMPARE(image.size(), QSize(16, 16));
      // Each image is checked against all earlier ones, so the eight pixmaps must be pairwise
      // different, not just non-empty.
      QVERIFY(!images.contains(image));
      images.append(image);
    }
    // Read as the PNG files they are: guessing the format would have loaded
    // every image plugin installed, each resident from then on.
    QFile maps("/proc/self/maps");
    // /proc/self/maps lists every file mapped into this process, so a loaded plugin library would
    // show up there by its directory.
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
  }

  // An icon file of the user's own in another format still loads.
  void loadsIconsOfAnotherFormat() {
    QTemporaryDir dir;
    QString qrc = "<RCC><qresource prefix=\"/\">";
    for (const int number : kStatusIconNumbers) {
      QImage image(16, 16, QImage::Format_RGB32);
      // The colour encodes the icon's number as (number, 0, 255 - number), so a pixel read back
      // shows which file became which icon.
      image.fill(QColor::fromRgb(number, 0, 255 - number));
      QVERIFY(image.save(dir.filePath(QString("%1.bmp").arg(number)), "BMP"));
      qrc += QString("<file alias=\"%1\">%1.bmp</file>").arg(number);
    }
    QVERIFY(fixtures::WriteAll(dir.filePath("icons.qrc"), (qrc + "</qresource></RCC>").toUtf8()));
    const QString rcc = dir.filePath("icons.rcc");
    // The resource compiler must turn the .qrc into a binary .rcc and exit with 0, or the load
    // below has nothing to read.
    QCOMPARE(QProcess::execute(VELMO_RCC, {"-binary", dir.filePath("icons.qrc"), "-o", rcc}), 0);

    QList<QIcon> icons;
    const TFileStatus status = LoadStatusIcons(rcc, icons);
    QVERIFY2(!status, status ? qPrintable(status->Text()) : "");
    QCOMPARE(icons.size(), 8);
    // (104, 0, 151) is the colour of the image saved as 104.bmp, since 255 - 104 = 151, so icon 0
    // must have come from that file.
    QCOMPARE(icons[0].pixmap(16, 16).toImage().pixelColor(3, 3), QColor::fromRgb(104, 0, 151));
  }

  // Beside the executable wins; an installed copy finds share/velmo; with
  // neither, the error names the file beside the executable.
  void iconFileIsLookedUpBesideThenInstalled() {
    QTemporaryDir prefix;
    const QString bin = prefix.path() + "/bin";
    const QString beside = bin + "/Icons/icons.rcc";
    const QString installed = prefix.path() + "/share/velmo/Icons/icons.rcc";
    QVERIFY(QDir().mkpath(bin));
    // With neither file present, the path beside the executable is still returned, which is the
    // name the error reports.
    QCOMPARE(FindStatusIconFile(bin), beside);
    QVERIFY(!StatusIconsBesideExecutable(bin));

    QVERIFY(QDir().mkpath(prefix.path() + "/share/velmo/Icons"));
    QVERIFY(fixtures::WriteAll(installed, "x"));
    QCOMPARE(FindStatusIconFile(bin), installed);
    QVERIFY(!StatusIconsBesideExecutable(bin));

    QVERIFY(QDir().mkpath(bin + "/Icons"));
    QVERIFY(fixtures::WriteAll(beside, "x"));
    QCOMPARE(FindStatusIconFile(bin), beside);
    QVERIFY(StatusIconsBesideExecutable(bin));
  }

  void unusableFileIsReported() {
    QTemporaryDir dir;
    const QString garbage = dir.path() + "/icons.rcc";
    QVERIFY(fixtures::WriteAll(garbage, "not a resource file"));
    for (const QString& path : {dir.path() + "/missing.rcc", garbage}) {
      // The list starts with one null icon, so an empty list afterwards shows that a failed load
      // clears it rather than leaving it as it was.
      QList<QIcon> icons{QIcon()};
      const TFileStatus status = LoadStatusIcons(path, icons);
      QVERIFY(status);
      QCOMPARE(status->FileName, path);
      QVERIFY(icons.isEmpty());
    }
  }
};

// QTEST_MAIN is used because QIcon pixmaps need a GUI application.
QTEST_MAIN(TestStatusIcons)
#include "tst_status_icons.moc"
