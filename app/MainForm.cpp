// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AddByUinForm.h"
#include "app/BringToFront.h"
#include "app/ClientBridge.h"
#include "app/Compositing.h"
#include "app/ContactRows.h"
#include "app/EscapeCloses.h"
#include "app/FailureNotice.h"
#include "app/GroupRow.h"
#include "app/MessageBox.h"
#include "app/PacketLog.h"
#include "app/PktDumpForm.h"
#include "app/ProjectLinks.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/StatusMessageForm.h"
#include "app/StatusName.h"
#include "app/StatusPanel.h"
#include "app/TextBridge.h"
#include "app/TypingMarks.h"
#include "app/UnreadBadge.h"
#include "app/UnreadMessages.h"
#include "app/WindowDirector.h"
#include "app/WindowPlacement.h"
#include "icq/core/MessageKinds.h"
#include "icq/core/Presence.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
// These are only marked for extraction; each is translated in the "Velmo" context where it is
// shown.
const char* const kOffline = QT_TRANSLATE_NOOP("Velmo", "Offline");
// kVelmoTip is the tray tip while offline; kIcqTip takes the status name once the client reports a
// status.
const char* const kVelmoTip = QT_TRANSLATE_NOOP("Velmo", "Velmo - %1 ");
const char* const kIcqTip = QT_TRANSLATE_NOOP("Velmo", "ICQ - %1 ");
const char* const kOfflineRefused =
    QT_TRANSLATE_NOOP("Velmo", "Offline statusda bu emeliyyat alinmir.");
// %1 is the contact's nick and %2 its UIN, filled in by RemoveContact1Click.
const char* const kRemoveAsk = QT_TRANSLATE_NOOP("Velmo", "%1 (%2) elaqe listinden silinsin?");
const char* const kRemoveAskTitle = QT_TRANSLATE_NOOP("Velmo", "Sil");
// Contact menu.
const char* const kMessage = QT_TRANSLATE_NOOP("Velmo", "&Mesaj Yaz");
const char* const kUrl = QT_TRANSLATE_NOOP("Velmo", "&Web Sahifa Addresi (URL)");
const char* const kReadAway = QT_TRANSLATE_NOOP("Velmo", "&Away-Mesajlari Oxu");
const char* const kUserInfo = QT_TRANSLATE_NOOP("Velmo", "&Istifadeci Haqda");
const char* const kHistory = QT_TRANSLATE_NOOP("Velmo", "&Arxiv");
const char* const kRename = QT_TRANSLATE_NOOP("Velmo", "&Adini Dayishdir");
const char* const kRemove = QT_TRANSLATE_NOOP("Velmo", "&Sil");
// Main menu.
const char* const kSendSms = QT_TRANSLATE_NOOP("Velmo", "&SMS Gonder...");
const char* const kFind = QT_TRANSLATE_NOOP("Velmo", "&Axtar/Tap...");
const char* const kAddByUin = QT_TRANSLATE_NOOP("Velmo", "UIN ilə əlavə et...");
const char* const kMyDetails = QT_TRANSLATE_NOOP("Velmo", "&Manim Profilim...");
const char* const kOptions = QT_TRANSLATE_NOOP("Velmo", "&Xususiyyetler...");
const char* const kSystem = QT_TRANSLATE_NOOP("Velmo", "Sistem");
const char* const kSetAuth = QT_TRANSLATE_NOOP("Velmo", "&Autorizasiyami Duzelt");
const char* const kUnsetAuth = QT_TRANSLATE_NOOP("Velmo", "&Autorizasiyami Lagv Et");
const char* const kChangePassword = QT_TRANSLATE_NOOP("Velmo", "&Parolu Dayishdir...");
const char* const kRegister = QT_TRANSLATE_NOOP("Velmo", "&Yeni UIN Qeydiyatdan Kecir...");
const char* const kUnregister = QT_TRANSLATE_NOOP("Velmo", "&UIN Lagv Et...");
const char* const kLoadServerList = QT_TRANSLATE_NOOP("Velmo", "&Elaqe Listini Serverden Yukle");
const char* const kPktDump = QT_TRANSLATE_NOOP("Velmo", "&Paket Dump...");
const char* const kHelp = QT_TRANSLATE_NOOP("Velmo", "&Komek");
const char* const kWebsite = QT_TRANSLATE_NOOP("Velmo", "&Velmo Website");
const char* const kForum = QT_TRANSLATE_NOOP("Velmo", "Forum");
const char* const kAbout = QT_TRANSLATE_NOOP("Velmo", "&Haqqinda...");
const char* const kAboutText = QT_TRANSLATE_NOOP("Velmo", "Velmo - ICQ mesajlashma proqrami");
const char* const kExit = QT_TRANSLATE_NOOP("Velmo", "&Cixis");
const char* const kHideShow = QT_TRANSLATE_NOOP("Velmo", "Gizlet/&Goster");
const char* const kMenuButton = QT_TRANSLATE_NOOP("Velmo", "&Menyu");
// Both are added to the tray tooltip on lines of their own by RefreshTrayIcon, and only when their
// count is above zero.
const char* const kUnreadTip = QT_TRANSLATE_NOOP("Velmo", "%1 oxunmamish mesaj");
const char* const kUnlistedTip =
    QT_TRANSLATE_NOOP("Velmo", "Siyahıda olmayanlardan %1 mesaj (yalnız arxivdə)");
}  // namespace texts

