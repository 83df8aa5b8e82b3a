// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TypingSender.h"

#include "app/AddByUinForm.h"
#include "app/Session.h"
#include "app/SideSettings.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

namespace velmo {

TTypingSender::TTypingSender(TSession& session, const QString& uin, QPlainTextEdit* editor,
                             QObject* window)
    : QObject(window),
      FSession(session),
      FUin(TAddByUinForm::UinOf(uin).value_or(0)),
      FEditor(editor),
      FNotifier(FClock, [this](icq::TTypingState state) { return Send(state); }),
      FPause(new QTimer(this)) {
  setObjectName(QStringLiteral("TypingSender"));
  FPause->setSingleShot(true);
  connect(FPause, &QTimer::timeout, this, [this] {
    FNotifier.Tick();
    Schedule();
  });
  connect(FEditor, &QPlainTextEdit::textChanged, this, [this] {
    FNotifier.Edited(FEditor->document()->isEmpty());
    Schedule();
  });
}

void TTypingSender::Finish() {
  FNotifier.Finish();
  FPause->stop();
}

// Only "begun" asks the setting: a contact already told is told the end.
bool TTypingSender::Send(icq::TTypingState state) {
  icq::TICQClient& client = FSession.Client();
  if (FUin == 0 || !client.LoggedIn()) return false;
  if (state == icq::TYPING_BEGUN && !FSession.Side().SendTypingNotices()) return false;
  client.SendTyping(FUin, state);
  return true;
}

void TTypingSender::Schedule() {
  const std::optional<std::uint64_t> due = FNotifier.TickDueMs();
  if (!due) {
    FPause->stop();
    return;
  }
  const std::uint64_t now = FClock.NowMs();
  FPause->start(static_cast<int>(*due > now ? std::min<std::uint64_t>(*due - now, 60'000) : 0));
}

}  // namespace velmo
