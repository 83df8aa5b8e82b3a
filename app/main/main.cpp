// Velmo: the ICQ messenger's start-up.

#include "app/DataDirectory.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/StatusIcons.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmo"));
  // The main window may live in the tray while no window is open.
  QApplication::setQuitOnLastWindowClosed(false);

  const QString exeDir = QCoreApplication::applicationDirPath();
  QList<QIcon> icons;
  if (velmo::LoadStatusIcons(velmo::StatusIconFilePath(exeDir), icons)) {
    velmo::ShowMessageBox(nullptr, QStringLiteral("Error"),
                          QStringLiteral("Iconlar yuklenmedi. Proqram ishlemeyecek!"));
    return 1;
  }
  // VELMO_DATA_DIR lets tests and screenshots keep their files apart.
  QString dataDir = qEnvironmentVariable("VELMO_DATA_DIR");
  if (dataDir.isEmpty()) dataDir = velmo::ChooseDataDirectory(exeDir);

  velmo::TMainForm form(dataDir, icons);
  form.show();
  return app.exec();
}
