#include "app/OptionsForm.h"

#include "app/AzCaption.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/NumberInput.h"
#include "app/PasswordEdit.h"
#include "app/SideSettings.h"
#include "app/TextBridge.h"
#include "app/UrlForms.h"
#include "app/WebPages.h"
#include "icq/core/CodePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Xususiyyetler";
const char* const kNodes[] = {"ßëàãÿ Listi ", "Pÿncÿrÿ",   "Øÿbÿkÿ",         "ICQ",
                              "Status",       "Auto Away", "Status Mesajlar"};
const char* const kEmptyHint = "Elaqÿ listindÿn alt giriø se÷in";
// Window.
const char* const kOnTop = "Hÿmiøÿ gşğñÿí";
const char* const kTitle = "Baøëûã:";
const char* const kHide = "ßñàñ ñÿùèôÿíè áàüëàäûãäà îíó ıizlÿt";
const char* const kTranspGroup = " Shaffafliq (Ancaq Windows 2000/XP) ";
const char* const kMessagesGroup = " Gelen Mesajlar ";
const char* const kWaitInTray = "Tray-de gozlesin (pencere acilmasin)";
const char* const kTransparent = "ßlaqÿ listini øÿffaf et";
const char* const kTranspPercent = "%1%";
// Network.
const char* const kProxyTypes[] = {"SOCKS4", "SOCKS5", "HTTP", "HTTPS", "Proxy olmasin"};
const char* const kProxyHost = "Proxy server:";
const char* const kPort = "Port:";
const char* const kProxyPortDefault = "(adi 1080)";
const char* const kProxyAuth = "Proxy autorizasiya istÿéÿí";
const char* const kUserName = "Username:";
const char* const kPassword = "Parol:";
const char* const kProxyResolve = "proxy ilÿ hostname'ëÿğè ùÿëë et";
const char* const kCodePage = "Kod sehifesi:";
// ICQ.
const char* const kUin = "UIN:";
const char* const kServer = "Server:";
const char* const kReset = "Adi";
const char* const kKeepAlive = "Baülantûíû saxla";
const char* const kCreateUin = "Yeni UIN almaq (web sehife)";
const char* const kRetPasswd = "Parolu unutmusunuz?";
const char* const kRegister = "&Yeni UIN Qeydiyatdan Kecir...";
const char* const kICQChange =
    "Siz etdiyiniz dÿéèøèêëèêÿğèí yerninÿ yetirilmÿsi ö÷öí ICQ severÿ éåíèäÿí "
    "ãîøóëìàëûñûíûç.";
// Auto away.
const char* const kOnSaver = "Screensaver iøÿ döøÿí kimi Away statusunu al";
const char* const kOnWLock = "WorkStation baüëû olduqda Away statusunu al";
const char* const kOnMouse = "Away statusunu al";
const char* const kSetNA = "N/A statusunu al";
const char* const kMinutesIdle = "dÿãèãÿ aktiv olmadûqda";
// Status messages.
const char* const kMessageKinds[] = {"Away", "N/A", "Occupied", "DND", "Free for chat"};
const char* const kUseMessage = "Use this message:";
const char* const kMessageHint = "%time% : hal hazûğêè vaxt, %date% : hal hazûğêè tarix";
// Buttons.
const char* const kOK = "OK";
const char* const kCancel = "Baüla";
const char* const kApply = "Tÿtbiq Et";
}  // namespace texts

