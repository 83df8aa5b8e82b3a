#include "app/SendMsgForm.h"

#include "app/AzCaption.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Mesaj";
const char* const kReplyCaption = "%1 (%2) Yaz";
const char* const kCounter = "Hÿrf(lÿr): %1";
const char* const kSend = "&Gşndÿr";
const char* const kClose = "&Baüla";
}  // namespace texts

TSendMsgForm::TSendMsgForm(TMainForm& main, const QString& uin, const QString& nick,
                           bool replyCaption)
    : TMessageWindow(main) {
  setObjectName(QStringLiteral("TSendMsgForm"));
  SetContact(uin, nick);
  setWindowTitle(replyCaption ? QString::fromUtf8(texts::kReplyCaption).arg(FNick, FUin)
                              : QString::fromUtf8(texts::kCaption));

  FLblUIN = new QLabel(FUin);
  FLblUIN->setObjectName(QStringLiteral("lblUIN"));
  RichEdit1_ = new QPlainTextEdit;
  RichEdit1_->setObjectName(QStringLiteral("RichEdit1"));
  LabelNoChar_ = new QLabel;
  LabelNoChar_->setObjectName(QStringLiteral("LabelNoChar"));
  FBtnSend = new QPushButton(AzCaption(texts::kSend));
  FBtnSend->setObjectName(QStringLiteral("btnSend"));
  FBtnClose = new QPushButton(AzCaption(texts::kClose));
  FBtnClose->setObjectName(QStringLiteral("btnClose"));

  auto* head = MessageHeader({FLblUIN});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(RichEdit1_, 1);
  layout->addWidget(LabelNoChar_);
  layout->addWidget(new TButtonPairBar(FBtnSend, FBtnClose));

  connect(RichEdit1_, &QPlainTextEdit::textChanged, this, &TSendMsgForm::RichEdit1Change);
  connect(FBtnSend, &QPushButton::clicked, this, &TSendMsgForm::btnSendClick);
  connect(FBtnClose, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  SetCtrlEnterButton(FBtnSend, {RichEdit1_});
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
  FBtnSend->setEnabled(!text.isEmpty());
}

void TSendMsgForm::btnSendClick() {
  if (SendText(RichEdit1_->toPlainText())) close();
}

}  // namespace velmo
