// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's main-thread hand-off on the Qt event loop: every engine
// callback runs on the GUI thread, between window events.

#include "icq/net/MainThread.h"

#include <QObject>

namespace velmo {

class TQtMainThread final : public QObject, public icq::TMainThread {
  Q_OBJECT

 public:
  // Must be created on the GUI thread; posted work runs in that thread.
  explicit TQtMainThread(QObject* parent = nullptr) : QObject(parent) {}

  // Thread-safe; queued even when called on the GUI thread itself.
  void Post(std::function<void()> fn) override;
};

}  // namespace velmo
