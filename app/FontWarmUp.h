// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's font set-up, loaded on a thread of its own while the main
// thread starts: reading fontconfig's configuration and listing the fonts
// cost more than the rest of the start, and the first text measured would
// otherwise wait for them.

#include <QFont>
#include <QList>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmo {

class TFontWarmUp final {
 public:
  // Starts with fontconfig alone: no Qt object need exist yet.
  TFontWarmUp();
  // Waits for the thread.
  ~TFontWarmUp();
  TFontWarmUp(const TFontWarmUp&) = delete;
  TFontWarmUp& operator=(const TFontWarmUp&) = delete;

  // Once the application object exists: Qt's list of fonts, and the matches
  // of `fonts` (families that are missing cost a search for a substitute).
  void Continue(QList<QFont> fonts);
  // Waits for the thread; call before the application object goes.
  void Finish();

 private:
  void Run();

  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FGo = false;
  bool FStop = false;
  QList<QFont> FFonts;
  std::thread FThread;
};

}  // namespace velmo
