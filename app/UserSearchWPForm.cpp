#include "app/UserSearchWPForm.h"

#include "app/AzCaption.h"
#include "app/MainForm.h"
#include "app/TextBridge.h"
#include "app/UserSearchForm.h"
#include "icq/core/ReferenceTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Axtar";
const char* const kOnlineOnly = "Ancaq Onlineäÿ olan istifàäÿ÷èëÿğè tap";
const char* const kSearch = "Axtar!";
const char* const kFemale = "Qadûí";
const char* const kMale = "Kiøi";
// Field labels.
const char* const kNick = "Nick:";
const char* const kFirst = "Ad:";
const char* const kLast = "Soyad:";
const char* const kEmail = "Email:";
const char* const kCity = "Sheher:";
const char* const kAge = "Yash:";
const char* const kGender = "Cins:";
const char* const kLanguage = "Dil:";
const char* const kCountry = "Olke:";
const char* const kCompany = "Shirket:";
const char* const kDepartment = "Shobe:";
const char* const kPosition = "Vezife:";
const char* const kOccupation = "Sahe:";
const char* const kOrganization = "Teshkilat:";
const char* const kPast = "Kecmish:";
const char* const kKeywords = "Acar sozler:";
}  // namespace texts

namespace {

struct TAgeRange {
  const char* Text;
  std::uint32_t Min, Max;
};
constexpr TAgeRange kAgeRanges[] = {{"18-22", 18, 22}, {"23-29", 23, 29},
                                    {"30-39", 30, 39}, {"40-49", 40, 49},
                                    {"50-59", 50, 59}, {"60 and above", 60, 10000}};

QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromUtf8(name));
  return edit;
}

// An empty first entry (selected) for "no choice", then the texts.
QComboBox* Combo(const char* name, const QStringList& entries) {
  auto* combo = new QComboBox;
  combo->setObjectName(QString::fromUtf8(name));
  combo->addItem(QString());
  combo->addItems(entries);
  combo->setCurrentIndex(0);
  return combo;
}

template <std::size_t N>
QStringList Names(const std::array<icq::TCodeName, N>& table) {
  QStringList names;
  for (const icq::TCodeName& entry : table) names << QString::fromUtf8(entry.Name);
  return names;
}

std::string Text(const QLineEdit* edit) { return ToUtf8(edit->text()); }
std::string Text(const QComboBox* combo) { return ToUtf8(combo->currentText()); }

}  // namespace

