// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line an account dialog shows while its request is with the server,
// and then the outcome. Without an answer in time it says so, and the
// dialog lets the user try again.

#include <QLabel>

namespace velmo {

class TReplyDeadline;

class TRequestProgress final : public QLabel {
  Q_OBJECT

 public:
  TRequestProgress();

  void Begin(const QString& waiting);
  void End(const QString& outcome);
  bool Waiting() const;

 signals:
  // The deadline passed; the line already says so.
  void Overdue();

 private:
  TReplyDeadline* FDeadline;
};

}  // namespace velmo
