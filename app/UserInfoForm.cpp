// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserInfoForm.h"

#include "app/ClientBridge.h"
#include "app/ContactRows.h"
#include "app/DateTimeText.h"
#include "app/InfoLabel.h"
#include "app/QtMainThread.h"
#include "app/QtText.h"
#include "app/ReferenceTexts.h"
#include "app/ReplyDeadline.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/UserInfoTexts.h"
#include "app/WebPages.h"
#include "app/WindowDirector.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace velmo {
namespace texts {
// Both captions are only marked for extraction under the "Velmo" context here; they become window
// titles where the form passes them to T, and kCaptionOf's %1 receives the UIN in the constructor.
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Istifadeci Haqda");
const char* const kCaptionOf = QT_TRANSLATE_NOOP("Velmo", "%1 Istifadeci Haqda");
// Pages.
const char* const kICQPage = QT_TRANSLATE_NOOP("Velmo", "   ICQ   ");
// The spaces inside these page captions are part of the strings and so appear on the tabs; the tab
// bar does not scroll, so all six tabs stay visible.
const char* const kSummaryPage = QT_TRANSLATE_NOOP("Velmo", "   Info  ");
const char* const kLocationPage = QT_TRANSLATE_NOOP("Velmo", "   Address   ");
const char* const kWorkPage = QT_TRANSLATE_NOOP("Velmo", "   Ish   ");
const char* const kPastPage = QT_TRANSLATE_NOOP("Velmo", "Maraq");
const char* const kAboutPage = QT_TRANSLATE_NOOP("Velmo", "Notlar");
// ICQ page.
const char* const kUin = QT_TRANSLATE_NOOP("Velmo", "UIN:");
const char* const kExtIP = QT_TRANSLATE_NOOP("Velmo", "Xarici IP:");
const char* const kIntIP = QT_TRANSLATE_NOOP("Velmo", "Daxili IP:");
const char* const kPort = QT_TRANSLATE_NOOP("Velmo", "Port:");
const char* const kIcqVer = QT_TRANSLATE_NOOP("Velmo", "ICQ Versiya:");
const char* const kMiraVer = QT_TRANSLATE_NOOP("Velmo", "Miranda IM Versiya:");
const char* const kOnlineSince = QT_TRANSLATE_NOOP("Velmo", "Online:");
const char* const kPing = QT_TRANSLATE_NOOP("Velmo", "Ping:");
const char* const kIdle = QT_TRANSLATE_NOOP("Velmo", "Boødur:");
// Text of the row that is hidden at creation; a click on it opens kWhitePagesLoginPage, never an
// address taken from this string.
const char* const kMyDetailsURL =
    QT_TRANSLATE_NOOP("Velmo", "ICQ Website vasitÿsilÿ øÿxsi infomu dÿyiømÿk");
// Info page.
const char* const kNick = QT_TRANSLATE_NOOP("Velmo", "Nick:");
const char* const kFirstName = QT_TRANSLATE_NOOP("Velmo", "Ad:");
const char* const kLastName = QT_TRANSLATE_NOOP("Velmo", "Soyad:");
const char* const kEmail = QT_TRANSLATE_NOOP("Velmo", "E-mail:");
const char* const kAge = QT_TRANSLATE_NOOP("Velmo", "Yash:");
const char* const kGender = QT_TRANSLATE_NOOP("Velmo", "Cins:");
const char* const kBirth = QT_TRANSLATE_NOOP("Velmo", "Doghum tarixi:");
const char* const kCellular = QT_TRANSLATE_NOOP("Velmo", "Mobil:");
const char* const kHomePage = QT_TRANSLATE_NOOP("Velmo", "Web sahifa:");
// Address page.
const char* const kLanguage1 = QT_TRANSLATE_NOOP("Velmo", "Dil 1:");
const char* const kLanguage2 = QT_TRANSLATE_NOOP("Velmo", "Dil 2:");
const char* const kLanguage3 = QT_TRANSLATE_NOOP("Velmo", "Dil 3:");
const char* const kStreet = QT_TRANSLATE_NOOP("Velmo", "Kuce:");
const char* const kCity = QT_TRANSLATE_NOOP("Velmo", "Sheher:");
const char* const kState = QT_TRANSLATE_NOOP("Velmo", "Rayon/Shtat:");
const char* const kCountry = QT_TRANSLATE_NOOP("Velmo", "Olke:");
const char* const kZip = QT_TRANSLATE_NOOP("Velmo", "Poct indeksi:");
const char* const kTimeZone = QT_TRANSLATE_NOOP("Velmo", "Saat qurshagi:");
const char* const kLocalTime = QT_TRANSLATE_NOOP("Velmo", "Vaxt:");
// Work page.
const char* const kWPhone = QT_TRANSLATE_NOOP("Velmo", "Telefon:");
const char* const kWFax = QT_TRANSLATE_NOOP("Velmo", "Faks:");
const char* const kWAddress = QT_TRANSLATE_NOOP("Velmo", "Unvan:");
const char* const kWCompany = QT_TRANSLATE_NOOP("Velmo", "Shirket:");
const char* const kWDepartment = QT_TRANSLATE_NOOP("Velmo", "Shobe:");
const char* const kWPosition = QT_TRANSLATE_NOOP("Velmo", "Vezife:");
const char* const kWOccupation = QT_TRANSLATE_NOOP("Velmo", "Pesha:");
// Lists.
const char* const kPasts = QT_TRANSLATE_NOOP("Velmo", " Pastlar ");
const char* const kInterests = QT_TRANSLATE_NOOP("Velmo", " Maraq ");
const char* const kAbout = QT_TRANSLATE_NOOP("Velmo", " Haqqinda ");
const char* const kAffiliations = QT_TRANSLATE_NOOP("Velmo", " Meyl ");
// Buttons and values.
const char* const kUpdate = QT_TRANSLATE_NOOP("Velmo", "&Indi Yenilÿ");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
const char* const kUpdating = QT_TRANSLATE_NOOP("Velmo", "Yenilÿnir");
// ReplyOverdue puts this in the progress label when the deadline passes before all replies have
// arrived.
const char* const kNoAnswer = QT_TRANSLATE_NOOP("Velmo", "Server cavab vermədi");
// This is the ping row's starting text and also its text after a ping gets no reply; kNoLocalTime
// below has the same text but is used only for an invalid zone time.
const char* const kNoPing = QT_TRANSLATE_NOOP("Velmo", "<error>");
const char* const kPingUnsupported = QT_TRANSLATE_NOOP("Velmo", "<not supported>");
// PingDone fills %1 with result.Milliseconds.
const char* const kPingMs = QT_TRANSLATE_NOOP("Velmo", "%1 ms");
// Idle text until ShowContactRow sets a value from the contact row.
const char* const kNoIdle = QT_TRANSLATE_NOOP("Velmo", "00:00");
const char* const kFemale = QT_TRANSLATE_NOOP("Velmo", "Female");
const char* const kMale = QT_TRANSLATE_NOOP("Velmo", "Male");
const char* const kNoLocalTime = QT_TRANSLATE_NOOP("Velmo", "<error>");
}  // namespace texts

