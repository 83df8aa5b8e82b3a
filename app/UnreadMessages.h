// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Received messages the user has not looked at yet, oldest first: each
// waits in a window, or without one when too many windows are open. A
// window's messages are read once it is activated or closed; until then
// the tray shows the mark and a click on the tray opens the oldest.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <map>

namespace velmo {

class TUnreadMessages final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // A message that has just arrived in `window`, shown without activation
  // or waiting hidden; `sender` is its UIN text, when it has one.
  void Add(QWidget* window, const QString& sender = {});
  // A message from `sender` waiting without a window.
  void AddWaiting(const QString& sender);
  // Drops the messages of `sender` waiting without a window, as their
  // window opens.
  void TakeWaiting(const QString& sender);
  int Count() const { return static_cast<int>(FEntries.size()); }
  // Unread messages from `sender`, in windows or waiting.
  int CountFrom(const QString& sender) const;
  // Shows and activates the oldest unread window, which makes it read, or
  // asks for a window for the oldest sender waiting without one; false
  // when nothing is unread.
  bool OpenOldest();

 signals:
  void CountChanged(int count);
  // The user asks for the messages of `sender` that wait without a window.
  void WaitingOpenRequested(const QString& sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TEntry {
    QPointer<QWidget> Window;
    QString Sender;
    bool Waiting = false;
  };

  void Remove(QObject* window);
  void Push(TEntry entry);
  template <class TPred>
  void EraseIf(TPred pred);

  std::deque<TEntry> FEntries;
  std::map<QString, int> FPerSender;
};

}  // namespace velmo
