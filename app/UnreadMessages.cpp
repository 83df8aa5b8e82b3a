#include "app/UnreadMessages.h"

#include "app/BringToFront.h"

#include <QEvent>
#include <algorithm>

namespace velmo {

void TUnreadMessages::Add(QWidget* window) {
  windows_.emplace_back(window);
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, [this](QObject* gone) { Remove(gone); });
  emit CountChanged(Count());
}

bool TUnreadMessages::OpenOldest() {
  if (windows_.empty()) return false;
  QWidget* oldest = windows_.front();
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
  const std::size_t before = windows_.size();
  std::erase_if(windows_,
                [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
  if (windows_.size() == before) return;
  emit CountChanged(Count());
}

}  // namespace velmo
