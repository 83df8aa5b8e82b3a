// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs that act on the account itself: registering a new UIN,
// changing the password, deleting the UIN. Each hands its request to the
// client and stays, showing that it waits and then the outcome (given to
// it by the window director); a request without an answer in time may be
// sent again. Closed before the answer, the outcome comes as a notice.

#include <QWidget>

class QPushButton;

namespace velmo {

class TSession;
class TWindowDirector;
class TPasswordEdit;
class TRequestProgress;

// The password fields of these dialogs take this many characters.
inline constexpr int kDialogPasswordChars = 9;

class TUserRegNewForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserRegNewForm(TWindowDirector& windows);
  // `done`: the request is over for good (a new UIN); otherwise the user
  // may try again.
  void Answered(const QString& outcome, bool done);
  QString Progress() const;
  bool Waiting() const;

 private:
  void Button1Click();

  TSession& FSession;
  TPasswordEdit* FEdit1;
  TPasswordEdit* FEdit2;
  QPushButton* FButton1;
  TRequestProgress* FProgress;
};

class TPasswdForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TPasswdForm(TWindowDirector& windows);
  void Answered(const QString& outcome, bool done);
  QString Progress() const;

 private:
  void PasswordEdit1Change();
  void btnOKClick();

  TSession& FSession;
  TPasswordEdit* FPasswordEdit1;
  TPasswordEdit* FPasswordEdit2;
  TPasswordEdit* FPasswordEdit3;
  QPushButton* FBtnOK;
  TRequestProgress* FProgress;
};

class TUserUnRegForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserUnRegForm(TWindowDirector& windows);
  void Answered(const QString& outcome, bool done);
  QString Progress() const;

 private:
  void btnContinueClick();

  TSession& FSession;
  TPasswordEdit* FPasswordEdit;
  QPushButton* FBtnContinue;
  TRequestProgress* FProgress;
};

}  // namespace velmo