namespace {

// Name becomes the action's object name, which MarkStatus later looks up; Code is stored as the
// action's data and passed to StatusClick.
struct TStatusItem {
  const char* Name;
  const char* Caption;
  std::int32_t Code;  // -1: offline
};
// The order matters: MarkStatus falls back to index 5 as the offline entry, and the status actions
// appear in the menus in this order. Both MarkStatus and StatusClick pick the action whose code
// matches.
constexpr TStatusItem kStatusItems[] = {
    {"Online2", QT_TRANSLATE_NOOP("Velmo", "Online/Qoshul"), 0x00},
    {"Away2", QT_TRANSLATE_NOOP("Velmo", "Away"), 0x01},
    {"DND2", QT_TRANSLATE_NOOP("Velmo", "DND (Narahat Etma)"), 0x13},
    {"NA2", QT_TRANSLATE_NOOP("Velmo", "N/A (Uzanan Away)"), 0x05},
    {"Invisible2", QT_TRANSLATE_NOOP("Velmo", "Privacy (Gorsenmirem)"), 0x100},
    {"Offline2", QT_TRANSLATE_NOOP("Velmo", "Offline"), -1},
    {"Occupied2", QT_TRANSLATE_NOOP("Velmo", "Occupied (Vacib Msgs)"), 0x11},
    {"Freeforchat1", QT_TRANSLATE_NOOP("Velmo", "Chat Isteyirem"), 0x20},
};

}  // namespace

TMainForm::TMainForm(TSession& session, TWindowDirector& windows, const QList<QIcon>& statusIcons)
    : QWidget(nullptr, Qt::Window),
      FSession(session),
      FWindowDirector(windows),
      FIcons(statusIcons),
      FAutoAway(
          std::make_unique<TAutoAway>(session, FIdleSource, FScreenState, FCursorSource, FClock)) {
  setObjectName(QStringLiteral("TMainForm"));
  // The connecting icon is appended after the given icons, so their indexes keep their meaning.
  FIcons.append(ConnectingIcon(FIcons.value(ICON_OFFLINE)));
  // The menus connect to the list, the menu button and the tray, so the components must exist
  // first; the director and the session events are attached only after both.
  CreateComponents();
  CreateMenus();
  FWindowDirector.AttachMainWindow(*this, *FListView1, *FUnread, FTray);
  BindSessionEvents();

  // The panel and tray show offline until the session reports a status.
  SetPanel(ICON_OFFLINE, T(texts::kOffline));
  SetTrayTip(ICON_OFFLINE, T(texts::kVelmoTip).arg(T(texts::kOffline)));
  if (FTray) FTray->show();

  // A box before any window would stand alone; these wait for the window.
  if (const TFileStatus error = FSession.TakeStartFailure()) FStartFailures.push_back(*error);
  ApplyWindowSettings(FSession.Settings());
  // A contact load failure joins the queued start failures, shown by the first showEvent.
  ReloadContacts();
  new TEscapeCloses(*this);
  // Created here so it records from the start; the dump window built later by PktDump() takes it
  // by reference.
  FPacketLog = new TPacketLog(this);
  FPacketLog->ConnectTo(FSession.Bridge());
}

TMainForm::~TMainForm() {
  // The geometry kept up to date by the move and resize handlers is stored as the form goes away.
  FSession.StoreWindowGeometry();
  if (FTray) FTray->hide();
  FPktDump.reset();
}

QFont TMainForm::WindowFont() {
  // A fixed 11-pixel font; when the named family is not installed Qt substitutes another.
  QFont font(QStringLiteral("RedeRov"));
  font.setPixelSize(11);
  return font;
}