namespace {

// The first tick comes soon after opening so the local time row fills quickly; LocalTimeTimerTimer
// then sets the interval to kLocalTimerMs.
constexpr int kLocalTimerFirstMs = 100;
constexpr int kLocalTimerMs = 1000;
// The first ping is tried half a second after opening; TimerPingTimer moves to kPingMs only once a
// ping has actually started, so a refused first start retries every 500 ms.
constexpr int kPingFirstMs = 500;
constexpr int kPingMs = 5000;
// At 100 ms a tick and 19 steps, one cycle of dots and fading lasts 1.9 seconds.
constexpr int kAnimMs = 100;
constexpr int kAnimSteps = 19;

// The form layout reparents the label to its page widget, so the returned pointer is owned by the
// page and is never deleted here.
TInfoLabel* AddRow(QFormLayout* form, const char* name, const char* caption) {
  auto* label = new TInfoLabel;
  label->setObjectName(QString::fromUtf8(name));
  form->addRow(TA(caption), label);
  return label;
}

// The tab widget takes ownership of the new page; callers get back only the form layout, so they
// just append rows.
QFormLayout* FormPage(QTabWidget* pages, const char* name, const char* caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromUtf8(name));
  auto* form = new QFormLayout(page);
  form->setLabelAlignment(Qt::AlignRight);
  pages->addTab(page, T(caption));
  return form;
}

// Two fixed-width columns, a hidden header and no root decoration make the tree read as a flat
// name/value table for FillNameValues.
QTreeWidget* NameValueList(const char* name, int nameWidth, int valueWidth) {
  auto* list = new QTreeWidget;
  list->setObjectName(QString::fromUtf8(name));
  list->setColumnCount(2);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setColumnWidth(0, nameWidth);
  list->setColumnWidth(1, valueWidth);
  return list;
}

