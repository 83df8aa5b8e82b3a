#include "app/UserSearchForm.h"

#include "app/AddUserForm.h"
#include "app/AzCaption.h"
#include "app/ClientBridge.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/NumberInput.h"
#include "app/StatusIcons.h"
#include "app/TextBridge.h"
#include "app/UserSearchWPForm.h"
#include "icq/core/ReferenceTables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Axtar/Tap...";
const char* const kByNumber = "ICQ nşìğÿ èëÿ àõòàğûø";
const char* const kByEmail = "Email ilÿ àõòàğûø";
const char* const kByName = "Ad ilÿ àõòàğûø";
const char* const kRandom = "Tÿñàäöôè axtarûø";
const char* const kNumberGroup = "ICQ";
const char* const kEmailGroup = "Email";
const char* const kNameGroup = "Ad";
const char* const kRandomGroup = "Random";
const char* const kNick = "Nick:";
const char* const kFirst = "Ad:";
const char* const kLast = "Soyad:";
const char* const kGroup = "Grup:";
const char* const kResults = " Tapilanlar ";
const char* const kAdvanced = "Baøãà >>";
const char* const kSearch = "Axtar";
const char* const kSearching = "Axtarûr...";
const char* const kComplete = "Axtarish Tamamlandi.";
const char* const kNotFound = "Tapilmadi.";
const char* const kRefused = "Axtarishda Sehv Var!";
const char* const kRefusedTitle = "Axtar";
const char* const kAddToList = "&Liste Elave Et";
const char* const kUserInfo = "&Istifadeci Haqda";
const char* const kAddCaption = "Liste Elave Et (%1)";
const char* const kYes = "Yes";
const char* const kNo = "No";
}  // namespace texts

namespace {

struct TColumnSpec {
  const char* Caption;
  int Width;
};
constexpr TColumnSpec kColumns[] = {{"Nick", 90},        {"Ad", 60},  {"Soyad", 80},
                                    {"Email", 110},      {"UIN", 95}, {"Cins/Yaø", 70},
                                    {"Avtorizasiya", 90}};

// A NumberEdit wider than a UIN, so that too long a number is refused
// with a message rather than cut silently.
constexpr int kNumberEditDigits = 20;

QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromUtf8(name));
  return edit;
}

QRadioButton* Radio(const char* name, const char* caption) {
  auto* radio = new QRadioButton(AzCaption(caption));
  radio->setObjectName(QString::fromUtf8(name));
  return radio;
}

}  // namespace

QString GenderAgeText(std::uint8_t gender, std::uint8_t age) {
  QString text = gender == 1 ? QStringLiteral("Q") : gender == 2 ? QStringLiteral("K") : QString();
  if (age == 0) return text;
  if (!text.isEmpty()) text += '-';
  return text + QString::number(age);
}

