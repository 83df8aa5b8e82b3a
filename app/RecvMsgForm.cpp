#include "app/RecvMsgForm.h"

#include "app/AzCaption.h"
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

  auto* lblUIN = new QLabel(uin_);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  auto* lblDateTime = new QLabel(AzCaption(texts::kReceived).arg(ReceivedWhen(dateText_)));
  lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
  RichEdit1_ = new QTextBrowser;
  RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1_->setOpenLinks(false);
  RichEdit1_->setHtml(LinkifiedHtml(message_));
  auto* btnReply = new QPushButton(QString::fromUtf8(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnClose = new QPushButton(AzCaption(texts::kClose));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* head = MessageHeader({lblUIN, lblDateTime});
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
  // Kept at once, with the time it arrived: the window may wait unread in
  // the tray, and a live message carries no date of its own.
  main_.WriteHistory(uin_, message_, THistoryDirection::Incoming, nick_, ReceivedWhen(dateText_));
}

void TRecvMsgForm::btnReplyClick() {
  main_.OpenSendMessage(uin_, nick_, true);
  close();
}

}  // namespace velmo
