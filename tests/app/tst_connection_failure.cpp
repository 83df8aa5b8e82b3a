// SPDX-License-Identifier: GPL-3.0-or-later
// What a failed sign-on tells the user, and in which language the engine's
// texts come.

#include "app/ConnectionFailure.h"
#include "app/ErrorLanguage.h"

#include <QtTest>

using namespace velmo;

class TestConnectionFailure : public QObject {
  Q_OBJECT

 private slots:
  // The engine has English and Russian; Azerbaijani windows take the
  // English texts and translate them (tst_ui_language).
  void errorLanguageFollowsTheWindows() {
    // Only "ru" selects the engine's Russian texts; "en", "az" and an empty name all give English.
    QCOMPARE(int(ErrorLanguageFor("ru")), int(icq::LANG_RU));
    QCOMPARE(int(ErrorLanguageFor("en")), int(icq::LANG_EN));
    QCOMPARE(int(ErrorLanguageFor("az")), int(icq::LANG_EN));
    QCOMPARE(int(ErrorLanguageFor("")), int(icq::LANG_EN));
  }

  // Columns: how the session ended, the engine's error text, the text from an unreachable server,
  // and the expected reason. Bad password, too-frequent logins and a timeout all use the engine's
  // text. A drop with only an unreachable text uses that text. A drop with neither text, and
  // another client signing on, get the program's own fixed texts.
  void failureReasonNamesTheCause_data() {
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("engineError");
    QTest::addColumn<QString>("unreachable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("bad password") << int(icq::SE_BAD_PASSWORD) << "Bad password"
                                  << ""
                                  << "Bad password";
    QTest::newRow("unknown host") << int(icq::SE_DROPPED) << "Could not resolve host"
                                  << "Could not resolve host"
                                  << "Could not resolve host";
    QTest::newRow("refused, no engine error") << int(icq::SE_DROPPED) << ""
                                              << "Could not connect"
                                              << "Could not connect";
    QTest::newRow("too often") << int(icq::SE_TOO_OFTEN) << "Too often logins"
                               << ""
                               << "Too often logins";
    QTest::newRow("timed out") << int(icq::SE_DROPPED) << "Connection timed out"
                               << ""
                               << "Connection timed out";
    QTest::newRow("closed by the server") << int(icq::SE_DROPPED) << ""
                                          << ""
                                          << "Server elaqeni kesdi";
    QTest::newRow("another client") << int(icq::SE_OTHER_CLIENT) << ""
                                    << ""
                                    << "Bu UIN ile bashqa yerden qoshuldular";
  }
  void failureReasonNamesTheCause() {
    QFETCH(int, end);
    QFETCH(QString, engineError);
    QFETCH(QString, unreachable);
    QFETCH(QString, reason);
    // The data column holds an int, so it is cast back to TSessionEnd before DescribeFailure is
    // called.
    const TConnectionFailure failure =
        DescribeFailure(static_cast<icq::TSessionEnd>(end), engineError, unreachable);
    QCOMPARE(failure.Reason, reason);
  }
};

QTEST_GUILESS_MAIN(TestConnectionFailure)
#include "tst_connection_failure.moc"