// The box's layout reparents content to the box, so the caller hands over ownership.
QGroupBox* Group(const char* caption, QWidget* content) {
  auto* group = new QGroupBox(T(caption));
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(content);
  return group;
}

// Clearing first means a repeated refresh replaces the rows instead of appending to them. Lines
// for which NameValue yields nothing are skipped. For the rest, the first part goes through
// ReferenceText and the second part is shown as it is. Each item is created with the list as its
// parent, which appends it and gives the list ownership.
void FillNameValues(QTreeWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines)
    if (const auto pair = NameValue(Q(line)))
      new QTreeWidgetItem(list, QStringList{ReferenceText(ToUtf8(pair->first)), pair->second});
}

// The refresh label's dots: step mod 10 of them, ten for a multiple of 10.
QString AnimDots(int step) { return QString(step % 10 ? step % 10 : 10, QLatin1Char('.')); }

// Between the button face and its text: fades out and back in over the steps.
QColor AnimColor(const QPalette& palette, int step) {
  const QColor text = palette.color(QPalette::ButtonText);
  const QColor face = palette.color(QPalette::Button);
  // Worked values: step 10 gives weight 0, so the text takes the button face colour and vanishes.
  // Steps 1 and 19 give 9*510/20/256, about 0.896, the closest the text comes to its full colour.
  // Step 5 gives 0.498, so a face channel of 240 with a text channel of 0 becomes 120.
  const double weight = std::abs(10 - step) * 510.0 / 20.0 / 256.0;
  // The weight stays between 0 and about 0.9, so each rounded channel lies between the face value
  // and the text value.
  auto mix = [weight](int f, int t) { return static_cast<int>(std::lround(f + (t - f) * weight)); };
  return QColor(mix(face.red(), text.red()), mix(face.green(), text.green()),
                mix(face.blue(), text.blue()));
}

}  // namespace

