// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsForm.h"

#include "app/Autostart.h"
#include "app/MessageBox.h"
#include "app/NumberInput.h"
#include "app/PasswordEdit.h"
#include "app/QtText.h"
#include "app/RecordChecks.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/TextBridge.h"
#include "app/UiLanguage.h"
#include "app/UrlForms.h"
#include "app/WebPages.h"
#include "icq/core/CodePage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QValidator>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Xususiyyetler");
// One caption per tree node, read in the constructor as kNodes[node] for node 0 up to
// N_STATUSMSGS, so this order must follow the node numbers.
const char* const kNodes[] = {
    QT_TRANSLATE_NOOP("Velmo", "ßëàãÿ Listi "),   QT_TRANSLATE_NOOP("Velmo", "Pÿncÿrÿ"),
    QT_TRANSLATE_NOOP("Velmo", "Øÿbÿkÿ"),         QT_TRANSLATE_NOOP("Velmo", "ICQ"),
    QT_TRANSLATE_NOOP("Velmo", "Status"),         QT_TRANSLATE_NOOP("Velmo", "Auto Away"),
    QT_TRANSLATE_NOOP("Velmo", "Status Mesajlar")};
const char* const kEmptyHint = QT_TRANSLATE_NOOP("Velmo", "Elaqÿ listindÿn alt giriø se÷in");
// Window.
const char* const kOnTop = QT_TRANSLATE_NOOP("Velmo", "Hÿmiøÿ gşğñÿí");
const char* const kTitle = QT_TRANSLATE_NOOP("Velmo", "Baøëûã:");
const char* const kHide = QT_TRANSLATE_NOOP("Velmo", "ßñàñ ñÿùèôÿíè áàüëàäûãäà îíó ıizlÿt");
const char* const kTranspGroup = QT_TRANSLATE_NOOP("Velmo", " Shaffafliq (Ancaq Windows 2000/XP) ");
const char* const kMessagesGroup = QT_TRANSLATE_NOOP("Velmo", " Gelen Mesajlar ");
const char* const kWaitInTray = QT_TRANSLATE_NOOP("Velmo", "Tray-de gozlesin (pencere acilmasin)");
const char* const kConversation = QT_TRANSLATE_NOOP("Velmo", "Her elaqe ucun bir sohbet penceresi");
const char* const kMessageWindows = QT_TRANSLATE_NOOP("Velmo", "Ən çox açıq mesaj pəncərəsi:");
const char* const kOnlyContacts =
    QT_TRANSLATE_NOOP("Velmo", "Mesajları yalnız əlaqə siyahısındakılardan qəbul et");
const char* const kAutostart = QT_TRANSLATE_NOOP("Velmo", "Sistemle birge basla");
const char* const kAskStatusMsg = QT_TRANSLATE_NOOP("Velmo", "Status seçəndə mesajını soruş");
const char* const kAutostartFailedTitle = QT_TRANSLATE_NOOP("Velmo", "Error!");
const char* const kAutostartFailed =
    QT_TRANSLATE_NOOP("Velmo", "Sistemle birge baslama deyisdirilmedi:\n%1");
const char* const kTransparent = QT_TRANSLATE_NOOP("Velmo", "ßlaqÿ listini øÿffaf et");
const char* const kTranspPercent = QT_TRANSLATE_NOOP("Velmo", "%1%");
// Network.
const char* const kProxyTypes[] = {
    QT_TRANSLATE_NOOP("Velmo", "SOCKS4"), QT_TRANSLATE_NOOP("Velmo", "SOCKS5"),
    QT_TRANSLATE_NOOP("Velmo", "HTTP"), QT_TRANSLATE_NOOP("Velmo", "HTTPS"),
    QT_TRANSLATE_NOOP("Velmo", "Proxy olmasin")};
const char* const kProxyHost = QT_TRANSLATE_NOOP("Velmo", "Proxy server:");
const char* const kPort = QT_TRANSLATE_NOOP("Velmo", "Port:");
const char* const kProxyPortDefault = QT_TRANSLATE_NOOP("Velmo", "(adi 1080)");
const char* const kProxyAuth = QT_TRANSLATE_NOOP("Velmo", "Proxy autorizasiya istÿéÿí");
const char* const kUserName = QT_TRANSLATE_NOOP("Velmo", "Username:");
const char* const kPassword = QT_TRANSLATE_NOOP("Velmo", "Parol:");
const char* const kProxyResolve = QT_TRANSLATE_NOOP("Velmo", "proxy ilÿ hostname'ëÿğè ùÿëë et");
const char* const kCodePage = QT_TRANSLATE_NOOP("Velmo", "Kod sehifesi:");
const char* const kDirect = QT_TRANSLATE_NOOP("Velmo", "Birbaşa bağlantıları qəbul et");
const char* const kDirectPortAny = QT_TRANSLATE_NOOP("Velmo", "(0: istənilən)");
// ICQ.
const char* const kUin = QT_TRANSLATE_NOOP("Velmo", "UIN:");
const char* const kServer = QT_TRANSLATE_NOOP("Velmo", "Server:");
const char* const kInKeychain =
    QT_TRANSLATE_NOOP("Velmo", "Şifrə sistemin açar dəstəsində saxlanılır");
