// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the program around the single-instance guard, for tests
// that start two real copies: it keeps one main window, hidden as in the
// tray, and says on standard output what happened to it.
//   first            this copy listens; its window is hidden
//   handed-over      a running copy took the command line; this one ends
//   raised V W ARGS  a later start arrived: window visible (V), top-level
//                    windows (W), the later start's arguments

#include "app/BringToFront.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {
void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString dataDir = qEnvironmentVariable("VELMO_DATA_DIR");
  velmo::TSingleInstance instance(dataDir);
  switch (instance.Start(QCoreApplication::arguments())) {
    case velmo::TInstanceStart::HandedOver: Say(QStringLiteral("handed-over")); return 0;
    case velmo::TInstanceStart::Failed: Say(QStringLiteral("failed")); return 1;
    case velmo::TInstanceStart::First: break;
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Velmo"));
  QObject::connect(&instance, &velmo::TSingleInstance::CommandLineReceived, &window,
                   [&window](const QStringList& arguments) {
                     velmo::BringToFront(window);
                     int windows = 0;
                     for (const QWidget* w : QApplication::topLevelWidgets())
                       if (w->isVisible()) ++windows;
                     Say(QStringLiteral("raised %1 %2 %3")
                             .arg(window.isVisible() ? 1 : 0)
                             .arg(windows)
                             .arg(arguments.mid(1).join(u' ')));
                   });
  Say(QStringLiteral("first"));
  return app.exec();
}
