// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything said with one contact in one window: the recent history on
// top, each new message appended with its time, a box to write in below
// (Enter sends, Shift+Enter breaks the line). One per contact, reused.

#include "app/History.h"
#include "app/MessageWindow.h"

class QPlainTextEdit;
class QTextBrowser;

namespace velmo {

class TTypingLine;

class TConversationForm final : public TMessageWindow {
  Q_OBJECT

 public:
  // History entries shown when the window opens.
  static constexpr int kRecentEntries = 30;

  // Opens with the last `recentEntries` history entries.
  TConversationForm(TWindowDirector& windows, const QString& uin, const QString& nick,
                    int recentEntries = kRecentEntries);

  // A message from the contact (the session logs it): appended.
  // `dateText` is the sender's time for a stored message, empty otherwise.
  void Receive(const QString& message, const QString& dateText);
  // Sends what the box holds; the box empties once it is sent.
  void SendTyped();

  QTextBrowser* Transcript() const { return FTranscript; }
  TTypingLine* TypingLine() const { return FTypingLine; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Append(const THistoryEntry& entry);
  void InputChange();

  QTextBrowser* FTranscript;
  TTypingLine* FTypingLine;
  QPlainTextEdit* FInput;
  QPushButton* FBtnSend;
};

}  // namespace velmo