namespace {

constexpr char kDefaultLoginHost[] = "login.icq.com";
constexpr int kDefaultICQPort = 5190;
constexpr int kDefaultProxyPort = 1080;
constexpr int kDefaultAwayMinutes = 5;
constexpr int kDefaultNAMinutes = 20;
constexpr int kMaxMessageChars = 100;

// Proxy kinds in the order of the combo's items.
constexpr icq::TProxyType kProxyKinds[] = {icq::P_SOCKS4, icq::P_SOCKS5, icq::P_HTTP, icq::P_HTTPS,
                                           icq::P_NONE};

QString Az(const char* text) { return AzCaption(text); }

template <class TControl>
TControl* Named(TControl* control, const char* name) {
  control->setObjectName(QString::fromUtf8(name));
  return control;
}

QLineEdit* LimitedEdit(const char* name, int maxChars) {
  auto* edit = Named(new QLineEdit, name);
  edit->setMaxLength(maxChars);
  return edit;
}

QLabel* LinkLabel(const char* name, const char* caption, const char* address) {
  auto* label = Named(new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(QString::fromUtf8(address), Az(caption).toHtmlEscaped())),
                      name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  label->setCursor(Qt::PointingHandCursor);
  QObject::connect(label, &QLabel::linkActivated, label,
                   [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
  return label;
}

// The running message of each entry of the status-message combo.
std::array<std::string TSettingsRec::*, TOptionsForm::kMessageCount> MessageFields() {
  return {&TSettingsRec::AwayMsg, &TSettingsRec::NAMsg, &TSettingsRec::OccupiedMsg,
          &TSettingsRec::DNDMsg, &TSettingsRec::FFCMsg};
}

}  // namespace

TOptionsForm::TOptionsForm(TMainForm& main) : QWidget(nullptr, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("TOptionsForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(texts::kCaption));

  TreeView_ = Named(new QTreeWidget, "TreeView");
  TreeView_->header()->hide();
  TreeView_->setFixedWidth(150);
  QFont treeFont(QStringLiteral("RedeRov"));
  TreeView_->setFont(treeFont);
  QTreeWidgetItem* parent = nullptr;
  for (int node = 0; node <= N_STATUSMSGS; ++node) {
    const bool top = node == N_CONTACTS || node == N_NETWORK || node == N_STATUS;
    auto* item = top ? new QTreeWidgetItem(TreeView_) : new QTreeWidgetItem(parent);
    item->setText(0, Az(texts::kNodes[node]));
    item->setData(0, Qt::UserRole, node);
    if (top) parent = item;
  }

  pages_ = new QStackedWidget;
  pages_->addWidget(EmptyPage());
  pages_->addWidget(WindowPage());
  pages_->addWidget(NetworkPage());
  pages_->addWidget(ICQPage());
  pages_->addWidget(AutoAwayPage());
  pages_->addWidget(StatusMsgsPage());

  auto* btnOK = Named(new QPushButton(QString::fromUtf8(texts::kOK)), "btnOK");
  auto* btnCancel = Named(new QPushButton(Az(texts::kCancel)), "btnCancel");
  auto* btnApply = Named(new QPushButton(Az(texts::kApply)), "btnApply");
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnApply);

  auto* body = new QHBoxLayout;
  body->addWidget(TreeView_);
  body->addWidget(pages_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  connect(TreeView_, &QTreeWidget::currentItemChanged, this, &TOptionsForm::TreeViewChange);
  connect(btnOK, &QPushButton::clicked, this, &TOptionsForm::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(btnApply, &QPushButton::clicked, this, &TOptionsForm::btnApplyClick);

  // The running status messages, not the stored ones: they are what Apply
  // would otherwise overwrite.
  const auto fields = MessageFields();
  for (int i = 0; i < kMessageCount; ++i)
    messages_[i] = FromUtf8(main_.WindowSettings().*fields[i]);
  AssignSettings(main_.LoadSettingsOrWarn());
  cbWaitInTray_->setChecked(TSideSettings(main_.DataDir()).IncomingWaitsInTray());
  cbAwayMsgsChange();

  TreeView_->expandAll();
  TreeView_->setCurrentItem(TreeView_->topLevelItem(1)->child(0));
  lblICQChange_->hide();
  resize(560, 360);
}

// ---- Pages ----

QWidget* TOptionsForm::EmptyPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(Az(texts::kEmptyHint)), 0, Qt::AlignCenter);
  return page;
}

QWidget* TOptionsForm::WindowPage() {
  auto* page = Named(new QWidget, "Window");
  cbOnTop_ = Named(new QCheckBox(Az(texts::kOnTop)), "cbOnTop");
  edTitleText_ = LimitedEdit("edTitleText", 15);
  cbHide_ = Named(new QCheckBox(Az(texts::kHide)), "cbHide");
  cbTransparent_ = Named(new QCheckBox(Az(texts::kTransparent)), "cbTransparent");
  tbTransparent_ = Named(new QSlider(Qt::Horizontal), "tbTransparent");
  tbTransparent_->setRange(0, 100);
  lblTransp_ = Named(new QLabel, "lblTransp");
  auto* group = new QGroupBox(QString::fromUtf8(texts::kTranspGroup));
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(cbTransparent_);
  auto* slider = new QHBoxLayout;
  slider->addWidget(tbTransparent_, 1);
  slider->addWidget(lblTransp_);
  groupLayout->addLayout(slider);

  auto* title = new QFormLayout;
  title->addRow(Az(texts::kTitle), edTitleText_);
  cbWaitInTray_ = Named(new QCheckBox(QString::fromUtf8(texts::kWaitInTray)), "cbWaitInTray");
  auto* messages = new QGroupBox(QString::fromUtf8(texts::kMessagesGroup));
  auto* messagesLayout = new QVBoxLayout(messages);
  messagesLayout->addWidget(cbWaitInTray_);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(cbOnTop_);
  layout->addLayout(title);
  layout->addWidget(cbHide_);
  layout->addWidget(group);
  layout->addWidget(messages);
  layout->addStretch(1);
  connect(cbTransparent_, &QCheckBox::toggled, this, &TOptionsForm::cbTransparentClick);
  connect(tbTransparent_, &QSlider::valueChanged, this, &TOptionsForm::tbTransparentChange);
  return page;
}

QWidget* TOptionsForm::NetworkPage() {
  auto* page = Named(new QWidget, "Network");
  cbProxyType_ = Named(new QComboBox, "cbProxyType");
  for (const char* item : texts::kProxyTypes) cbProxyType_->addItem(QString::fromUtf8(item));
  edProxyHost_ = LimitedEdit("edProxyHost", 50);
  edProxyPort_ = Named(new QLineEdit, "edProxyPort");
  SetNumbersOnly(edProxyPort_, 5);
  cbProxyAuth_ = Named(new QCheckBox(Az(texts::kProxyAuth)), "cbProxyAuth");
  edProxyUserID_ = LimitedEdit("edProxyUserID", 50);
  edProxyPass_ = Named(new TPasswordEdit, "edProxyPass");
  edProxyPass_->setMaxLength(50);
  cbProxyResolve_ = Named(new QCheckBox(Az(texts::kProxyResolve)), "cbProxyResolve");
  cbCodePage_ = Named(new QComboBox, "cbCodePage");
  for (const icq::TWireCodePage& page : icq::WireCodePages())
    cbCodePage_->addItem(QString::fromUtf8(page.Caption.data(), page.Caption.size()),
                         QString::fromUtf8(page.Name.data(), page.Name.size()));

  auto* hostLabel = new QLabel(QString::fromUtf8(texts::kProxyHost));
  auto* portLabel = new QLabel(QString::fromUtf8(texts::kPort));
  auto* portDefault = new QLabel(QString::fromUtf8(texts::kProxyPortDefault));
  auto* userLabel = new QLabel(QString::fromUtf8(texts::kUserName));
  auto* passLabel = new QLabel(QString::fromUtf8(texts::kPassword));
  proxyControls_ = {edProxyHost_, edProxyPort_,    cbProxyAuth_, edProxyUserID_,
                    edProxyPass_, cbProxyResolve_, hostLabel,    portLabel,
                    portDefault,  userLabel,       passLabel};

  auto* port = new QHBoxLayout;
  port->addWidget(edProxyPort_);
  port->addWidget(portDefault);
  auto* form = new QFormLayout;
  form->addRow(cbProxyType_);
  form->addRow(hostLabel, edProxyHost_);
  form->addRow(portLabel, port);
  form->addRow(cbProxyAuth_);
  form->addRow(userLabel, edProxyUserID_);
  form->addRow(passLabel, edProxyPass_);
  form->addRow(cbProxyResolve_);
  form->addRow(QString::fromUtf8(texts::kCodePage), cbCodePage_);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch(1);
  connect(cbProxyType_, &QComboBox::currentIndexChanged, this, &TOptionsForm::cbProxyTypeChange);
  return page;
}

QWidget* TOptionsForm::ICQPage() {
  auto* page = Named(new QWidget, "ICQ");
  edUIN_ = Named(new QLineEdit, "edUIN");
  SetNumbersOnly(edUIN_, 10);
  edPasswd_ = Named(new TPasswordEdit, "edPasswd");
  edPasswd_->setMaxLength(15);
  edICQServer_ = LimitedEdit("edICQServer", 50);
  edICQPort_ = Named(new QLineEdit, "edICQPort");
  SetNumbersOnly(edICQPort_, 5);
  auto* btnReset = Named(new QPushButton(QString::fromUtf8(texts::kReset)), "btnReset");
  cbKeepAlive_ = Named(new QCheckBox(Az(texts::kKeepAlive)), "cbKeepAlive");
  auto* btnRegister = Named(new QPushButton(QString::fromUtf8(texts::kRegister)), "btnRegister");
  lblICQChange_ = Named(new QLabel(Az(texts::kICQChange)), "lblICQChange");
  lblICQChange_->setWordWrap(true);

  auto* port = new QHBoxLayout;
  port->addWidget(edICQPort_);
  port->addWidget(btnReset);
  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8(texts::kUin), edUIN_);
  form->addRow(QString::fromUtf8(texts::kPassword), edPasswd_);
  form->addRow(QString::fromUtf8(texts::kServer), edICQServer_);
  form->addRow(QString::fromUtf8(texts::kPort), port);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(cbKeepAlive_);
  layout->addWidget(LinkLabel("lblCreateUIN", texts::kCreateUin, kRegistrationPage));
  layout->addWidget(LinkLabel("lblRetPasswd", texts::kRetPasswd, kPasswordRecoveryPage));
  layout->addWidget(btnRegister, 0, Qt::AlignLeft);
  layout->addWidget(lblICQChange_);
  layout->addStretch(1);

  connect(btnReset, &QPushButton::clicked, this, &TOptionsForm::btnResetClick);
  connect(btnRegister, &QPushButton::clicked, this,
          [this] { emit RegisterRequested(SettingsFromControls()); });
  for (QLineEdit* edit : {edUIN_, static_cast<QLineEdit*>(edPasswd_), edICQServer_, edICQPort_})
    connect(edit, &QLineEdit::textChanged, this, &TOptionsForm::ICQFieldChange);
  return page;
}

QWidget* TOptionsForm::AutoAwayPage() {
  auto* page = Named(new QWidget, "AutoAway");
  cbOnSaver_ = Named(new QCheckBox(Az(texts::kOnSaver)), "cbOnSaver");
  cbOnWLock_ = Named(new QCheckBox(Az(texts::kOnWLock)), "cbOnWLock");
  cbOnMouse_ = Named(new QCheckBox(Az(texts::kOnMouse)), "cbOnMouse");
  edAwayTime_ = Named(new QLineEdit, "edAwayTime");
  SetNumbersOnly(edAwayTime_, 4);
  cbSetNA_ = Named(new QCheckBox(Az(texts::kSetNA)), "cbSetNA");
  edNATime_ = Named(new QLineEdit, "edNATime");
  SetNumbersOnly(edNATime_, 4);
  auto row = [](QCheckBox* box, QLineEdit* minutes) {
    minutes->setMaximumWidth(50);
    auto* line = new QHBoxLayout;
    line->addWidget(box);
    line->addWidget(minutes);
    line->addWidget(new QLabel(Az(texts::kMinutesIdle)));
    line->addStretch(1);
    return line;
  };
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(cbOnSaver_);
  layout->addWidget(cbOnWLock_);
  layout->addLayout(row(cbOnMouse_, edAwayTime_));
  layout->addLayout(row(cbSetNA_, edNATime_));
  layout->addStretch(1);
  connect(cbOnMouse_, &QCheckBox::toggled, this, &TOptionsForm::cbOnMouseClick);
  connect(cbSetNA_, &QCheckBox::toggled, this, &TOptionsForm::cbSetNAClick);
  return page;
}

QWidget* TOptionsForm::StatusMsgsPage() {
  auto* page = Named(new QWidget, "StatusMsgs");
  cbAwayMsgs_ = Named(new QComboBox, "cbAwayMsgs");
  for (const char* kind : texts::kMessageKinds) cbAwayMsgs_->addItem(QString::fromUtf8(kind));
  mAwayMsg_ = Named(new QPlainTextEdit, "mAwayMsg");
  LimitPlainText(mAwayMsg_, kMaxMessageChars);
  auto* hint = new QLabel(Az(texts::kMessageHint));
  hint->setWordWrap(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(cbAwayMsgs_);
  layout->addWidget(new QLabel(QString::fromUtf8(texts::kUseMessage)));
  layout->addWidget(mAwayMsg_, 1);
  layout->addWidget(hint);
  connect(cbAwayMsgs_, &QComboBox::currentIndexChanged, this, &TOptionsForm::cbAwayMsgsChange);
  connect(mAwayMsg_, &QPlainTextEdit::textChanged, this, &TOptionsForm::mAwayMsgChange);
  return page;
}

// ---- Loading and reading the controls ----

void TOptionsForm::AssignSettings(const TSettingsRec& rec) {
  cbOnTop_->setChecked(rec.StayOnTop);
  edTitleText_->setText(FromUtf8(rec.Caption));
  cbHide_->setChecked(rec.HideOnClose);
  cbTransparent_->setChecked(rec.Transparent);
  tbTransparent_->setValue(static_cast<int>(std::min(rec.Transparency & 0xFFu, 100u)));
  cbTransparentClick();
  tbTransparentChange();

  int kind = 0;
  while (kProxyKinds[kind] != rec.ProxyType && kProxyKinds[kind] != icq::P_NONE) ++kind;
  cbProxyType_->setCurrentIndex(kind);
  cbProxyTypeChange();
  edProxyHost_->setText(FromUtf8(rec.ProxyHost));
  edProxyPort_->setText(QString::number(rec.ProxyPort));
  cbProxyAuth_->setChecked(rec.ProxyAuth);
  edProxyUserID_->setText(FromUtf8(rec.ProxyUserID));
  edProxyPass_->setText(FromUtf8(rec.ProxyPass));
  cbProxyResolve_->setChecked(rec.ProxyResolve);
  const QString stored = TSideSettings(main_.DataDir()).WireCodePage();
  const std::string listed = icq::WireCodePageName(stored.toStdString());
  const QString codePage = listed.empty() ? stored : QString::fromStdString(listed);
  int page = cbCodePage_->findData(codePage);
  if (page < 0) {
    // A code page set by hand in velmo.ini stays selectable.
    cbCodePage_->addItem(codePage, codePage);
    page = cbCodePage_->count() - 1;
  }
  cbCodePage_->setCurrentIndex(page);

  edUIN_->setText(rec.UIN ? QString::number(rec.UIN) : QString());
  edPasswd_->setText(FromUtf8(rec.Password));
  edICQServer_->setText(FromUtf8(rec.ICQServer));
  edICQPort_->setText(QString::number(rec.ICQPort));
  cbKeepAlive_->setChecked(rec.KeepAlive);

  cbOnSaver_->setChecked(rec.AwayOnScreenSaver);
  cbOnWLock_->setChecked(rec.AwayOnLock);
  cbOnMouse_->setChecked(rec.AutoAway);
  edAwayTime_->setText(QString::number(rec.AwayMinutes));
  cbSetNA_->setChecked(rec.AutoNA);
  edNATime_->setText(QString::number(rec.NAMinutes));
  cbOnMouseClick();
  cbSetNAClick();
}

TSettingsRec TOptionsForm::SettingsFromControls() const {
  TSettingsRec rec;
  rec.LastStatus = main_.RememberedStatus();
  rec.StayOnTop = cbOnTop_->isChecked();
  rec.Caption = ToUtf8(edTitleText_->text());
  rec.HideOnClose = cbHide_->isChecked();
  rec.Transparent = cbTransparent_->isChecked();
  rec.Transparency = static_cast<std::uint32_t>(tbTransparent_->value());
  rec.Left = main_.x();
  rec.Top = main_.y();
  rec.Height = main_.height();
  rec.Width = main_.width();

  rec.ProxyType = kProxyKinds[std::max(0, cbProxyType_->currentIndex())];
  rec.ProxyAuth = cbProxyAuth_->isChecked();
  rec.ProxyHost = ToUtf8(edProxyHost_->text());
  rec.ProxyPass = ToUtf8(edProxyPass_->text());
  rec.ProxyUserID = ToUtf8(edProxyUserID_->text());
  rec.ProxyPort =
      static_cast<std::uint16_t>(NumberOr(edProxyPort_->text(), NK_WORD, kDefaultProxyPort));
  rec.ProxyResolve = cbProxyResolve_->isChecked();
  rec.UIN = NumberOr(edUIN_->text(), NK_DWORD, 0);
  rec.Password = ToUtf8(edPasswd_->text());
  rec.ICQServer = ToUtf8(edICQServer_->text());
  rec.ICQPort = static_cast<std::uint16_t>(NumberOr(edICQPort_->text(), NK_WORD, kDefaultICQPort));

  rec.KeepAlive = cbKeepAlive_->isChecked();
  rec.AwayOnScreenSaver = cbOnSaver_->isChecked();
  rec.AwayOnLock = cbOnWLock_->isChecked();
  rec.AutoAway = cbOnMouse_->isChecked();
  rec.AutoNA = cbSetNA_->isChecked();
  rec.AwayMinutes =
      static_cast<std::uint16_t>(NumberOr(edAwayTime_->text(), NK_WORD, kDefaultAwayMinutes));
  rec.NAMinutes =
      static_cast<std::uint16_t>(NumberOr(edNATime_->text(), NK_WORD, kDefaultNAMinutes));
  const auto fields = MessageFields();
  for (int i = 0; i < kMessageCount; ++i) rec.*fields[i] = ToUtf8(messages_[i]);
  return rec;
}

QString TOptionsForm::ChosenCodePage() const { return cbCodePage_->currentData().toString(); }

void TOptionsForm::ShowAccountPage() {
  TreeView_->setCurrentItem(TreeView_->topLevelItem(1)->child(0));
  show();
  raise();
  activateWindow();
  edUIN_->setFocus();
}

void TOptionsForm::SetAccount(const QString& uin, const QString& password) {
  edUIN_->setText(uin);
  edPasswd_->setText(password);
}

// ---- Handlers ----

void TOptionsForm::TreeViewChange(QTreeWidgetItem* node) {
  if (!node) return;
  switch (node->data(0, Qt::UserRole).toInt()) {
    case N_WINDOW: pages_->setCurrentIndex(1); break;
    case N_NETWORK: pages_->setCurrentIndex(2); break;
    case N_ICQ: pages_->setCurrentIndex(3); break;
    case N_AUTOAWAY: pages_->setCurrentIndex(4); break;
    case N_STATUSMSGS: pages_->setCurrentIndex(5); break;
    default: pages_->setCurrentIndex(0); break;
  }
}

void TOptionsForm::btnOKClick() {
  btnApplyClick();
  emit Confirmed();
  close();
}

void TOptionsForm::btnApplyClick() {
  const TSettingsRec rec = SettingsFromControls();
  TSideSettings side(main_.DataDir());
  side.SetWireCodePage(ChosenCodePage());
  side.SetIncomingWaitsInTray(cbWaitInTray_->isChecked());
  if (const TFileStatus error = side.Save()) ShowFileError(this, *error);
  main_.ApplyClientSettings(rec);
  main_.ApplyWindowSettings(rec);
  main_.SaveSettingsOrWarn(rec);
  icq::TICQClient& client = main_.Client();
  if (client.LoggedIn()) main_.ApplyStatus(client.CurrentStatus());
}

void TOptionsForm::btnResetClick() {
  edICQServer_->setText(QString::fromLatin1(kDefaultLoginHost));
  edICQPort_->setText(QString::number(kDefaultICQPort));
}

void TOptionsForm::cbTransparentClick() {
  tbTransparent_->setEnabled(cbTransparent_->isChecked());
  lblTransp_->setEnabled(cbTransparent_->isChecked());
}

void TOptionsForm::tbTransparentChange() {
  lblTransp_->setText(QString::fromUtf8(texts::kTranspPercent).arg(tbTransparent_->value()));
}

void TOptionsForm::cbProxyTypeChange() {
  const bool proxy = kProxyKinds[std::max(0, cbProxyType_->currentIndex())] != icq::P_NONE;
  for (QWidget* control : proxyControls_) control->setEnabled(proxy);
}

void TOptionsForm::cbOnMouseClick() { edAwayTime_->setEnabled(cbOnMouse_->isChecked()); }

void TOptionsForm::cbSetNAClick() { edNATime_->setEnabled(cbSetNA_->isChecked()); }

void TOptionsForm::cbAwayMsgsChange() {
  const int entry = cbAwayMsgs_->currentIndex();
  if (entry < 0) return;
  // The entry's own buffer, so that an edit survives switching entries.
  const QSignalBlocker block(mAwayMsg_);
  mAwayMsg_->setPlainText(
      QString(messages_[entry]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TOptionsForm::mAwayMsgChange() {
  const int entry = cbAwayMsgs_->currentIndex();
  // Stored and sent with the line breaks of the protocol.
  if (entry >= 0)
    messages_[entry] = mAwayMsg_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TOptionsForm::ICQFieldChange() { lblICQChange_->show(); }

}  // namespace velmo
