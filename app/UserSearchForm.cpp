// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserSearchForm.h"

#include "app/AddUserForm.h"
#include "app/ClientBridge.h"
#include "app/MessageBox.h"
#include "app/NumberInput.h"
#include "app/QtText.h"
#include "app/ReferenceTexts.h"
#include "app/ReplyDeadline.h"
#include "app/Session.h"
#include "app/StatusIcons.h"
#include "app/TextBridge.h"
#include "app/UserSearchWPForm.h"
#include "app/WindowDirector.h"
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
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Axtar/Tap...");
const char* const kByNumber = QT_TRANSLATE_NOOP("Velmo", "ICQ nşìğÿ èëÿ àõòàğûø");
const char* const kByEmail = QT_TRANSLATE_NOOP("Velmo", "Email ilÿ àõòàğûø");
const char* const kByName = QT_TRANSLATE_NOOP("Velmo", "Ad ilÿ àõòàğûø");
const char* const kRandom = QT_TRANSLATE_NOOP("Velmo", "Tÿñàäöôè axtarûø");
const char* const kNumberGroup = QT_TRANSLATE_NOOP("Velmo", "ICQ");
const char* const kEmailGroup = QT_TRANSLATE_NOOP("Velmo", "Email");
const char* const kNameGroup = QT_TRANSLATE_NOOP("Velmo", "Ad");
const char* const kRandomGroup = QT_TRANSLATE_NOOP("Velmo", "Random");
const char* const kNick = QT_TRANSLATE_NOOP("Velmo", "Nick:");
const char* const kFirst = QT_TRANSLATE_NOOP("Velmo", "Ad:");
const char* const kLast = QT_TRANSLATE_NOOP("Velmo", "Soyad:");
const char* const kGroup = QT_TRANSLATE_NOOP("Velmo", "Grup:");
const char* const kResults = QT_TRANSLATE_NOOP("Velmo", " Tapilanlar ");
const char* const kAdvanced = QT_TRANSLATE_NOOP("Velmo", "Baøãà >>");
const char* const kSearch = QT_TRANSLATE_NOOP("Velmo", "Axtar");
const char* const kSearching = QT_TRANSLATE_NOOP("Velmo", "Axtarûr...");
const char* const kComplete = QT_TRANSLATE_NOOP("Velmo", "Axtarish Tamamlandi.");
const char* const kNoAnswer =
    QT_TRANSLATE_NOOP("Velmo", "Server cavab vermədi. Yenidən cəhd edin.");
const char* const kNotFound = QT_TRANSLATE_NOOP("Velmo", "Tapilmadi.");
const char* const kRefused = QT_TRANSLATE_NOOP("Velmo", "Axtarishda Sehv Var!");
const char* const kRefusedTitle = QT_TRANSLATE_NOOP("Velmo", "Axtar");
const char* const kAddToList = QT_TRANSLATE_NOOP("Velmo", "&Liste Elave Et");
const char* const kUserInfo = QT_TRANSLATE_NOOP("Velmo", "&Istifadeci Haqda");
const char* const kAddCaption = QT_TRANSLATE_NOOP("Velmo", "Liste Elave Et (%1)");
const char* const kYes = QT_TRANSLATE_NOOP("Velmo", "Yes");
const char* const kNo = QT_TRANSLATE_NOOP("Velmo", "No");
}  // namespace texts

