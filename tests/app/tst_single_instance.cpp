// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per data directory: this test plays the running copy, and a
// real velmo started on the same directory hands its command line over.

#include "ChildProcess.h"
#include "app/BringToFront.h"
#include "app/LaunchFeedback.h"
#include "app/SingleInstance.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace velmo;

class TestSingleInstance : public QObject {
  Q_OBJECT

  QTemporaryDir FRuntime;

 private slots:
  void initTestCase() {
    // The sockets live in the runtime directory; keep them in ours.
    QFile::setPermissions(FRuntime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
  }

  void secondStartHandsOverAndEnds() {
    QTemporaryDir data;
    TSingleInstance first(data.path());
    QCOMPARE(first.Start({}), TInstanceStart::First);
    QWidget mainWindow;
    QStringList received;
    TLaunchFeedback feedback;
    connect(&first, &TSingleInstance::CommandLineReceived, &mainWindow,
            [&](const QStringList& arguments, const TLaunchFeedback& launch) {
              received = arguments;
              feedback = launch;
              BringToFrontForLaunch(mainWindow, launch);
            });

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMO_DATA_DIR", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // What the desktop gives the second start travels to the running copy.
    env.insert("DESKTOP_STARTUP_ID", "launcher-7-host-velmo_TIME42");
    env.insert("XDG_ACTIVATION_TOKEN", "token-\u00e7-8a3f");
    second.setProcessEnvironment(env);
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(VELMO_PROGRAM, {"--from-a-second-start"});
    // The event loop must run meanwhile: it answers the second start.
    QVERIFY(finished.wait(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(received.contains("--from-a-second-start"));
    QCOMPARE(feedback.StartupId, "launcher-7-host-velmo_TIME42");
    QCOMPARE(feedback.ActivationToken, "token-\u00e7-8a3f");
    QVERIFY(mainWindow.isVisible());
    // Nothing of the second copy was written into the data directory.
    QVERIFY(!QFile::exists(data.path() + "/settings.dat"));
  }

  // Two real copies on one private data directory: the running one, its
  // window hidden in the tray, is raised by each later start, which ends
  // without a window of its own, whether it is the same program or velmo.
  void secondCopyRaisesTheRunningOne() {
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMO_DATA_DIR", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first;
    first.setProcessEnvironment(env);
    QCOMPARE(apptest::StartAndReadLine(first, VELMO_COPY_PROGRAM, {}), QString("first"));

    const auto nextLine = [&first] {
      while (!first.canReadLine())
        if (!first.waitForReadyRead(30000)) return QString();
      return QString::fromLocal8Bit(first.readLine()).trimmed();
    };
    for (const char* program : {VELMO_COPY_PROGRAM, VELMO_PROGRAM}) {
      QProcess second;
      second.setProcessEnvironment(env);
      second.start(program, {"--later", "start"});
      QVERIFY2(second.waitForFinished(30000), program);
      QCOMPARE(second.exitStatus(), QProcess::NormalExit);
      QCOMPARE(second.exitCode(), 0);
      QCOMPARE(nextLine(), QString("raised 1 1 --later start"));
    }
    QCOMPARE(first.state(), QProcess::Running);
    // Nothing of a later copy was written into the data directory.
    QVERIFY(!QFile::exists(data.path() + "/settings.dat"));
    apptest::Stop(first);
  }

  void otherDirectoriesAndEndedCopiesDoNotCount() {
    QTemporaryDir one, two;
    {
      TSingleInstance a(one.path());
      TSingleInstance b(two.path());
      QVERIFY(a.ServerName() != b.ServerName());
      QCOMPARE(a.Start({}), TInstanceStart::First);
      QCOMPARE(b.Start({}), TInstanceStart::First);
    }
    // The same directory by another spelling is the same instance.
    TSingleInstance again(one.path() + "/.");
    QCOMPARE(again.ServerName(), TSingleInstance(one.path()).ServerName());
    // What a crashed copy leaves behind is taken over.
    QFile leftover(again.ServerName());
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    QCOMPARE(again.Start({}), TInstanceStart::First);
  }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