void TMainForm::CreateComponents() {
  setFont(WindowFont());

  // The lambda lets the list ask the session's login state whenever it needs it instead of holding
  // a copy.
  FListView1 = new TContactListView(FIcons, [this] { return FSession.LoggedIn(); });
  FListView1->setObjectName(QStringLiteral("ListView1"));
  new TTypingMarks(FSession, *FListView1);
  FStatusBar1 = new TStatusPanel;
  FStatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  FFailureNotice = new TFailureNotice;
  // OK in the settings window signs on again with the status that failed.
  connect(FFailureNotice, &TFailureNotice::OpenSettings, this,
          [this] { FWindowDirector.OpenAccountSetup(FSession.Client().CurrentStatus()); });
  // TryAgain repeats the status the client last had, without opening the settings.
  connect(FFailureNotice, &TFailureNotice::TryAgain, this,
          [this] { FSession.ApplyStatus(FSession.Client().CurrentStatus()); });

  // The main menu has a button of its own: right-clicking the status bar
  // and F10 are not things a newcomer finds.
  FMenuButton = new QToolButton;
  FMenuButton->setObjectName(QStringLiteral("MenuButton"));
  FMenuButton->setText(T(texts::kMenuButton));
  FMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  FMenuButton->setPopupMode(QToolButton::InstantPopup);
  FMenuButton->setAutoRaise(true);

  // The menu button keeps its natural width and the status panel, with stretch 1, takes the rest
  // of the bottom strip.
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  bottom->addWidget(FMenuButton);
  bottom->addWidget(FStatusBar1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The list takes all spare height; the failure notice sits between the list and the bottom
  // strip.
  layout->addWidget(FListView1, 1);
  layout->addWidget(FFailureNotice);
  layout->addLayout(bottom);

  // Enter on a row, and a double click, open a message window.
  connect(FListView1, &QListWidget::itemActivated, this, [this] { Message1Click(); });
  connect(FListView1, &TContactListView::RenameFinished, this, &TMainForm::ListView1Edited);
  connect(FStatusBar1, &TStatusPanel::Released, this, &TMainForm::StatusBarReleased);

  FAutoAwayTimer = new QTimer(this);
  FAutoAwayTimer->setObjectName(QStringLiteral("AutoAwayTimer"));
  // The interval is converted from seconds to milliseconds; this timer is not started here.
  FAutoAwayTimer->setInterval(TAutoAway::kTickSeconds * 1000);
  connect(FAutoAwayTimer, &QTimer::timeout, this, [this] { FAutoAway->Tick(); });
  FIdleTimer = new QTimer(this);
  FIdleTimer->setObjectName(QStringLiteral("IdleTimer"));
  // Once a minute IdleTimerTimer bumps each row's idle value, so that value counts minutes.
  FIdleTimer->setInterval(60000);
  connect(FIdleTimer, &QTimer::timeout, this, &TMainForm::IdleTimerTimer);
  FIdleTimer->start();

  FUnread = new TUnreadMessages(this);
  // A change in the unread count and a change in the unlisted count both lead to the same tray
  // refresh.
  connect(FUnread, &TUnreadMessages::CountChanged, this, &TMainForm::RefreshTrayIcon);
  connect(&FWindowDirector, &TWindowDirector::UnlistedCountChanged, this,
          &TMainForm::RefreshTrayIcon);
  // Without a system tray FTray stays null; every later use checks it, and closeEvent then quits
  // instead of hiding.
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    FTray = new QSystemTrayIcon(this);
    connect(FTray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayActivated(reason); });
  }
}

