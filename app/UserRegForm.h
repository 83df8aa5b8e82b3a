// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system-notice window: a read-only text (account results, SMS
// results) and a button that closes it; freed when closed.

#include <QWidget>

class QPlainTextEdit;

namespace velmo {

class TUserRegForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserRegForm(const QString& text);
  QString Text() const { return FText; }

 private:
  QString FText;
};

}  // namespace velmo