const char* const kInFile = QT_TRANSLATE_NOOP("Velmo", "Şifrə faylda saxlanılır");
const char* const kReset = QT_TRANSLATE_NOOP("Velmo", "Adi");
const char* const kKeepAlive = QT_TRANSLATE_NOOP("Velmo", "Baülantûíû saxla");
const char* const kCreateUin = QT_TRANSLATE_NOOP("Velmo", "Yeni UIN almaq (web sehife)");
const char* const kRetPasswd = QT_TRANSLATE_NOOP("Velmo", "Parolu unutmusunuz?");
const char* const kRegister = QT_TRANSLATE_NOOP("Velmo", "&Yeni UIN Qeydiyatdan Kecir...");
const char* const kICQChange =
    QT_TRANSLATE_NOOP("Velmo",
                      "Siz etdiyiniz dÿéèøèêëèêÿğèí yerninÿ yetirilmÿsi ö÷öí ICQ severÿ éåíèäÿí "
                      "ãîøóëìàëûñûíûç.");
// Auto away.
const char* const kOnSaver =
    QT_TRANSLATE_NOOP("Velmo", "Screensaver iøÿ döøÿí kimi Away statusunu al");
const char* const kOnWLock =
    QT_TRANSLATE_NOOP("Velmo", "WorkStation baüëû olduqda Away statusunu al");
const char* const kOnMouse = QT_TRANSLATE_NOOP("Velmo", "Away statusunu al");
const char* const kSetNA = QT_TRANSLATE_NOOP("Velmo", "N/A statusunu al");
const char* const kMinutesIdle = QT_TRANSLATE_NOOP("Velmo", "dÿãèãÿ aktiv olmadûqda");
// Status messages.
const char* const kMessageKinds[] = {
    QT_TRANSLATE_NOOP("Velmo", "Away"), QT_TRANSLATE_NOOP("Velmo", "N/A"),
    QT_TRANSLATE_NOOP("Velmo", "Occupied"), QT_TRANSLATE_NOOP("Velmo", "DND"),
    QT_TRANSLATE_NOOP("Velmo", "Free for chat")};
const char* const kUseMessage = QT_TRANSLATE_NOOP("Velmo", "Use this message:");
const char* const kMessageHint =
    QT_TRANSLATE_NOOP("Velmo", "%time% : hal hazûğêè vaxt, %date% : hal hazûğêè tarix");
// Buttons.
const char* const kOK = QT_TRANSLATE_NOOP("Velmo", "OK");
const char* const kCancel = QT_TRANSLATE_NOOP("Velmo", "Baüla");
const char* const kApply = QT_TRANSLATE_NOOP("Velmo", "Tÿtbiq Et");
}  // namespace texts

namespace {

// Written back into the server field by btnResetClick.
constexpr char kDefaultLoginHost[] = "login.icq.com";
// The port that Reset writes. SettingsFromControls also uses it when the ICQ port field is empty
// or above 65535.
constexpr int kDefaultICQPort = 5190;
// Used when the proxy port field holds no valid 16-bit number. The label beside the field also
// names 1080.
constexpr int kDefaultProxyPort = 1080;
// Fallback idle minutes when the away or N/A field holds no valid number; for example, an emptied
// away field gives 5.
constexpr int kDefaultAwayMinutes = 5;
constexpr int kDefaultNAMinutes = 20;
// The limit handed to LimitPlainText for the status-message editor.
constexpr int kMaxMessageChars = 100;

// Proxy kinds in the order of the combo's items.
constexpr icq::TProxyType kProxyKinds[] = {icq::P_SOCKS4, icq::P_SOCKS5, icq::P_HTTP, icq::P_HTTPS,
                                           icq::P_NONE};

// Sets the object name and returns the same pointer, so a control can be created, named and stored
// in one expression.
template <class TControl>
TControl* Named(TControl* control, const char* name) {
  control->setObjectName(QString::fromUtf8(name));
  return control;
}

// A named line edit that refuses text beyond maxChars characters.
QLineEdit* LimitedEdit(const char* name, int maxChars) {
  auto* edit = Named(new QLineEdit, name);
  edit->setMaxLength(maxChars);
  return edit;
}

// Host fields take what settings.dat accepts as a host when it is read back.
class THostNameValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  // The validator never answers Intermediate. Every edit must leave text that IsHostNameText
  // accepts, or QLineEdit drops the keystroke or paste.
  State validate(QString& input, int&) const override {
    return IsHostNameText(input) ? Acceptable : Invalid;
  }
};

QLineEdit* HostEdit(const char* name) {
  // At most 50 characters, and only text that passes the host validator.
  QLineEdit* edit = LimitedEdit(name, 50);
  edit->setValidator(new THostNameValidator(edit));
  return edit;
}

