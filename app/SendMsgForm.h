// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a text message to one contact.

#include "app/MessageWindow.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace velmo {

class TSendMsgForm final : public TMessageWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxChars = 7500;

  // `replyCaption`: the caption names the contact, as for a reply.
  TSendMsgForm(TWindowDirector& windows, const QString& uin, const QString& nick,
               bool replyCaption);

 private:
  void RichEdit1Change();
  void btnSendClick();

  QLabel* FLblUIN;
  QPlainTextEdit* FRichEdit1;
  QLabel* FLabelNoChar;
  QPushButton* FBtnSend;
  QPushButton* FBtnClose;
};

}  // namespace velmo
