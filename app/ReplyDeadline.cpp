// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReplyDeadline.h"

#include <QTimer>

namespace velmo {

// As a child of the window it is deleted with it. Being single-shot, each Start yields at most one
// Expired.
TReplyDeadline::TReplyDeadline(QObject* window) : QObject(window), FTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("ReplyDeadline"));
  FTimer->setSingleShot(true);
  FTimer->setInterval(kDefaultMs);
  connect(FTimer, &QTimer::timeout, this, &TReplyDeadline::Expired);
}

// Starting an active timer restarts it from the full interval.
void TReplyDeadline::Start() { FTimer->start(); }

void TReplyDeadline::Stop() { FTimer->stop(); }

bool TReplyDeadline::Waiting() const { return FTimer->isActive(); }

void TReplyDeadline::SetTimeoutMs(int milliseconds) { FTimer->setInterval(milliseconds); }

}  // namespace velmo
