#pragma once
// The dialogs that act on the account itself: registering a new UIN,
// changing the password, deleting the UIN. Each hands its request to the
// client and closes; the outcome comes back later as a notice.

#include <QWidget>

class QPushButton;

namespace velmo {

class TMainForm;
class TPasswordEdit;

// The password fields of these dialogs take this many characters.
inline constexpr int kDialogPasswordChars = 9;

class TUserRegNewForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserRegNewForm(TMainForm& main);

 private:
  void Button1Click();

  TMainForm& FMain;
  TPasswordEdit* FEdit1;
  TPasswordEdit* FEdit2;
};

class TPasswdForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TPasswdForm(TMainForm& main);

 private:
  void PasswordEdit1Change();
  void btnOKClick();

  TMainForm& FMain;
  TPasswordEdit* FPasswordEdit1;
  TPasswordEdit* FPasswordEdit2;
  TPasswordEdit* FPasswordEdit3;
  QPushButton* FBtnOK;
};

class TUserUnRegForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserUnRegForm(TMainForm& main);

 private:
  void btnContinueClick();

  TMainForm& FMain;
  TPasswordEdit* FPasswordEdit;
};

}  // namespace velmo
