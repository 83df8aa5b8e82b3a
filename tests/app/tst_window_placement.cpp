// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens on the screens there are.

#include "app/WindowPlacement.h"

#include <QtTest>

using namespace velmo;

class TestWindowPlacement : public QObject {
  Q_OBJECT

 private slots:
  // Both the size and the centre must match, so the window is centred in the work area including
  // its 30-pixel top offset. A screen smaller than the asked size gives the whole screen rather
  // than a window that overhangs it.
  void firstStartIsCentredAndFits() {
    const QRect screen(0, 30, 1280, 990);
    const QRect placed = FirstStartGeometry(screen, QSize(260, 460));
    QCOMPARE(placed.size(), QSize(260, 460));
    QCOMPARE(placed.center(), screen.center());
    // A small screen takes what it can.
    QCOMPARE(FirstStartGeometry(QRect(0, 0, 200, 300), QSize(260, 460)), QRect(0, 0, 200, 300));
  }

  void savedPlaceIsKeptOnAScreen_data() {
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("placed");
    // Two screens side by side; the primary on the left.
    QTest::newRow("on the primary") << QRect(100, 100, 250, 400) << QRect(100, 100, 250, 400);
    QTest::newRow("on the second") << QRect(1500, 50, 250, 400) << QRect(1500, 50, 250, 400);
    // The second screen ends at 1376 + 1824 = 3200, so a 250-wide window is expected to be pulled
    // left to 3200 - 250 = 2950 while keeping its y.
    QTest::newRow("hanging over the right edge")
        << QRect(3100, 100, 250, 400) << QRect(2950, 100, 250, 400);
    // Only the height changes: it is cut to the primary's 948, and the position stays.
    QTest::newRow("taller than the screen") << QRect(10, 0, 250, 2000) << QRect(10, 0, 250, 948);
    // This row and the next expect the window centred on the primary: (1376 - 250) / 2 = 563 and
    // (948 - 400) / 2 = 274.
    QTest::newRow("on a screen that is gone")
        << QRect(5000, 100, 250, 400) << QRect(563, 274, 250, 400);
    // Only 10 of the 250 pixels overlap the primary, yet the window is expected to be centred
    // there, not shifted back onto the screen.
    QTest::newRow("a sliver left on screen")
        << QRect(-240, 100, 250, 400) << QRect(563, 274, 250, 400);
  }
  void savedPlaceIsKeptOnAScreen() {
    QFETCH(QRect, saved);
    QFETCH(QRect, placed);
    const QRect primary(0, 0, 1376, 948);
    const QList<QRect> screens{primary, QRect(1376, 0, 1824, 1000)};
    QCOMPARE(ClampToScreens(saved, screens, primary), placed);
  }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
