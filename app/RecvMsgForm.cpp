// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecvMsgForm.h"

#include "app/AzCaption.h"
#include "app/DateTimeText.h"
#include "app/LinkText.h"
#include "app/Session.h"
#include "app/WindowDirector.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaptionWithNick = "Mesaj: %1 (%2)";
const char* const kCaption = "Mesaj: %1";
const char* const kReceived = "Qÿbul Olundu: %1";
const char* const kReply = "&Cavabla";
const char* const kClose = "&Baüla";
}  // namespace texts

TRecvMsgForm::TRecvMsgForm(TWindowDirector& windows, const QString& uin, const QString& message,
                           const QString& dateText)
    : TMessageWindow(windows), FMessage(message), FDateText(dateText) {
  setObjectName(QStringLiteral("TRecvMsgForm"));
  SetContact(uin, FSession.NickOf(uin));
  setWindowTitle(FNick != FUin ? QString::fromUtf8(texts::kCaptionWithNick).arg(FNick, FUin)
                               : QString::fromUtf8(texts::kCaption).arg(FUin));

  auto* lblUIN = new QLabel(FUin);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  auto* lblDateTime = new QLabel(AzCaption(texts::kReceived).arg(ReceivedWhen(FDateText)));
  lblDateTime->setObjectName(QStringLiteral("lblDateTime"));
  FRichEdit1 = new QTextBrowser;
  FRichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  FRichEdit1->setOpenLinks(false);
  FRichEdit1->setHtml(LinkifiedHtml(FMessage));
  auto* btnReply = new QPushButton(QString::fromUtf8(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnClose = new QPushButton(AzCaption(texts::kClose));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* head = MessageHeader({lblUIN, lblDateTime});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(FRichEdit1, 1);
  layout->addWidget(new TButtonPairBar(btnReply, btnClose));

  connect(FRichEdit1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { FWindows.OpenWebAddress(url.toString()); });
  connect(btnReply, &QPushButton::clicked, this, &TRecvMsgForm::btnReplyClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  resize(360, 260);
}

void TRecvMsgForm::btnReplyClick() {
  FWindows.OpenSendMessage(FUin, FNick, true);
  close();
}

}  // namespace velmo
