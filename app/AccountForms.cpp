// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AccountForms.h"

#include "app/AzCaption.h"
#include "app/MessageBox.h"
#include "app/PasswordEdit.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/WindowDirector.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kRegCaption = "Qeydiyyat...";
const char* const kRegPassword = "Yeni UIN Parolunuz:";
const char* const kRegRepeat = "Yenidÿn parolu yaz:";
const char* const kRegButton = "&Qeydiyyat";
const char* const kRegMismatch = "Parollari Yoxlayin!";
const char* const kRegMismatchTitle = "Error!";
const char* const kRegistering = "Qeydiyyat...";

const char* const kPasswdCaption = "Parolu Dayishmak";
const char* const kPasswdHint = "Bu prosesi yerinÿ yetirmÿk ö÷öí siz online rejimdÿ olmalûñûíûç.";
const char* const kPasswdCurrent = "Parol:";
const char* const kPasswdNew = "Yeni parol:";
const char* const kPasswdRepeat = "Yenidÿn yeni parol:";
const char* const kPasswdOK = "&OK";
const char* const kPasswdMismatch = "Parollar Uygunlashmir!";
const char* const kPasswdMismatchTitle = "Error!";

const char* const kUnRegCaption = "UIN Sil...";
const char* const kUnRegPassword = "Parol:";
const char* const kUnRegContinue = "&Davam Et";

const char* const kOffline = "Offline statusda bu emeliyyat alinmir.";
const char* const kOfflineTitle = "Error";
}  // namespace texts

namespace {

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

}  // namespace

TUserRegNewForm::TUserRegNewForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FWindows(windows), FSession(windows.Session()) {
  SetUpDialog(this, "TUserRegNewForm", texts::kRegCaption);
  FEdit1 = DialogPasswordEdit("Edit1");
  FEdit2 = DialogPasswordEdit("Edit2");
  auto* Button1 = Button("Button1", T(texts::kRegButton));
  Button1->setDefault(true);
  auto* form = new QFormLayout(this);
  form->addRow(T(texts::kRegPassword), FEdit1);
  form->addRow(AzCaption(texts::kRegRepeat), FEdit2);
  form->addRow(Button1);
  connect(Button1, &QPushButton::clicked, this, &TUserRegNewForm::Button1Click);
}

void TUserRegNewForm::Button1Click() {
  if (FEdit1->text() != FEdit2->text()) {
    ShowMessageBox(nullptr, T(texts::kRegMismatchTitle), T(texts::kRegMismatch));
    return;
  }
  FSession.RegisterNewUIN(ToUtf8(FEdit1->text()));
  emit FWindows.PanelTextRequested(T(texts::kRegistering));
  close();
}

TPasswdForm::TPasswdForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FSession(windows.Session()) {
  SetUpDialog(this, "TPasswdForm", texts::kPasswdCaption);
  auto* hint = new QLabel(AzCaption(texts::kPasswdHint));
  hint->setWordWrap(true);
  FPasswordEdit1 = DialogPasswordEdit("PasswordEdit1");
  FPasswordEdit2 = DialogPasswordEdit("PasswordEdit2");
  FPasswordEdit3 = DialogPasswordEdit("PasswordEdit3");
  FBtnOK = Button("btnOK", T(texts::kPasswdOK));
  FBtnOK->setEnabled(false);
  auto* form = new QFormLayout(this);
  form->addRow(hint);
  form->addRow(T(texts::kPasswdCurrent), FPasswordEdit1);
  form->addRow(T(texts::kPasswdNew), FPasswordEdit2);
  form->addRow(AzCaption(texts::kPasswdRepeat), FPasswordEdit3);
  form->addRow(FBtnOK);
  connect(FPasswordEdit1, &QLineEdit::textChanged, this, &TPasswdForm::PasswordEdit1Change);
  connect(FBtnOK, &QPushButton::clicked, this, &TPasswdForm::btnOKClick);
}

void TPasswdForm::PasswordEdit1Change() {
  const icq::TICQClient& client = FSession.Client();
  FBtnOK->setEnabled(client.LoggedIn() && ToUtf8(FPasswordEdit1->text()) == client.Password);
}

void TPasswdForm::btnOKClick() {
  if (!OnlineOrRefuse(FSession, this)) return;
  if (FPasswordEdit2->text() != FPasswordEdit3->text()) {
    ShowMessageBox(this, T(texts::kPasswdMismatchTitle), T(texts::kPasswdMismatch));
    return;
  }
  FSession.ChangePassword(ToUtf8(FPasswordEdit2->text()));
  close();
}

TUserUnRegForm::TUserUnRegForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FSession(windows.Session()) {
  SetUpDialog(this, "TUserUnRegForm", texts::kUnRegCaption);
  FPasswordEdit = DialogPasswordEdit("PasswordEdit");
  auto* btnContinue = Button("btnContinue", T(texts::kUnRegContinue));
  auto* form = new QFormLayout(this);
  form->addRow(T(texts::kUnRegPassword), FPasswordEdit);
  form->addRow(btnContinue);
  connect(btnContinue, &QPushButton::clicked, this, &TUserUnRegForm::btnContinueClick);
}

void TUserUnRegForm::btnContinueClick() {
  if (!OnlineOrRefuse(FSession, this)) return;
  FSession.Client().UnregisterUIN(ToUtf8(FPasswordEdit->text()));
  close();
}

}  // namespace velmo