// Builds the pages, the button row and three timers, then wires up the buttons, timers, links and
// client events. CreatePages must run before the label connections and the ping text set below,
// and FBtnUpdate must exist before SetOnline is called.
TUserInfoForm::TUserInfoForm(TWindowDirector& windows, const QString& uin)
    : QWidget(nullptr, Qt::Window), FWindows(windows), FSession(windows.Session()), FUin(uin) {
  setObjectName(QStringLiteral("TUserInfoForm"));
  // The Close button and Escape both close the window, so either one deletes it; its timers and
  // widgets go with it, and connections whose context is this window are dropped.
  setAttribute(Qt::WA_DeleteOnClose);
  // This title is provisional; kCaptionOf with the UIN replaces it below.
  setWindowTitle(T(texts::kCaption));
  CreatePages();

  FBtnUpdate = new QPushButton(TA(texts::kUpdate));
  FBtnUpdate->setObjectName(QStringLiteral("btnUpdate"));
  auto* Button2 = new QPushButton(TA(texts::kClose));
  Button2->setObjectName(QStringLiteral("Button2"));
  FLblAnim = new QLabel(TA(texts::kUpdating));
  FLblAnim->setObjectName(QStringLiteral("lblAnim"));
  FLblAnim->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FLblAnim, 1);
  buttons->addWidget(FBtnUpdate);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPgUserInfo, 1);
  layout->addLayout(buttons);

  FLocalTimer = new QTimer(this);
  FLocalTimer->setObjectName(QStringLiteral("LocalTimer"));
  FLocalTimer->setInterval(kLocalTimerFirstMs);
  FTimerPing = new QTimer(this);
  FTimerPing->setObjectName(QStringLiteral("TimerPing"));
  FTimerPing->setInterval(kPingFirstMs);
  FTimerAnim = new QTimer(this);
  FTimerAnim->setObjectName(QStringLiteral("TimerAnim"));
  FTimerAnim->setInterval(kAnimMs);

  connect(FBtnUpdate, &QPushButton::clicked, this, &TUserInfoForm::btnUpdateClick);
  connect(Button2, &QPushButton::clicked, this, &QWidget::close);
  connect(FLocalTimer, &QTimer::timeout, this, &TUserInfoForm::LocalTimeTimerTimer);
  connect(FTimerPing, &QTimer::timeout, this, &TUserInfoForm::TimerPingTimer);
  connect(FTimerAnim, &QTimer::timeout, this, &TUserInfoForm::TimerAnimTimer);
  // CountReply restarts this deadline on each reply; if it expires, ReplyOverdue ends the refresh
  // with a notice.
  FDeadline = new TReplyDeadline(this);
  connect(FDeadline, &TReplyDeadline::Expired, this, &TUserInfoForm::ReplyOverdue);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  // OpenLink itself checks that the label is enabled and is a link, so clicks on empty or plain
  // values do nothing; the email row is opened with a mailto: prefix.
  connect(FEmailLabel, &TInfoLabel::Clicked, this, [this] { OpenLink(FEmailLabel, true); });
  connect(FHomePageLabel, &TInfoLabel::Clicked, this, [this] { OpenLink(FHomePageLabel, false); });
  connect(FWHomePageLabel, &TInfoLabel::Clicked, this,
          [this] { OpenLink(FWHomePageLabel, false); });
  // This link always opens the same login page, whatever text the label shows.
  connect(FLblMyDetailsURL, &TInfoLabel::Clicked, this,
          [this] { FWindows.OpenWebAddress(QString::fromLatin1(kWhitePagesLoginPage)); });

  // The bridge sends every UIN's information to every open window, and each handler keeps only its
  // own UIN through Mine.
  TClientBridge& b = FSession.Bridge();
  connect(&b, &TClientBridge::UserGeneralInfo, this, &TUserInfoForm::UserGeneralInfo);
  connect(&b, &TClientBridge::UserInfoMore, this, &TUserInfoForm::UserInfoMore);
  connect(&b, &TClientBridge::UserInfoAbout, this, &TUserInfoForm::UserInfoAbout);
  connect(&b, &TClientBridge::UserWorkInfo, this, &TUserInfoForm::UserWorkInfo);
  connect(&b, &TClientBridge::UserInfoInterests, this, &TUserInfoForm::UserInfoInterests);
  connect(&b, &TClientBridge::UserInfoBackground, this, &TUserInfoForm::UserInfoBackground);
  // The login state controls the Update button; a log-off or a failed connection also ends a
  // refresh that is in progress.
  connect(&b, &TClientBridge::Login, this, [this] { SetOnline(true); });
  connect(&b, &TClientBridge::LogOff, this, [this] { SetOnline(false); });
  connect(&b, &TClientBridge::ConnectionFailed, this, [this] { SetOnline(false); });

  FUINLabel->SetValue(FUin);
  setWindowTitle(T(texts::kCaptionOf).arg(FUin));
  // The hand-off must exist before the pinger, which is built with a reference to it.
  FPingHandOff = new TQtMainThread(this);
  FPinger = std::make_unique<icq::TPinger>(*FPingHandOff);
  // Ping support is asked once; if it is missing, the row says so and TimerPingTimer stops its
  // timer on the first tick.
  FPingSupported = icq::TPinger::Supported();
  if (!FPingSupported) FStPing->setText(T(texts::kPingUnsupported));
  // Sets the starting state of Update from the current login; showEvent checks it before the first
  // automatic refresh.
  SetOnline(FSession.Client().LoggedIn());
  // Only these two timers start at construction; the animation timer starts with each refresh.
  FLocalTimer->start();
  FTimerPing->start();
  resize(380, 360);
}

// Members are destroyed before the QWidget base deletes child objects, so FPinger is gone before
// the FPingHandOff it refers to.
TUserInfoForm::~TUserInfoForm() = default;

