// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SendMsgForm.h"

#include "app/QtText.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Mesaj");
const char* const kReplyCaption = QT_TRANSLATE_NOOP("Velmo", "%1 (%2) Yaz");
const char* const kCounter = QT_TRANSLATE_NOOP("Velmo", "Hÿrf(lÿr): %1");
const char* const kSend = QT_TRANSLATE_NOOP("Velmo", "&Gşndÿr");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
}  // namespace texts

// `replyCaption` picks a caption naming nick and UIN; otherwise the plain caption is used.
TSendMsgForm::TSendMsgForm(TWindowDirector& windows, const QString& uin, const QString& nick,
                           bool replyCaption)
    : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TSendMsgForm"));
  SetContact(uin, nick);
  setWindowTitle(replyCaption ? T(texts::kReplyCaption).arg(FNick, FUin) : T(texts::kCaption));

  FLblUIN = new QLabel(FUin);
  FLblUIN->setObjectName(QStringLiteral("lblUIN"));
  FRichEdit1 = new QPlainTextEdit;
  FRichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  FLabelNoChar = new QLabel;
  FLabelNoChar->setObjectName(QStringLiteral("LabelNoChar"));
  FBtnSend = new QPushButton(TA(texts::kSend));
  FBtnSend->setObjectName(QStringLiteral("btnSend"));
  FBtnClose = new QPushButton(TA(texts::kClose));
  FBtnClose->setObjectName(QStringLiteral("btnClose"));

  auto* head = MessageHeader({FLblUIN});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(FRichEdit1, 1);
  layout->addWidget(FLabelNoChar);
  layout->addWidget(new TButtonPairBar(FBtnSend, FBtnClose));

  connect(FRichEdit1, &QPlainTextEdit::textChanged, this, &TSendMsgForm::RichEdit1Change);
  connect(FBtnSend, &QPushButton::clicked, this, &TSendMsgForm::btnSendClick);
  connect(FBtnClose, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  SetCtrlEnterButton(FBtnSend, {FRichEdit1});
  SendTypingFrom(FRichEdit1);
  // Run once by hand so the counter shows 0 and Send starts disabled for the empty text.
  RichEdit1Change();
  resize(360, 260);
  FRichEdit1->setFocus();
}

// The limit counts UTF-16 units, so a character outside the Basic Multilingual Plane counts as
// two. Pasting 7600 units keeps the first 7500, with the cursor at the end.
void TSendMsgForm::RichEdit1Change() {
  QString text = FRichEdit1->toPlainText();
  if (text.size() > kMaxChars) {
    text.truncate(kMaxChars);
    // Without the blocker, setPlainText would emit textChanged again and re-enter this method.
    const QSignalBlocker block(FRichEdit1);
    FRichEdit1->setPlainText(text);
    FRichEdit1->moveCursor(QTextCursor::End);
  }
  FLabelNoChar->setText(TA(texts::kCounter).arg(text.size()));
  // Any non-empty text enables Send, whitespace alone included.
  FBtnSend->setEnabled(!text.isEmpty());
}

void TSendMsgForm::btnSendClick() {
  // On a failed send the window stays open with the text, so the user can try again.
  if (SendText(FRichEdit1->toPlainText())) close();
}

}  // namespace velmo
