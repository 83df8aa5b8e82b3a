// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The detailed white-pages criteria of a directory search. Lives from its
// first use to the end of the program; closing only hides it, so the
// criteria stay for the next search.

#include "icq/client/ICQClient.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velmo {

class TWindowDirector;

class TUserSearchWPForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserSearchWPForm(TWindowDirector& windows);

  // The criteria as the engine takes them: codes go as the names picked,
  // the empty first entries as "no choice".
  icq::TICQClient::TWhitePagesQuery Query() const;

 private:
  void Button1Click();

  TWindowDirector& FWindows;
  QLineEdit* FNickNameEdit;
  QLineEdit* FFirstNameEdit;
  QLineEdit* FLastNameEdit;
  QLineEdit* FEmailEdit;
  QLineEdit* FCityEdit;
  QComboBox* FAgeCB;
  QComboBox* FGenderCB;
  QComboBox* FLanguageCB;
  QComboBox* FCountryCB;
  QLineEdit* FCompanyEdit;
  QLineEdit* FDepartmentEdit;
  QLineEdit* FPositionEdit;
  QComboBox* FOccupationCB;
  QComboBox* FOrganizationCB;
  QLineEdit* FOrganizationKeyWordsEdit;
  QComboBox* FPastAffilCB;
  QLineEdit* FPastAffilKeyWordsEdit;
  QLineEdit* FKeyWordEdit;
  QCheckBox* FOnlineCB;
};

}  // namespace velmo
