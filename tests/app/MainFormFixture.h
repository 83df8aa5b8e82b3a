// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the main window against the loopback OSCAR server, with a
// temporary data directory, as a user would: menu items, keys, buttons.

#include "app/ContactRows.h"
#include "app/ContactsFile.h"
#include "app/MainForm.h"
#include "app/Session.h"
#include "app/SettingsFile.h"
#include "app/StatusIcons.h"
#include "app/WindowDirector.h"
#include "tests/support/OscarTestServer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace apptest {

namespace snac = icq::snac;

// Answers every message box that opens with `Answer`, remembering
// "title|text".
class TBoxCatcher final : public QObject {
 public:
  TBoxCatcher() {
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) {
          Seen << box->windowTitle() + "|" + box->text();
          box->done(Answer);
        }
      }
    });
    FTimer.start();
  }
  QStringList Seen;
  QMessageBox::StandardButton Answer = QMessageBox::Ok;

 private:
  QTimer FTimer;
};

// The visible top-level windows of one kind, oldest first.
template <class TWindow>
QList<TWindow*> OpenWindows() {
  QList<TWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<TWindow*>(w); window && window->isVisible()) found << window;
  return found;
}

// A named control of a window; fails the test when it is missing.
template <class TWidget>
TWidget* Widget(QWidget* window, const char* name) {
  auto* widget = window->findChild<TWidget*>(QString::fromUtf8(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

// Replaces a line edit's text by typing, so its edit signals fire as for a user.
inline void Type(QWidget* window, const char* edit, const QString& text) {
  auto* line = Widget<QLineEdit>(window, edit);
  line->clear();
  QTest::keyClicks(line, text);
}

inline void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Widget<QAbstractButton>(window, button), Qt::LeftButton);
}

inline QList<QIcon> TestIcons() {
  QList<QIcon> icons;
  if (velmo::LoadStatusIcons(QStringLiteral(VELMO_ICON_FILE), icons)) qFatal("no icon file");
  return icons;
}

struct TContactSeed {
  std::uint32_t Uin;
  const char* Nick;
};

class TMainFormFixture {
 public:
  QTemporaryDir Dir;
  std::unique_ptr<oscartest::OscarTestServer> Server =
      std::make_unique<oscartest::OscarTestServer>();
  std::unique_ptr<velmo::TSession> Session;
  std::unique_ptr<velmo::TWindowDirector> Windows;
  std::unique_ptr<velmo::TMainForm> Form;
  TBoxCatcher Boxes;

  // Settings that reach the loopback server; UIN 0 means none stored.
  void WriteAccount(std::uint32_t uin = 1000, std::int32_t lastStatus = -1) {
    velmo::TSettingsRec rec;
    rec.Account.UIN = uin;
    rec.Account.Password = uin ? "secret" : "";
    rec.Connection.ICQServer = "127.0.0.1";
    rec.Connection.ICQPort = Server->loginPort();
    rec.Account.LastStatus = lastStatus;
    rec.Window.Transparent = false;
    rec.Window.Width = 160;
    rec.Window.Height = 320;
    QVERIFY(!velmo::SaveSettings(Dir.path(), rec));
  }

  void WriteContacts(std::initializer_list<TContactSeed> seeds) {
    for (const TContactSeed& s : seeds) {
      velmo::TContactRec rec;
      rec.Nick = s.Nick;
      QVERIFY(!velmo::SaveContact(Dir.path(), s.Uin, rec));
    }
  }

  // The session and its window director, without a main window.
  void StartSession() {
    Stop();
    Session = std::make_unique<velmo::TSession>(Dir.path());
    Windows = std::make_unique<velmo::TWindowDirector>(*Session, TestIcons());
  }

  // The program as it starts: the session, the director and the main window.
  void StartHidden() {
    StartSession();
    Form = std::make_unique<velmo::TMainForm>(*Session, *Windows, TestIcons());
  }

  void Start() {
    StartHidden();
    Form->show();
  }

  // The program as it ends, windows first.
  void Stop() {
    Form.reset();
    Windows.reset();
    Session.reset();
  }

  void Trigger(const char* actionName) {
    auto* action = Form->findChild<QAction*>(QString::fromUtf8(actionName));
    QVERIFY2(action, actionName);
    action->trigger();
  }

  void Login() {
    Trigger("Online2");
    QTRY_VERIFY_WITH_TIMEOUT(Session->Client().LoggedIn(), 10000);
  }

  // Whether the client has sent this frame to the messaging server; the
  // caller keeps the event loop running (QTRY_VERIFY), since the engine
  // hands its socket work over through that loop.
  bool SentFrame(const oscartest::FrameMatch& match, std::size_t occurrence = 1) {
    return Server
        ->waitForFrame(oscartest::ServerRole::Messaging, match, std::chrono::milliseconds(0),
                       occurrence)
        .has_value();
  }

  // The frame, once the client has sent it to that server; the event loop
  // runs meanwhile, as the engine's socket work needs it.
  std::optional<oscartest::ClientFrame> AwaitFrame(oscartest::ServerRole role,
                                                   const oscartest::FrameMatch& match,
                                                   std::size_t occurrence = 1) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
      if (auto frame = Server->waitForFrame(role, match, std::chrono::milliseconds(0), occurrence))
        return frame;
      QTest::qWait(10);
    }
    return std::nullopt;
  }

  // Contact rows only, not group headers.
  int ContactCount() {
    int rows = 0;
    for (int i = 0; i < Form->ContactList().count(); ++i)
      rows += velmo::AsContactRow(Form->ContactList().item(i)) != nullptr;
    return rows;
  }

  QListWidgetItem* Row(const char* uin) {
    return Form->ContactList().FindRow(QString::fromUtf8(uin));
  }

  void Select(const char* uin) {
    QListWidgetItem* row = Row(uin);
    QVERIFY(row);
    Form->ContactList().setCurrentItem(row);
  }

  QString HistoryText(const char* uin) {
    QFile f(Dir.path() + "/History/" + uin + ".txt");
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  ~TMainFormFixture() {
    Stop();
    Server.reset();
  }
};

}  // namespace apptest
