// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnreadMessages.h"

#include "app/BringToFront.h"

#include <QEvent>
#include <algorithm>

namespace velmo {

void TUnreadMessages::Add(QWidget* window) {
  FWindows.emplace_back(window);
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, [this](QObject* gone) { Remove(gone); });
  emit CountChanged(Count());
}

bool TUnreadMessages::OpenOldest() {
  if (FWindows.empty()) return false;
  QWidget* oldest = FWindows.front();
  Remove(oldest);
  BringToFront(*oldest);
  return true;
}

bool TUnreadMessages::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowActivate || type == QEvent::Close) Remove(watched);
  return QObject::eventFilter(watched, event);
}

// A destroyed window's pointer is already null here: those go too.
void TUnreadMessages::Remove(QObject* window) {
  const std::size_t before = FWindows.size();
  std::erase_if(FWindows,
                [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
  if (FWindows.size() == before) return;
  emit CountChanged(Count());
}

}  // namespace velmo