void TMainForm::CreateMenus() {
  // menu() makes a named popup with the form as parent; item() adds a translated action whose
  // trigger runs the slot with the menu as context object, so the connection ends with the menu.
  auto menu = [this](const char* name) {
    auto* m = new QMenu(this);
    m->setObjectName(QString::fromUtf8(name));
    return m;
  };
  auto item = [](QMenu* m, const char* name, const char* caption, auto&& slot) {
    QAction* a = m->addAction(T(caption));
    a->setObjectName(QString::fromUtf8(name));
    QObject::connect(a, &QAction::triggered, m, slot);
    return a;
  };
  // A key for an item that works while its menu is closed.
  auto key = [this](QAction* a, const QKeySequence& sequence) {
    a->setShortcut(sequence);
    a->setShortcutContext(Qt::WindowShortcut);
    // Added to the form as well as the menu, so the window itself owns the shortcut;
    // WindowShortcut makes it fire whenever this window is active, even with focus in the list.
    addAction(a);
  };
  // Such an item gets no slot at all, only a disabled entry.
  auto disabled = [](QMenu* m, const char* name, const char* caption) {
    QAction* a = m->addAction(T(caption));
    a->setObjectName(QString::fromUtf8(name));
    a->setEnabled(false);  // its window comes later
    return a;
  };

  FPopupListMenu = menu("popupListMenu");
  item(FPopupListMenu, "Message1", texts::kMessage, [this] { Message1Click(); });
  item(FPopupListMenu, "WebPageAddressURL1", texts::kUrl, [this] { WebPageAddressURL1Click(); });
  FReadAwayMessage1 = item(FPopupListMenu, "ReadAwayMessage1", texts::kReadAway,
                           [this] { ReadAwayMessage1Click(); });
  item(FPopupListMenu, "UserInfo1", texts::kUserInfo, [this] { UserInfo1Click(); });
  item(FPopupListMenu, "ViewHistory1", texts::kHistory, [this] { ViewHistory1Click(); });
  key(item(FPopupListMenu, "Rename1", texts::kRename, [this] { Rename1Click(); }),
      QKeySequence(Qt::Key_F2));
  key(item(FPopupListMenu, "RemoveContact1", texts::kRemove, [this] { RemoveContact1Click(); }),
      QKeySequence::Delete);
  // Before each showing, the away-message item is fitted to the selected contact's status.
  connect(FPopupListMenu, &QMenu::aboutToShow, this, &TMainForm::popupListMenuPopup);
  // Away from the rows (also in an empty list) only adding makes sense.
  FPopupEmptyListMenu = menu("popupEmptyListMenu");
  item(FPopupEmptyListMenu, "AddByUin2", texts::kAddByUin, [this] { AddByUinClick(); });
  // The item under the pointer chooses the menu: a contact row gets the contact menu, a group
  // header the group menu with its name kept in FMenuGroup, anything else the empty-list menu.
  // FPopupGroupMenu is made later by CreateGroupMenus; this lambda reads it only when a menu is
  // requested.
  connect(FListView1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
    QListWidgetItem* at = FListView1->itemAt(pos);
    QMenu* menu = AsContactRow(at) ? FPopupListMenu : FPopupEmptyListMenu;
    if (const TGroupRow* header = AsGroupRow(at)) {
      FMenuGroup = header->Name();
      menu = FPopupGroupMenu;
    }
    menu->popup(FListView1->viewport()->mapToGlobal(pos));
  });

  auto link = [&](QMenu* m, const char* name, const char* caption, const QUrl& url) {
    // An empty project address gives no item at all; the address is captured by value because the
    // slot runs long after this function returns.
    if (url.isEmpty()) return;
    item(m, name, caption, [url] { QDesktopServices::openUrl(url); });
  };
  // The same help submenu is built for the main menu and the tray, with different object names for
  // each copy's actions.
  auto addHelp = [&](QMenu* m, const char* site, const char* forum, const char* about) {
    link(m, site, texts::kWebsite, ProjectWebsite());
    link(m, forum, texts::kForum, ProjectForum());
    item(m, about, texts::kAbout,
         [this] { ShowMessageBox(this, QStringLiteral("Velmo"), T(texts::kAboutText)); });
  };
  FPopupMenu = menu("popupMenu");
  item(FPopupMenu, "sendsms", texts::kSendSms, [this] { FWindowDirector.OpenSendSMS(); });
  item(FPopupMenu, "findcontact", texts::kFind, [this] { FWindowDirector.ShowUserSearch(); });
  item(FPopupMenu, "AddByUin1", texts::kAddByUin, [this] { AddByUinClick(); });
  item(FPopupMenu, "mydetails", texts::kMyDetails, [this] { mydetailsClick(); });
  item(FPopupMenu, "options", texts::kOptions, [this] { FWindowDirector.ShowOptions(); });
  QMenu* system = FPopupMenu->addMenu(T(texts::kSystem));
  system->setObjectName(QStringLiteral("system"));
  item(system, "SetMyAuthorization2", texts::kSetAuth, [this] { SetMyAuthorization(true); });
  item(system, "UnsetMyAuthorization2", texts::kUnsetAuth, [this] { SetMyAuthorization(false); });
  item(system, "ChangeMyPassword1", texts::kChangePassword,
       [this] { FWindowDirector.ShowChangePassword(); });
  item(system, "RegisterNewUIN2", texts::kRegister,
       [this] { FWindowDirector.ShowRegisterNewUIN(); });
  item(system, "UnregisterUIN1", texts::kUnregister,
       [this] { FWindowDirector.ShowUnregisterUIN(); });
  disabled(system, "LoadContactListfromServer1", texts::kLoadServerList);
  QMenu* help = FPopupMenu->addMenu(T(texts::kHelp));
  help->setObjectName(QStringLiteral("help"));
  addHelp(help, "VelmoWebsite1", "Forum1", "About1");
  QAction* dump = item(FPopupMenu, "PktDump1", texts::kPktDump, [this] { ShowPktDump(); });
  dump->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // Same effect as key(): WindowShortcut is the default context of a QAction.
  addAction(dump);  // the shortcut works while the menu is closed
  key(item(FPopupMenu, "Exit2", texts::kExit, [this] { Exit(); }),
      QKeySequence(Qt::CTRL | Qt::Key_Q));

  CreateGroupMenus();
  FPopupMenu->setTitle(T(texts::kMenuButton));
  // With the InstantPopup mode set earlier, pressing the button opens this menu at once.
  FMenuButton->setMenu(FPopupMenu);

  FPopupTray = menu("popupTray");
  QAction* hideShow = item(FPopupTray, "HideShow1", texts::kHideShow, [this] { HideShow1Click(); });
  // Hide/show is the tray menu's default action.
  FPopupTray->setDefaultAction(hideShow);
  QMenu* trayHelp = FPopupTray->addMenu(T(texts::kHelp));
  trayHelp->setObjectName(QStringLiteral("Help1"));
  addHelp(trayHelp, "VelmoWebsite2", "Forum2", "About2");
  item(FPopupTray, "Exit3", texts::kExit, [this] { Exit(); });
  if (FTray) FTray->setContextMenu(FPopupTray);

  FPopupStatus = menu("popupStatus");
  // Checkable actions in one QActionGroup are exclusive by default, so checking one status
  // unchecks the rest; offline, the only negative code, starts checked and default.
  FStatusGroup = new QActionGroup(this);
  for (const TStatusItem& s : kStatusItems) {
    QAction* a =
        item(FPopupStatus, s.Name, s.Caption, [this, code = s.Code] { StatusClick(code); });
    a->setCheckable(true);
    a->setData(s.Code);
    FStatusGroup->addAction(a);
    if (s.Code < 0) {
      FPopupStatus->setDefaultAction(a);
      a->setChecked(true);
    }
  }
  // The same actions, so the tray marks the current status as well.
  QAction* firstTrayItem = FPopupTray->actions().value(0);
  // insertActions puts the very same QAction objects into the tray menu, above its first item and
  // a separator, so a status checked in either menu shows in both.
  FPopupTray->insertActions(firstTrayItem, FStatusGroup->actions());
  FPopupTray->insertSeparator(firstTrayItem);

  // The menus from the keyboard: F10 the main menu, F9 the status menu,
  // the menu key (or Shift+F10) the selected contact's menu.
  auto opener = [this](const char* name, const QList<QKeySequence>& keys, auto&& open) {
    // An action with no menu entry, added to the form only for its shortcuts.
    auto* a = new QAction(this);
    a->setObjectName(QString::fromUtf8(name));
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, open);
    addAction(a);
  };
  opener("OpenMainMenu", {QKeySequence(Qt::Key_F10)}, [this] { PopupAtStatusBar(FPopupMenu); });
  opener("OpenStatusMenu", {QKeySequence(Qt::Key_F9)}, [this] { PopupAtStatusBar(FPopupStatus); });
  opener("OpenContactMenu", {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         [this] {
           // The contact menu opens at the selected row's bottom-left corner; with no contact row
           // selected nothing opens.
           if (QListWidgetItem* row = SelectedRow())
             FPopupListMenu->popup(
                 FListView1->viewport()->mapToGlobal(FListView1->visualItemRect(row).bottomLeft()));
         });
  FStatusBar1->setToolTip(tr("F9: status, F10: menyu"));
}

