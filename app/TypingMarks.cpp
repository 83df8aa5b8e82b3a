// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TypingMarks.h"

#include "app/ClientBridge.h"
#include "app/ContactListView.h"
#include "app/ContactRows.h"
#include "app/Session.h"

#include <QTimer>

namespace velmo {

TTypingMarks::TTypingMarks(TSession& session, TContactListView& list)
    : QObject(&list), FList(list) {
  setObjectName(QStringLiteral("TypingMarks"));
  connect(&session.Bridge(), &TClientBridge::Typing, this,
          [this](const std::string& uin, icq::TTypingState state) {
            Notice(QString::fromStdString(uin), state);
          });
  connect(&session, &TSession::MessageArrived, this, [this](const QString& uin) { Clear(uin); });
  // Signed off or dropped (both end the connection), nobody's "finished"
  // can reach us.
  connect(&session, &TSession::ConnectionLost, this, &TTypingMarks::ClearAll);
  list.SetTypingMarks(this);
}

QString TTypingMarks::Caption(const QString& uin, const QString& nick) const {
  return Typing(uin) ? nick + tr(" yazır...") : nick;
}

void TTypingMarks::Notice(const QString& uin, icq::TTypingState state) {
  if (state == icq::TYPING_FINISHED) {
    Clear(uin);
    return;
  }
  QTimer*& hold = FHolds[uin];
  const bool marked = hold != nullptr;
  if (!hold) {
    hold = new QTimer(this);
    hold->setSingleShot(true);
    connect(hold, &QTimer::timeout, this, [this, uin] { Clear(uin); });
  }
  hold->start(FHoldMs);
  if (!marked) Repaint(uin);
}

void TTypingMarks::Clear(const QString& uin) {
  QTimer* hold = FHolds.take(uin);
  if (!hold) return;
  hold->deleteLater();
  Repaint(uin);
}

void TTypingMarks::ClearAll() {
  for (const QString& uin : FHolds.keys()) Clear(uin);
}

void TTypingMarks::Repaint(const QString& uin) { FList.RepaintRow(FList.FindRow(uin)); }

}  // namespace velmo
