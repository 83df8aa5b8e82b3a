#pragma once
// A received text message; written to the contact's history when shown.

#include "app/MessageWindow.h"

#include <QLabel>
#include <QTextBrowser>

namespace velmo {

class TRecvMsgForm final : public TMessageWindow {
  Q_OBJECT

 public:
  // `dateText` is the sender's time for a stored message, empty otherwise.
  TRecvMsgForm(TMainForm& main, const QString& uin, const QString& message,
               const QString& dateText);

  QString Message() const { return message_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void btnReplyClick();

  QString message_;
  QString dateText_;
  bool written_ = false;
  QTextBrowser* RichEdit1_;
};

}  // namespace velmo
