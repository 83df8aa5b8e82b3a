// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a window waits for the server's answer to a request the user
// waits on. The server may never answer, or answer with something the
// engine drops as malformed: either way the window must say so and let the
// user try again instead of showing "searching" for ever.

#include <QObject>

class QTimer;

namespace velmo {

class TReplyDeadline final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultMs = 30'000;

  // Found by its object name "ReplyDeadline" among the window's children.
  explicit TReplyDeadline(QObject* window);

  // (Re)starts the wait, e.g. again on each partial answer.
  void Start();
  void Stop();
  bool Waiting() const;
  // Tests wait less.
  void SetTimeoutMs(int milliseconds);

 signals:
  void Expired();

 private:
  QTimer* FTimer;
};

}  // namespace velmo
