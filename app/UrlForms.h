// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sending and receiving a web address with its description.

#include "app/MessageWindow.h"

#include <QPlainTextEdit>

namespace velmo {

class TSendURLForm final : public TMessageWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxUrlChars = 2083;
  static constexpr int kMaxDescriptionChars = 450;

  TSendURLForm(TWindowDirector& windows, const QString& uin, const QString& nick);

 private:
  void btnSendClick();

  QPlainTextEdit* FEditURL;
  QPlainTextEdit* FMemoURLDscrb;
  QPushButton* FBtnSend;
};

class TRecvURLForm final : public TMessageWindow {
  Q_OBJECT

 public:
  TRecvURLForm(TWindowDirector& windows, const QString& uin, const QString& url,
               const QString& description, const QString& dateText);

 private:
  QString FUrl;
};

// Keeps a plain-text editor within `maxChars` characters.
void LimitPlainText(QPlainTextEdit* edit, int maxChars);

}  // namespace velmo
