// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a contact while the user types to them in one editor of a message
// window: the typing notifier on the real clock, sending through the
// session when signed on and the setting allows.

#include "app/SteadyClock.h"
#include "app/TypingNotifier.h"

#include <QObject>
#include <cstdint>

class QPlainTextEdit;
class QTimer;

namespace velmo {

class TSession;

class TTypingSender final : public QObject {
  Q_OBJECT

 public:
  // Found by its object name "TypingSender" among the window's children.
  TTypingSender(TSession& session, const QString& uin, QPlainTextEdit* editor, QObject* window);

  // The text was sent or the window closes.
  void Finish();
  TTypingNotifier& Notifier() { return FNotifier; }

 private:
  bool Send(icq::TTypingState state);
  void Schedule();

  TSession& FSession;
  std::uint32_t FUin = 0;
  QPlainTextEdit* FEditor;
  TSteadyClock FClock;
  TTypingNotifier FNotifier;
  QTimer* FPause;
};

}  // namespace velmo