namespace {

// A column header's source text, translated when the list is built, and the column's starting
// width in pixels.
struct TColumnSpec {
  const char* Caption;
  int Width;
};
// The order must follow TColumn: the constructor sizes section i from entry i, and
// ICQClient1UserFound fills cells by COL_ index.
constexpr TColumnSpec kColumns[] = {
    {QT_TRANSLATE_NOOP("Velmo", "Nick"), 90},        {QT_TRANSLATE_NOOP("Velmo", "Ad"), 60},
    {QT_TRANSLATE_NOOP("Velmo", "Soyad"), 80},       {QT_TRANSLATE_NOOP("Velmo", "Email"), 110},
    {QT_TRANSLATE_NOOP("Velmo", "UIN"), 95},         {QT_TRANSLATE_NOOP("Velmo", "Cins/Yaø"), 70},
    {QT_TRANSLATE_NOOP("Velmo", "Avtorizasiya"), 90}};

// A NumberEdit wider than a UIN, so that too long a number is refused
// with a message rather than cut silently.
constexpr int kNumberEditDigits = 20;

// Created without a parent; adding it to the window's layout reparents it to the window.
QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromUtf8(name));
  return edit;
}

QRadioButton* Radio(const char* name, const char* caption) {
  auto* radio = new QRadioButton(TA(caption));
  radio->setObjectName(QString::fromUtf8(name));
  return radio;
}

}  // namespace

// (1, 25) gives "Q-25", (0, 25) gives "25", (2, 0) gives "K", and (0, 0) an empty string. Any
// gender value other than 1 or 2 counts as unknown.
QString GenderAgeText(std::uint8_t gender, std::uint8_t age) {
  QString text = gender == 1 ? QStringLiteral("Q") : gender == 2 ? QStringLiteral("K") : QString();
  if (age == 0) return text;
  if (!text.isEmpty()) text += '-';
  return text + QString::number(age);
}

