// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications against a private session bus on which the test
// itself plays the freedesktop notification service.

#include "ChildProcess.h"
#include "MainFormFixture.h"
#include "app/BringToFront.h"
#include "app/ClientBridge.h"
#include "app/ConversationForm.h"
#include "app/DesktopNotifier.h"
#include "app/RecvMsgForm.h"
#include "app/SendMsgForm.h"
#include "app/SideSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtTest>

using namespace velmo;

// Records every notification it is asked to show.
class FakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct TCall {
    QString Summary;
    QString Body;
    QStringList Actions;
  };
  QList<TCall> Calls;

 public slots:
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int) {
    Calls.append({summary, body, actions});
    return uint(Calls.size());
  }
  QStringList GetCapabilities() { return {"body", "actions"}; }
};

class TestDesktopNotifier : public QObject {
  Q_OBJECT

  QProcess FDaemon;
  FakeNotifications FService;
  const QString FServiceConnection = "fake-notifications";

  // A main window, never shown, with one contact whose nick is "Aysel".
  struct THiddenMain : apptest::TMainFormFixture {
    std::unique_ptr<TDesktopNotifier> Notifier;
    THiddenMain() {
      WriteContacts({{1234, "Aysel"}});
      StartHidden();
      Notifier = std::make_unique<TDesktopNotifier>(*Windows);
    }
    ~THiddenMain() { Notifier.reset(); }
    void Message(const char* text, const char* uin = "1234") {
      emit Session->Bridge().MessageRecv(text, uin);
    }
  };

  void Click(uint id) {
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    signal << id << QString("default");
    QDBusConnection(FServiceConnection).send(signal);
  }

 private slots:
  void initTestCase() {
    const QString address = apptest::StartAndReadLine(
        FDaemon, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY2(!address.isEmpty(), "dbus-daemon did not start");
    // Before anything opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
    QDBusConnection service = QDBusConnection::connectToBus(address, FServiceConnection);
    QVERIFY(service.isConnected());
    QVERIFY(service.registerObject("/org/freedesktop/Notifications", &FService,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService("org.freedesktop.Notifications"));
  }

  void init() { FService.Calls.clear(); }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus(FServiceConnection);
    apptest::Stop(FDaemon);
  }

  // One notification with the nick and the text; clicking it brings the
  // message's window to the front, or the contact's conversation window.
  void hiddenWindowGetsOneNotification_data() {
    QTest::addColumn<bool>("conversation");
    QTest::newRow("message window") << false;
    QTest::newRow("conversation window") << true;
  }
  void hiddenWindowGetsOneNotification() {
    QFETCH(bool, conversation);
    THiddenMain main;
    TSideSettings side(main.Dir.path());
    side.SetConversationWindows(conversation);
    QVERIFY(!side.Save());
    main.Message("Salam, necesen? Axsham gorushek.");
    QTRY_COMPARE(FService.Calls.size(), 1);
    QCOMPARE(FService.Calls[0].Summary, QString("Aysel"));
    QCOMPARE(FService.Calls[0].Body, QString("Salam, necesen? Axsham gorushek."));
    QVERIFY(FService.Calls[0].Actions.contains("default"));

    QWidget elsewhere;
    BringToFront(elsewhere);
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    Click(1);
    QTRY_VERIFY(qobject_cast<TMessageWindow*>(QApplication::activeWindow()));
    QWidget* active = QApplication::activeWindow();
    QCOMPARE(qobject_cast<TConversationForm*>(active) != nullptr, conversation);
    QCOMPARE(qobject_cast<TRecvMsgForm*>(active) != nullptr, !conversation);
    QCOMPARE(qobject_cast<TMessageWindow*>(active)->Uin(), QString("1234"));
    QCOMPARE(FService.Calls.size(), 1);
  }

  void otherKindsOfEvents_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("body");
    QTest::newRow("URL") << 0 << "http://example.az/ Baxin";
    QTest::newRow("authorisation request") << 1 << "Autorizasiyaya icaze... Meni elave et";
    QTest::newRow("added you") << 2 << "Liste elave olundunuz...";
    QTest::newRow("long text is cut") << 3 << QString(119, 'x') + QChar(0x2026);
  }
  void otherKindsOfEvents() {
    QFETCH(int, kind);
    QFETCH(QString, body);
    THiddenMain main;
    TClientBridge& bridge = main.Session->Bridge();
    switch (kind) {
      case 0: emit bridge.URLRecv("Baxin", "http://example.az/", "1234"); break;
      case 1: emit bridge.AuthRequest("1234", "Meni elave et"); break;
      case 2: emit bridge.AddedYou("1234"); break;
      case 3: emit bridge.MessageRecv(std::string(500, 'x'), "1234"); break;
    }
    QTRY_COMPARE(FService.Calls.size(), 1);
    QCOMPARE(FService.Calls[0].Summary, QString("Aysel"));
    QCOMPARE(FService.Calls[0].Body, body);
  }

  // The active message window silences its own contact only: another
  // contact's message still reaches the desktop.
  void activeMessageWindowSilencesOnlyItsContact() {
    THiddenMain main;
    main.Windows->OpenSendMessage("1234", "Aysel", false);
    const QList<TSendMsgForm*> windows = apptest::OpenWindows<TSendMsgForm>();
    QCOMPARE(windows.size(), 1);
    BringToFront(*windows.first());
    QVERIFY(QTest::qWaitForWindowActive(windows.first()));
    main.Message("seen in the window");
    emit main.Session->Bridge().MessageRecv("from someone else", "5678");
    QTRY_COMPARE(FService.Calls.size(), 1);
    QCOMPARE(FService.Calls[0].Summary, QString("5678"));
    QCOMPARE(FService.Calls[0].Body, QString("from someone else"));
  }

  // The bus keeps the order of calls, so when only the later message is
  // notified, the earlier one was not.
  void activeWindowOrSwitchedOffGetsNone() {
    THiddenMain main;
    BringToFront(*main.Form);
    QVERIFY(QTest::qWaitForWindowActive(main.Form.get()));
    main.Message("seen in the window");
    // The message's own window opened too; now the user looks elsewhere.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QTRY_VERIFY(!QApplication::activeWindow());

    TSideSettings off(main.Dir.path());
    off.SetNotificationsEnabled(false);
    QVERIFY(!off.Save());
    main.Message("switched off");
    TSideSettings on(main.Dir.path());
    on.SetNotificationsEnabled(true);
    QVERIFY(!on.Save());

    // The one switched off still waits unread: a sender is heard of once
    // until read, so the next comes from someone else.
    main.Message("notified", "5678");
    QTRY_COMPARE(FService.Calls.size(), 1);
    QCOMPARE(FService.Calls[0].Body, QString("notified"));
  }
};

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
