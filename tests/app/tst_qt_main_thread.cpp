// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtMainThread.h"
#include "icq/net/MainThread.h"

#include <QThread>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace velmo;

class TestQtMainThread : public QObject {
  Q_OBJECT

 private slots:
  // Work posted from the GUI thread itself waits for the loop.
  void neverRunsInline() {
    TQtMainThread main;
    bool ran = false;
    main.Post([&] { ran = true; });
    QVERIFY(!ran);
    QTRY_VERIFY(ran);
  }

  // A worker's synchronous hand-off runs on the GUI thread and releases the
  // worker once done.
  void workerHandOffRunsOnTheGuiThread() {
    TQtMainThread main;
    icq::THandOff handOff(main);
    std::atomic<bool> synchronized{false};
    QThread* ranOn = nullptr;
    std::thread worker(
        [&] { synchronized = handOff.Synchronize([&] { ranOn = QThread::currentThread(); }); });
    QTRY_VERIFY(synchronized);
    worker.join();
    QCOMPARE(ranOn, QThread::currentThread());
  }
};

QTEST_GUILESS_MAIN(TestQtMainThread)
#include "tst_qt_main_thread.moc"