TUserSearchWPForm::TUserSearchWPForm(TMainForm& main) : QWidget(nullptr, Qt::Window), FMain(main) {
  setObjectName(QStringLiteral("TUserSearchWPForm"));
  setWindowTitle(AzCaption(texts::kCaption));
  NickNameEdit_ = Edit("NickNameEdit");
  FirstNameEdit_ = Edit("FirstNameEdit");
  FLastNameEdit = Edit("lastNameEdit");
  EmailEdit_ = Edit("EmailEdit");
  CityEdit_ = Edit("CityEdit");
  QStringList ages;
  for (const TAgeRange& range : kAgeRanges) ages << QString::fromUtf8(range.Text);
  AgeCB_ = Combo("AgeCB", ages);
  GenderCB_ = Combo("GenderCB", {AzCaption(texts::kFemale), AzCaption(texts::kMale)});
  LanguageCB_ = Combo("LanguageCB", Names(icq::LanguageTable));
  CountryCB_ = Combo("CountryCB", Names(icq::CountryTable));
  CompanyEdit_ = Edit("CompanyEdit");
  DepartmentEdit_ = Edit("DepartmentEdit");
  PositionEdit_ = Edit("PositionEdit");
  OccupationCB_ = Combo("OccupationCB", Names(icq::OccupationTable));
  OrganizationCB_ = Combo("OrganizationCB", Names(icq::AffiliationTable));
  OrganizationKeyWordsEdit_ = Edit("OrganizationKeyWordsEdit");
  PastAffilCB_ = Combo("PastAffilCB", Names(icq::PastTable));
  PastAffilKeyWordsEdit_ = Edit("PastAffilKeyWordsEdit");
  KeyWordEdit_ = Edit("KeyWordEdit");
  OnlineCB_ = new QCheckBox(AzCaption(texts::kOnlineOnly));
  OnlineCB_->setObjectName(QStringLiteral("OnlineCB"));
  auto* Button1 = new QPushButton(AzCaption(texts::kSearch));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);

  const auto label = [](const char* text) { return AzCaption(text); };
  auto* person = new QFormLayout;
  person->addRow(label(texts::kNick), NickNameEdit_);
  person->addRow(label(texts::kFirst), FirstNameEdit_);
  person->addRow(label(texts::kLast), FLastNameEdit);
  person->addRow(label(texts::kEmail), EmailEdit_);
  person->addRow(label(texts::kCity), CityEdit_);
  person->addRow(label(texts::kCountry), CountryCB_);
  person->addRow(label(texts::kAge), AgeCB_);
  person->addRow(label(texts::kGender), GenderCB_);
  person->addRow(label(texts::kLanguage), LanguageCB_);
  auto* work = new QFormLayout;
  work->addRow(label(texts::kCompany), CompanyEdit_);
  work->addRow(label(texts::kDepartment), DepartmentEdit_);
  work->addRow(label(texts::kPosition), PositionEdit_);
  work->addRow(label(texts::kOccupation), OccupationCB_);
  work->addRow(label(texts::kOrganization), OrganizationCB_);
  work->addRow(label(texts::kKeywords), OrganizationKeyWordsEdit_);
  work->addRow(label(texts::kPast), PastAffilCB_);
  work->addRow(label(texts::kKeywords), PastAffilKeyWordsEdit_);
  work->addRow(label(texts::kKeywords), KeyWordEdit_);
  auto* columns = new QHBoxLayout;
  columns->addLayout(person);
  columns->addLayout(work);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(OnlineCB_, 1);
  bottom->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(bottom);

  connect(Button1, &QPushButton::clicked, this, &TUserSearchWPForm::Button1Click);
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::returnPressed, this, &TUserSearchWPForm::Button1Click);
}

icq::TICQClient::TWhitePagesQuery TUserSearchWPForm::Query() const {
  icq::TICQClient::TWhitePagesQuery q;
  q.NickName = Text(NickNameEdit_);
  q.FirstName = Text(FirstNameEdit_);
  q.LastName = Text(FLastNameEdit);
  q.Email = Text(EmailEdit_);
  if (const int age = AgeCB_->currentIndex(); age > 0) {
    q.MinAge = kAgeRanges[age - 1].Min;
    q.MaxAge = kAgeRanges[age - 1].Max;
  }
  q.Gender = static_cast<std::uint8_t>(std::max(GenderCB_->currentIndex(), 0));
  q.Language = Text(LanguageCB_);
  q.City = Text(CityEdit_);
  q.Country = Text(CountryCB_);
  q.Company = Text(CompanyEdit_);
  q.Department = Text(DepartmentEdit_);
  q.Position = Text(PositionEdit_);
  q.Occupation = Text(OccupationCB_);
  q.Organization = Text(OrganizationCB_);
  q.OrganizationKeywords = Text(OrganizationKeyWordsEdit_);
  q.PastAffiliation = Text(PastAffilCB_);
  q.PastAffiliationKeywords = Text(PastAffilKeyWordsEdit_);
  q.Keywords = Text(KeyWordEdit_);
  q.OnlineOnly = OnlineCB_->isChecked();
  return q;
}

void TUserSearchWPForm::Button1Click() {
  // Searched while still showing, so the search takes these criteria.
  FMain.ShowUserSearch().Button1Click();
  hide();
}

}  // namespace velmo