void TMainForm::PopupAtStatusBar(QMenu* menu) {
  const QPoint corner = FStatusBar1->mapToGlobal(QPoint(0, 0));
  // The menu's bottom edge meets the status bar's top-left corner: with the bar at global y 580
  // and a menu 200 pixels high, the menu's top is at 380.
  menu->popup(QPoint(corner.x(), corner.y() - menu->sizeHint().height()));
  // The first item is ready for the arrow keys and Enter.
  if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
}

void TMainForm::Exit() {
  // quit() would first ask every window to close, and the main window only
  // hides on close; exit() ends the program as it stands.
  QCoreApplication::exit(0);
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first showing logs in with the remembered status; bringing the
  // window back from the tray does not.
  if (FShownOnce) return;
  FShownOnce = true;
  // The boxes wait for a zero-delay timer so they appear after the window is on screen;
  // std::exchange empties the queue first, so no box is shown twice.
  if (!FStartFailures.empty())
    QTimer::singleShot(0, this, [this] {
      for (const TFileError& error : std::exchange(FStartFailures, {})) ShowFileError(this, error);
    });
  // -1 means nothing remembered. Remembered but no account opens the account setup with that
  // status; remembered with an account applies it; nothing remembered on a first start opens the
  // setup with online; otherwise the program stays offline.
  const std::int32_t remembered = FSession.RememberedStatus();
  if (remembered != -1 && !FSession.HasAccount())
    // No error box before the user has seen anything: ask for the account.
    FWindowDirector.OpenAccountSetup(static_cast<std::uint32_t>(remembered));
  else if (remembered != -1)
    FSession.ApplyStatus(static_cast<std::uint32_t>(remembered));
  else if (FSession.FirstStart())
    FWindowDirector.OpenAccountSetup(icq::S_ONLINE);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Without a tray there is no way back to a hidden window.
  if (FHideOnClose && FTray && FTray->isVisible()) {
    event->ignore();
    hide();
    return;
  }
  event->accept();
  // Without hide-on-close, or without a visible tray, closing the window ends the program.
  QApplication::quit();
}

// A double click arrives as a click followed by DoubleClick: the first
// click has already acted, so the second must not undo it.
void TMainForm::TrayActivated(int reason) {
  if (reason == QSystemTrayIcon::Trigger) TrayClicked();
}

void TMainForm::TrayClicked() {
  // A click opens the oldest unread message when there is one; only with nothing unread does it
  // hide or show the window.
  if (!FUnread->OpenOldest()) HideShow1Click();
}

void TMainForm::HideShow1Click() {
  if (isVisible()) {
    hide();
    return;
  }
  show();
  // raise and activateWindow bring a window that was behind others to the front as well as showing
  // it.
  raise();
  activateWindow();
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Each move and resize updates the session's geometry; the destructor stores it.
  FSession.SetWindowGeometry(QRect(pos(), size()));
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FSession.SetWindowGeometry(QRect(pos(), size()));
}

// ---- Settings ----

