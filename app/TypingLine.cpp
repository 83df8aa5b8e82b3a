// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TypingLine.h"

#include <QTimer>

namespace velmo {

TTypingLine::TTypingLine(const QString& nick, QWidget* parent)
    : QLabel(parent), FNick(nick), FHold(new QTimer(this)) {
  setObjectName(QStringLiteral("TypingLine"));
  FHold->setObjectName(QStringLiteral("TypingHold"));
  FHold->setSingleShot(true);
  FHold->setInterval(kDefaultHoldMs);
  connect(FHold, &QTimer::timeout, this, &TTypingLine::Clear);
  // The line keeps its room, so the transcript does not jump.
  setText(QStringLiteral(" "));
}

void TTypingLine::Notice(icq::TTypingState state) {
  if (state == icq::TYPING_FINISHED) {
    Clear();
    return;
  }
  setText(tr("%1 yazır...").arg(FNick));
  FHold->start();
}

void TTypingLine::Clear() {
  FHold->stop();
  setText(QStringLiteral(" "));
}

void TTypingLine::SetHoldMs(int milliseconds) { FHold->setInterval(milliseconds); }

}  // namespace velmo
