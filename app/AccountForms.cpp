// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccountForms.h"

#include "app/MessageBox.h"
#include "app/PasswordEdit.h"
#include "app/QtText.h"
#include "app/RequestProgress.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/WindowDirector.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
// QT_TRANSLATE_NOOP only marks each literal for the translation tools under the "Velmo" context
// and yields the source text unchanged. The forms pass these pointers to T or TA when they build
// their widgets.
const char* const kRegCaption = QT_TRANSLATE_NOOP("Velmo", "Qeydiyyat...");
const char* const kRegPassword = QT_TRANSLATE_NOOP("Velmo", "Yeni UIN Parolunuz:");
const char* const kRegRepeat = QT_TRANSLATE_NOOP("Velmo", "Yenidÿn parolu yaz:");
const char* const kRegButton = QT_TRANSLATE_NOOP("Velmo", "&Qeydiyyat");
const char* const kRegMismatch = QT_TRANSLATE_NOOP("Velmo", "Parollari Yoxlayin!");
const char* const kRegMismatchTitle = QT_TRANSLATE_NOOP("Velmo", "Error!");
const char* const kRegistering = QT_TRANSLATE_NOOP("Velmo", "Qeydiyyat...");
const char* const kWaiting = QT_TRANSLATE_NOOP("Velmo", "Serverin cavabı gözlənilir...");

const char* const kPasswdCaption = QT_TRANSLATE_NOOP("Velmo", "Parolu Dayishmak");
const char* const kPasswdHint =
    QT_TRANSLATE_NOOP("Velmo", "Bu prosesi yerinÿ yetirmÿk ö÷öí siz online rejimdÿ olmalûñûíûç.");
const char* const kPasswdCurrent = QT_TRANSLATE_NOOP("Velmo", "Parol:");
const char* const kPasswdNew = QT_TRANSLATE_NOOP("Velmo", "Yeni parol:");
const char* const kPasswdRepeat = QT_TRANSLATE_NOOP("Velmo", "Yenidÿn yeni parol:");
const char* const kPasswdOK = QT_TRANSLATE_NOOP("Velmo", "&OK");
const char* const kPasswdMismatch = QT_TRANSLATE_NOOP("Velmo", "Parollar Uygunlashmir!");
const char* const kPasswdMismatchTitle = QT_TRANSLATE_NOOP("Velmo", "Error!");

const char* const kUnRegCaption = QT_TRANSLATE_NOOP("Velmo", "UIN Sil...");
const char* const kUnRegPassword = QT_TRANSLATE_NOOP("Velmo", "Parol:");
const char* const kUnRegContinue = QT_TRANSLATE_NOOP("Velmo", "&Davam Et");

// Only the password and unregister dialogs reach this refusal, through OnlineOrRefuse.
// Registration sends without checking the login.
const char* const kOffline = QT_TRANSLATE_NOOP("Velmo", "Offline statusda bu emeliyyat alinmir.");
const char* const kOfflineTitle = QT_TRANSLATE_NOOP("Velmo", "Error");
}  // namespace texts

