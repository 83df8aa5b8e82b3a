// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the heap's free pages back to the system once the program has
// been quiet for a while. The start, a burst of presence notices or a
// flood of messages leave much memory freed but still resident: the C
// library keeps what lies between the blocks still in use.

#include <QObject>
#include <QTimer>
#include <functional>

namespace velmo {

class THeapTrim final : public QObject {
 public:
  static constexpr int kQuietMs = 2000;

  explicit THeapTrim(QObject* parent = nullptr);

  // Some work freed or may free memory: trim kQuietMs after the first such
  // call, whatever follows in between (a steady stream still trims).
  void Request();

  // Runs just before the trim: whoever keeps spare room for the next burst
  // gives it back, so that the trim finds it free.
  std::function<void()> BeforeTrim;

 private:
  void Trim();

  QTimer FTimer;
};

}  // namespace velmo
