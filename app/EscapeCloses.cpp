// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EscapeCloses.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace velmo {

// Parented to the main window so it goes with it; filtering the whole application sees key presses
// for every widget in every window.
TEscapeCloses::TEscapeCloses(QWidget& main) : QObject(&main), FMain(main) {
  qApp->installEventFilter(this);
}

TEscapeCloses::~TEscapeCloses() { qApp->removeEventFilter(this); }

bool TEscapeCloses::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Escape alone only; with any modifier the key passes on.
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  QWidget* window = static_cast<QWidget*>(watched)->window();
  const Qt::WindowType type = window->windowType();
  // Popups, tooltips and other window types are left out.
  const bool secondary = type == Qt::Window || type == Qt::Tool || type == Qt::Dialog;
  // The main window, every QDialog (which handles Escape itself) and hidden windows are left
  // alone.
  if (window == &FMain || !secondary || qobject_cast<QDialog*>(window) || !window->isVisible())
    return false;
  window->close();
  // Consuming Escape keeps the focused widget from handling it as well.
  return true;
}

}  // namespace velmo