TUserSearchForm::TUserSearchForm(TWindowDirector& windows)
    : QWidget(nullptr, Qt::Window), FWindows(windows), FSession(windows.Session()) {
  setObjectName(QStringLiteral("TUserSearchForm"));
  // Freed when closed; the destroyed connection in AddToList1Click then takes any add forms opened
  // from here with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TA(texts::kCaption));

  FSearchByNumberRadio = Radio("SearchByNumberRadio", texts::kByNumber);
  FSearchByEmailRadio = Radio("SearchByEmailRadio", texts::kByEmail);
  FSearchByNameRadio = Radio("SearchByNameRadio", texts::kByName);
  FRandomSearchRadio = Radio("RandomSearchRadio", texts::kRandom);
  // One group across the four boxes: choosing one clears the other three.
  FRadios = new QButtonGroup(this);
  for (QRadioButton* radio :
       {FSearchByNumberRadio, FSearchByEmailRadio, FSearchByNameRadio, FRandomSearchRadio})
    FRadios->addButton(radio);
  FNumberEdit = Edit("NumberEdit");
  SetNumbersOnly(FNumberEdit, kNumberEditDigits);
  FEmailEdit = Edit("EmailEdit");
  FNickEdit = Edit("NickEdit");
  FFirstEdit = Edit("FirstEdit");
  FLastEdit = Edit("LastEdit");
  FRandomComboBox = new QComboBox;
  FRandomComboBox->setObjectName(QStringLiteral("RandomComboBox"));
  // Each item's data is the group's code, which Button1Click reads back as the byte SearchRandom
  // takes.
  for (const icq::TCodeName& group : icq::ChatGroupTable)
    FRandomComboBox->addItem(ReferenceText(group.Name), group.Code);
  // A group is preselected so a random search never goes out without a code. This does not check
  // the random radio, because activated fires only on a user's pick.
  FRandomComboBox->setCurrentIndex(0);

  FListView1 = new QTreeWidget;
  FListView1->setObjectName(QStringLiteral("ListView1"));
  FListView1->setRootIsDecorated(false);
  FListView1->setAllColumnsShowFocus(true);
  // Right clicks arrive as customContextMenuRequested, which is handled below to show
  // FUserSearchPopup.
  FListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  QStringList captions;
  for (const TColumnSpec& column : kColumns) captions << TA(column.Caption);
  FListView1->setHeaderLabels(captions);
  // Widths can be set only now, after setHeaderLabels has created the sections.
  for (int i = 0; i < int(std::size(kColumns)); ++i)
    FListView1->header()->resizeSection(i, kColumns[i].Width);

  FUserSearchPopup = new QMenu(this);
  FUserSearchPopup->setObjectName(QStringLiteral("UserSearchPopup"));
  FAddToList1 = FUserSearchPopup->addAction(TA(texts::kAddToList));
  FAddToList1->setObjectName(QStringLiteral("AddToList1"));
  FUsersInfo1 = FUserSearchPopup->addAction(TA(texts::kUserInfo));
  FUsersInfo1->setObjectName(QStringLiteral("UsersInfo1"));

  auto* AdvancedButton = new QPushButton(TA(texts::kAdvanced));
  AdvancedButton->setObjectName(QStringLiteral("AdvancedButton"));
  FButton1 = new QPushButton(TA(texts::kSearch));
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton1->setDefault(true);
  auto* statusBar = new QStatusBar;
  statusBar->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->setSizeGripEnabled(false);
  // The status text lives in this label: SearchFinished sets it, SearchLost clears it and
  // StatusText reads it.
  FStatusBar1 = new QLabel;
  statusBar->addWidget(FStatusBar1, 1);

  // Builds one search kind's frame, with its radio above its input fields.
  const auto group = [](const char* title, QRadioButton* radio, QLayout* fields) {
    auto* box = new QGroupBox(TA(title));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(radio);
    layout->addLayout(fields);
    return box;
  };
  auto* numberFields = new QVBoxLayout;
  numberFields->addWidget(FNumberEdit);
  auto* emailFields = new QVBoxLayout;
  emailFields->addWidget(FEmailEdit);
  auto* nameFields = new QFormLayout;
  nameFields->addRow(TA(texts::kNick), FNickEdit);
  nameFields->addRow(TA(texts::kFirst), FFirstEdit);
  nameFields->addRow(TA(texts::kLast), FLastEdit);
  auto* randomFields = new QFormLayout;
  randomFields->addRow(TA(texts::kGroup), FRandomComboBox);
  auto* kinds = new QVBoxLayout;
  kinds->addWidget(group(texts::kNumberGroup, FSearchByNumberRadio, numberFields));
  kinds->addWidget(group(texts::kEmailGroup, FSearchByEmailRadio, emailFields));
  kinds->addWidget(group(texts::kNameGroup, FSearchByNameRadio, nameFields));
  kinds->addWidget(group(texts::kRandomGroup, FRandomSearchRadio, randomFields));
  kinds->addStretch(1);
  auto* results = new QGroupBox(TA(texts::kResults));
  auto* resultsLayout = new QVBoxLayout(results);
  resultsLayout->addWidget(FListView1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(AdvancedButton);
  buttons->addWidget(FButton1);
  auto* right = new QVBoxLayout;
  right->addWidget(results, 1);
  right->addLayout(buttons);
  auto* columns = new QHBoxLayout;
  columns->addLayout(kinds);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(statusBar);

  // Editing a field selects its search kind, so the kind follows the field the user last touched;
  // in the exclusive group, checking one radio clears the others.
  connect(FNumberEdit, &QLineEdit::textChanged, this, [this] { CheckOnly(FSearchByNumberRadio); });
  connect(FEmailEdit, &QLineEdit::textChanged, this, [this] { CheckOnly(FSearchByEmailRadio); });
  for (QLineEdit* edit : {FNickEdit, FFirstEdit, FLastEdit})
    connect(edit, &QLineEdit::textChanged, this, [this] { CheckOnly(FSearchByNameRadio); });
  connect(FRandomComboBox, &QComboBox::activated, this, [this] { CheckOnly(FRandomSearchRadio); });
  // Brings up the shared white-pages window. While it shows, Button1Click takes its criteria
  // instead of any radio.
  connect(AdvancedButton, &QPushButton::clicked, this, [this] {
    TUserSearchWPForm& wp = FWindows.UserSearchWP();
    wp.show();
    wp.raise();
    wp.activateWindow();
  });
  connect(FButton1, &QPushButton::clicked, this, &TUserSearchForm::Button1Click);
  // Return in any of the five edits starts a search, just as the button does.
  for (QLineEdit* edit : {FNumberEdit, FEmailEdit, FNickEdit, FFirstEdit, FLastEdit})
    connect(edit, &QLineEdit::returnPressed, this, &TUserSearchForm::Button1Click);
  connect(FListView1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    // The position arrives in viewport coordinates, so it is mapped from the viewport rather than
    // from the tree widget.
    FUserSearchPopup->popup(FListView1->viewport()->mapToGlobal(pos));
  });
  // The action states are refreshed from the current selection just before each showing.
  connect(FUserSearchPopup, &QMenu::aboutToShow, this, &TUserSearchForm::UserSearchPopupPopup);
  connect(FAddToList1, &QAction::triggered, this, &TUserSearchForm::AddToList1Click);
  connect(FUsersInfo1, &QAction::triggered, this, &TUserSearchForm::UsersInfo1Click);
  TClientBridge& bridge = FSession.Bridge();
  // Results come from the session's bridge: each UserFound adds a row, and UserNotFound ends the
  // search.
  connect(&bridge, &TClientBridge::UserFound, this, &TUserSearchForm::ICQClient1UserFound);
  connect(&bridge, &TClientBridge::UserNotFound, this, &TUserSearchForm::ICQClient1UserNotFound);
  FDeadline = new TReplyDeadline(this);
  // The FSearching check stops a late expiry from overwriting the status of a search that has
  // already ended.
  connect(FDeadline, &TReplyDeadline::Expired, this, [this] {
    if (FSearching) SearchFinished(texts::kNoAnswer);
  });
  // No answer comes over a lost connection: the search is over.
  for (auto lost : {&TClientBridge::ConnectionFailed, &TClientBridge::LogOff})
    connect(&bridge, lost, this, &TUserSearchForm::SearchLost);
  // Sets the actions' starting state, which is disabled because the list starts empty.
  UserSearchPopupPopup();
  resize(880, 420);
}

