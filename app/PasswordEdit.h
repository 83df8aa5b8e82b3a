// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line edit whose `Password` property masks what is typed; on by default.

#include <QLineEdit>

namespace velmo {

class TPasswordEdit final : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(bool Password READ Password WRITE SetPassword)

 public:
  explicit TPasswordEdit(QWidget* parent = nullptr);

  bool Password() const { return echoMode() == QLineEdit::Password; }
  void SetPassword(bool on) { setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
};

}  // namespace velmo
