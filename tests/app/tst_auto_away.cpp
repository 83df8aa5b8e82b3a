// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AutoAway.h"

#include <QtTest>
#include <vector>

using namespace velmo;

namespace {

using Statuses = std::vector<std::uint32_t>;

constexpr std::uint32_t kOnline = 0x00, kAway = 0x01, kNA = 0x05, kOccupied = 0x11, kDND = 0x13,
                        kFFC = 0x20, kInvisible = 0x100;

// The desktop and the client as the tick sees them; time only moves when
// the test says so.
struct FakeDesktop final : TIdleSource, TScreenStateSource, TCursorSource, TClock, TAutoAwayTarget {
  std::uint64_t nowMs = 0;
  std::optional<std::uint64_t> lastInputMs = 0;
  bool saver = false;
  bool locked = false;
  QPoint cursor;
  bool loggedIn = true;
  std::uint32_t status = kOnline;
  Statuses applied;
  int queries = 0;

  std::uint64_t NowMs() override { return nowMs; }
  std::optional<std::uint64_t> LastInputMs() override {
    ++queries;
    return lastInputMs;
  }
  bool ScreenSaverActive() override {
    ++queries;
    return saver;
  }
  bool SessionLocked() override {
    ++queries;
    return locked;
  }
  QPoint CursorPos() override {
    ++queries;
    return cursor;
  }
  bool LoggedIn() override { return loggedIn; }
  std::uint32_t NormalizedStatus() override { return status; }
  void ApplyStatus(std::uint32_t s) override {
    applied.push_back(s);
    status = s;
  }

  void TickAt(TAutoAway& autoAway, std::uint64_t seconds) {
    nowMs = seconds * 1000;
    autoAway.Tick();
  }
  void InputNow() { lastInputMs = nowMs; }
};

struct Rig {
  FakeDesktop desk;
  TAutoAway autoAway{desk, desk, desk, desk, desk};
  explicit Rig(TAwaySettings settings = {}) { autoAway.SetSettings(settings); }
};

}  // namespace

class TestAutoAway : public QObject {
  Q_OBJECT

 private slots:
  // Away after AwayMinutes, N/A after NAMinutes, and on input back to the
  // status before: once when the away mark clears, once when the N/A one does.
  void idleGoesAwayThenNAThenBack_data() {
    QTest::addColumn<std::uint32_t>("start");
    QTest::newRow("online") << kOnline;
    QTest::newRow("free for chat") << kFFC;
  }
  void idleGoesAwayThenNAThenBack() {
    QFETCH(std::uint32_t, start);
    Rig rig;
    rig.desk.status = start;
    rig.desk.TickAt(rig.autoAway, 299);
    QCOMPARE(rig.desk.applied, Statuses{});
    rig.desk.TickAt(rig.autoAway, 300);
    QCOMPARE(rig.desk.applied, Statuses{kAway});
    rig.desk.TickAt(rig.autoAway, 1199);
    QCOMPARE(rig.desk.applied, Statuses{kAway});
    rig.desk.TickAt(rig.autoAway, 1200);
    rig.desk.TickAt(rig.autoAway, 1205);
    QCOMPARE(rig.desk.applied, (Statuses{kAway, kNA}));

    rig.desk.InputNow();
    for (int i = 0; i < 3; ++i) rig.desk.TickAt(rig.autoAway, 1210 + 5 * i);
    QCOMPARE(rig.desk.applied, (Statuses{kAway, kNA, start, start}));
    QVERIFY(!rig.autoAway.AwaySet() && !rig.autoAway.NASet());
  }

  void statusChosenByHandIsNotTouched_data() {
    QTest::addColumn<std::uint32_t>("status");
    QTest::newRow("away") << kAway;
    QTest::newRow("N/A") << kNA;
    QTest::newRow("occupied") << kOccupied;
    QTest::newRow("DND") << kDND;
    QTest::newRow("invisible") << kInvisible;
  }
  void statusChosenByHandIsNotTouched() {
    QFETCH(std::uint32_t, status);
    Rig rig;
    rig.desk.status = status;
    rig.desk.saver = true;
    for (std::uint64_t s : {300, 1200, 5 * 3600}) rig.desk.TickAt(rig.autoAway, s);
    rig.desk.saver = false;
    rig.desk.TickAt(rig.autoAway, 5 * 3600 + 5);
    QCOMPARE(rig.desk.applied, Statuses{});
  }