void TUserSearchForm::CheckOnly(QRadioButton* radio) { radio->setChecked(true); }

QString TUserSearchForm::StatusText() const { return FStatusBar1->text(); }

// Runs its checks in order and either refuses with a message box or sends exactly one search and
// enters the searching state.
void TUserSearchForm::Button1Click() {
  icq::TICQClient& client = FSession.Client();
  const auto refuse = [this] {
    ShowMessageBox(this, TA(texts::kRefusedTitle), TA(texts::kRefused));
  };
  const QString number = FNumberEdit->text();
  const bool validNumber = IsValidNumber(number, NK_DWORD);
  // A non-empty number must be a valid NK_DWORD value and the client must be logged in, whatever
  // kind is chosen: "123" while offline is refused even with the e-mail radio checked.
  if (!number.isEmpty() && (!client.LoggedIn() || !validNumber)) return refuse();
  const bool whitePages = FWindows.UserSearchWPShowing();
  // With the white-pages window hidden and no radio checked, nothing is sent and no message
  // appears.
  if (!whitePages && !FRadios->checkedButton()) return;
  // The engine sends nothing while offline: refused here rather than a
  // search that never ends. An empty number is no UIN either.
  const bool byNumber = !whitePages && FSearchByNumberRadio->isChecked();
  if (!client.LoggedIn() || (byNumber && !validNumber)) return refuse();

  // The white-pages window, when showing, comes before the radios; after it come e-mail, number
  // and name, with random as the last case.
  if (whitePages)
    client.SearchWhitePages(FWindows.UserSearchWP().Query());
  else if (FSearchByEmailRadio->isChecked())
    client.SearchByMail(ToUtf8(FEmailEdit->text()));
  else if (byNumber)
    client.SearchByUIN(static_cast<std::uint32_t>(number.toULongLong()));
  else if (FSearchByNameRadio->isChecked())
    client.SearchByName(ToUtf8(FFirstEdit->text()), ToUtf8(FLastEdit->text()),
                        ToUtf8(FNickEdit->text()), std::string());
  else
    client.SearchRandom(static_cast<std::uint8_t>(FRandomComboBox->currentData().toUInt()));
  // Set only after the request has gone out, so the refusals above leave the previous state and
  // list untouched.
  FSearching = true;
  FDeadline->Start();
  FButton1->setText(TA(texts::kSearching));
  FStatusBar1->setText(TA(texts::kSearching));
  // Removes the previous search's rows, so the list shows only this search's answers.
  FListView1->clear();
}