void TUserInfoForm::CreatePages() {
  FPgUserInfo = new QTabWidget;
  FPgUserInfo->setObjectName(QStringLiteral("pgUserInfo"));
  // Every page's tab stays in sight: the window is as wide as they need.
  FPgUserInfo->setUsesScrollButtons(false);
  // The ICQ page is built on its own because it mixes TInfoLabel rows with plain QLabels for ping
  // and idle, plus a link row that starts hidden.
  FPgUserInfo->addTab(CreateICQPage(), T(texts::kICQPage));

  QFormLayout* summary = FormPage(FPgUserInfo, "tbSummary", texts::kSummaryPage);
  FNickNameLabel = AddRow(summary, "NickNameLabel", texts::kNick);
  FFirstNameLabel = AddRow(summary, "FirstNameLabel", texts::kFirstName);
  FLastNameLabel = AddRow(summary, "LastNameLabel", texts::kLastName);
  FEmailLabel = AddRow(summary, "EmailLabel", texts::kEmail);
  FAgeLabel = AddRow(summary, "AgeLabel", texts::kAge);
  FGenderLabel = AddRow(summary, "GenderLabel", texts::kGender);
  FDayOfBirthLabel = AddRow(summary, "DayOfBirthLabel", texts::kBirth);
  FCellularLabel = AddRow(summary, "CellularLabel", texts::kCellular);
  FHomePageLabel = AddRow(summary, "HomePageLabel", texts::kHomePage);

  QFormLayout* location = FormPage(FPgUserInfo, "tbLocation", texts::kLocationPage);
  FLanguage1Label = AddRow(location, "Language1Label", texts::kLanguage1);
  FLanguage2Label = AddRow(location, "Language2Label", texts::kLanguage2);
  FLanguage3Label = AddRow(location, "Language3Label", texts::kLanguage3);
  FStreetLabel = AddRow(location, "StreetLabel", texts::kStreet);
  FCityLabel = AddRow(location, "CityLabel", texts::kCity);
  FStateLabel = AddRow(location, "StateLabel", texts::kState);
  FCountryLabel = AddRow(location, "CountryLabel", texts::kCountry);
  FZipLabel = AddRow(location, "ZipLabel", texts::kZip);
  FTimeZoneLabel = AddRow(location, "TimeZoneLabel", texts::kTimeZone);
  FLocalTimeLabel = AddRow(location, "LocalTimeLabel", texts::kLocalTime);

  QFormLayout* work = FormPage(FPgUserInfo, "tbWork", texts::kWorkPage);
  FWCompanyLabel = AddRow(work, "WCompanyLabel", texts::kWCompany);
  FWDepartmentLabel = AddRow(work, "WDepartmentLabel", texts::kWDepartment);
  FWPositionLabel = AddRow(work, "WPositionLabel", texts::kWPosition);
  FWOccupationLabel = AddRow(work, "WOccupationLabel", texts::kWOccupation);
  FWAddressLabel = AddRow(work, "WAddressLabel", texts::kWAddress);
  // The work page reuses the address captions for city, state, zip and country.
  FWCityLabel = AddRow(work, "WCityLabel", texts::kCity);
  FWStateLabel = AddRow(work, "WStateLabel", texts::kState);
  FWZipLabel = AddRow(work, "WZipLabel", texts::kZip);
  FWCountryLabel = AddRow(work, "WCountryLabel", texts::kCountry);
  FWPhoneLabel = AddRow(work, "WPhoneLabel", texts::kWPhone);
  FWFaxLabel = AddRow(work, "WFaxLabel", texts::kWFax);
  FWHomePageLabel = AddRow(work, "WHomePageLabel", texts::kHomePage);

  // The Past page stacks two name/value lists, each in a captioned group box.
  auto* past = new QWidget;
  past->setObjectName(QStringLiteral("tsPast"));
  FPastsListView = NameValueList("PastsListView", 100, 200);
  FInterestsView = NameValueList("InterestsView", 90, 200);
  auto* pastLayout = new QVBoxLayout(past);
  pastLayout->addWidget(Group(texts::kPasts, FPastsListView));
  pastLayout->addWidget(Group(texts::kInterests, FInterestsView));
  FPgUserInfo->addTab(past, T(texts::kPastPage));

  auto* about = new QWidget;
  about->setObjectName(QStringLiteral("tbAbout"));
  FAboutMemo = new QPlainTextEdit;
  FAboutMemo->setObjectName(QStringLiteral("AboutMemo"));
  FAboutMemo->setReadOnly(true);
  // Affiliations share the Notes page with the read-only About text.
  FAffiliationsListView = NameValueList("AffiliationsListView", 100, 200);
  auto* aboutLayout = new QVBoxLayout(about);
  aboutLayout->addWidget(Group(texts::kAbout, FAboutMemo));
  aboutLayout->addWidget(Group(texts::kAffiliations, FAffiliationsListView));
  FPgUserInfo->addTab(about, T(texts::kAboutPage));
}

