#include "app/SendMsgForm.h"

#include "app/AzCaption.h"
#include "app/DateTimeText.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/TextBridge.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Mesaj";
const char* const kReplyCaption = "%1 (%2) Yaz";
const char* const kCounter = "Hÿrf(lÿr): %1";
const char* const kSend = "&Gşndÿr";
const char* const kClose = "&Baüla";
const char* const kOffline = "Offline statusda bu emeliyyat alinmir.";
const char* const kOfflineTitle = "Error!";
}  // namespace texts

TSendMsgForm::TSendMsgForm(TMainForm& main, const QString& uin, const QString& nick,
                           bool replyCaption)
    : TMessageWindow(main) {
  setObjectName(QStringLiteral("TSendMsgForm"));
  SetContact(uin, nick);
  setWindowTitle(replyCaption ? QString::fromUtf8(texts::kReplyCaption).arg(nick_, uin_)
                              : QString::fromUtf8(texts::kCaption));

  lblUIN_ = new QLabel(uin_);
  lblUIN_->setObjectName(QStringLiteral("lblUIN"));
  RichEdit1_ = new QPlainTextEdit;
  RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
  LabelNoChar_ = new QLabel;
  LabelNoChar_->setObjectName(QStringLiteral("LabelNoChar"));
  btnSend_ = new QPushButton(AzCaption(texts::kSend));
  btnSend_->setObjectName(QStringLiteral("btnSend"));
  btnClose_ = new QPushButton(AzCaption(texts::kClose));
  btnClose_->setObjectName(QStringLiteral("btnClose"));

  auto* head = MessageHeader({lblUIN_});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(RichEdit1_, 1);
  layout->addWidget(LabelNoChar_);
  layout->addWidget(new TButtonPairBar(btnSend_, btnClose_));

  connect(RichEdit1_, &QPlainTextEdit::textChanged, this, &TSendMsgForm::RichEdit1Change);
  connect(btnSend_, &QPushButton::clicked, this, &TSendMsgForm::btnSendClick);
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  SetCtrlEnterButton(btnSend_, {RichEdit1_});
  RichEdit1Change();
  resize(360, 260);
  RichEdit1_->setFocus();
}

void TSendMsgForm::RichEdit1Change() {
  QString text = RichEdit1_->toPlainText();
  if (text.size() > kMaxChars) {
    text.truncate(kMaxChars);
    const QSignalBlocker block(RichEdit1_);
    RichEdit1_->setPlainText(text);
    RichEdit1_->moveCursor(QTextCursor::End);
  }
  LabelNoChar_->setText(AzCaption(texts::kCounter).arg(text.size()));
  btnSend_->setEnabled(!text.isEmpty());
}

void TSendMsgForm::btnSendClick() {
  icq::TICQClient& client = main_.Client();
  if (!client.LoggedIn()) {
    ShowMessageBox(this, QString::fromUtf8(texts::kOfflineTitle),
                   QString::fromUtf8(texts::kOffline));
    return;
  }
  const QString text = RichEdit1_->toPlainText();
  client.SendMessage(uin_.toUInt(), ToUtf8(text));
  main_.WriteHistory(uin_, text, THistoryDirection::Outgoing, nick_,
                     FormatOnlineTime(NowLocalDays()));
  close();
}

}  // namespace velmo
