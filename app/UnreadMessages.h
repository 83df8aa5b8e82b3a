// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Received-message windows the user has not looked at yet, oldest first. A
// window is read once it is activated or closed; until then the
// tray shows the mark and a click on the tray opens the oldest.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>

namespace velmo {

class TUnreadMessages final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A window that has just arrived, shown without activation or waiting
  // hidden.
  void Add(QWidget* window);
  int Count() const { return static_cast<int>(FWindows.size()); }
  // Shows and activates the oldest unread window, which makes it read;
  // false when there is none.
  bool OpenOldest();

 signals:
  void CountChanged(int count);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remove(QObject* window);

  std::deque<QPointer<QWidget>> FWindows;
};

}  // namespace velmo