QWidget* TUserInfoForm::CreateICQPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsICQ"));
  auto* form = new QFormLayout(page);
  form->setLabelAlignment(Qt::AlignRight);
  FUINLabel = AddRow(form, "UINLabel", texts::kUin);
  FExtIPLabel = AddRow(form, "ExtIPLabel", texts::kExtIP);
  FIntIPLabel = AddRow(form, "IntIPLabel", texts::kIntIP);
  FPortLabel = AddRow(form, "PortLabel", texts::kPort);
  FIcqVerLabel = AddRow(form, "IcqVerLabel", texts::kIcqVer);
  FMiraVerLabel = AddRow(form, "MiraVerLabel", texts::kMiraVer);
  FOnlineSinceLabel = AddRow(form, "OnlineSinceLabel", texts::kOnlineSince);
  // Plain text format shows ping texts literally; PingDone replaces this text with each result.
  FStPing = new QLabel(T(texts::kNoPing));
  FStPing->setObjectName(QStringLiteral("stPing"));
  FStPing->setTextFormat(Qt::PlainText);
  form->addRow(TA(texts::kPing), FStPing);
  FLbIdle = new QLabel(T(texts::kNoIdle));
  FLbIdle->setObjectName(QStringLiteral("lbIdle"));
  form->addRow(TA(texts::kIdle), FLbIdle);
  FLblMyDetailsURL = new TInfoLabel;
  FLblMyDetailsURL->setObjectName(QStringLiteral("lblMyDetailsURL"));
  FLblMyDetailsURL->setText(TA(texts::kMyDetailsURL));
  FLblMyDetailsURL->hide();
  form->addRow(FLblMyDetailsURL);
  return page;
}

// Fills the ICQ page from the contact row rather than from a network reply, so it does not count
// toward a refresh.
void TUserInfoForm::ShowContactRow(const QListWidgetItem& row, bool loggedIn) {
  auto item = [&row](TSubItem index) { return SubItem(row, index); };
  FLbIdle->setText(IdleText(item(SI_IDLE).toUInt()));
  // The external IP is kept because every ping tick targets it; a newer row changes the address of
  // the next ping.
  FExternalIP = item(SI_EXTERNAL_IP);
  FExtIPLabel->SetValue(FExternalIP);
  FIntIPLabel->SetValue(item(SI_INTERNAL_IP));
  const unsigned port = item(SI_PORT).toUInt();
  // Port 0 is passed with a false flag, so the row shows as absent rather than showing 0.
  FPortLabel->SetInfo(port != 0, QString::number(port));
  const std::uint32_t client = item(SI_CLIENT).toUInt();
  // The same client value selects both the client name and the version text.
  FIcqVerLabel->SetValue(ClientNameText(item(SI_PROTO_VER).toUInt(), client));
  FMiraVerLabel->SetValue(ClientVersionText(item(SI_MIRANDA_VERSION).toUInt(), client));
  const double onlineSince = item(SI_ONLINE_SINCE).toDouble();
  // The online-since time shows only when it is non-zero and the user is logged in; a value of 0,
  // or a logged-out user, gives the absent form.
  FOnlineSinceLabel->SetInfo(onlineSince != 0 && loggedIn, FormatOnlineTime(onlineSince));
}

void TUserInfoForm::ShowMyDetailsLink() {
  FLblMyDetailsURL->SetInfo(true, TA(texts::kMyDetailsURL), true);
}

// Going offline during a refresh hides the progress label at once, because no further replies can
// come.
void TUserInfoForm::SetOnline(bool online) {
  FBtnUpdate->setEnabled(online);
  // Replies cannot come any more.
  if (!online && Refreshing()) {
    FTimerAnim->stop();
    FLblAnim->hide();
  }
}

// A refresh is in progress exactly while the animation timer runs; CountReply, ReplyOverdue and
// SetOnline stop it.
bool TUserInfoForm::Refreshing() const { return FTimerAnim->isActive(); }

void TUserInfoForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows, such as restoring a minimised window, do not send another request; only the first
  // show refreshes automatically, and only while online.
  if (FShownOnce) return;
  FShownOnce = true;
  // click() emits clicked, so this runs the same btnUpdateClick path as a click by the user.
  if (FBtnUpdate->isEnabled()) FBtnUpdate->click();
}

void TUserInfoForm::btnUpdateClick() {
  FSession.Client().RequestInfo(FUin.toUInt());
  FDeadline->Start();
  // Counting starts again from zero for each request, so replies left over from an overdue refresh
  // do not shorten this one.
  FReplies = 0;
  FAnimStep = 0;
  // One tick now sets step 1's dots and colour before the label is shown, replacing any earlier
  // no-answer text instead of leaving it up for the first 100 ms.
  TimerAnimTimer();
  FTimerAnim->start();
  FLblAnim->show();
}