QRect TMainForm::PlacedGeometry(const TSettingsRec& rec) const {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // With no primary screen the area is taken as 800 by 600 at the origin.
  const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, 800, 600);
  const TSettingsRec defaults;
  // All four fields equal to a default-constructed record count as never placed, so a window saved
  // exactly at the default place is laid out afresh.
  const bool neverPlaced =
      rec.Window.Left == defaults.Window.Left && rec.Window.Top == defaults.Window.Top &&
      rec.Window.Width == defaults.Window.Width && rec.Window.Height == defaults.Window.Height;
  if (neverPlaced) {
    // Room for the caption beside the title-bar buttons, and for a row with
    // a 20-character nick.
    const QFontMetrics title(QApplication::font());
    const QFontMetrics list(FListView1->font());
    // The larger of the title width plus 120 and 23 + 20 'W's + 25 + 24: with a 9-pixel 'W' the
    // row needs 23+180+25+24 = 252 pixels, used unless the title needs more. The height is a fixed
    // 460.
    const int width = std::max(title.horizontalAdvance(windowTitle()) + 120,
                               23 + list.horizontalAdvance(QString(20, u'W')) + 25 + 24);
    return FirstStartGeometry(primaryArea, QSize(width, 460));
  }
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  // A saved place goes through ClampToScreens with the available area of each screen present now,
  // and with the primary area.
  return ClampToScreens(QRect(rec.Window.Left, rec.Window.Top, rec.Window.Width, rec.Window.Height),
                        screens, primaryArea);
}

void TMainForm::ApplyWindowSettings(const TSettingsRec& rec) {
  FHideOnClose = rec.Window.HideOnClose;
  // The flag is changed only when it differs, since changing it recreates the native window.
  if (rec.Window.StayOnTop != bool(windowFlags() & Qt::WindowStaysOnTopHint)) {
    // A new flag recreates the native window hidden: show it again.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, rec.Window.StayOnTop);
    if (shown) show();
  }
  setWindowTitle(FromUtf8(rec.Window.Caption));
  const QRect placed = PlacedGeometry(rec);
  move(placed.topLeft());
  resize(placed.size());
  // The placed geometry is recorded directly instead of waiting for move and resize events.
  FSession.SetWindowGeometry(QRect(pos(), size()));
  FAutoAway->SetSettings(rec.Away);
  // Only the low byte counts, capped at 100: a stored 0x1FF gives 255, then 100.
  const unsigned percent = std::min(rec.Window.Transparency & 0xFFu, 100u);
  // Without a compositor the hint does nothing but mislead the option.
  const bool translucent = rec.Window.Transparent && DesktopComposites();
  // The percent passes through an 8-bit step: 50 gives 50*255/100 = 127 in integer arithmetic, so
  // the opacity is 127/255, about 0.498.
  setWindowOpacity(translucent ? (percent * 255 / 100) / 255.0 : 1.0);
}

// ---- Status ----

QString TMainForm::PanelText() const { return FStatusBar1->Text(); }
int TMainForm::PanelIcon() const { return FStatusBar1->IconIndex(); }

void TMainForm::SetPanel(int iconIndex, const QString& text) {
  // The index is kept with the icon so PanelIcon can return it; an index outside the list gives an
  // empty icon through QList::value.
  FStatusBar1->SetIcon(FIcons.value(iconIndex), iconIndex);
  FStatusBar1->SetText(text);
}

void TMainForm::SetTrayTip(int iconIndex, const QString& tip) {
  // Trays here take long tips; cutting one could cut off the reason.
  FTrayTip = tip;
  FTrayIconIndex = iconIndex;
  RefreshTrayIcon();
}

void TMainForm::RefreshTrayIcon() {
  // The pair of icon index and unread count capped at 99 is compared with the last one, and the
  // image is redrawn only when it differs: counts of 100 and 150 on one status reuse the image
  // while the tooltip shows the exact count. The tooltip is rebuilt on every call, and both are
  // kept even without a tray.
  const int unread = FUnread->Count();
  // The badge shows at most 99: a flood redraws it only while it counts.
  const std::pair<int, int> badge{FTrayIconIndex, std::min(unread, 99)};
  const bool redraw = badge != FTrayBadge;
  FTrayBadge = badge;
  if (redraw) {
    const QIcon status = FIcons.value(FTrayIconIndex);
    FTrayIconImage = unread > 0 ? UnreadBadge(status, unread) : status;
  }
  FTrayToolTip = FTrayTip;
  if (unread > 0) FTrayToolTip += '\n' + T(texts::kUnreadTip).arg(unread);
  if (const int unlisted = FWindowDirector.UnlistedCount(); unlisted > 0)
    FTrayToolTip += '\n' + T(texts::kUnlistedTip).arg(unlisted);
  if (!FTray) return;
  if (redraw) FTray->setIcon(FTrayIconImage);
  FTray->setToolTip(FTrayToolTip);
}

void TMainForm::ShowStatusIcon(std::uint32_t status) {
  // The status is normalized before choosing the icon and the menu mark; the tip names the status
  // as it was passed.
  const int icon = StatusIconIndex(icq::NormalizeStatus(status));
  MarkStatus(static_cast<std::int32_t>(icq::NormalizeStatus(status)));
  FStatusBar1->SetIcon(FIcons.value(icon), icon);
  SetTrayTip(icon, T(texts::kIcqTip).arg(StatusName(status)));
}

