// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SmsForms.h"

#include "app/MessageBox.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/UrlForms.h"
#include "app/WindowDirector.h"

#include <QVBoxLayout>

namespace velmo {
namespace texts {
// Each text here is only marked for translation under the "Velmo" context; the windows pass it
// through T or TA when they build their widgets.
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "SMS...");
const char* const kPhoneLabel = QT_TRANSLATE_NOOP("Velmo", "Telefon N:");
const char* const kCounter = QT_TRANSLATE_NOOP("Velmo", "%1 character(s)");
const char* const kSend = QT_TRANSLATE_NOOP("Velmo", "&Gşíäÿğ");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüëà");
const char* const kOffline =
    QT_TRANSLATE_NOOP("Velmo", "You cannot perform this action when you are offline.");
const char* const kOfflineTitle = QT_TRANSLATE_NOOP("Velmo", "Error");
const char* const kSenderLabel = QT_TRANSLATE_NOOP("Velmo", "SMS Gşndÿrÿn:");
// %1 takes the source and %2 the message body; the two CR LF pairs leave a blank line between them
// in the read-only box.
const char* const kReceivedText = QT_TRANSLATE_NOOP("Velmo", "Qaynaq: %1\r\n\r\nText: %2");
const char* const kReceived = QT_TRANSLATE_NOOP("Velmo", "Qÿbul Olundu: %1");
const char* const kRecvClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
}  // namespace texts

// Builds the widgets top to bottom, wires them, then runs memoSMSTextChange once, so the counter
// and the Send button match the empty text before any edit.
TSendSMSForm::TSendSMSForm(TWindowDirector& windows) : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TSendSMSForm"));
  setWindowTitle(T(texts::kCaption));
  FEditPhone = new QLineEdit;
  FEditPhone->setObjectName(QStringLiteral("editPhone"));
  FEditPhone->setMaxLength(kMaxPhoneChars);
  FMemoSMSText = new QPlainTextEdit;
  FMemoSMSText->setObjectName(QStringLiteral("memoSMSText"));
  LimitPlainText(FMemoSMSText, kMaxTextChars);
  FLblCouter = new QLabel;
  FLblCouter->setObjectName(QStringLiteral("lblCouter"));
  FBtnSend = new QPushButton(TA(texts::kSend));
  FBtnSend->setObjectName(QStringLiteral("btnSend"));
  auto* btnClose = new QPushButton(TA(texts::kClose));
  btnClose->setObjectName(QStringLiteral("btnClose"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(T(texts::kPhoneLabel)));
  layout->addWidget(FEditPhone);
  // Stretch 1: the text box takes any extra height when the window grows, while the other rows
  // keep their natural height.
  layout->addWidget(FMemoSMSText, 1);
  layout->addWidget(FLblCouter);
  layout->addWidget(new TButtonPairBar(FBtnSend, btnClose));

  connect(FMemoSMSText, &QPlainTextEdit::textChanged, this, &TSendSMSForm::memoSMSTextChange);
  connect(FBtnSend, &QPushButton::clicked, this, &TSendSMSForm::btnSendClick);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  // Without this call the counter label stays blank and Send stays enabled until the first
  // keystroke.
  memoSMSTextChange();
  resize(300, 240);
}

// Counts QString units, which are UTF-16 code units, so a character outside the Basic Multilingual
// Plane counts as two. For example, "hi" shows "2 character(s)" and enables Send, while empty text
// shows 0 and disables it. The phone field plays no part here.
void TSendSMSForm::memoSMSTextChange() {
  const qsizetype count = FMemoSMSText->toPlainText().size();
  FLblCouter->setText(T(texts::kCounter).arg(count));
  FBtnSend->setEnabled(count > 0);
}

// Checks the sign-on at click time, so an offline user gets the error box and the window stays
// open with the text.
void TSendSMSForm::btnSendClick() {
  icq::TICQClient& client = FSession.Client();
  if (!client.LoggedIn()) {
    ShowMessageBox(this, T(texts::kOfflineTitle), T(texts::kOffline));
    return;
  }
  // Both fields go to the client as UTF-8. The window closes straight after, without waiting for
  // any answer.
  client.SendSMS(ToUtf8(FEditPhone->text()), ToUtf8(FMemoSMSText->toPlainText()));
  close();
}

// Every field is read-only; the window only shows what it was given.
TRecvSMSForm::TRecvSMSForm(TWindowDirector& windows, const QString& source,
                           const QString& smsSender, const QString& time, const QString& text)
    : TMessageWindow(windows) {
  setObjectName(QStringLiteral("TRecvSMSForm"));
  setWindowTitle(T(texts::kCaption));
  auto* editPhone = new QLineEdit(smsSender);
  editPhone->setObjectName(QStringLiteral("editPhone"));
  editPhone->setReadOnly(true);
  auto* memoSMSText = new QPlainTextEdit(T(texts::kReceivedText).arg(source, text));
  memoSMSText->setObjectName(QStringLiteral("memoSMSText"));
  memoSMSText->setReadOnly(true);
  // The service's own time of the reply.
  auto* lblDateTime = new QLabel(TA(texts::kReceived).arg(time));
  auto* btnClose = new QPushButton(TA(texts::kRecvClose));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(TA(texts::kSenderLabel)));
  layout->addWidget(editPhone);
  layout->addWidget(memoSMSText, 1);
  layout->addWidget(lblDateTime);
  // The single Close button is centred, where the send form uses a button pair.
  layout->addWidget(btnClose, 0, Qt::AlignHCenter);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  resize(300, 240);
}

}  // namespace velmo
