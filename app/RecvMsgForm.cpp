// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecvMsgForm.h"

#include "app/DateTimeText.h"
#include "app/LinkText.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/WindowDirector.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaptionWithNick = QT_TRANSLATE_NOOP("Velmo", "Mesaj: %1 (%2)");
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Mesaj: %1");
const char* const kReceived = QT_TRANSLATE_NOOP("Velmo", "Qÿbul Olundu: %1");
const char* const kReply = QT_TRANSLATE_NOOP("Velmo", "&Cavabla");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
const char* const kWaiting = QT_TRANSLATE_NOOP("Velmo", "Gözləyən mesaj: %1");
const char* const kNext = QT_TRANSLATE_NOOP("Velmo", "&Növbəti");
}  // namespace texts

// The nick comes from the session. The caption names both nick and UIN only when they differ, so a
// nick equal to the UIN gives the shorter caption.
TRecvMsgForm::TRecvMsgForm(TWindowDirector& windows, const QString& uin, const QString& message,
                           const QString& dateText)
    : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TRecvMsgForm"));
  SetContact(uin, FSession.NickOf(uin));
  setWindowTitle(FNick != FUin ? T(texts::kCaptionWithNick).arg(FNick, FUin)
                               : T(texts::kCaption).arg(FUin));

  auto* lblUIN = new QLabel(FUin);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  FLblDateTime = new QLabel;
  FLblDateTime->setObjectName(QStringLiteral("lblDateTime"));
  FLblWaiting = new QLabel;
  FLblWaiting->setObjectName(QStringLiteral("lblWaiting"));
  FBtnNext = new QPushButton(T(texts::kNext));
  FBtnNext->setObjectName(QStringLiteral("btnNext"));
  FRichEdit1 = new QTextBrowser;
  FRichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  // Clicking a link must not make the browser itself navigate away from the message; anchorClicked
  // below hands the address to the director instead.
  FRichEdit1->setOpenLinks(false);
  auto* btnReply = new QPushButton(T(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnClose = new QPushButton(TA(texts::kClose));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* waiting = new QHBoxLayout;
  waiting->addWidget(FLblWaiting, 1);
  waiting->addWidget(FBtnNext);
  waiting->addWidget(AddContactButton());
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(MessageHeader({lblUIN, FLblDateTime}));
  layout->addLayout(waiting);
  layout->addWidget(FRichEdit1, 1);
  layout->addWidget(new TButtonPairBar(btnReply, btnClose));

  connect(FRichEdit1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { FWindows.OpenWebAddress(url.toString()); });
  connect(FBtnNext, &QPushButton::clicked, this, &TRecvMsgForm::ShowNext);
  connect(btnReply, &QPushButton::clicked, this, &TRecvMsgForm::btnReplyClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  // This must come after the widgets exist, since Show writes the date label and text view. With
  // nothing queued yet, it also hides the waiting row.
  Show({message, dateText});
  resize(360, 260);
}

// The new message goes behind any already waiting. The shown message stays as it is; only the
// counter changes.
void TRecvMsgForm::Enqueue(const TReceivedMessage& message) {
  FWaiting.push_back(message);
  ShowWaitingCount();
}

// Messages leave in arrival order. With none waiting, the shown message stays and false is
// returned.
bool TRecvMsgForm::ShowNext() {
  if (FWaiting.empty()) return false;
  const TReceivedMessage next = std::move(FWaiting.front());
  FWaiting.pop_front();
  Show(next);
  return true;
}

// FShown is kept so Message() returns what is on screen. The text is turned into HTML with its
// links made clickable.
void TRecvMsgForm::Show(const TReceivedMessage& message) {
  FShown = message;
  FLblDateTime->setText(TA(texts::kReceived).arg(ReceivedWhen(FShown.Date)));
  FRichEdit1->setHtml(LinkifiedHtml(FShown.Text));
  ShowWaitingCount();
}

// Hidden while nothing waits: the window then looks as it always did.
void TRecvMsgForm::ShowWaitingCount() {
  const bool any = !FWaiting.empty();
  // The text is set even while hidden, so the count is right the moment it shows: with two
  // waiting, %1 becomes 2.
  FLblWaiting->setText(T(texts::kWaiting).arg(FWaiting.size()));
  FLblWaiting->setVisible(any);
  FBtnNext->setVisible(any);
}

// The base class handles the close first. Waiting messages go to the director only when the window
// really closed. The exchange leaves FWaiting empty, so a second close event hands nothing over
// twice.
void TRecvMsgForm::closeEvent(QCloseEvent* event) {
  TMessageWindow::closeEvent(event);
  if (!Closed() || FWaiting.empty()) return;
  FWindows.KeepWaiting(FUin, std::exchange(FWaiting, {}));
}

// close() goes through closeEvent, so messages still waiting are handed back rather than lost.
void TRecvMsgForm::btnReplyClick() {
  FWindows.OpenSendMessage(FUin, FNick, true);
  close();
}

}  // namespace velmo