// The statuses that answer with a message ask for it first, unless the
// user said not to; closing the question keeps the status as it was.
void TMainForm::StatusClick(std::int32_t code) {
  // Any question still open for an earlier choice is closed first.
  delete FStatusQuestion.data();
  const bool hasMessage =
      code == icq::S_AWAY || code == icq::S_NA || code == icq::S_OCCUPIED || code == icq::S_DND;
  if (!hasMessage || !FSession.Side().AskStatusMessage()) {
    GoToStatus(code);
    return;
  }
  // While the question is open the menu mark returns to the current status, offline when not
  // logged in, so closing the question leaves the menu matching the real status.
  MarkStatus(FSession.LoggedIn() ? icq::NormalizeStatus(FSession.Client().CurrentStatus()) : -1);
  TSettingsRec settings = FSession.Settings();
  const std::string* message = StatusMessageFor(settings.Messages, code);
  // The question's title is the clicked status's caption without its accelerator ampersand; the
  // checked action serves only when no action carries the code.
  QAction* chosen = FStatusGroup->checkedAction();
  for (QAction* a : FStatusGroup->actions())
    if (a->data().toInt() == code) chosen = a;
  FStatusQuestion = new TStatusMessageForm(chosen->text().remove('&'), Q(*message), this);
  connect(FStatusQuestion, &TStatusMessageForm::Accepted, this,
          [this, code](const QString& text, bool askAgain) {
            // The message is stored before the status changes. If the user asked not to be asked
            // again, the side settings are saved at once; a save error is shown, but the status
            // still changes.
            FSession.SetStatusMessage(code, text);
            if (!askAgain) {
              FSession.Side().SetAskStatusMessage(false);
              if (const TFileStatus error = FSession.Side().Save()) ShowFileError(this, *error);
            }
            GoToStatus(code);
          });
  FStatusQuestion->show();
  BringToFront(*FStatusQuestion);
}

void TMainForm::GoToStatus(std::int32_t code) {
  // A notice about an earlier failure goes away once the user picks a status.
  FFailureNotice->hide();
  FSession.ChooseStatus(code);
  MarkStatus(code);
  // Going offline ends a planned try, which reports its end once more.
  if (code < 0) FFailureNotice->hide();
}

void TMainForm::WentOffline() {
  SetPanel(ICON_OFFLINE, T(texts::kOffline));
  // Every contact row is marked offline as well as the panel and the tray.
  SetAllOffline();
  SetTrayTip(ICON_OFFLINE, T(texts::kVelmoTip).arg(T(texts::kOffline)));
}

void TMainForm::MarkStatus(std::int32_t code) {
  // Any code missing from the table marks the offline entry.
  const TStatusItem* chosen = &kStatusItems[5];  // offline
  for (const TStatusItem& s : kStatusItems)
    if (s.Code == code) chosen = &s;
  QAction* action = FPopupStatus->findChild<QAction*>(QString::fromUtf8(chosen->Name));
  FPopupStatus->setDefaultAction(action);
  action->setChecked(true);
}

void TMainForm::StatusBarReleased(Qt::MouseButton button, QPoint globalPos, QPoint localPos) {
  if (button == Qt::LeftButton) {
    const QSize size = FPopupStatus->sizeHint();
    // Global minus local position gives the status bar's origin; the status menu opens with its
    // bottom edge there. A right click opens the main menu at the pointer; other buttons do
    // nothing.
    FPopupStatus->popup(
        QPoint(globalPos.x() - localPos.x(), globalPos.y() - localPos.y() - size.height()));
  } else if (button == Qt::RightButton) {
    FPopupMenu->popup(globalPos);
  }
}

void TMainForm::SetMyAuthorization(bool on) {
  // Only a logged-in session can change authorization; otherwise the user is told and nothing is
  // sent.
  if (!FSession.LoggedIn()) return ShowOfflineRefused();
  FSession.SetAuthorization(on);
}

void TMainForm::ShowOfflineRefused() {
  ShowMessageBox(this, QStringLiteral("Error"), T(texts::kOfflineRefused));
}

TPktDumpForm& TMainForm::PktDump() {
  // Built on first use and kept; later calls show the same window.
  if (!FPktDump) FPktDump = std::make_unique<TPktDumpForm>(FIcons, *FPacketLog);
  return *FPktDump;
}

void TMainForm::ShowPktDump() {
  PktDump().show();
  FPktDump->raise();
}

// ---- Contacts ----

void TMainForm::ReloadContacts() {
  // The rows are rebuilt from scratch; a load failure is queued with the start failures.
  FListView1->clear();
  TFileStatus failure;
  // Sorted once, when the groups are laid out.
  for (const TContactRec& rec : FSession.LoadContacts(&failure)) AddContactRow(*FListView1, rec);
  if (failure) FStartFailures.push_back(*failure);
  LayOutGroups();
}