void TUserInfoForm::TimerAnimTimer() {
  // Steps run from 1 to 19 and then wrap to 1; starting from 0, the first tick gives 1. AnimDots
  // therefore draws 1 to 9 dots, then 10, then 1 to 9 again.
  FAnimStep = FAnimStep >= kAnimSteps ? 1 : FAnimStep + 1;
  const QString dots = AnimDots(FAnimStep);
  FLblAnim->setText(dots + TA(texts::kUpdating) + dots);
  QPalette p = FLblAnim->palette();
  // The colour comes from the form's palette rather than the label's, so the colour set here never
  // feeds into the next step.
  p.setColor(QPalette::WindowText, AnimColor(palette(), FAnimStep));
  FLblAnim->setPalette(p);
}

// After the fifth reply FReplies is 5 and the deadline restarts. The sixth reply makes it 6, so
// the count resets and the deadline, the animation and the label all stop.
void TUserInfoForm::CountReply() {
  if (++FReplies < kInfoReplies) {
    FDeadline->Start();  // each part gets the full wait
    return;
  }
  FReplies = 0;
  FDeadline->Stop();
  FTimerAnim->stop();
  FLblAnim->hide();
}

// What came is shown; the rest is not coming. "Update" tries again.
void TUserInfoForm::ReplyOverdue() {
  // With the count reset, a late reply starts a new count of one instead of completing this
  // refresh.
  FReplies = 0;
  FTimerAnim->stop();
  // Restores the form's palette so the notice is not drawn in the faded colour of the last
  // animation step; the notice stays until the next refresh.
  FLblAnim->setPalette(palette());
  FLblAnim->setText(T(texts::kNoAnswer));
  FLblAnim->show();
}

void TUserInfoForm::LocalTimeTimerTimer() {
  // Only the first tick needs this, moving from kLocalTimerFirstMs to the one-second interval;
  // repeating it later changes nothing.
  FLocalTimer->setInterval(kLocalTimerMs);
  // A disabled time zone label means there is no zone to work from, so the local time row is
  // cleared with a false flag.
  if (!FTimeZoneLabel->isEnabled()) {
    FLocalTimeLabel->SetInfo(false, QString());
    return;
  }
  // FLastTimeZone holds the last non-zero zone taken from UserGeneralInfo; if TimeInZone gives an
  // invalid time, kNoLocalTime is shown.
  const QDateTime there = TimeInZone(QDateTime::currentDateTimeUtc(), FLastTimeZone);
  FLocalTimeLabel->SetValue(there.isValid() ? LongTimeText(there.time()) : T(texts::kNoLocalTime));
}

// Each tick pings the external IP from the contact row; the result arrives later in PingDone.
void TUserInfoForm::TimerPingTimer() {
  if (!FPingSupported) {
    FTimerPing->stop();
    return;
  }
  // Another window's ping: try again at the next tick.
  if (!FPinger->Start(FExternalIP.toStdString(),
                      [this](icq::TPingResult result) { PingDone(result); }))
    return;
  // Only a ping that actually started moves the timer to the longer interval.
  FTimerPing->setInterval(kPingMs);
}

// A reply shows the milliseconds and enables the row. No reply shows kNoPing and greys the row.
// Missing support ends pinging for this window.
void TUserInfoForm::PingDone(const icq::TPingResult& result) {
  switch (result.Kind) {
    case icq::TPingResult::PING_REPLY:
      FStPing->setText(T(texts::kPingMs).arg(result.Milliseconds));
      FStPing->setEnabled(true);
      break;
    case icq::TPingResult::PING_NO_REPLY:
      FStPing->setText(T(texts::kNoPing));
      FStPing->setEnabled(false);
      break;
    case icq::TPingResult::PING_NOT_SUPPORTED:
      // The flag is cleared as well as the timer stopped, so TimerPingTimer also stops on any
      // later tick.
      FPingSupported = false;
      FStPing->setText(T(texts::kPingUnsupported));
      FTimerPing->stop();
      break;
  }
}

// The UIN from the reply is compared exactly with FUin, so a reply for another UIN leaves this
// window unchanged and uncounted.
bool TUserInfoForm::Mine(const std::string& uin) const { return Q(uin) == FUin; }

