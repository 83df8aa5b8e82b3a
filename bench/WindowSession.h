// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the benchmarks of the running application (offscreen): a data
// directory with N contacts, the session, its windows and the main window,
// signed on to a loopback server that pushes frames at it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/ContactRec.h"
#include "app/ContactRows.h"
#include "app/ContactsFile.h"
#include "app/MainForm.h"
#include "app/Session.h"
#include "app/SettingsFile.h"
#include "app/StatusIcons.h"
#include "app/WindowDirector.h"
#include "bench/BenchServer.h"
#include "icq/client/ICQClient.h"

namespace bench {

constexpr uint32_t kFirstUin = 100000000;
constexpr uint32_t kOnline = 0;

// Runs the Qt loop until Done holds or Seconds pass.
template <class TDone>
bool ProcessUntil(TDone done, int seconds) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > seconds * 1000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

class TWindowSession {
 public:
  // `prepare` may write more into the data directory before the session
  // reads it.
  explicit TWindowSession(int contacts, const std::function<void(const QString&)>& prepare = {})
      : FContacts(contacts) {
    velmo::TSettingsRec rec;
    rec.Account.UIN = 123456;
    rec.Account.Password = "secret";
    rec.Connection.ICQServer = "127.0.0.1";
    rec.Connection.ICQPort = Server.LoginPort();
    rec.Account.LastStatus = -1;
    rec.Window.Transparent = false;
    rec.Window.Width = 160;
    rec.Window.Height = 600;
    if (velmo::SaveSettings(Dir.path(), rec)) return;
    QFile file(velmo::ContactsFilePath(Dir.path()));
    if (!file.open(QIODevice::WriteOnly)) return;
    for (int i = 0; i < contacts; ++i) {
      velmo::TContactRec contact;
      contact.UIN = kFirstUin + static_cast<uint32_t>(i);
      contact.Nick = "Contact " + std::to_string(i);
      file.write(velmo::ContactRecToBytes(contact));
    }
    file.close();
    if (prepare) prepare(Dir.path());
    QList<QIcon> icons;
    if (velmo::LoadStatusIcons(QStringLiteral(VELMO_ICON_FILE), icons)) return;
    Session = std::make_unique<velmo::TSession>(Dir.path());
    Windows = std::make_unique<velmo::TWindowDirector>(*Session, icons);
    Form = std::make_unique<velmo::TMainForm>(*Session, *Windows, icons);
    Form->show();
  }
  ~TWindowSession() {
    Form.reset();
    Windows.reset();
    Session.reset();
  }

  bool LogIn() {
    if (!Form) return false;
    Session->ApplyStatus(kOnline);
    return ProcessUntil([&] { return Session->Client().LoggedIn() && Server.ReadyFrames() > 0; },
                        30);
  }

  int Contacts() const { return FContacts; }

  QTemporaryDir Dir;
  TBenchServer Server;
  std::unique_ptr<velmo::TSession> Session;
  std::unique_ptr<velmo::TWindowDirector> Windows;
  std::unique_ptr<velmo::TMainForm> Form;

 private:
  int FContacts;
};

// main() of a benchmark program of the running application: offscreen,
// with a QApplication around the runs.
inline int RunWindowBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
