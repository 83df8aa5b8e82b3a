// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under bench_app_footprint's goals: the least a Qt Widgets
// program showing a list of 1,000 text rows and a line of text below costs,
// with nothing of a messenger behind it. It starts the way velmo does (the
// font set-up on a thread of its own, one heap for all threads), so what
// separates the two is the program's own work.

#include "app/FontWarmUp.h"

#include <malloc.h>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  mallopt(M_ARENA_MAX, 1);
  velmo::TFontWarmUp fontWarmUp;
  QApplication app(argc, argv);
  fontWarmUp.Continue({QApplication::font()});
  const auto fontsDone = qScopeGuard([&fontWarmUp] { fontWarmUp.Finish(); });
  QWidget window;
  auto* list = new QListWidget;
  for (int i = 0; i < 1000; ++i) list->addItem(QStringLiteral("Contact %1").arg(i));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list, 1);
  layout->addWidget(new QLabel(QStringLiteral("Online")));
  window.resize(160, 600);
  window.show();
  return app.exec();
}
