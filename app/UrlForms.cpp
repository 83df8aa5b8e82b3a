// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UrlForms.h"

#include "app/DateTimeText.h"
#include "app/MessageBox.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/WindowDirector.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kSendCaption = QT_TRANSLATE_NOOP("Velmo", "URL Gonder");
const char* const kUrlLabel = QT_TRANSLATE_NOOP("Velmo", "URL Yaz:");
const char* const kDescriptionLabel = QT_TRANSLATE_NOOP("Velmo", "Tÿsviri:");
const char* const kSend = QT_TRANSLATE_NOOP("Velmo", "&Gşndÿr");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
const char* const kOffline = QT_TRANSLATE_NOOP("Velmo", "Offline statusda bu emeliyyat alinmir.");
const char* const kOfflineTitle = QT_TRANSLATE_NOOP("Velmo", "Error");
const char* const kRecvCaptionWithNick = QT_TRANSLATE_NOOP("Velmo", "URL: %1 (%2)");
const char* const kRecvCaption = QT_TRANSLATE_NOOP("Velmo", "URL: %1");
const char* const kRecvUrlLabel = QT_TRANSLATE_NOOP("Velmo", "URL:");
const char* const kReceived = QT_TRANSLATE_NOOP("Velmo", "Qÿbul Olundu: %1");
const char* const kOpenUrl = QT_TRANSLATE_NOOP("Velmo", "&URL A÷");
const char* const kReply = QT_TRANSLATE_NOOP("Velmo", "&Cavabla");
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

TSendURLForm::TSendURLForm(TWindowDirector& windows, const QString& uin, const QString& nick)
    : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TSendURLForm"));
  SetContact(uin, nick);
  setWindowTitle(T(texts::kSendCaption));

  auto* lblUIN = new QLabel(FUin);
  lblUIN->setObjectName(QStringLiteral("lblUIN"));
  FEditURL = new QPlainTextEdit;
  FEditURL->setObjectName(QStringLiteral("EditURL"));
  FEditURL->setMaximumHeight(48);
  FMemoURLDscrb = new QPlainTextEdit;
  FMemoURLDscrb->setObjectName(QStringLiteral("memoURLDscrb"));
  LimitPlainText(FEditURL, kMaxUrlChars);
  LimitPlainText(FMemoURLDscrb, kMaxDescriptionChars);
  FBtnSend = new QPushButton(TA(texts::kSend));
  FBtnSend->setObjectName(QStringLiteral("btnSend"));
  auto* btnCancel = new QPushButton(TA(texts::kClose));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* head = MessageHeader({lblUIN});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(new QLabel(T(texts::kUrlLabel)));
  layout->addWidget(FEditURL);
  layout->addWidget(new QLabel(TA(texts::kDescriptionLabel)));
  layout->addWidget(FMemoURLDscrb, 1);
  layout->addWidget(new TButtonPairBar(FBtnSend, btnCancel));

  connect(FEditURL, &QPlainTextEdit::textChanged, this,
          [this] { FBtnSend->setEnabled(!FEditURL->toPlainText().isEmpty()); });
  connect(FBtnSend, &QPushButton::clicked, this, &TSendURLForm::btnSendClick);
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  SetEscapeCloses(true);
  SetCtrlEnterButton(FBtnSend, {FEditURL, FMemoURLDscrb});
  FBtnSend->setEnabled(false);
  resize(360, 280);
  FEditURL->setFocus();
}

void TSendURLForm::btnSendClick() {
  icq::TICQClient& client = FSession.Client();
  if (!client.LoggedIn()) {
    ShowMessageBox(this, T(texts::kOfflineTitle), T(texts::kOffline));
    return;
  }
  const QString url = FEditURL->toPlainText();
  const QString description = FMemoURLDscrb->toPlainText();
  client.SendURL(FUin.toUInt(), ToUtf8(url), ToUtf8(description));
  FSession.WriteHistory(FUin, UrlHistoryText(url, description), THistoryDirection::Outgoing, FNick,
                        FormatOnlineTime(NowLocalDays()));
  close();
}

TRecvURLForm::TRecvURLForm(TWindowDirector& windows, const QString& uin, const QString& url,
                           const QString& description, const QString& dateText)
    : TMessageWindow(windows), FUrl(url) {
  setObjectName(QStringLiteral("TRecvURLForm"));
  SetContact(uin, FSession.NickOf(uin));
  setWindowTitle(FNick != FUin ? T(texts::kRecvCaptionWithNick).arg(FNick, FUin)
                               : T(texts::kRecvCaption).arg(FUin));

  auto* lblUIN = new QLabel(FUin);
  auto* lblDateTime = new QLabel(TA(texts::kReceived).arg(ReceivedWhen(dateText)));
  auto* EditURL = new QPlainTextEdit(url);
  EditURL->setObjectName(QStringLiteral("EditURL"));
  EditURL->setReadOnly(true);
  EditURL->setMaximumHeight(48);
  auto* memoURLDscrb = new QPlainTextEdit(description);
  memoURLDscrb->setObjectName(QStringLiteral("memoURLDscrb"));
  memoURLDscrb->setReadOnly(true);
  auto* btnOpenURL = new QPushButton(TA(texts::kOpenUrl));
  btnOpenURL->setObjectName(QStringLiteral("btnOpenURL"));
  auto* btnReply = new QPushButton(T(texts::kReply));
  btnReply->setObjectName(QStringLiteral("btnReply"));
  auto* btnCancel = new QPushButton(TA(texts::kClose));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* head = MessageHeader({lblUIN, lblDateTime});
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {btnOpenURL, btnReply, btnCancel}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(new QLabel(T(texts::kRecvUrlLabel)));
  layout->addWidget(EditURL);
  layout->addWidget(new QLabel(TA(texts::kDescriptionLabel)));
  layout->addWidget(memoURLDscrb, 1);
  layout->addLayout(buttons);

  connect(btnOpenURL, &QPushButton::clicked, this, [this] { FWindows.OpenWebAddress(FUrl); });
  connect(btnReply, &QPushButton::clicked, this, [this] {
    FWindows.OpenSendURL(FUin, FNick);
    close();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  resize(360, 280);
}

}  // namespace velmo
