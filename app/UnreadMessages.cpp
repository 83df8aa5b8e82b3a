// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnreadMessages.h"

#include "app/BringToFront.h"

#include <QEvent>
#include <algorithm>

namespace velmo {

void TUnreadMessages::Add(QWidget* window, const QString& sender) {
  window->installEventFilter(this);
  connect(window, &QObject::destroyed, this, &TUnreadMessages::Remove, Qt::UniqueConnection);
  Push({window, sender, false});
}

void TUnreadMessages::AddWaiting(const QString& sender) { Push({nullptr, sender, true}); }

void TUnreadMessages::Push(TEntry entry) {
  if (!entry.Sender.isEmpty()) ++FPerSender[entry.Sender];
  FEntries.push_back(std::move(entry));
  emit CountChanged(Count());
}

void TUnreadMessages::TakeWaiting(const QString& sender) {
  EraseIf([&sender](const TEntry& e) { return e.Waiting && e.Sender == sender; });
}

int TUnreadMessages::CountFrom(const QString& sender) const {
  const auto found = FPerSender.find(sender);
  return found == FPerSender.end() ? 0 : found->second;
}

bool TUnreadMessages::OpenOldest() {
  if (FEntries.empty()) return false;
  const TEntry oldest = FEntries.front();
  if (oldest.Waiting) {
    TakeWaiting(oldest.Sender);
    emit WaitingOpenRequested(oldest.Sender);
    return true;
  }
  Remove(oldest.Window);
  if (oldest.Window) BringToFront(*oldest.Window);
  return true;
}

bool TUnreadMessages::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowActivate || type == QEvent::Close) Remove(watched);
  return QObject::eventFilter(watched, event);
}

// A destroyed window's pointer is already null here: those go too.
void TUnreadMessages::Remove(QObject* window) {
  EraseIf([window](const TEntry& e) {
    return !e.Waiting && (e.Window.isNull() || e.Window == window);
  });
}

template <class TPred>
void TUnreadMessages::EraseIf(TPred pred) {
  const std::size_t before = FEntries.size();
  std::erase_if(FEntries, [&](const TEntry& e) {
    if (!pred(e)) return false;
    if (!e.Sender.isEmpty() && --FPerSender[e.Sender] == 0) FPerSender.erase(e.Sender);
    return true;
  });
  if (FEntries.size() == before) return;
  emit CountChanged(Count());
}

}  // namespace velmo