TUserSearchForm::TUserSearchForm(TMainForm& main) : QWidget(nullptr, Qt::Window), FMain(main) {
  setObjectName(QStringLiteral("TUserSearchForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(AzCaption(texts::kCaption));

  SearchByNumberRadio_ = Radio("SearchByNumberRadio", texts::kByNumber);
  SearchByEmailRadio_ = Radio("SearchByEmailRadio", texts::kByEmail);
  SearchByNameRadio_ = Radio("SearchByNameRadio", texts::kByName);
  RandomSearchRadio_ = Radio("RandomSearchRadio", texts::kRandom);
  // One group across the four boxes: choosing one clears the other three.
  FRadios = new QButtonGroup(this);
  for (QRadioButton* radio :
       {SearchByNumberRadio_, SearchByEmailRadio_, SearchByNameRadio_, RandomSearchRadio_})
    FRadios->addButton(radio);
  NumberEdit_ = Edit("NumberEdit");
  SetNumbersOnly(NumberEdit_, kNumberEditDigits);
  EmailEdit_ = Edit("EmailEdit");
  NickEdit_ = Edit("NickEdit");
  FirstEdit_ = Edit("FirstEdit");
  LastEdit_ = Edit("LastEdit");
  RandomComboBox_ = new QComboBox;
  RandomComboBox_->setObjectName(QStringLiteral("RandomComboBox"));
  for (const icq::TCodeName& group : icq::ChatGroupTable)
    RandomComboBox_->addItem(QString::fromUtf8(group.Name), group.Code);
  RandomComboBox_->setCurrentIndex(0);

  ListView1_ = new QTreeWidget;
  ListView1_->setObjectName(QStringLiteral("ListView1"));
  ListView1_->setRootIsDecorated(false);
  ListView1_->setAllColumnsShowFocus(true);
  ListView1_->setContextMenuPolicy(Qt::CustomContextMenu);
  QStringList captions;
  for (const TColumnSpec& column : kColumns) captions << AzCaption(column.Caption);
  ListView1_->setHeaderLabels(captions);
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    ListView1_->header()->resizeSection(i, kColumns[i].Width);

  UserSearchPopup_ = new QMenu(this);
  UserSearchPopup_->setObjectName(QStringLiteral("UserSearchPopup"));
  AddToList1_ = UserSearchPopup_->addAction(AzCaption(texts::kAddToList));
  AddToList1_->setObjectName(QStringLiteral("AddToList1"));
  UsersInfo1_ = UserSearchPopup_->addAction(AzCaption(texts::kUserInfo));
  UsersInfo1_->setObjectName(QStringLiteral("UsersInfo1"));

  auto* AdvancedButton = new QPushButton(AzCaption(texts::kAdvanced));
  AdvancedButton->setObjectName(QStringLiteral("AdvancedButton"));
  Button1_ = new QPushButton(AzCaption(texts::kSearch));
  Button1_->setObjectName(QStringLiteral("Button1"));
  Button1_->setDefault(true);
  auto* statusBar = new QStatusBar;
  statusBar->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->setSizeGripEnabled(false);
  StatusBar1_ = new QLabel;
  statusBar->addWidget(StatusBar1_, 1);

  const auto group = [](const char* title, QRadioButton* radio, QLayout* fields) {
    auto* box = new QGroupBox(AzCaption(title));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(radio);
    layout->addLayout(fields);
    return box;
  };
  auto* numberFields = new QVBoxLayout;
  numberFields->addWidget(NumberEdit_);
  auto* emailFields = new QVBoxLayout;
  emailFields->addWidget(EmailEdit_);
  auto* nameFields = new QFormLayout;
  nameFields->addRow(AzCaption(texts::kNick), NickEdit_);
  nameFields->addRow(AzCaption(texts::kFirst), FirstEdit_);
  nameFields->addRow(AzCaption(texts::kLast), LastEdit_);
  auto* randomFields = new QFormLayout;
  randomFields->addRow(AzCaption(texts::kGroup), RandomComboBox_);
  auto* kinds = new QVBoxLayout;
  kinds->addWidget(group(texts::kNumberGroup, SearchByNumberRadio_, numberFields));
  kinds->addWidget(group(texts::kEmailGroup, SearchByEmailRadio_, emailFields));
  kinds->addWidget(group(texts::kNameGroup, SearchByNameRadio_, nameFields));
  kinds->addWidget(group(texts::kRandomGroup, RandomSearchRadio_, randomFields));
  kinds->addStretch(1);
  auto* results = new QGroupBox(AzCaption(texts::kResults));
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->addWidget(ListView1_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(AdvancedButton);
  buttons->addWidget(Button1_);
  auto* right = new QVBoxLayout;
  right->addWidget(results, 1);
  right->addLayout(buttons);
  auto* columns = new QHBoxLayout;
  columns->addLayout(kinds);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(statusBar);

  connect(NumberEdit_, &QLineEdit::textChanged, this, [this] { CheckOnly(SearchByNumberRadio_); });
  connect(EmailEdit_, &QLineEdit::textChanged, this, [this] { CheckOnly(SearchByEmailRadio_); });
  for (QLineEdit* edit : {NickEdit_, FirstEdit_, LastEdit_})
    connect(edit, &QLineEdit::textChanged, this, [this] { CheckOnly(SearchByNameRadio_); });
  connect(RandomComboBox_, &QComboBox::activated, this, [this] { CheckOnly(RandomSearchRadio_); });
  connect(AdvancedButton, &QPushButton::clicked, this, [this] {
    TUserSearchWPForm& wp = FMain.UserSearchWP();
    wp.show();
    wp.raise();
    wp.activateWindow();
  });
  connect(Button1_, &QPushButton::clicked, this, &TUserSearchForm::Button1Click);
  for (QLineEdit* edit : {NumberEdit_, EmailEdit_, NickEdit_, FirstEdit_, LastEdit_})
    connect(edit, &QLineEdit::returnPressed, this, &TUserSearchForm::Button1Click);
  connect(ListView1_, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    UserSearchPopup_->popup(ListView1_->viewport()->mapToGlobal(pos));
  });
  connect(UserSearchPopup_, &QMenu::aboutToShow, this, &TUserSearchForm::UserSearchPopupPopup);
  connect(AddToList1_, &QAction::triggered, this, &TUserSearchForm::AddToList1Click);
  connect(UsersInfo1_, &QAction::triggered, this, &TUserSearchForm::UsersInfo1Click);
  TClientBridge& bridge = FMain.Bridge();
  connect(&bridge, &TClientBridge::UserFound, this, &TUserSearchForm::ICQClient1UserFound);
  connect(&bridge, &TClientBridge::UserNotFound, this, &TUserSearchForm::ICQClient1UserNotFound);
  // No answer comes over a lost connection: the search is over.
  for (auto lost : {&TClientBridge::ConnectionFailed, &TClientBridge::LogOff})
    connect(&bridge, lost, this, &TUserSearchForm::SearchLost);
  UserSearchPopupPopup();
  resize(880, 420);
}

void TUserSearchForm::CheckOnly(QRadioButton* radio) { radio->setChecked(true); }

QString TUserSearchForm::StatusText() const { return StatusBar1_->text(); }

void TUserSearchForm::Button1Click() {
  icq::TICQClient& client = FMain.Client();
  const auto refuse = [this] {
    ShowMessageBox(this, AzCaption(texts::kRefusedTitle), AzCaption(texts::kRefused));
  };
  const QString number = NumberEdit_->text();
  const bool validNumber = IsValidNumber(number, NK_DWORD);
  if (!number.isEmpty() && (!client.LoggedIn() || !validNumber)) return refuse();
  const bool whitePages = FMain.UserSearchWPShowing();
  if (!whitePages && !FRadios->checkedButton()) return;
  // The engine sends nothing while offline: refused here rather than a
  // search that never ends. An empty number is no UIN either.
  const bool byNumber = !whitePages && SearchByNumberRadio_->isChecked();
  if (!client.LoggedIn() || (byNumber && !validNumber)) return refuse();

  if (whitePages)
    client.SearchWhitePages(FMain.UserSearchWP().Query());
  else if (SearchByEmailRadio_->isChecked())
    client.SearchByMail(ToUtf8(EmailEdit_->text()));
  else if (byNumber)
    client.SearchByUIN(static_cast<std::uint32_t>(number.toULongLong()));
  else if (SearchByNameRadio_->isChecked())
    client.SearchByName(ToUtf8(FirstEdit_->text()), ToUtf8(LastEdit_->text()),
                        ToUtf8(NickEdit_->text()), std::string());
  else
    client.SearchRandom(static_cast<std::uint8_t>(RandomComboBox_->currentData().toUInt()));
  FSearching = true;
  Button1_->setText(AzCaption(texts::kSearching));
  StatusBar1_->setText(AzCaption(texts::kSearching));
  ListView1_->clear();
}

void TUserSearchForm::ICQClient1UserFound(const icq::TUserFound& found) {
  auto* row = new QTreeWidgetItem(ListView1_);
  row->setIcon(COL_NICK, FMain.StatusIcons().value(found.Status == 1 ? ICON_ONLINE : ICON_OFFLINE));
  row->setText(COL_NICK, FromUtf8(found.Nick));
  row->setText(COL_FIRST, FromUtf8(found.FirstName));
  row->setText(COL_LAST, FromUtf8(found.LastName));
  row->setText(COL_EMAIL, FromUtf8(found.Email));
  row->setText(COL_UIN, FromUtf8(found.UIN));
  row->setText(COL_GENDER_AGE, GenderAgeText(found.Gender, found.Age));
  row->setText(COL_AUTH, AzCaption(found.Authorize ? texts::kYes : texts::kNo));
  if (found.SearchComplete) SearchFinished(texts::kComplete);
}

void TUserSearchForm::ICQClient1UserNotFound() { SearchFinished(texts::kNotFound); }

void TUserSearchForm::SearchLost() {
  if (!FSearching) return;
  FSearching = false;
  Button1_->setText(AzCaption(texts::kSearch));
  StatusBar1_->clear();
}

void TUserSearchForm::SearchFinished(const char* status) {
  FSearching = false;
  Button1_->setText(AzCaption(texts::kSearch));
  StatusBar1_->setText(AzCaption(status));
}

void TUserSearchForm::UserSearchPopupPopup() {
  const bool selected = ListView1_->currentItem() != nullptr;
  AddToList1_->setEnabled(selected);
  UsersInfo1_->setEnabled(selected);
}

void TUserSearchForm::AddToList1Click() {
  const QTreeWidgetItem* row = ListView1_->currentItem();
  if (!row) return;
  const auto uin = static_cast<std::uint32_t>(row->text(COL_UIN).toULongLong());
  auto* add = new TAddUserForm(FMain, uin, row->text(COL_NICK), this);
  add->setWindowTitle(AzCaption(texts::kAddCaption).arg(uin));
  // It belongs to this window and goes with it.
  connect(this, &QObject::destroyed, add, [add] { delete add; });
  setEnabled(false);
  add->show();
}

void TUserSearchForm::UsersInfo1Click() {
  if (const QTreeWidgetItem* row = ListView1_->currentItem())
    FMain.ShowUserInfo(row->text(COL_UIN));
}

}  // namespace velmo
