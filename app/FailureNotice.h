// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small bar in the main window after a failed sign-on or a lost session:
// the reason, "open settings" and "try again". It never takes the keyboard on
// its own; Tab reaches its buttons.

#include <QFrame>

class QLabel;

namespace velmo {

class TFailureNotice final : public QFrame {
  Q_OBJECT

 public:
  explicit TFailureNotice(QWidget* parent = nullptr);

  void ShowReason(const QString& reason);
  QString Reason() const;

 signals:
  void OpenSettings();
  void TryAgain();

 private:
  QLabel* FReason;
};

}  // namespace velmo