  // Screen saver or lock: away at once whatever the idle time, when its
  // setting is on; back when it ends.
  void screenSaverAndLock_data() {
    QTest::addColumn<bool>("onSaver");
    QTest::addColumn<bool>("onLock");
    QTest::addColumn<bool>("saver");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("goesAway");
    QTest::newRow("screen saver") << true << false << true << false << true;
    QTest::newRow("screen saver, setting off") << false << true << true << false << false;
    QTest::newRow("locked") << false << true << false << true << true;
    QTest::newRow("locked, setting off") << true << false << false << true << false;
  }
  void screenSaverAndLock() {
    QFETCH(bool, onSaver);
    QFETCH(bool, onLock);
    QFETCH(bool, saver);
    QFETCH(bool, locked);
    QFETCH(bool, goesAway);
    TAwaySettings settings;
    settings.AwayOnScreenSaver = onSaver;
    settings.AwayOnLock = onLock;
    Rig rig(settings);
    rig.desk.saver = saver;
    rig.desk.locked = locked;
    rig.desk.TickAt(rig.autoAway, 10);  // input 10 s ago
    QCOMPARE(rig.desk.applied, goesAway ? Statuses{kAway} : Statuses{});
    rig.desk.saver = rig.desk.locked = false;
    rig.desk.TickAt(rig.autoAway, 15);
    QCOMPARE(rig.desk.applied, goesAway ? (Statuses{kAway, kOnline}) : Statuses{});
  }

  void nothingWhileLoggedOff() {
    Rig rig;
    rig.desk.loggedIn = false;
    rig.desk.saver = true;
    rig.desk.TickAt(rig.autoAway, 3600);
    QCOMPARE(rig.desk.applied, Statuses{});
    QCOMPARE(rig.desk.queries, 0);
  }

  // The marks outlive a log-off: after logging in again the first tick
  // with recent input restores the saved status.
  void awayMarkSurvivesLogOff() {
    Rig rig;
    rig.desk.TickAt(rig.autoAway, 300);
    rig.desk.loggedIn = false;
    rig.desk.TickAt(rig.autoAway, 400);
    rig.desk.loggedIn = true;
    rig.desk.status = kAway;  // logged in again with the status last applied
    rig.desk.InputNow();
    rig.desk.TickAt(rig.autoAway, 405);
    QCOMPARE(rig.desk.applied, (Statuses{kAway, kOnline}));
  }

  // Without a last-input time the cursor is polled: each tick it has not
  // moved adds five seconds, a move starts again from zero.
  void cursorPollingWhenIdleTimeIsUnknown() {
    Rig rig;
    rig.desk.lastInputMs = std::nullopt;
    rig.desk.cursor = QPoint(10, 10);
    rig.desk.TickAt(rig.autoAway, 0);  // moved from where it was: idle 0
    for (int tick = 1; tick < 60; ++tick) rig.desk.TickAt(rig.autoAway, 5 * tick);
    QCOMPARE(rig.desk.applied, Statuses{});
    rig.desk.TickAt(rig.autoAway, 300);  // 60 still ticks: 300 s
    QCOMPARE(rig.desk.applied, Statuses{kAway});
    rig.desk.cursor = QPoint(11, 10);
    rig.desk.TickAt(rig.autoAway, 305);
    QCOMPARE(rig.desk.applied, (Statuses{kAway, kOnline}));
  }

  void naAloneWhenAutoAwayIsOff() {
    TAwaySettings settings;
    settings.AutoAway = false;
    Rig rig(settings);
    rig.desk.TickAt(rig.autoAway, 600);
    QCOMPARE(rig.desk.applied, Statuses{});
    rig.desk.TickAt(rig.autoAway, 1200);
    QCOMPARE(rig.desk.applied, Statuses{kNA});
    rig.desk.InputNow();
    rig.desk.TickAt(rig.autoAway, 1205);
    rig.desk.TickAt(rig.autoAway, 1210);
    QCOMPARE(rig.desk.applied, (Statuses{kNA, kOnline}));
  }
};

QTEST_GUILESS_MAIN(TestAutoAway)
#include "tst_auto_away.moc"
