// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asked when the user chooses a status that answers with a message (Away,
// N/A, Occupied, DND): the last message for it, ready to keep or change.

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace velmo {

class TStatusMessageForm final : public QWidget {
  Q_OBJECT

 public:
  TStatusMessageForm(const QString& statusCaption, const QString& message, QWidget* over);

  QString Message() const;

 signals:
  // OK: the message to use, and whether to ask again next time.
  void Accepted(const QString& message, bool askAgain);

 private:
  QPlainTextEdit* FMemo;
  QCheckBox* FCbDontAsk;
};

}  // namespace velmo
