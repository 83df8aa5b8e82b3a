// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of bench_app_footprint: the least a Qt Widgets program
// showing one window costs on the same machine and display.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(160, 600);
  window.show();
  return app.exec();
}
