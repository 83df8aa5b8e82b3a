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

class TMainForm;

class TUserSearchWPForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TUserSearchWPForm(TMainForm& main);

  // The criteria as the engine takes them: codes go as the names picked,
  // the empty first entries as "no choice".
  icq::TICQClient::TWhitePagesQuery Query() const;

 private:
  void Button1Click();

  TMainForm& FMain;
  QLineEdit* NickNameEdit_;
  QLineEdit* FirstNameEdit_;
  QLineEdit* FLastNameEdit;
  QLineEdit* EmailEdit_;
  QLineEdit* CityEdit_;
  QComboBox* AgeCB_;
  QComboBox* GenderCB_;
  QComboBox* LanguageCB_;
  QComboBox* CountryCB_;
  QLineEdit* CompanyEdit_;
  QLineEdit* DepartmentEdit_;
  QLineEdit* PositionEdit_;
  QComboBox* OccupationCB_;
  QComboBox* OrganizationCB_;
  QLineEdit* OrganizationKeyWordsEdit_;
  QComboBox* PastAffilCB_;
  QLineEdit* PastAffilKeyWordsEdit_;
  QLineEdit* KeyWordEdit_;
  QCheckBox* OnlineCB_;
};

}  // namespace velmo
