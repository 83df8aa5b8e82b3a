// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another user's status message, as the answer to a request for it.

#include <QWidget>

class QPlainTextEdit;

namespace velmo {

class TAutoAwayForm final : public QWidget {
  Q_OBJECT

 public:
  // `advanced`: the answer came as an advanced-message acknowledgement.
  TAutoAwayForm(const QString& uin, const QString& message, bool advanced);
  QString Message() const;

 private:
  QPlainTextEdit* FAwayMemo;
};

}  // namespace velmo
