// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs that act on the account itself: registering a new UIN,
// changing the password, deleting the UIN. Each hands its request to the
// client and closes; the outcome comes back later as a notice.

#include <QWidget>

class QPushButton;

namespace velmo {

class TSession;
class TWindowDirector;
class TPasswordEdit;

// The password fields of these dialogs take this many characters.
inline constexpr int kDialogPasswordChars = 9;

class TUserRegNewForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserRegNewForm(TWindowDirector& windows);

 private:
  void Button1Click();

  TWindowDirector& FWindows;
  TSession& FSession;
  TPasswordEdit* FEdit1;
  TPasswordEdit* FEdit2;
};

class TPasswdForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TPasswdForm(TWindowDirector& windows);

 private:
  void PasswordEdit1Change();
  void btnOKClick();

  TSession& FSession;
  TPasswordEdit* FPasswordEdit1;
  TPasswordEdit* FPasswordEdit2;
  TPasswordEdit* FPasswordEdit3;
  QPushButton* FBtnOK;
};

class TUserUnRegForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserUnRegForm(TWindowDirector& windows);

 private:
  void btnContinueClick();

  TSession& FSession;
  TPasswordEdit* FPasswordEdit;
};

}  // namespace velmo
