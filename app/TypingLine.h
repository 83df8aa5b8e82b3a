// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "<nick> yazır..." under a conversation's transcript while the contact's
// typing notices say so: gone when they finish, when a message from them
// arrives, or when no notice came for a while (a lost "finished").

#include "icq/packets/StoredListPackets.h"

#include <QLabel>

class QTimer;

namespace velmo {

class TTypingLine final : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kDefaultHoldMs = 6'000;

  explicit TTypingLine(const QString& nick, QWidget* parent = nullptr);

  void Notice(icq::TTypingState state);
  void Clear();
  // Tests wait less.
  void SetHoldMs(int milliseconds);

 private:
  QString FNick;
  QTimer* FHold;
};

}  // namespace velmo
