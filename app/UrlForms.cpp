#include "app/UrlForms.h"

#include "app/AzCaption.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/TextBridge.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kSendCaption = "URL Gonder";
const char* const kUrlLabel = "URL Yaz:";
const char* const kDescriptionLabel = "Tÿsviri:";
const char* const kSend = "&Gşndÿr";
const char* const kClose = "&Baüla";
const char* const kOffline = "Offline statusda bu emeliyyat alinmir.";
const char* const kOfflineTitle = "Error";
const char* const kRecvCaptionWithNick = "URL: %1 (%2)";
const char* const kRecvCaption = "URL: %1";
const char* const kRecvUrlLabel = "URL:";
const char* const kReceived = "Qÿbul Olundu: %1";
const char* const kOpenUrl = "&URL A÷";
const char* const kReply = "&Cavabla";
}  // namespace texts

void LimitPlainText(QPlainTextEdit* edit, int maxChars) {
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, maxChars] {
    const QString text = edit->toPlainText();
    if (text.size() <= maxChars) return;
    const QSignalBlocker block(edit);
    edit->setPlainText(text.left(maxChars));
    edit->moveCursor(QTextCursor::End);
  });
}

TSendURLForm::TSendURLForm(TMainForm& main, const QString& uin, const QString& nick)
    : TMessageWindow(main) {
  setObjectName(QStringLiteral("TSendURLForm"));
  SetContact(uin, nick);
  setWindowTitle(QString::fromUtf8(texts::kSendCaption));

  auto* lblUIN = new QLabel(uin_);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  EditURL_ = new QPlainTextEdit;
  EditURL_->setObjectName(QStringLiteral("EditURL"));
  EditURL_->setMaximumHeight(48);
  memoURLDscrb_ = new QPlainTextEdit;
  memoURLDscrb_->setObjectName(QStringLiteral("memoURLDscrb"));
  LimitPlainText(EditURL_, kMaxUrlChars);
  LimitPlainText(memoURLDscrb_, kMaxDescriptionChars);
  btnSend_ = new QPushButton(AzCaption(texts::kSend));
  btnSend_->setObjectName(QStringLiteral("btnSend"));
  auto* btnCancel = new QPushButton(AzCaption(texts::kClose));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* head = MessageHeader({lblUIN});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(new QLabel(QString::fromUtf8(texts::kUrlLabel)));
  layout->addWidget(EditURL_);
  layout->addWidget(new QLabel(AzCaption(texts::kDescriptionLabel)));
  layout->addWidget(memoURLDscrb_, 1);
  layout->addWidget(new TButtonPairBar(btnSend_, btnCancel));

  connect(EditURL_, &QPlainTextEdit::textChanged, this,
          [this] { btnSend_->setEnabled(!EditURL_->toPlainText().isEmpty()); });
  connect(btnSend_, &QPushButton::clicked, this, &TSendURLForm::btnSendClick);
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  SetCtrlEnterButton(btnSend_, {EditURL_, memoURLDscrb_});
  btnSend_->setEnabled(false);
  resize(360, 280);
  EditURL_->setFocus();
}

void TSendURLForm::btnSendClick() {
  icq::TICQClient& client = main_.Client();
  if (!client.LoggedIn()) {
    ShowMessageBox(this, QString::fromUtf8(texts::kOfflineTitle),
                   QString::fromUtf8(texts::kOffline));
    return;
  }
  client.SendURL(uin_.toUInt(), ToUtf8(EditURL_->toPlainText()),
                 ToUtf8(memoURLDscrb_->toPlainText()));
  close();
}

TRecvURLForm::TRecvURLForm(TMainForm& main, const QString& uin, const QString& url,
                           const QString& description, const QString& dateText)
    : TMessageWindow(main), url_(url) {
  setObjectName(QStringLiteral("TRecvURLForm"));
  SetContact(uin, main_.NickOf(uin));
  setWindowTitle(nick_ != uin_ ? QString::fromUtf8(texts::kRecvCaptionWithNick).arg(nick_, uin_)
                               : QString::fromUtf8(texts::kRecvCaption).arg(uin_));

  auto* lblUIN = new QLabel(uin_);
  auto* lblDateTime = new QLabel(AzCaption(texts::kReceived).arg(ReceivedWhen(dateText)));
  auto* EditURL = new QPlainTextEdit(url);
  EditURL->setObjectName(QStringLiteral("EditURL"));
  EditURL->setReadOnly(true);
  EditURL->setMaximumHeight(48);
  auto* memoURLDscrb = new QPlainTextEdit(description);
  memoURLDscrb->setObjectName(QStringLiteral("memoURLDscrb"));
  memoURLDscrb->setReadOnly(true);
  auto* btnOpenURL = new QPushButton(AzCaption(texts::kOpenUrl));
  btnOpenURL->setObjectName(QStringLiteral("btnOpenURL"));
  auto* btnReply = new QPushButton(QString::fromUtf8(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnCancel = new QPushButton(AzCaption(texts::kClose));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* head = MessageHeader({lblUIN, lblDateTime});
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {btnOpenURL, btnReply, btnCancel}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(new QLabel(QString::fromUtf8(texts::kRecvUrlLabel)));
  layout->addWidget(EditURL);
  layout->addWidget(new QLabel(AzCaption(texts::kDescriptionLabel)));
  layout->addWidget(memoURLDscrb, 1);
  layout->addLayout(buttons);

  connect(btnOpenURL, &QPushButton::clicked, this, [this] { main_.OpenWebAddress(url_); });
  connect(btnReply, &QPushButton::clicked, this, [this] {
    main_.OpenSendURL(uin_, nick_);
    close();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  resize(360, 280);
}

}  // namespace velmo
