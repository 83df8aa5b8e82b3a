// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtMainThread.h"

#include <QMetaObject>

namespace velmo {

// A queued invocation on this object runs fn later, in the thread this object lives in.
void TQtMainThread::Post(std::function<void()> fn) {
  QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

}  // namespace velmo
