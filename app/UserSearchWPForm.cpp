// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserSearchWPForm.h"

#include "app/QtText.h"
#include "app/ReferenceTexts.h"
#include "app/TextBridge.h"
#include "app/UserSearchForm.h"
#include "app/WindowDirector.h"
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
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Axtar");
const char* const kOnlineOnly =
    QT_TRANSLATE_NOOP("Velmo", "Ancaq Onlineäÿ olan istifàäÿ÷èëÿğè tap");
const char* const kSearch = QT_TRANSLATE_NOOP("Velmo", "Axtar!");
const char* const kFemale = QT_TRANSLATE_NOOP("Velmo", "Qadûí");
const char* const kMale = QT_TRANSLATE_NOOP("Velmo", "Kiøi");
// Field labels.
const char* const kNick = QT_TRANSLATE_NOOP("Velmo", "Nick:");
const char* const kFirst = QT_TRANSLATE_NOOP("Velmo", "Ad:");
const char* const kLast = QT_TRANSLATE_NOOP("Velmo", "Soyad:");
const char* const kEmail = QT_TRANSLATE_NOOP("Velmo", "Email:");
const char* const kCity = QT_TRANSLATE_NOOP("Velmo", "Sheher:");
const char* const kAge = QT_TRANSLATE_NOOP("Velmo", "Yash:");
const char* const kGender = QT_TRANSLATE_NOOP("Velmo", "Cins:");
const char* const kLanguage = QT_TRANSLATE_NOOP("Velmo", "Dil:");
const char* const kCountry = QT_TRANSLATE_NOOP("Velmo", "Olke:");
const char* const kCompany = QT_TRANSLATE_NOOP("Velmo", "Shirket:");
const char* const kDepartment = QT_TRANSLATE_NOOP("Velmo", "Shobe:");
const char* const kPosition = QT_TRANSLATE_NOOP("Velmo", "Vezife:");
const char* const kOccupation = QT_TRANSLATE_NOOP("Velmo", "Sahe:");
const char* const kOrganization = QT_TRANSLATE_NOOP("Velmo", "Teshkilat:");
const char* const kPast = QT_TRANSLATE_NOOP("Velmo", "Kecmish:");
const char* const kKeywords = QT_TRANSLATE_NOOP("Velmo", "Acar sozler:");
}  // namespace texts

namespace {

// One choice of the age combo; Min and Max go into the query's MinAge and MaxAge.
struct TAgeRange {
  const char* Text;
  std::uint32_t Min, Max;
};
// Combo index i picks entry i-1, because index 0 is the empty "no choice" entry, so the order here
// is the order shown. The last range pairs its "60 and above" label with a Max of 10000.
constexpr TAgeRange kAgeRanges[] = {
    {"18-22", 18, 22}, {"23-29", 23, 29}, {"30-39", 30, 39},
    {"40-49", 40, 49}, {"50-59", 50, 59}, {QT_TRANSLATE_NOOP("Velmo", "60 and above"), 60, 10000}};

// Created without a parent; the window's layout reparents it, and the findChildren call in the
// constructor relies on that.
QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromUtf8(name));
  return edit;
}

// An empty first entry (selected) for "no choice", then the texts.
QComboBox* Combo(const char* name, const QStringList& entries) {
  // Items added here carry no data; only TableCombo attaches data, which is why Query reads age
  // and gender by index.
  auto* combo = new QComboBox;
  combo->setObjectName(QString::fromUtf8(name));
  combo->addItem(QString());
  combo->addItems(entries);
  combo->setCurrentIndex(0);
  return combo;
}

// A table's names, shown translated; each item carries the engine's name,
// which the search sends.
template <std::size_t N>
QComboBox* TableCombo(const char* name, const std::array<icq::TCodeName, N>& table) {
  // Starts from Combo, so index 0 is the empty entry and the table entries follow it in table
  // order.
  QComboBox* combo = Combo(name, {});
  for (const icq::TCodeName& entry : table)
    combo->addItem(ReferenceText(entry.Name), QString::fromUtf8(entry.Name));
  return combo;
}

std::string Text(const QLineEdit* edit) { return ToUtf8(edit->text()); }
// The empty "no choice" entry carries nothing.
std::string Text(const QComboBox* combo) { return ToUtf8(combo->currentData().toString()); }

}  // namespace

