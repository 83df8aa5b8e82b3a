// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy ends a later start's launch feedback: on a real X
// server the "remove" message must reach the root window, whole, in the
// form that launchers read.

#include "app/LaunchFeedback.h"

#include <QWidget>
#include <QtTest>

// After Qt's headers: Xlib's macros collide with them.
#include <X11/Xlib.h>

using namespace velmo;

namespace {

// Collects the startup-notification messages sent to the root window, as
// launchers and window managers receive them.
class TStartupListener {
 public:
  TStartupListener() : FDisplay(XOpenDisplay(nullptr)) {
    if (!FDisplay) return;
    XSelectInput(FDisplay, DefaultRootWindow(FDisplay), PropertyChangeMask);
    FBegin = XInternAtom(FDisplay, "_NET_STARTUP_INFO_BEGIN", False);
    FMore = XInternAtom(FDisplay, "_NET_STARTUP_INFO", False);
    XSync(FDisplay, False);
  }
  ~TStartupListener() {
    if (FDisplay) XCloseDisplay(FDisplay);
  }
  bool IsOpen() const { return FDisplay != nullptr; }

  // The messages complete so far, in the order they ended.
  QList<QByteArray> Messages() {
    XSync(FDisplay, False);
    while (XPending(FDisplay)) {
      XEvent event;
      XNextEvent(FDisplay, &event);
      if (event.type != ClientMessage || event.xclient.format != 8) continue;
      const auto type = event.xclient.message_type;
      if (type != FBegin && type != FMore) continue;
      QByteArray& text = FPartial[event.xclient.window];
      if (type == FBegin) text.clear();
      const QByteArray chunk(event.xclient.data.b, 20);
      const qsizetype end = chunk.indexOf('\0');
      text += chunk.left(end < 0 ? chunk.size() : end);
      if (end >= 0) FDone.append(FPartial.take(event.xclient.window));
    }
    return FDone;
  }

 private:
  Display* FDisplay;
  Atom FBegin = 0;
  Atom FMore = 0;
  QHash<unsigned long, QByteArray> FPartial;
  QList<QByteArray> FDone;
};

}  // namespace

class TestLaunchFeedback : public QObject {
  Q_OBJECT

 private slots:
  void removeMessageEscapesTheId_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("usual") << "kwin-1234-host-velmo_TIME5678"
                           << QByteArray("remove: ID=kwin-1234-host-velmo_TIME5678");
    QTest::newRow("blank") << "a b" << QByteArray("remove: ID=a\\ b");
    QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray("remove: ID=a\\\"b\\\\c");
  }

  void removeMessageEscapesTheId() {
    QFETCH(QString, id);
    QFETCH(QByteArray, message);
    QCOMPARE(StartupRemoveMessage(id), message);
  }

  void removeMessageReachesTheRootWindow_data() {
    QTest::addColumn<QString>("id");
    // The message travels in 20-byte pieces: one that fills its last piece
    // exactly needs one more for the terminating NUL.
    QTest::newRow("one piece") << "velmo_T1";
    QTest::newRow("fills one piece") << "velmo_T12";
    QTest::newRow("fills two pieces") << "velmo-second-start-4242_TIME0";
    QTest::newRow("blank, three pieces") << "velmo second start-4242_TIME0123456";
  }

  void removeMessageReachesTheRootWindow() {
    if (QGuiApplication::platformName() != u"xcb") QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    QFETCH(QString, id);
    TStartupListener listener;
    QVERIFY(listener.IsOpen());
    QWidget window;
    BringToFrontForLaunch(window, {id, QStringLiteral("unused-on-x11")});
    QVERIFY(window.isVisible());
    const QByteArray expected = StartupRemoveMessage(id);
    QTRY_VERIFY_WITH_TIMEOUT(listener.Messages().contains(expected), 5000);
    // No token lingers for processes started later: it is Wayland's.
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
  }

  void nothingIsSentWithoutAnId() {
    if (QGuiApplication::platformName() != u"xcb") QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    TStartupListener listener;
    QVERIFY(listener.IsOpen());
    QWidget window;
    BringToFrontForLaunch(window, {});
    QVERIFY(window.isVisible());
    QTest::qWait(200);
    QCOMPARE(listener.Messages(), QList<QByteArray>());
  }
};

QTEST_MAIN(TestLaunchFeedback)
#include "tst_launch_feedback.moc"