void TUserInfoForm::UserGeneralInfo(const icq::TUserGeneralInfo& info) {
  if (!Mine(info.UIN)) return;
  FUINLabel->SetValue(Q(info.UIN));
  FNickNameLabel->SetValue(Q(info.NickName));
  FFirstNameLabel->SetValue(Q(info.FirstName));
  FLastNameLabel->SetValue(Q(info.LastName));
  // An empty email row says why it is empty: kNotSpecified when PublishEmail is set, kNotPublished
  // otherwise. A present address is passed with the link flag, which OpenLink requires.
  if (!info.Email.empty())
    FEmailLabel->SetInfo(true, Q(info.Email), true);
  else
    FEmailLabel->SetInfo(false, QString(), false,
                         T(info.PublishEmail ? kNotSpecified : kNotPublished));
  FStreetLabel->SetValue(Q(info.Street));
  FCityLabel->SetValue(Q(info.City));
  FStateLabel->SetValue(Q(info.State));
  FCountryLabel->SetValue(ReferenceText(info.Country));
  FZipLabel->SetValue(Q(info.Zip));
  FCellularLabel->SetValue(Q(info.Cellular));
  // A zone of 0 keeps the previous FLastTimeZone, so the local time stays on the last non-zero
  // zone while the label still shows TimeZoneText(0).
  const int zone = TimeZoneHalfHours(info.TimeZone);
  if (zone != 0) FLastTimeZone = zone;
  FTimeZoneLabel->SetValue(TimeZoneText(zone));
  CountReply();
}

void TUserInfoForm::UserInfoMore(const icq::TUserInfoMore& info) {
  if (!Mine(info.UIN)) return;
  // An age of 0 shows as absent.
  FAgeLabel->SetInfo(info.Age != 0, QString::number(info.Age));
  // Gender 1 shows kFemale, 2 shows kMale, and any other value leaves the row empty.
  FGenderLabel->SetValue(info.Gender == 1   ? T(texts::kFemale)
                         : info.Gender == 2 ? T(texts::kMale)
                                            : QString());
  // The work home page passes the same extra true; OpenLink opens either one only when IsLink
  // reports true.
  FHomePageLabel->SetValue(Q(info.HomePage), true);
  FDayOfBirthLabel->SetValue(BirthDateText(info.BirthYear, info.BirthMonth, info.BirthDay));
  FLanguage1Label->SetValue(ReferenceText(info.Lang1));
  FLanguage2Label->SetValue(ReferenceText(info.Lang2));
  FLanguage3Label->SetValue(ReferenceText(info.Lang3));
  CountReply();
}

// Every information handler ends with CountReply, so all six kinds of reply must arrive before a
// refresh ends normally.
void TUserInfoForm::UserInfoAbout(const std::string& uin, const std::string& about) {
  if (!Mine(uin)) return;
  FAboutMemo->setPlainText(Q(about));
  CountReply();
}

void TUserInfoForm::UserWorkInfo(const icq::TUserWorkInfo& info) {
  if (!Mine(info.UIN)) return;
  FWCityLabel->SetValue(Q(info.WCity));
  FWStateLabel->SetValue(Q(info.WState));
  FWPhoneLabel->SetValue(Q(info.WPhone));
  FWFaxLabel->SetValue(Q(info.WFax));
  FWAddressLabel->SetValue(Q(info.WAddress));
  FWZipLabel->SetValue(Q(info.WZip));
  FWCountryLabel->SetValue(ReferenceText(info.WCountry));
  FWCompanyLabel->SetValue(Q(info.WCompany));
  FWDepartmentLabel->SetValue(Q(info.WDepartment));
  FWPositionLabel->SetValue(Q(info.WPosition));
  FWOccupationLabel->SetValue(ReferenceText(info.WOccupation));
  FWHomePageLabel->SetValue(Q(info.WHomePage), true);
  CountReply();
}

void TUserInfoForm::UserInfoInterests(const std::string& uin,
                                      const std::vector<std::string>& interests) {
  if (!Mine(uin)) return;
  // Interests arrive as lines that FillNameValues splits into names and values.
  FillNameValues(FInterestsView, interests);
  CountReply();
}

void TUserInfoForm::UserInfoBackground(const std::string& uin,
                                       const std::vector<std::string>& pasts,
                                       const std::vector<std::string>& affiliations) {
  if (!Mine(uin)) return;
  // This one reply fills two lists but counts only once.
  FillNameValues(FPastsListView, pasts);
  FillNameValues(FAffiliationsListView, affiliations);
  CountReply();
}

// Only an enabled label that reports a link is opened; an email address gets a mailto: prefix, and
// web addresses are opened as they are shown.
void TUserInfoForm::OpenLink(const TInfoLabel* label, bool asMail) {
  if (!label->isEnabled() || !label->IsLink()) return;
  FWindows.OpenWebAddress(asMail ? QStringLiteral("mailto:") + label->text() : label->text());
}

}  // namespace velmo