// Unlike TUserSearchForm, WA_DeleteOnClose is not set.
TUserSearchWPForm::TUserSearchWPForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FWindows(windows) {
  setObjectName(QStringLiteral("TUserSearchWPForm"));
  setWindowTitle(TA(texts::kCaption));
  FNickNameEdit = Edit("NickNameEdit");
  FFirstNameEdit = Edit("FirstNameEdit");
  FLastNameEdit = Edit("lastNameEdit");
  FEmailEdit = Edit("EmailEdit");
  FCityEdit = Edit("CityEdit");
  QStringList ages;
  // Only the last range's label is marked for translation; the numeric labels go through T as
  // plain source texts.
  for (const TAgeRange& range : kAgeRanges) ages << T(range.Text);
  FAgeCB = Combo("AgeCB", ages);
  // The entry order makes the index the gender code that Query sends: 0 for none, 1 for kFemale, 2
  // for kMale.
  FGenderCB = Combo("GenderCB", {TA(texts::kFemale), TA(texts::kMale)});
  FLanguageCB = TableCombo("LanguageCB", icq::LanguageTable);
  FCountryCB = TableCombo("CountryCB", icq::CountryTable);
  FCompanyEdit = Edit("CompanyEdit");
  FDepartmentEdit = Edit("DepartmentEdit");
  FPositionEdit = Edit("PositionEdit");
  FOccupationCB = TableCombo("OccupationCB", icq::OccupationTable);
  FOrganizationCB = TableCombo("OrganizationCB", icq::AffiliationTable);
  FOrganizationKeyWordsEdit = Edit("OrganizationKeyWordsEdit");
  FPastAffilCB = TableCombo("PastAffilCB", icq::PastTable);
  FPastAffilKeyWordsEdit = Edit("PastAffilKeyWordsEdit");
  FKeyWordEdit = Edit("KeyWordEdit");
  FOnlineCB = new QCheckBox(TA(texts::kOnlineOnly));
  FOnlineCB->setObjectName(QStringLiteral("OnlineCB"));
  auto* Button1 = new QPushButton(TA(texts::kSearch));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);

  const auto label = [](const char* text) { return TA(text); };
  auto* person = new QFormLayout;
  person->addRow(label(texts::kNick), FNickNameEdit);
  person->addRow(label(texts::kFirst), FFirstNameEdit);
  person->addRow(label(texts::kLast), FLastNameEdit);
  person->addRow(label(texts::kEmail), FEmailEdit);
  person->addRow(label(texts::kCity), FCityEdit);
  person->addRow(label(texts::kCountry), FCountryCB);
  person->addRow(label(texts::kAge), FAgeCB);
  person->addRow(label(texts::kGender), FGenderCB);
  person->addRow(label(texts::kLanguage), FLanguageCB);
  auto* work = new QFormLayout;
  work->addRow(label(texts::kCompany), FCompanyEdit);
  work->addRow(label(texts::kDepartment), FDepartmentEdit);
  work->addRow(label(texts::kPosition), FPositionEdit);
  work->addRow(label(texts::kOccupation), FOccupationCB);
  work->addRow(label(texts::kOrganization), FOrganizationCB);
  // kKeywords labels three fields: the organization's keywords, the past affiliation's keywords
  // and the general keywords.
  work->addRow(label(texts::kKeywords), FOrganizationKeyWordsEdit);
  work->addRow(label(texts::kPast), FPastAffilCB);
  work->addRow(label(texts::kKeywords), FPastAffilKeyWordsEdit);
  work->addRow(label(texts::kKeywords), FKeyWordEdit);
  auto* columns = new QHBoxLayout;
  columns->addLayout(person);
  columns->addLayout(work);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(FOnlineCB, 1);
  bottom->addWidget(Button1);
  // Setting the layout on this window reparents every widget in the nested layouts to it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(bottom);

  connect(Button1, &QPushButton::clicked, this, &TUserSearchWPForm::Button1Click);
  // Must come after the layout above, because only then are the line edits children of this window
  // for findChildren to find. Return in any of them then searches.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::returnPressed, this, &TUserSearchWPForm::Button1Click);
}

// Each field is copied as UTF-8, and combos contribute their item data, so an untouched form
// yields empty strings throughout.
icq::TICQClient::TWhitePagesQuery TUserSearchWPForm::Query() const {
  icq::TICQClient::TWhitePagesQuery q;
  q.NickName = Text(FNickNameEdit);
  q.FirstName = Text(FFirstNameEdit);
  q.LastName = Text(FLastNameEdit);
  q.Email = Text(FEmailEdit);
  // Index 3 picks kAgeRanges[2] and sends 30 and 39; index 0 leaves MinAge and MaxAge at the
  // query's defaults.
  if (const int age = FAgeCB->currentIndex(); age > 0) {
    q.MinAge = kAgeRanges[age - 1].Min;
    q.MaxAge = kAgeRanges[age - 1].Max;
  }
  // currentIndex is -1 only for an empty combo; the clamp stops the cast from turning that into
  // 255.
  q.Gender = static_cast<std::uint8_t>(std::max(FGenderCB->currentIndex(), 0));
  q.Language = Text(FLanguageCB);
  q.City = Text(FCityEdit);
  q.Country = Text(FCountryCB);
  q.Company = Text(FCompanyEdit);
  q.Department = Text(FDepartmentEdit);
  q.Position = Text(FPositionEdit);
  q.Occupation = Text(FOccupationCB);
  q.Organization = Text(FOrganizationCB);
  q.OrganizationKeywords = Text(FOrganizationKeyWordsEdit);
  q.PastAffiliation = Text(FPastAffilCB);
  q.PastAffiliationKeywords = Text(FPastAffilKeyWordsEdit);
  q.Keywords = Text(FKeyWordEdit);
  q.OnlineOnly = FOnlineCB->isChecked();
  return q;
}

void TUserSearchWPForm::Button1Click() {
  // Searched while still showing, so the search takes these criteria.
  FWindows.ShowUserSearch().Button1Click();
  // Hiding before the call would make UserSearchWPShowing false, and the search would fall back to
  // the radio choice.
  hide();
}

}  // namespace velmo
