// Velmo: the ICQ messenger's start-up.

#include "app/BringToFront.h"
#include "app/DataDirectory.h"
#include "app/DesktopNotifier.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/Session.h"
#include "app/SingleInstance.h"
#include "app/StatusIcons.h"
#include "app/TermSignal.h"
#include "app/WindowDirector.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmo"));
  velmo::QuitOnTermSignals();
  // The main window may live in the tray while no window is open.
  QApplication::setQuitOnLastWindowClosed(false);

  const QString exeDir = QCoreApplication::applicationDirPath();
  QList<QIcon> icons;
  if (velmo::LoadStatusIcons(velmo::FindStatusIconFile(exeDir), icons)) {
    velmo::ShowMessageBox(nullptr, QStringLiteral("Error"),
                          QStringLiteral("Iconlar yuklenmedi. Proqram ishlemeyecek!"));
    return 1;
  }
  // VELMO_DATA_DIR lets tests and screenshots keep their files apart.
  QString dataDir = qEnvironmentVariable("VELMO_DATA_DIR");
  if (dataDir.isEmpty()) {
    dataDir = velmo::StatusIconsBesideExecutable(exeDir) ? velmo::ChooseDataDirectory(exeDir)
                                                         : velmo::PerUserDataDirectory();
  }

  velmo::TSingleInstance instance(dataDir);
  switch (instance.Start(QCoreApplication::arguments())) {
    case velmo::TInstanceStart::HandedOver: return 0;
    case velmo::TInstanceStart::Failed:
      qWarning("velmo: cannot tell whether another copy uses %s", qUtf8Printable(dataDir));
      break;
    case velmo::TInstanceStart::First: break;
  }

  velmo::TSession session(dataDir);
  velmo::TWindowDirector windows(session, icons);
  velmo::TMainForm form(session, windows, icons);
  velmo::TDesktopNotifier notifier(windows);
  QObject::connect(&instance, &velmo::TSingleInstance::CommandLineReceived, &form,
                   [&form] { velmo::BringToFront(form); });
  form.show();
  return app.exec();
}
