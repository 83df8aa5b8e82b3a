// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which contacts are typing to us, for their rows in the contact list:
// marked on "begun" or "paused", unmarked on "finished", when a message
// from them arrives, at sign-off, or when no notice came for kHoldMs (a
// lost "finished" must not leave the mark for ever).

#include "icq/packets/StoredListPackets.h"

#include <QHash>
#include <QObject>
#include <QString>

class QTimer;

namespace velmo {

class TContactListView;
class TSession;

class TTypingMarks final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kHoldMs = 10'000;

  // Follows the session's notices and repaints `list`'s rows, which ask
  // Caption() for their text.
  TTypingMarks(TSession& session, TContactListView& list);

  bool Typing(const QString& uin) const { return FHolds.contains(uin); }
  // The nick as a row shows it: " yazır..." beside it while they type.
  QString Caption(const QString& uin, const QString& nick) const;

  void Notice(const QString& uin, icq::TTypingState state);
  void Clear(const QString& uin);
  void ClearAll();
  // Tests wait less.
  void SetHoldMs(int milliseconds) { FHoldMs = milliseconds; }

 private:
  void Repaint(const QString& uin);

  TContactListView& FList;
  int FHoldMs = kHoldMs;
  QHash<QString, QTimer*> FHolds;
};

}  // namespace velmo
