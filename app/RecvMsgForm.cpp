#include "app/RecvMsgForm.h"

#include "app/AzCaption.h"
#include "app/DateTimeText.h"
#include "app/LinkText.h"
#include "app/MainForm.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaptionWithNick = "Mesaj: %1 (%2)";
const char* const kCaption = "Mesaj: %1";
const char* const kReceived = "Qÿbul Olundu: %1";
const char* const kReply = "&Cavabla";
const char* const kClose = "&Baüla";
}  // namespace texts

TRecvMsgForm::TRecvMsgForm(TMainForm& main, const QString& uin, const QString& message,
                           const QString& dateText)
    : TMessageWindow(main), message_(message), dateText_(dateText) {
  setObjectName(QStringLiteral("TRecvMsgForm"));
  SetContact(uin, main_.NickOf(uin));
  setWindowTitle(nick_ != uin_ ? QString::fromUtf8(texts::kCaptionWithNick).arg(nick_, uin_)
                               : QString::fromUtf8(texts::kCaption).arg(uin_));

  auto* icon = new QLabel;
  icon->setPixmap(MessageIcon().pixmap(32, 32));
  auto* lblUIN = new QLabel(uin_);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  // The label shows when the message was received: the sender's time for a
  // stored one, now for a live one.
  const QString when = dateText_.isEmpty() ? FormatOnlineTime(NowLocalDays()) : dateText_;
  auto* lblDateTime = new QLabel(AzCaption(QString::fromUtf8(texts::kReceived)).arg(when));
  lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
  RichEdit1_ = new QTextBrowser;
  RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1_->setOpenLinks(false);
  RichEdit1_->setHtml(LinkifiedHtml(message_));
  auto* btnReply = new QPushButton(QString::fromUtf8(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnClose = new QPushButton(AzCaption(QString::fromUtf8(texts::kClose)));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  auto* labels = new QVBoxLayout;
  labels->addWidget(lblUIN);
  labels->addWidget(lblDateTime);
  head->addLayout(labels, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(RichEdit1_, 1);
  layout->addWidget(new TButtonPairBar(btnReply, btnClose));

  connect(RichEdit1_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { main_.OpenWebAddress(url.toString()); });
  connect(btnReply, &QPushButton::clicked, this, &TRecvMsgForm::btnReplyClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  resize(360, 260);
}

void TRecvMsgForm::showEvent(QShowEvent* event) {
  TMessageWindow::showEvent(event);
  if (written_) return;
  written_ = true;
  main_.WriteHistory(uin_, message_, THistoryDirection::Incoming, nick_, dateText_);
}

void TRecvMsgForm::btnReplyClick() {
  main_.OpenSendMessage(uin_, nick_, true);
  close();
}

}  // namespace velmo