namespace {

// The edit is created without a parent and becomes the dialog's child once a layout installed on
// the dialog adds it in a row. maxLength caps it at kDialogPasswordChars (9), and the object name
// lets findChild locate it.
TPasswordEdit* DialogPasswordEdit(const char* name) {
  auto* edit = new TPasswordEdit;
  edit->setObjectName(QString::fromUtf8(name));
  edit->setMaxLength(kDialogPasswordChars);
  return edit;
}

QPushButton* Button(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

// WA_DeleteOnClose frees the dialog when it closes, so any pointer kept to it must expect it to
// vanish then. The caption goes through T here, so callers pass the untranslated constant.
void SetUpDialog(QWidget* dialog, const char* name, const char* caption) {
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(T(caption));
}

// True when logged in; otherwise tells the user, who keeps the dialog.
bool OnlineOrRefuse(TSession& session, QWidget* dialog) {
  if (session.Client().LoggedIn()) return true;
  ShowMessageBox(dialog, T(texts::kOfflineTitle), T(texts::kOffline));
  return false;
}

// While a request waits its inputs rest; after a failure they take the
// next try; after success they stay off.
void SetInputs(std::initializer_list<QWidget*> inputs, bool enabled) {
  for (QWidget* input : inputs) input->setEnabled(enabled);
}

}  // namespace

// A top-level window with no parent. The session reference comes from the director and must
// outlive the form. The layout is built on this widget, so every row's widget ends up owned by the
// dialog.
TUserRegNewForm::TUserRegNewForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FSession(windows.Session()) {
  SetUpDialog(this, "TUserRegNewForm", texts::kRegCaption);
  FEdit1 = DialogPasswordEdit("Edit1");
  FEdit2 = DialogPasswordEdit("Edit2");
  FButton1 = Button("Button1", T(texts::kRegButton));
  FButton1->setDefault(true);
  FProgress = new TRequestProgress;
  auto* form = new QFormLayout(this);
  form->addRow(T(texts::kRegPassword), FEdit1);
  form->addRow(TA(texts::kRegRepeat), FEdit2);
  form->addRow(FButton1);
  form->addRow(FProgress);
  connect(FButton1, &QPushButton::clicked, this, &TUserRegNewForm::Button1Click);
  // When no answer arrives in time, only the inputs come back so the user can press again. Unlike
  // TPasswdForm, End is not called here.
  connect(FProgress, &TRequestProgress::Overdue, this, [this] {
    SetInputs({FEdit1, FEdit2, FButton1}, true);
  });
}

// The fields are compared as typed, so two empty fields count as matching and send an empty
// password. The inputs are disabled before Begin, so a second click cannot send again while
// waiting.
void TUserRegNewForm::Button1Click() {
  if (FEdit1->text() != FEdit2->text()) {
    ShowMessageBox(nullptr, T(texts::kRegMismatchTitle), T(texts::kRegMismatch));
    return;
  }
  FSession.RegisterNewUIN(ToUtf8(FEdit1->text()));
  SetInputs({FEdit1, FEdit2, FButton1}, false);
  FProgress->Begin(T(texts::kRegistering));
}

// done true (a new UIN) leaves all three inputs off for good. done false, as after a refusal,
// turns Edit1, Edit2 and Button1 back on for another try.
void TUserRegNewForm::Answered(const QString& outcome, bool done) {
  FProgress->End(outcome);
  SetInputs({FEdit1, FEdit2, FButton1}, !done);
}

QString TUserRegNewForm::Progress() const { return FProgress->text(); }

// Only the registration form exposes whether its request is still pending.
bool TUserRegNewForm::Waiting() const { return FProgress->Waiting(); }

TPasswdForm::TPasswdForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FSession(windows.Session()) {
  SetUpDialog(this, "TPasswdForm", texts::kPasswdCaption);
  auto* hint = new QLabel(TA(texts::kPasswdHint));
  hint->setWordWrap(true);
  FPasswordEdit1 = DialogPasswordEdit("PasswordEdit1");
  FPasswordEdit2 = DialogPasswordEdit("PasswordEdit2");
  FPasswordEdit3 = DialogPasswordEdit("PasswordEdit3");
  FBtnOK = Button("btnOK", T(texts::kPasswdOK));
  // OK starts off and is switched on only by PasswordEdit1Change once the current password is
  // right.
  FBtnOK->setEnabled(false);
  FProgress = new TRequestProgress;
  auto* form = new QFormLayout(this);
  form->addRow(hint);
  form->addRow(T(texts::kPasswdCurrent), FPasswordEdit1);
  form->addRow(T(texts::kPasswdNew), FPasswordEdit2);
  form->addRow(TA(texts::kPasswdRepeat), FPasswordEdit3);
  form->addRow(FBtnOK);
  form->addRow(FProgress);
  // Only the current-password field is watched. The new and repeat fields are compared only when
  // OK is clicked.
  connect(FPasswordEdit1, &QLineEdit::textChanged, this, &TPasswdForm::PasswordEdit1Change);
  connect(FBtnOK, &QPushButton::clicked, this, &TPasswdForm::btnOKClick);
  connect(FProgress, &TRequestProgress::Overdue, this,
          [this] { Answered(FProgress->text(), false); });
}

// The order matters. SetInputs does not touch OK, and PasswordEdit1Change then decides it from the
// typed password. When done is true, OK is forced off afterwards, because the check alone could
// turn it back on.
void TPasswdForm::Answered(const QString& outcome, bool done) {
  FProgress->End(outcome);
  SetInputs({FPasswordEdit1, FPasswordEdit2, FPasswordEdit3}, !done);
  PasswordEdit1Change();
  if (done) FBtnOK->setEnabled(false);
}

QString TPasswdForm::Progress() const { return FProgress->text(); }

// This runs on each keystroke and from Answered. The field's UTF-8 bytes must equal
// client.Password exactly, with no trimming, and being logged off keeps OK off whatever was typed.
void TPasswdForm::PasswordEdit1Change() {
  const icq::TICQClient& client = FSession.Client();
  FBtnOK->setEnabled(client.LoggedIn() && ToUtf8(FPasswordEdit1->text()) == client.Password);
}

void TPasswdForm::btnOKClick() {
  // OK may have been enabled before a log-off, so the login is checked again here. When refused,
  // every input stays as it was.
  if (!OnlineOrRefuse(FSession, this)) return;
  if (FPasswordEdit2->text() != FPasswordEdit3->text()) {
    ShowMessageBox(this, T(texts::kPasswdMismatchTitle), T(texts::kPasswdMismatch));
    return;
  }
  // Only the new password is sent. The current one served only to enable OK.
  FSession.ChangePassword(ToUtf8(FPasswordEdit2->text()));
  SetInputs({FPasswordEdit1, FPasswordEdit2, FPasswordEdit3, FBtnOK}, false);
  FProgress->Begin(T(texts::kWaiting));
}

// Unlike the other two forms, Continue starts enabled and no password is checked locally before
// sending.
TUserUnRegForm::TUserUnRegForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FSession(windows.Session()) {
  SetUpDialog(this, "TUserUnRegForm", texts::kUnRegCaption);
  FPasswordEdit = DialogPasswordEdit("PasswordEdit");
  FBtnContinue = Button("btnContinue", T(texts::kUnRegContinue));
  FProgress = new TRequestProgress;
  auto* form = new QFormLayout(this);
  form->addRow(T(texts::kUnRegPassword), FPasswordEdit);
  form->addRow(FBtnContinue);
  form->addRow(FProgress);
  connect(FBtnContinue, &QPushButton::clicked, this, &TUserUnRegForm::btnContinueClick);
  connect(FProgress, &TRequestProgress::Overdue, this, [this] {
    SetInputs({FPasswordEdit, FBtnContinue}, true);
  });
}

void TUserUnRegForm::btnContinueClick() {
  if (!OnlineOrRefuse(FSession, this)) return;
  // The request goes straight to the client rather than through a session method. The password,
  // even if empty, is sent as UTF-8.
  FSession.Client().UnregisterUIN(ToUtf8(FPasswordEdit->text()));
  SetInputs({FPasswordEdit, FBtnContinue}, false);
  FProgress->Begin(T(texts::kWaiting));
}

// Same pattern as the other forms: done keeps the field and the button off, otherwise both return
// for another try.
void TUserUnRegForm::Answered(const QString& outcome, bool done) {
  FProgress->End(outcome);
  SetInputs({FPasswordEdit, FBtnContinue}, !done);
}

QString TUserUnRegForm::Progress() const { return FProgress->text(); }

}  // namespace velmo