void TMainForm::SetAllOffline() {
  // Grouped().AllOffline runs only when at least one row actually changed status; the viewport
  // repaints either way.
  bool changed = false;
  for (int i = 0; i < FListView1->count(); ++i) {
    if (TContactRow* row = AsContactRow(FListView1->item(i)))
      changed |= row->SetNumber(SI_STATUS, TContactRec::kOffline);
  }
  if (changed) FListView1->Grouped().AllOffline();
  FListView1->viewport()->update();
}

// Contact rows only: a selected group header is none.
QListWidgetItem* TMainForm::SelectedRow() const {
  const QList<QListWidgetItem*> selected = FListView1->selectedItems();
  // Only the first selected item is looked at.
  return selected.isEmpty() ? nullptr : AsContactRow(selected.first());
}

void TMainForm::Message1Click() {
  QListWidgetItem* row = SelectedRow();
  if (!row) return;
  // With conversation windows on, the contact's conversation opens; otherwise a waiting message
  // from the contact is opened first, and only when none waits does a new send window open.
  if (FSession.Side().ConversationWindows())
    FWindowDirector.OpenConversation(RowUin(*row));
  else if (!FWindowDirector.OpenWaiting(RowUin(*row)))
    FWindowDirector.OpenSendMessage(RowUin(*row), SubItem(*row, SI_NICK), false);
}

void TMainForm::WebPageAddressURL1Click() {
  if (QListWidgetItem* row = SelectedRow())
    FWindowDirector.OpenSendURL(RowUin(*row), SubItem(*row, SI_NICK));
}

void TMainForm::popupListMenuPopup() {
  const QListWidgetItem* row = SelectedRow();
  // No selection counts as offline; the item is shown and enabled only for a status that has an
  // auto message kind, with that status's icon.
  const std::uint32_t code = row ? icq::NormalizeStatus(RowStatus(*row)) : icq::S_OFFLINE;
  const bool asks = row && icq::AutoMessageKind(code) != 0;
  FReadAwayMessage1->setVisible(asks);
  FReadAwayMessage1->setEnabled(asks);
  FReadAwayMessage1->setIcon(asks ? FIcons.value(StatusIconIndex(code)) : QIcon());
}

void TMainForm::ReadAwayMessage1Click() {
  const QListWidgetItem* row = SelectedRow();
  if (!row) return;
  // The UIN text is converted with toUInt, which gives 0 for text that is not a number.
  FSession.Client().RequestAwayMessage(RowUin(*row).toUInt());
}

void TMainForm::ViewHistory1Click() {
  if (const QListWidgetItem* row = SelectedRow()) FWindowDirector.ShowHistory(RowUin(*row));
}

void TMainForm::UserInfo1Click() {
  if (QListWidgetItem* row = SelectedRow()) FWindowDirector.ShowUserInfo(RowUin(*row));
}

void TMainForm::mydetailsClick() {
  FWindowDirector.ShowUserInfo(QString::number(FSession.Client().UIN), true);
}

void TMainForm::Rename1Click() {
  if (QListWidgetItem* row = SelectedRow()) FListView1->BeginRename(row, SubItem(*row, SI_NICK));
}

void TMainForm::ListView1Edited(QListWidgetItem* row, const QString& text, bool accepted) {
  // A cancelled edit changes nothing.
  if (!accepted) return;
  const QString uin = RowUin(*row);
  // An empty nick falls back to the UIN, so a row never shows a blank name.
  SetSubItem(*row, SI_NICK, text.isEmpty() ? uin : text);
  // The grouping is told of the new nick before the repaint, then the row's whole record is handed
  // to the session.
  FListView1->Grouped().NickChanged(AsContactRow(row));
  FListView1->RepaintRow(row);
  FSession.RenameContact(uin.toUInt(), ContactRecOf(*row));
}

// Asked first, since nothing brings a removed contact back; the row goes
// at once.
void TMainForm::RemoveContact1Click() {
  QListWidgetItem* row = SelectedRow();
  if (!row) return;
  const QString uinText = RowUin(*row);
  if (!AskYesNo(this, T(texts::kRemoveAskTitle),
                T(texts::kRemoveAsk).arg(SubItem(*row, SI_NICK), uinText)))
    return;
  const std::uint32_t uin = uinText.toUInt();
  // The contact is removed from the session first; the row is looked up afresh by its UIN text
  // afterwards.
  FSession.RemoveContact(uin);
  // The row may have gone meanwhile (a reload while the question was open).
  if (TContactRow* still = FListView1->FindRow(uinText)) FListView1->Grouped().Remove(still);
}

void TMainForm::AddByUinClick() {
  auto* form = new TAddByUinForm(FSession);
  // The form is created without a parent and shown at once.
  form->show();
}

void TMainForm::IdleTimerTimer() {
  for (int i = 0; i < FListView1->count(); ++i) {
    QListWidgetItem& row = *FListView1->item(i);
    const QString idle = SubItem(row, SI_IDLE);
    // Rows showing "0" are left alone; any other value grows by one each minute, and a value that
    // is not a number becomes 1, since toInt gives 0 for it.
    if (idle != QLatin1String("0")) SetSubItem(row, SI_IDLE, QString::number(idle.toInt() + 1));
  }
}

}  // namespace velmo
