// SPDX-License-Identifier: GPL-3.0-or-later
// How the real program's windows stack on a desktop with a window manager
// (Xvfb and openbox, started and stopped here): offscreen tests cannot see
// keep-above or which window is on top.

#include "ChildProcess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Xlib's macros (Status, Bool, None) collide with Qt's headers: last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using apptest::StartAndReadLine;
using apptest::Stop;

namespace {

// Titles of the managed windows, bottom to top.
QStringList StackingTitles(Display* display) {
  const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  QStringList titles;
  if (XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 1024, False, XA_WINDOW,
                         &type, &format, &count, &rest, &data) != Success ||
      !data)
    return titles;
  const auto* windows = reinterpret_cast<const Window*>(data);
  for (unsigned long i = 0; i < count; ++i) {
    unsigned char* name = nullptr;
    unsigned long nameLength = 0;
    if (XGetWindowProperty(display, windows[i], netName, 0, 256, False, utf8, &type, &format,
                           &nameLength, &rest, &name) == Success &&
        name) {
      titles << QString::fromUtf8(reinterpret_cast<const char*>(name), int(nameLength));
      XFree(name);
    }
  }
  XFree(data);
  return titles;
}

}  // namespace

class TestDesktopStacking : public QObject {
  Q_OBJECT

 private slots:
  // A newcomer's list keeps above other windows and opens centred, as does
  // the settings window asking for the account: that one must be on top.
  void firstStartSettingsWindowIsAboveTheList() {
    QProcess xvfb;
    const QString display = StartAndReadLine(
        xvfb, "Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    QVERIFY2(!display.isEmpty(), "Xvfb did not start");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":" + display);
    QProcess wm;
    wm.setProcessEnvironment(env);
    wm.start("openbox", {});
    QVERIFY2(wm.waitForStarted(5000), "openbox did not start (is the openbox package installed?)");

    // The manager must have taken the screen before the program maps its
    // windows.
    Display* x = XOpenDisplay((":" + display).toLocal8Bit().constData());
    QVERIFY(x);
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    const auto managed = [x, check] {
      Atom type = 0;
      int format = 0;
      unsigned long count = 0, rest = 0;
      unsigned char* data = nullptr;
      const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW,
                                            &type, &format, &count, &rest, &data) == Success &&
                         count == 1;
      if (data) XFree(data);
      return found;
    };
    QTRY_VERIFY_WITH_TIMEOUT(managed(), 30000);

    QTemporaryDir data, runtime;
    env.insert("VELMO_DATA_DIR", data.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess velmo;
    velmo.setProcessEnvironment(env);
    velmo.start(VELMO_PROGRAM, {});
    QVERIFY(velmo.waitForStarted(5000));

    QStringList titles;
    QTRY_VERIFY_WITH_TIMEOUT((titles = StackingTitles(x)).contains("Velmo") && titles.size() >= 2,
                             60000);
    QTest::qWait(500);  // let the manager settle the stacking
    titles = StackingTitles(x);
    QVERIFY2(titles.indexOf("Velmo") < titles.size() - 1 && titles.last() != "Velmo",
             qPrintable(titles.join(" < ")));
    XCloseDisplay(x);

    Stop(velmo);
    Stop(wm);
    Stop(xvfb);
  }
};

QTEST_GUILESS_MAIN(TestDesktopStacking)
#include "tst_desktop_stacking.moc"
