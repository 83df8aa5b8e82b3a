// SPDX-License-Identifier: GPL-3.0-or-later
// Velmo: the ICQ messenger's start-up.

#include "app/ClientBridge.h"
#include "app/ContactListView.h"
#include "app/DataDirectory.h"
#include "app/DesktopNotifier.h"
#include "app/FontWarmUp.h"
#include "app/HeapTrim.h"
#include "app/LaunchFeedback.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/SingleInstance.h"
#include "app/StatusIcons.h"
#include "app/TermSignal.h"
#include "app/UiLanguage.h"
#include "app/WindowDirector.h"

#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr char kUsage[] =
    "usage: velmo [--help | --version]\n"
    "Velmo, an instant messenger for the ICQ network. It keeps its files in\n"
    "~/.local/share/Velmo; a second start brings the running copy to the front.\n"
    "\n"
    "  -h, --help     this text\n"
    "  -v, --version  the version\n"
    "Other arguments are left to Qt (for instance -platform).\n";

// --help and --version answer before Qt starts, so without a display.
std::optional<int> AnswerInfoOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
    } else if (arg == "-v" || arg == "--version") {
      std::fputs("velmo " VELMO_VERSION "\n", stdout);
    } else {
      continue;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  return std::nullopt;
}

// Runs `work` once `window` has been painted for the first time, so that
// what the first look does not need waits until after it.
class TAfterFirstPaint final : public QObject {
 public:
  TAfterFirstPaint(QWidget& window, std::function<void()> work)
      : QObject(&window), FWork(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && FWork) {
      watched->removeEventFilter(this);
      // After this paint has reached the screen.
      QTimer::singleShot(0, this, std::exchange(FWork, nullptr));
    }
    return false;
  }

 private:
  std::function<void()> FWork;
};

// What leaves much memory freed behind it: the roster and presence bursts
// of a sign-on, a flood of messages, the end of a session.
void TrimAfterBursts(velmo::TClientBridge& bridge, velmo::THeapTrim& trim) {
  using TBridge = velmo::TClientBridge;
  const auto request = [&trim] { trim.Request(); };
  for (const auto signal : {&TBridge::Login, &TBridge::LogOff, &TBridge::ConnectionFailed})
    QObject::connect(&bridge, signal, &trim, request);
  QObject::connect(&bridge, &TBridge::StatusChange, &trim, request);
  QObject::connect(&bridge, &TBridge::UserOffline, &trim, request);
  QObject::connect(&bridge, &TBridge::ServerListRecv, &trim, request);
  QObject::connect(&bridge, &TBridge::MessageRecv, &trim, request);
  QObject::connect(&bridge, &TBridge::OfflineMsgRecv, &trim, request);
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = AnswerInfoOption(argc, argv)) return *answered;
  // Before any thread starts: one heap for all threads. Ours allocate
  // little, and an arena per thread kept what the font set-up freed (half
  // a megabyte) out of reach of the main thread's reuse.
  mallopt(M_ARENA_MAX, 1);
  // Read before the platform plugin takes them out of the environment.
  const velmo::TLaunchFeedback launch = velmo::LaunchFeedbackFromEnvironment();
  velmo::TFontWarmUp fontWarmUp;
  QApplication app(argc, argv);
  fontWarmUp.Continue({velmo::TMainForm::WindowFont(), velmo::TContactListView::RowFont(),
                       velmo::TContactListView::HeaderFont()});
  // The thread uses Qt: it ends before the application object does.
  const auto fontsDone = qScopeGuard([&fontWarmUp] { fontWarmUp.Finish(); });
  QApplication::setApplicationName(QStringLiteral("Velmo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmo"));
  velmo::QuitOnTermSignals();
  // The main window may live in the tray while no window is open.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop's language until the data directory tells the chosen one.
  velmo::ApplyUiLanguage(velmo::LanguageForLocale(QLocale::system()));

  const QString exeDir = QCoreApplication::applicationDirPath();
  QList<QIcon> icons;
  if (velmo::LoadStatusIcons(velmo::FindStatusIconFile(exeDir), icons)) {
    velmo::ShowMessageBox(
        nullptr, QCoreApplication::translate("Velmo", "Error"),
        QCoreApplication::translate("Velmo", "Iconlar yuklenmedi. Proqram ishlemeyecek!"));
    return 1;
  }
  // The icon theme's larger sizes come after the first paint: looking an
  // icon up reads the theme's whole index.
  QApplication::setWindowIcon(icons[velmo::ICON_ONLINE]);
  // VELMO_DATA_DIR lets tests and screenshots keep their files apart.
  QString dataDir = qEnvironmentVariable("VELMO_DATA_DIR");
  if (dataDir.isEmpty()) {
    dataDir = velmo::StatusIconsBesideExecutable(exeDir) ? velmo::ChooseDataDirectory(exeDir)
                                                         : velmo::PerUserDataDirectory();
  }

  velmo::TSingleInstance instance(dataDir);
  switch (instance.Start(QCoreApplication::arguments(), launch)) {
    case velmo::TInstanceStart::HandedOver: return 0;
    case velmo::TInstanceStart::Failed:
      qWarning("velmo: cannot tell whether another copy uses %s", qUtf8Printable(dataDir));
      break;
    case velmo::TInstanceStart::First: break;
  }

  velmo::ApplyUiLanguage(
      velmo::ChosenLanguage(velmo::TSideSettings(dataDir).Language(), QLocale::system()));
  velmo::TSession session(dataDir);
  velmo::TWindowDirector windows(session, icons);
  velmo::TMainForm form(session, windows, icons);
  velmo::TDesktopNotifier notifier(windows);
  QObject::connect(&instance, &velmo::TSingleInstance::CommandLineReceived, &form,
                   [&form](const QStringList&, const velmo::TLaunchFeedback& feedback) {
                     velmo::BringToFrontForLaunch(form, feedback);
                   });
  velmo::THeapTrim heapTrim;
  heapTrim.BeforeTrim = [&session] { session.Client().ReleaseSpareMemory(); };
  TrimAfterBursts(session.Bridge(), heapTrim);
  new TAfterFirstPaint(form, [&heapTrim] {
    const QIcon themed = QIcon::fromTheme(QStringLiteral("velmo"));
    if (!themed.isNull()) QApplication::setWindowIcon(themed);
    heapTrim.Request();
  });
  form.show();
  return app.exec();
}