QLabel* LinkLabel(const char* name, const char* caption, const char* address) {
  // The address goes into the href as given, while the caption is HTML-escaped, so a < or & in a
  // translation shows as text.
  auto* label = Named(new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(QString::fromUtf8(address), TA(caption).toHtmlEscaped())),
                      name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  label->setCursor(Qt::PointingHandCursor);
  // With openExternalLinks left at its default, the label opens nothing itself. This handler
  // passes the link to QDesktopServices.
  QObject::connect(label, &QLabel::linkActivated, label,
                   [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
  return label;
}

// The running message of each entry of the status-message combo.
std::array<std::string TStatusMessages::*, TOptionsForm::kMessageCount> MessageFields() {
  // Combo entry i, FMessages[i] and the i-th member here all describe the same status message, so
  // this order must match texts::kMessageKinds.
  return {&TStatusMessages::Away, &TStatusMessages::NA, &TStatusMessages::Occupied,
          &TStatusMessages::DND, &TStatusMessages::FFC};
}

}  // namespace

TOptionsForm::TOptionsForm(TSession& session) : QWidget(nullptr, Qt::Window), FSession(session) {
  setObjectName(QStringLiteral("TOptionsForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kCaption));

  FTreeView = Named(new QTreeWidget, "TreeView");
  FTreeView->header()->hide();
  FTreeView->setFixedWidth(150);
  QFont treeFont(QStringLiteral("RedeRov"));
  FTreeView->setFont(treeFont);
  QTreeWidgetItem* parent = nullptr;
  // Each item stores its node number under Qt::UserRole for TreeViewChange. N_CONTACTS, N_NETWORK
  // and N_STATUS become top-level items. Any other node is added under the most recent top-level
  // item.
  for (int node = 0; node <= N_STATUSMSGS; ++node) {
    const bool top = node == N_CONTACTS || node == N_NETWORK || node == N_STATUS;
    auto* item = top ? new QTreeWidgetItem(FTreeView) : new QTreeWidgetItem(parent);
    item->setText(0, TA(texts::kNodes[node]));
    item->setData(0, Qt::UserRole, node);
    if (top) parent = item;
  }

  // Stack positions 0 to 5 are the ones TreeViewChange selects, so the order of these calls must
  // match its switch.
  FPages = new QStackedWidget;
  FPages->addWidget(EmptyPage());
  FPages->addWidget(WindowPage());
  FPages->addWidget(NetworkPage());
  FPages->addWidget(ICQPage());
  FPages->addWidget(AutoAwayPage());
  FPages->addWidget(StatusMsgsPage());

  auto* btnOK = Named(new QPushButton(T(texts::kOK)), "btnOK");
  auto* btnCancel = Named(new QPushButton(TA(texts::kCancel)), "btnCancel");
  auto* btnApply = Named(new QPushButton(TA(texts::kApply)), "btnApply");
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnApply);

  auto* body = new QHBoxLayout;
  body->addWidget(FTreeView);
  body->addWidget(FPages, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  connect(FTreeView, &QTreeWidget::currentItemChanged, this, &TOptionsForm::TreeViewChange);
  connect(btnOK, &QPushButton::clicked, this, &TOptionsForm::btnOKClick);
  // Cancel only closes the form. Nothing from the controls is applied, and WA_DeleteOnClose frees
  // it.
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(btnApply, &QPushButton::clicked, this, &TOptionsForm::btnApplyClick);

  // The status messages are copied into per-entry buffers that the editor works on, and
  // SettingsFromControls writes them back. They must be loaded before cbAwayMsgsChange below fills
  // the editor.
  const auto fields = MessageFields();
  for (int i = 0; i < kMessageCount; ++i)
    FMessages[i] = FromUtf8(FSession.Settings().Messages.*fields[i]);
  // Setting the ICQ fields here fires textChanged, which shows FLblICQChange. The label is hidden
  // again at the end of the constructor.
  AssignSettings(FSession.Settings());
  const TSideSettings& side = FSession.Side();
  FCbWaitInTray->setChecked(side.IncomingWaitsInTray());
  FCbConversation->setChecked(side.ConversationWindows());
  FCbAskStatusMsg->setChecked(side.AskStatusMessage());
  FSeMessageWindows->setValue(side.MessageWindowLimit());
  FCbOnlyContacts->setChecked(side.OnlyListedSenders());
  FCbSendTyping->setChecked(side.SendTypingNotices());
  // A stored language not offered in the combo gives -1. That falls back to item 0, the entry
  // carrying kAutoLanguage.
  const int language = FCbLanguage->findData(ChosenLanguageSetting(side.Language()));
  FCbLanguage->setCurrentIndex(std::max(language, 0));
  FCbDirect->setChecked(side.DirectConnections());
  FEdDirectPort->setText(QString::number(side.DirectPort()));
  // Set by hand because setChecked emits toggled only on a change. Without this, an unchecked box
  // would leave the port field enabled.
  FEdDirectPort->setEnabled(FCbDirect->isChecked());
  // Read from the system's autostart state rather than the settings, so the box shows what is in
  // effect.
  FCbAutostart->setChecked(IsAutostartEnabled());
  // The combo reached entry 0 before its signal was connected and before FMessages was loaded, so
  // the editor is filled here.
  cbAwayMsgsChange();

  FTreeView->expandAll();
  // Wide enough for the longest page name of the language shown.
  FTreeView->resizeColumnToContents(0);
  // For example, a 170 px column with a 1 px frame gives 180 px. Anything narrower keeps 150.
  FTreeView->setFixedWidth(
      std::max(150, FTreeView->columnWidth(0) + 2 * FTreeView->frameWidth() + 8));
  // The second top-level item's first child. Selecting it fires currentItemChanged, which picks
  // its page in the stack.
  FTreeView->setCurrentItem(FTreeView->topLevelItem(1)->child(0));
  // Undoes the showing caused by loading the ICQ fields, so the note appears only after the user
  // edits them.
  FLblICQChange->hide();
  resize(560, 360);
}

// ---- Pages ----

QWidget* TOptionsForm::EmptyPage() {
  // Shown for nodes without a page of their own, through TreeViewChange's default case.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(TA(texts::kEmptyHint)), 0, Qt::AlignCenter);
  return page;
}

QWidget* TOptionsForm::WindowPage() {
  auto* page = Named(new QWidget, "Window");
  FCbOnTop = Named(new QCheckBox(TA(texts::kOnTop)), "cbOnTop");
  // The title field takes at most 15 characters.
  FEdTitleText = LimitedEdit("edTitleText", 15);
  FCbHide = Named(new QCheckBox(TA(texts::kHide)), "cbHide");
  FCbAutostart = Named(new QCheckBox(T(texts::kAutostart)), "cbAutostart");
  FCbTransparent = Named(new QCheckBox(TA(texts::kTransparent)), "cbTransparent");
  FTbTransparent = Named(new QSlider(Qt::Horizontal), "tbTransparent");
  // The same 0 to 100 range that AssignSettings clamps the stored transparency to.
  FTbTransparent->setRange(0, 100);
  FLblTransp = Named(new QLabel, "lblTransp");
  auto* group = new QGroupBox(T(texts::kTranspGroup));
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(FCbTransparent);
  auto* slider = new QHBoxLayout;
  slider->addWidget(FTbTransparent, 1);
  slider->addWidget(FLblTransp);
  groupLayout->addLayout(slider);

  auto* title = new QFormLayout;
  title->addRow(TA(texts::kTitle), FEdTitleText);
  FCbLanguage = Named(new QComboBox, "cbLanguage");
  // The item data is what btnApplyClick hands to SetLanguage. The first item carries
  // kAutoLanguage, and each further item carries a code from UiLanguages(), with LanguageName as
  // its text.
  FCbLanguage->addItem(tr("Sistemin dili"), QString::fromLatin1(kAutoLanguage));
  for (const QString& language : UiLanguages())
    FCbLanguage->addItem(LanguageName(language), language);
  title->addRow(tr("Dil:"), FCbLanguage);
  auto* languageNote =
      Named(new QLabel(tr("Dil proqram yenidən açılanda dəyişir.")), "lblLanguageNote");
  languageNote->setWordWrap(true);
  // An empty label cell, so the note lines up under the combo.
  title->addRow(QString(), languageNote);
  FCbWaitInTray = Named(new QCheckBox(T(texts::kWaitInTray)), "cbWaitInTray");
  auto* messages = new QGroupBox(T(texts::kMessagesGroup));
  auto* messagesLayout = new QVBoxLayout(messages);
  messagesLayout->addWidget(FCbWaitInTray);
  FCbConversation = Named(new QCheckBox(T(texts::kConversation)), "cbConversation");
  messagesLayout->addWidget(FCbConversation);
  FSeMessageWindows = Named(new QSpinBox, "seMessageWindows");
  // Bounded by TSideSettings' own constants, so the limit cannot be set outside them from here.
  FSeMessageWindows->setRange(TSideSettings::kMinMessageWindows, TSideSettings::kMaxMessageWindows);
  auto* windowLimit = new QFormLayout;
  windowLimit->addRow(T(texts::kMessageWindows), FSeMessageWindows);
  messagesLayout->addLayout(windowLimit);
  FCbOnlyContacts = Named(new QCheckBox(T(texts::kOnlyContacts)), "cbOnlyContacts");
  messagesLayout->addWidget(FCbOnlyContacts);
  FCbSendTyping = Named(new QCheckBox(tr("Yazdığımı əlaqəyə bildir")), "cbSendTyping");
  messagesLayout->addWidget(FCbSendTyping);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(FCbOnTop);
  layout->addLayout(title);
  layout->addWidget(FCbHide);
  layout->addWidget(FCbAutostart);
  layout->addWidget(group);
  layout->addWidget(messages);
  layout->addStretch(1);
  // Both slots also run once by hand from AssignSettings, since loading may leave the values
  // unchanged and emit nothing.
  connect(FCbTransparent, &QCheckBox::toggled, this, &TOptionsForm::cbTransparentClick);
  connect(FTbTransparent, &QSlider::valueChanged, this, &TOptionsForm::tbTransparentChange);
  return page;
}

QWidget* TOptionsForm::NetworkPage() {
  auto* page = Named(new QWidget, "Network");
  FCbProxyType = Named(new QComboBox, "cbProxyType");
  // Item order follows kProxyKinds, which maps a combo index to a proxy type in both directions.
  for (const char* item : texts::kProxyTypes) FCbProxyType->addItem(T(item));
  FEdProxyHost = HostEdit("edProxyHost");
  FEdProxyPort = Named(new QLineEdit, "edProxyPort");
  // Five digits let 99999 through. SettingsFromControls then finds it above 65535 and uses 1080.
  SetNumbersOnly(FEdProxyPort, 5);
  FCbProxyAuth = Named(new QCheckBox(TA(texts::kProxyAuth)), "cbProxyAuth");
  FEdProxyUserID = LimitedEdit("edProxyUserID", 50);
  FEdProxyPass = Named(new TPasswordEdit, "edProxyPass");
  FEdProxyPass->setMaxLength(50);
  FCbProxyResolve = Named(new QCheckBox(TA(texts::kProxyResolve)), "cbProxyResolve");
  FCbCodePage = Named(new QComboBox, "cbCodePage");
  // The text is the page's caption and the data is its name. ChosenCodePage returns the data of
  // the current item.
  for (const icq::TWireCodePage& page : icq::WireCodePages())
    FCbCodePage->addItem(QString::fromUtf8(page.Caption.data(), page.Caption.size()),
                         QString::fromUtf8(page.Name.data(), page.Name.size()));

  auto* hostLabel = new QLabel(T(texts::kProxyHost));
  auto* portLabel = new QLabel(T(texts::kPort));
  auto* portDefault = new QLabel(T(texts::kProxyPortDefault));
  auto* userLabel = new QLabel(T(texts::kUserName));
  auto* passLabel = new QLabel(T(texts::kPassword));
  // These are enabled or disabled together by cbProxyTypeChange, labels included.
  FProxyControls = {FEdProxyHost, FEdProxyPort,    FCbProxyAuth, FEdProxyUserID,
                    FEdProxyPass, FCbProxyResolve, hostLabel,    portLabel,
                    portDefault,  userLabel,       passLabel};

  auto* port = new QHBoxLayout;
  port->addWidget(FEdProxyPort);
  port->addWidget(portDefault);
  auto* form = new QFormLayout;
  form->addRow(FCbProxyType);
  form->addRow(hostLabel, FEdProxyHost);
  form->addRow(portLabel, port);
  form->addRow(FCbProxyAuth);
  form->addRow(userLabel, FEdProxyUserID);
  form->addRow(passLabel, FEdProxyPass);
  form->addRow(FCbProxyResolve);
  form->addRow(T(texts::kCodePage), FCbCodePage);
  FCbDirect = Named(new QCheckBox(T(texts::kDirect)), "cbDirect");
  FEdDirectPort = Named(new QLineEdit, "edDirectPort");
  SetNumbersOnly(FEdDirectPort, 5);
  auto* directPort = new QHBoxLayout;
  directPort->addWidget(FEdDirectPort);
  directPort->addWidget(new QLabel(T(texts::kDirectPortAny)));
  form->addRow(FCbDirect);
  form->addRow(T(texts::kPort), directPort);
  // The direct port is editable only while direct connections are on. The constructor sets the
  // starting state by hand.
  connect(FCbDirect, &QCheckBox::toggled, FEdDirectPort, &QWidget::setEnabled);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch(1);
  connect(FCbProxyType, &QComboBox::currentIndexChanged, this, &TOptionsForm::cbProxyTypeChange);
  return page;
}

QWidget* TOptionsForm::ICQPage() {
  auto* page = Named(new QWidget, "ICQ");
  FEdUIN = Named(new QLineEdit, "edUIN");
  // Ten digits hold every 32-bit UIN, but also larger numbers: "9999999999" is above 4294967295
  // and is read back as UIN 0.
  SetNumbersOnly(FEdUIN, 10);
  FEdPasswd = Named(new TPasswordEdit, "edPasswd");
  FEdPasswd->setMaxLength(15);
  FEdICQServer = HostEdit("edICQServer");
  FEdICQPort = Named(new QLineEdit, "edICQPort");
  SetNumbersOnly(FEdICQPort, 5);
  auto* btnReset = Named(new QPushButton(T(texts::kReset)), "btnReset");
  FCbKeepAlive = Named(new QCheckBox(TA(texts::kKeepAlive)), "cbKeepAlive");
  auto* btnRegister = Named(new QPushButton(T(texts::kRegister)), "btnRegister");
  FLblICQChange = Named(new QLabel(TA(texts::kICQChange)), "lblICQChange");
  FLblICQChange->setWordWrap(true);

  auto* port = new QHBoxLayout;
  port->addWidget(FEdICQPort);
  port->addWidget(btnReset);
  auto* form = new QFormLayout;
  form->addRow(T(texts::kUin), FEdUIN);
  form->addRow(T(texts::kPassword), FEdPasswd);
  auto* passwordPlace = Named(new QLabel, "lblPasswordPlace");
  // Shows where the session keeps the password. It runs once now and again on each
  // PasswordPlaceChanged.
  const auto showPasswordPlace = [this, passwordPlace] {
    passwordPlace->setText(T(FSession.PasswordInKeychain() ? texts::kInKeychain : texts::kInFile));
  };
  showPasswordPlace();
  // The label is the connection's context, so the lambda stops running once the label is
  // destroyed.
  connect(&FSession, &TSession::PasswordPlaceChanged, passwordPlace, showPasswordPlace);
  form->addRow(QString(), passwordPlace);
  form->addRow(T(texts::kServer), FEdICQServer);
  form->addRow(T(texts::kPort), port);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(FCbKeepAlive);
  layout->addWidget(LinkLabel("lblCreateUIN", texts::kCreateUin, kRegistrationPage));
  layout->addWidget(LinkLabel("lblRetPasswd", texts::kRetPasswd, kPasswordRecoveryPage));
  layout->addWidget(btnRegister, 0, Qt::AlignLeft);
  layout->addWidget(FLblICQChange);
  layout->addStretch(1);

  connect(btnReset, &QPushButton::clicked, this, &TOptionsForm::btnResetClick);
  // The request carries the settings as currently typed, not as last applied.
  connect(btnRegister, &QPushButton::clicked, this,
          [this] { emit RegisterRequested(SettingsFromControls()); });
  // The cast lets the password edit join the QLineEdit list. Any change in these four fields shows
  // FLblICQChange.
  for (QLineEdit* edit : {FEdUIN, static_cast<QLineEdit*>(FEdPasswd), FEdICQServer, FEdICQPort})
    connect(edit, &QLineEdit::textChanged, this, &TOptionsForm::ICQFieldChange);
  return page;
}

QWidget* TOptionsForm::AutoAwayPage() {
  auto* page = Named(new QWidget, "AutoAway");
  FCbOnSaver = Named(new QCheckBox(TA(texts::kOnSaver)), "cbOnSaver");
  FCbOnWLock = Named(new QCheckBox(TA(texts::kOnWLock)), "cbOnWLock");
  FCbOnMouse = Named(new QCheckBox(TA(texts::kOnMouse)), "cbOnMouse");
  FEdAwayTime = Named(new QLineEdit, "edAwayTime");
  // Four digits allow up to 9999 minutes, which fits the 16-bit field.
  SetNumbersOnly(FEdAwayTime, 4);
  FCbSetNA = Named(new QCheckBox(TA(texts::kSetNA)), "cbSetNA");
  FEdNATime = Named(new QLineEdit, "edNATime");
  SetNumbersOnly(FEdNATime, 4);
  // Puts the checkbox, the minutes field (capped at 50 px) and the trailing label on one line.
  auto row = [](QCheckBox* box, QLineEdit* minutes) {
    minutes->setMaximumWidth(50);
    auto* line = new QHBoxLayout;
    line->addWidget(box);
    line->addWidget(minutes);
    line->addWidget(new QLabel(TA(texts::kMinutesIdle)));
    line->addStretch(1);
    return line;
  };
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(FCbOnSaver);
  layout->addWidget(FCbOnWLock);
  layout->addLayout(row(FCbOnMouse, FEdAwayTime));
  layout->addLayout(row(FCbSetNA, FEdNATime));
  layout->addStretch(1);
  connect(FCbOnMouse, &QCheckBox::toggled, this, &TOptionsForm::cbOnMouseClick);
  connect(FCbSetNA, &QCheckBox::toggled, this, &TOptionsForm::cbSetNAClick);
  return page;
}

QWidget* TOptionsForm::StatusMsgsPage() {
  auto* page = Named(new QWidget, "StatusMsgs");
  FCbAwayMsgs = Named(new QComboBox, "cbAwayMsgs");
  // Entries follow the order of MessageFields, so index i edits FMessages[i].
  for (const char* kind : texts::kMessageKinds) FCbAwayMsgs->addItem(T(kind));
  FMAwayMsg = Named(new QPlainTextEdit, "mAwayMsg");
  LimitPlainText(FMAwayMsg, kMaxMessageChars);
  auto* hint = new QLabel(TA(texts::kMessageHint));
  hint->setWordWrap(true);
  FCbAskStatusMsg = Named(new QCheckBox(T(texts::kAskStatusMsg)), "cbAskStatusMsg");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(FCbAskStatusMsg);
  layout->addWidget(FCbAwayMsgs);
  layout->addWidget(new QLabel(T(texts::kUseMessage)));
  layout->addWidget(FMAwayMsg, 1);
  layout->addWidget(hint);
  connect(FCbAwayMsgs, &QComboBox::currentIndexChanged, this, &TOptionsForm::cbAwayMsgsChange);
  // Every keystroke stores the editor text into the current entry's buffer.
  connect(FMAwayMsg, &QPlainTextEdit::textChanged, this, &TOptionsForm::mAwayMsgChange);
  return page;
}

// ---- Loading and reading the controls ----

void TOptionsForm::AssignSettings(const TSettingsRec& rec) {
  FCbOnTop->setChecked(rec.Window.StayOnTop);
  FEdTitleText->setText(FromUtf8(rec.Window.Caption));
  FCbHide->setChecked(rec.Window.HideOnClose);
  FCbTransparent->setChecked(rec.Window.Transparent);
  // Takes the low byte, capped at 100. A stored 150 shows 100; a stored 300 gives 300 & 255 = 44.
  FTbTransparent->setValue(static_cast<int>(std::min(rec.Window.Transparency & 0xFFu, 100u)));
  // Called by hand because setChecked and setValue emit nothing when the value does not change,
  // which would leave the slider's state and the percent label stale.
  cbTransparentClick();
  tbTransparentChange();

  int kind = 0;
  // Stops at the first match or at P_NONE, the last entry, so an unknown stored type shows as no
  // proxy. For P_HTTP the loop ends at 2.
  while (kProxyKinds[kind] != rec.Connection.Proxy.ProxyType && kProxyKinds[kind] != icq::P_NONE)
    ++kind;
  FCbProxyType->setCurrentIndex(kind);
  // When the index stays 0, no signal reaches cbProxyTypeChange, so it is called directly.
  cbProxyTypeChange();
  FEdProxyHost->setText(FromUtf8(rec.Connection.Proxy.ProxyHost));
  FEdProxyPort->setText(QString::number(rec.Connection.Proxy.ProxyPort));
  FCbProxyAuth->setChecked(rec.Connection.Proxy.ProxyAuth);
  FEdProxyUserID->setText(FromUtf8(rec.Connection.Proxy.ProxyUserID));
  FEdProxyPass->setText(FromUtf8(rec.Connection.Proxy.ProxyPass));
  FCbProxyResolve->setChecked(rec.Connection.Proxy.ProxyResolve);
  // The stored name is first mapped to the name the list uses. When that mapping gives nothing,
  // the stored text is looked up as it is.
  const QString stored = FSession.Side().WireCodePage();
  const std::string listed = icq::WireCodePageName(stored.toStdString());
  const QString codePage = listed.empty() ? stored : QString::fromStdString(listed);
  int page = FCbCodePage->findData(codePage);
  if (page < 0) {
    // A code page set by hand in velmo.ini stays selectable.
    FCbCodePage->addItem(codePage, codePage);
    page = FCbCodePage->count() - 1;
  }
  FCbCodePage->setCurrentIndex(page);

  // UIN 0 means none and shows as an empty field.
  FEdUIN->setText(rec.Account.UIN ? QString::number(rec.Account.UIN) : QString());
  FEdPasswd->setText(FromUtf8(rec.Account.Password));
  FEdICQServer->setText(FromUtf8(rec.Connection.ICQServer));
  FEdICQPort->setText(QString::number(rec.Connection.ICQPort));
  FCbKeepAlive->setChecked(rec.Connection.KeepAlive);

  FCbOnSaver->setChecked(rec.Away.AwayOnScreenSaver);
  FCbOnWLock->setChecked(rec.Away.AwayOnLock);
  FCbOnMouse->setChecked(rec.Away.AutoAway);
  FEdAwayTime->setText(QString::number(rec.Away.AwayMinutes));
  FCbSetNA->setChecked(rec.Away.AutoNA);
  FEdNATime->setText(QString::number(rec.Away.NAMinutes));
  // As with transparency, the minute fields get their enabled state even when the checkboxes did
  // not change.
  cbOnMouseClick();
  cbSetNAClick();
}

TSettingsRec TOptionsForm::SettingsFromControls() const {
  TSettingsRec rec;
  // Fields without controls are taken from the session, so applying keeps the last status and the
  // window's place and size.
  rec.Account.LastStatus = FSession.RememberedStatus();
  rec.Window.StayOnTop = FCbOnTop->isChecked();
  rec.Window.Caption = ToUtf8(FEdTitleText->text());
  rec.Window.HideOnClose = FCbHide->isChecked();
  rec.Window.Transparent = FCbTransparent->isChecked();
  rec.Window.Transparency = static_cast<std::uint32_t>(FTbTransparent->value());
  const QRect placed = FSession.WindowGeometry();
  rec.Window.Left = placed.x();
  rec.Window.Top = placed.y();
  rec.Window.Height = placed.height();
  rec.Window.Width = placed.width();

  // A combo with no selection (-1) is read as index 0.
  rec.Connection.Proxy.ProxyType = kProxyKinds[std::max(0, FCbProxyType->currentIndex())];
  rec.Connection.Proxy.ProxyAuth = FCbProxyAuth->isChecked();
  rec.Connection.Proxy.ProxyHost = ToUtf8(FEdProxyHost->text());
  rec.Connection.Proxy.ProxyPass = ToUtf8(FEdProxyPass->text());
  rec.Connection.Proxy.ProxyUserID = ToUtf8(FEdProxyUserID->text());
  // Invalid text falls back: an empty port or "70000" gives 1080.
  rec.Connection.Proxy.ProxyPort =
      static_cast<std::uint16_t>(NumberOr(FEdProxyPort->text(), NK_WORD, kDefaultProxyPort));
  rec.Connection.Proxy.ProxyResolve = FCbProxyResolve->isChecked();
  // Without a valid 32-bit number the UIN is 0, which AssignSettings shows as an empty field.
  rec.Account.UIN = NumberOr(FEdUIN->text(), NK_DWORD, 0);
  rec.Account.Password = ToUtf8(FEdPasswd->text());
  rec.Connection.ICQServer = ToUtf8(FEdICQServer->text());
  rec.Connection.ICQPort =
      static_cast<std::uint16_t>(NumberOr(FEdICQPort->text(), NK_WORD, kDefaultICQPort));

  rec.Connection.KeepAlive = FCbKeepAlive->isChecked();
  rec.Away.AwayOnScreenSaver = FCbOnSaver->isChecked();
  rec.Away.AwayOnLock = FCbOnWLock->isChecked();
  rec.Away.AutoAway = FCbOnMouse->isChecked();
  rec.Away.AutoNA = FCbSetNA->isChecked();
  rec.Away.AwayMinutes =
      static_cast<std::uint16_t>(NumberOr(FEdAwayTime->text(), NK_WORD, kDefaultAwayMinutes));
  rec.Away.NAMinutes =
      static_cast<std::uint16_t>(NumberOr(FEdNATime->text(), NK_WORD, kDefaultNAMinutes));
  const auto fields = MessageFields();
  // The buffers go back in the order they were loaded, with the \r\n line breaks that
  // mAwayMsgChange put in.
  for (int i = 0; i < kMessageCount; ++i) rec.Messages.*fields[i] = ToUtf8(FMessages[i]);
  return rec;
}

// The code page's name from the item data, not the caption shown.
QString TOptionsForm::ChosenCodePage() const { return FCbCodePage->currentData().toString(); }

// Selects the same node as the constructor, brings this window forward and puts the cursor in the
// UIN field.
void TOptionsForm::ShowAccountPage() {
  FTreeView->setCurrentItem(FTreeView->topLevelItem(1)->child(0));
  show();
  raise();
  activateWindow();
  FEdUIN->setFocus();
}

void TOptionsForm::SetAccount(const QString& uin, const QString& password) {
  // Uses setText, so a changed value also shows FLblICQChange.
  FEdUIN->setText(uin);
  FEdPasswd->setText(password);
}

// ---- Handlers ----

void TOptionsForm::TreeViewChange(QTreeWidgetItem* node) {
  // currentItemChanged passes null when the current item is cleared.
  if (!node) return;
  // Maps node numbers to the stack positions set in the constructor. N_CONTACTS, N_STATUS and any
  // other node fall to the hint page at 0.
  switch (node->data(0, Qt::UserRole).toInt()) {
    case N_WINDOW: FPages->setCurrentIndex(1); break;
    case N_NETWORK: FPages->setCurrentIndex(2); break;
    case N_ICQ: FPages->setCurrentIndex(3); break;
    case N_AUTOAWAY: FPages->setCurrentIndex(4); break;
    case N_STATUSMSGS: FPages->setCurrentIndex(5); break;
    default: FPages->setCurrentIndex(0); break;
  }
}

void TOptionsForm::btnOKClick() {
  // Settings are applied before Confirmed is emitted, so its receivers see them. close() then
  // frees the form.
  btnApplyClick();
  emit Confirmed();
  close();
}

void TOptionsForm::btnApplyClick() {
  // Read before the side settings change below.
  const TSettingsRec rec = SettingsFromControls();
  TSideSettings& side = FSession.Side();
  side.SetWireCodePage(ChosenCodePage());
  side.SetIncomingWaitsInTray(FCbWaitInTray->isChecked());
  side.SetConversationWindows(FCbConversation->isChecked());
  side.SetAskStatusMessage(FCbAskStatusMsg->isChecked());
  side.SetMessageWindowLimit(FSeMessageWindows->value());
  side.SetOnlyListedSenders(FCbOnlyContacts->isChecked());
  side.SetSendTypingNotices(FCbSendTyping->isChecked());
  side.SetLanguage(FCbLanguage->currentData().toString());
  side.SetDirectConnections(FCbDirect->isChecked());
  side.SetDirectPort(static_cast<std::uint16_t>(NumberOr(FEdDirectPort->text(), NK_WORD, 0)));
  // A failed save is reported, but autostart and the session settings are still applied after it.
  if (const TFileStatus error = side.Save()) ShowFileError(this, *error);
  ApplyAutostart();
  FSession.ApplySettings(rec);
}

void TOptionsForm::ApplyAutostart() {
  const bool wanted = FCbAutostart->isChecked();
  // Nothing to do when the system already matches the box.
  if (wanted == IsAutostartEnabled()) return;
  QString error;
  if (SetAutostartEnabled(wanted, QCoreApplication::applicationFilePath(), error)) return;
  // On failure, the box returns to the system's actual state, and the error text fills %1 of the
  // message.
  FCbAutostart->setChecked(IsAutostartEnabled());
  ShowMessageBox(this, T(texts::kAutostartFailedTitle), T(texts::kAutostartFailed).arg(error));
}

void TOptionsForm::btnResetClick() {
  // Only the server and port are reset. Both setText calls fire textChanged, so the ICQ change
  // note shows.
  FEdICQServer->setText(QString::fromLatin1(kDefaultLoginHost));
  FEdICQPort->setText(QString::number(kDefaultICQPort));
}

void TOptionsForm::cbTransparentClick() {
  // The slider and its label follow the checkbox, and the slider value is kept either way.
  FTbTransparent->setEnabled(FCbTransparent->isChecked());
  FLblTransp->setEnabled(FCbTransparent->isChecked());
}

void TOptionsForm::tbTransparentChange() {
  // For example, a slider value of 40 reads "40%".
  FLblTransp->setText(T(texts::kTranspPercent).arg(FTbTransparent->value()));
}

void TOptionsForm::cbProxyTypeChange() {
  // Index -1 is clamped as in SettingsFromControls. The proxy controls are off only for P_NONE.
  const bool proxy = kProxyKinds[std::max(0, FCbProxyType->currentIndex())] != icq::P_NONE;
  for (QWidget* control : FProxyControls) control->setEnabled(proxy);
}

void TOptionsForm::cbOnMouseClick() { FEdAwayTime->setEnabled(FCbOnMouse->isChecked()); }

void TOptionsForm::cbSetNAClick() { FEdNATime->setEnabled(FCbSetNA->isChecked()); }

void TOptionsForm::cbAwayMsgsChange() {
  // -1 only while the combo has no entries.
  const int entry = FCbAwayMsgs->currentIndex();
  if (entry < 0) return;
  // The entry's own buffer, so that an edit survives switching entries.
  const QSignalBlocker block(FMAwayMsg);
  // The buffers hold \r\n and the editor shows \n, so "Back\r\nsoon" appears as two lines. The
  // blocker keeps mAwayMsgChange from writing the text back while it loads.
  FMAwayMsg->setPlainText(
      QString(FMessages[entry]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TOptionsForm::mAwayMsgChange() {
  // The reverse of cbAwayMsgsChange: "Back\nsoon" is stored as "Back\r\nsoon".
  const int entry = FCbAwayMsgs->currentIndex();
  // Stored and sent with the line breaks of the protocol.
  if (entry >= 0)
    FMessages[entry] = FMAwayMsg->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// Shown on any edit of the UIN, password, server or port, and hidden only at the end of the
// constructor.
void TOptionsForm::ICQFieldChange() { FLblICQChange->show(); }

}  // namespace velmo
