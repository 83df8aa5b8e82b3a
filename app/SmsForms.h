// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sending an SMS and showing a received one.

#include "app/MessageWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velmo {

class TSendSMSForm final : public TMessageWindow {
  Q_OBJECT

 public:
  // Limits applied in the constructor: the phone field's length and the message text's, both in
  // characters.
  static constexpr int kMaxPhoneChars = 30;
  static constexpr int kMaxTextChars = 160;

  explicit TSendSMSForm(TWindowDirector& windows);

 private:
  // Slots wired to the memo's textChanged signal and the Send button's clicked signal.
  void memoSMSTextChange();
  void btnSendClick();

  QLineEdit* FEditPhone;
  QPlainTextEdit* FMemoSMSText;
  QLabel* FLblCouter;
  QPushButton* FBtnSend;
};

// A read-only view of a received SMS; it keeps no pointers to its widgets, because nothing changes
// after construction.
class TRecvSMSForm final : public TMessageWindow {
  Q_OBJECT

 public:
  TRecvSMSForm(TWindowDirector& windows, const QString& source, const QString& smsSender,
               const QString& time, const QString& text);
};

}  // namespace velmo
