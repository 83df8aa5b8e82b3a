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

  TSendURLForm(TMainForm& main, const QString& uin, const QString& nick);

 private:
  void btnSendClick();

  QPlainTextEdit* EditURL_;
  QPlainTextEdit* memoURLDscrb_;
  QPushButton* btnSend_;
};

class TRecvURLForm final : public TMessageWindow {
  Q_OBJECT

 public:
  TRecvURLForm(TMainForm& main, const QString& uin, const QString& url, const QString& description,
               const QString& dateText);

 private:
  QString url_;
};

// Keeps a plain-text editor within `maxChars` characters.
void LimitPlainText(QPlainTextEdit* edit, int maxChars);

}  // namespace velmo
