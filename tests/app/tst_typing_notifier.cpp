// SPDX-License-Identifier: GPL-3.0-or-later
// The typing notifier on a clock the test moves: which notices a run of
// keystrokes, clears, sends and pauses produces, and when.

#include "app/TypingNotifier.h"

#include <QtTest>

using namespace velmo;

namespace {

class TFakeClock final : public TClock {
 public:
  std::uint64_t NowMs() override { return Now; }
  std::uint64_t Now = 0;
};

QString StateName(icq::TTypingState state) {
  switch (state) {
    case icq::TYPING_BEGUN: return QStringLiteral("begun");
    case icq::TYPING_PAUSED: return QStringLiteral("paused");
    case icq::TYPING_FINISHED: return QStringLiteral("finished");
  }
  return QStringLiteral("?");
}

}  // namespace

class TestTypingNotifier : public QObject {
  Q_OBJECT

 private slots:
  // Steps are "time:op": k a keystroke leaving text, c one clearing it,
  // f the text sent or the window closed, t the timer's tick, x the
  // client refusing notices from then on (signed off), y taking them again.
  void notices_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("first keystroke begins") << "0:k"
                                            << "begun@0";
    QTest::newRow("begun repeated every 5 s while typing, no oftener")
        << "0:k 1000:k 4999:k 5000:k 9999:k 10000:k"
        << "begun@0 begun@5000 begun@10000";
    QTest::newRow("paused 5 s after the last keystroke, once")
        << "0:k 3000:k 7999:t 8000:t 9000:t 20000:t"
        << "begun@0 paused@8000";
    QTest::newRow("typing after a pause begins at once") << "0:k 5000:t 5100:k 5200:k"
                                                         << "begun@0 paused@5000 begun@5100";
    QTest::newRow("cleared text finishes, once") << "0:k 1000:c 2000:c"
                                                 << "begun@0 finished@1000";
    QTest::newRow("typing after a clear begins at once") << "0:k 100:c 200:k"
                                                         << "begun@0 finished@100 begun@200";
    QTest::newRow("sent finishes") << "0:k 1000:f 2000:f 9000:t"
                                   << "begun@0 finished@1000";
    QTest::newRow("closed while paused finishes") << "0:k 5000:t 6000:f"
                                                  << "begun@0 paused@5000 finished@6000";
    QTest::newRow("no tick before the pause is due") << "0:k 4999:t"
                                                     << "begun@0";
    QTest::newRow("nothing told, nothing to finish") << "0:c 10:f 5000:t"
                                                     << "";
    QTest::newRow("refused begun is tried again on the next keystroke") << "0:x 0:k 100:y 200:k"
                                                                        << "begun@200";
    QTest::newRow("signed off while typing: nothing owed after")
        << "0:k 100:x 200:f 300:y 400:f 6000:t"
        << "begun@0";
  }
  void notices() {
    QFETCH(QString, steps);
    QFETCH(QString, told);
    TFakeClock clock;
    bool refusing = false;
    QStringList sent;
    TTypingNotifier notifier(clock, [&](icq::TTypingState state) {
      if (refusing) return false;
      sent << StateName(state) + '@' + QString::number(clock.Now);
      return true;
    });
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
      const QStringList parts = step.split(':');
      QCOMPARE(parts.size(), 2);
      clock.Now = parts[0].toULongLong();
      const QString op = parts[1];
      if (op == "k")
        notifier.Edited(false);
      else if (op == "c")
        notifier.Edited(true);
      else if (op == "f")
        notifier.Finish();
      else if (op == "t")
        notifier.Tick();
      else if (op == "x")
        refusing = true;
      else if (op == "y")
        refusing = false;
      else
        QFAIL(qPrintable("unknown step " + step));
    }
    QCOMPARE(sent.join(' '), told);
  }
};

QTEST_MAIN(TestTypingNotifier)
#include "tst_typing_notifier.moc"
