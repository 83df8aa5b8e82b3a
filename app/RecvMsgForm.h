// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The received text messages of one contact, one at a time: further
// messages from the contact wait in the window behind a counter and a
// "next" button. The session writes each to the history as it arrives.

#include "app/MessageWindow.h"
#include "app/ReceivedMessage.h"

#include <QLabel>
#include <QTextBrowser>
#include <deque>

namespace velmo {

class TRecvMsgForm final : public TMessageWindow {
  Q_OBJECT

 public:
  // `dateText` is the sender's time for a stored message, empty otherwise.
  TRecvMsgForm(TWindowDirector& windows, const QString& uin, const QString& message,
               const QString& dateText);

  // The message shown.
  QString Message() const { return FShown.Text; }
  // A further message from the contact, behind the one shown.
  void Enqueue(const TReceivedMessage& message);
  int WaitingCount() const { return static_cast<int>(FWaiting.size()); }
  // Shows the oldest waiting message; false when none waits.
  bool ShowNext();

 protected:
  // Messages still waiting are handed back to the director, unread.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Show(const TReceivedMessage& message);
  void ShowWaitingCount();
  void btnReplyClick();

  TReceivedMessage FShown;
  std::deque<TReceivedMessage> FWaiting;
  QLabel* FLblDateTime;
  QLabel* FLblWaiting;
  QPushButton* FBtnNext;
  QTextBrowser* FRichEdit1;
};

}  // namespace velmo
