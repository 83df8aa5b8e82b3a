// SPDX-License-Identifier: GPL-3.0-or-later
// The idle time asked over the GUI's own X connection. Runs twice: under an
// X server on the xcb platform, and offscreen, where there is no X.

#include "app/X11IdleSource.h"

#include <QGuiApplication>
#include <QtTest>

using namespace velmo;

namespace {

struct FixedClock final : TClock {
  std::uint64_t nowMs = 1'000'000'000;
  std::uint64_t NowMs() override { return nowMs; }
};

bool OnXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

class TestX11IdleSource : public QObject {
  Q_OBJECT

 private slots:
  void idleTimeFromTheXServer() {
    if (!OnXcb()) QSKIP("needs the xcb platform");
    FixedClock clock;
    TX11IdleSource idle(clock);
    QVERIFY(idle.Available());
    const std::optional<std::uint64_t> first = idle.LastInputMs();
    QVERIFY(first.has_value());
    // No input ever reached this server: idle since it started, not in
    // the future.
    QVERIFY(*first <= clock.nowMs);
    QVERIFY(clock.nowMs - *first < 60'000);

    // Every ask goes to the server: the idle time grows while the clock
    // stands still, so the last input seems to move back.
    QTest::qWait(100);
    const std::optional<std::uint64_t> second = idle.LastInputMs();
    QVERIFY(second.has_value());
    QVERIFY(*second < *first);

    // A clock behind the server's idle time gives 0, not a wrapped value.
    clock.nowMs = 1;
    QCOMPARE(idle.LastInputMs(), std::optional<std::uint64_t>(0));
  }

  void noXMeansNoIdleTime() {
    if (OnXcb()) QSKIP("needs a platform other than xcb");
    FixedClock clock;
    TX11IdleSource idle(clock);
    QVERIFY(!idle.Available());
    QVERIFY(!idle.LastInputMs().has_value());
  }
};

QTEST_MAIN(TestX11IdleSource)
#include "tst_x11_idle_source.moc"
