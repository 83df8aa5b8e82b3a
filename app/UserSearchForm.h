// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Directory search: by UIN, e-mail, name or at random (or by the criteria of
// the white-pages window while it shows), with the users found in a list
// from which one is put on the contact list.

#include "icq/client/ClientEvents.h"

#include <QWidget>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace velmo {

class TReplyDeadline;
class TSession;
class TWindowDirector;

// The found user's gender letter ("Q" woman, "K" man) and age, "Q-25";
// either part alone when the other is unknown.
QString GenderAgeText(std::uint8_t gender, std::uint8_t age);

class TUserSearchForm final : public QWidget {
  Q_OBJECT

 public:
  // Columns of the results list.
  enum TColumn { COL_NICK, COL_FIRST, COL_LAST, COL_EMAIL, COL_UIN, COL_GENDER_AGE, COL_AUTH };

  explicit TUserSearchForm(TWindowDirector& windows);

  // "Axtar": sends the chosen search.
  void Button1Click();
  QString StatusText() const;

 private:
  void CheckOnly(QRadioButton* radio);
  void ICQClient1UserFound(const icq::TUserFound& found);
  void ICQClient1UserNotFound();
  void SearchFinished(const char* status);
  void SearchLost();
  void UserSearchPopupPopup();
  void AddToList1Click();
  void UsersInfo1Click();

  TWindowDirector& FWindows;
  TSession& FSession;
  QRadioButton* FSearchByNumberRadio;
  QRadioButton* FSearchByEmailRadio;
  QRadioButton* FSearchByNameRadio;
  QRadioButton* FRandomSearchRadio;
  QButtonGroup* FRadios;
  QLineEdit* FNumberEdit;
  QLineEdit* FEmailEdit;
  QLineEdit* FNickEdit;
  QLineEdit* FFirstEdit;
  QLineEdit* FLastEdit;
  QComboBox* FRandomComboBox;
  QTreeWidget* FListView1;
  QMenu* FUserSearchPopup;
  QAction* FAddToList1;
  QAction* FUsersInfo1;
  QPushButton* FButton1;
  QLabel* FStatusBar1;
  // From "Axtar" until the last result, a not-found, a lost connection or
  // the deadline.
  bool FSearching = false;
  TReplyDeadline* FDeadline;
};

}  // namespace velmo