void TUserSearchForm::ICQClient1UserFound(const icq::TUserFound& found) {
  // Each result becomes one row, owned by FListView1.
  auto* row = new QTreeWidgetItem(FListView1);
  // Status 1 shows the online icon; every other value shows the offline icon.
  row->setIcon(COL_NICK,
               FWindows.StatusIcons().value(found.Status == 1 ? ICON_ONLINE : ICON_OFFLINE));
  row->setText(COL_NICK, FromUtf8(found.Nick));
  row->setText(COL_FIRST, FromUtf8(found.FirstName));
  row->setText(COL_LAST, FromUtf8(found.LastName));
  row->setText(COL_EMAIL, FromUtf8(found.Email));
  // The UIN is kept as text in its column, and AddToList1Click and UsersInfo1Click read it back
  // from there.
  row->setText(COL_UIN, FromUtf8(found.UIN));
  row->setText(COL_GENDER_AGE, GenderAgeText(found.Gender, found.Age));
  row->setText(COL_AUTH, TA(found.Authorize ? texts::kYes : texts::kNo));
  if (found.SearchComplete)
    SearchFinished(texts::kComplete);
  else
    FDeadline->Start();  // more results may follow; each gets the full wait
}

void TUserSearchForm::ICQClient1UserNotFound() { SearchFinished(texts::kNotFound); }

// Unlike SearchFinished, this checks FSearching, so losing the connection while idle keeps the
// last status text. During a search the status is cleared instead of given a message.
void TUserSearchForm::SearchLost() {
  if (!FSearching) return;
  FSearching = false;
  FDeadline->Stop();
  FButton1->setText(TA(texts::kSearch));
  FStatusBar1->clear();
}

// Ends a search whether or not one was running; it is called on the last result, on a not-found
// and when the deadline expires.
void TUserSearchForm::SearchFinished(const char* status) {
  FSearching = false;
  FDeadline->Stop();
  FButton1->setText(TA(texts::kSearch));
  FStatusBar1->setText(TA(status));
}

void TUserSearchForm::UserSearchPopupPopup() {
  // Both actions work on the current row, so they are enabled only when there is one.
  const bool selected = FListView1->currentItem() != nullptr;
  FAddToList1->setEnabled(selected);
  FUsersInfo1->setEnabled(selected);
}

void TUserSearchForm::AddToList1Click() {
  const QTreeWidgetItem* row = FListView1->currentItem();
  if (!row) return;
  // Text that does not parse gives 0 from toULongLong.
  const auto uin = static_cast<std::uint32_t>(row->text(COL_UIN).toULongLong());
  // Parented to this window and given the row's UIN and shown nick.
  auto* add = new TAddUserForm(FSession, uin, row->text(COL_NICK), this);
  add->setWindowTitle(TA(texts::kAddCaption).arg(uin));
  // It belongs to this window and goes with it.
  connect(this, &QObject::destroyed, add, [add] { delete add; });
  setEnabled(false);
  add->show();
}

void TUserSearchForm::UsersInfo1Click() {
  // Does nothing without a current row; otherwise it passes the UIN text exactly as shown in its
  // column.
  if (const QTreeWidgetItem* row = FListView1->currentItem())
    FWindows.ShowUserInfo(row->text(COL_UIN));
}

}  // namespace velmo
