// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A received text message; written to the contact's history as it arrives.

#include "app/MessageWindow.h"

#include <QLabel>
#include <QTextBrowser>

namespace velmo {

class TRecvMsgForm final : public TMessageWindow {
  Q_OBJECT

 public:
  // `dateText` is the sender's time for a stored message, empty otherwise.
  TRecvMsgForm(TWindowDirector& windows, const QString& uin, const QString& message,
               const QString& dateText);

  QString Message() const { return FMessage; }

 private:
  void btnReplyClick();

  QString FMessage;
  QString FDateText;
  QTextBrowser* FRichEdit1;
};

}  // namespace velmo
