// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the contact list with its status bar, menus and tray
// icon. It shows the session's state and hands the user's choices to it;
// other windows open through the window director.

#include "app/AutoAway.h"
#include "app/ConnectionFailure.h"
#include "app/ContactListView.h"
#include "app/FileError.h"
#include "app/QtCursorSource.h"
#include "app/ScreenSaverState.h"
#include "app/SettingsRec.h"
#include "app/StatusMessageForm.h"
#include "app/SteadyClock.h"
#include "app/X11IdleSource.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QToolButton;
class QSystemTrayIcon;
class QTimer;

namespace icq {
struct TOnlineInfo;
}

namespace velmo {

class TFailureNotice;
class TPacketLog;
class TPktDumpForm;
class TSession;
class TStatusPanel;
class TUnreadMessages;
class TWindowDirector;

class TMainForm final : public QWidget {
  Q_OBJECT

 public:
  // `statusIcons` are the eight icons in list order. Attaches itself to
  // `windows`; both must outlive it.
  TMainForm(TSession& session, TWindowDirector& windows, const QList<QIcon>& statusIcons);
  ~TMainForm() override;
  // The font of the window's own texts (its rows have theirs).
  static QFont WindowFont();

  // A status menu choice: code, or -1 for "Offline".
  void StatusClick(std::int32_t code);
  // The question asked before a status with a message; null when none is open.
  TStatusMessageForm* StatusMessageQuestion() const { return FStatusQuestion; }
  void ShowPktDump();
  // A click on the tray icon: the oldest unread message if one waits,
  // otherwise the window shown or hidden.
  void TrayClicked();

  // What the window shows, for its tests.
  TContactListView& ContactList() { return *FListView1; }
  // Made when first asked for.
  TPktDumpForm& PktDump();
  QString PanelText() const;
  int PanelIcon() const;
  QString TrayTip() const { return FTrayTip; }
  // The tip with the unread and unlisted counts, as the tray shows it.
  QString TrayToolTip() const { return FTrayToolTip; }
  // Null when the desktop has no tray.
  QSystemTrayIcon* TrayIcon() const { return FTray; }
  // Shown after a failure the user can mend.
  TFailureNotice& FailureNotice() { return *FFailureNotice; }
  // Received windows not looked at yet, and the tray icon that shows them.
  TUnreadMessages& Unread() { return *FUnread; }
  QIcon TrayIconImage() const { return FTrayIconImage; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Start-up pieces, in their order.
  void CreateComponents();
  void CreateMenus();
  void BindSessionEvents();
  void ReloadContacts();

  void ApplyWindowSettings(const TSettingsRec& rec);
  // Status display.
  void SetPanel(int iconIndex, const QString& text);
  void SetTrayTip(int iconIndex, const QString& tip);
  // The panel's icon and the tray icon and tip of a status reached.
  void ShowStatusIcon(std::uint32_t status);
  void SetAllOffline();
  // Checks the status menu's item of a status code (-1: offline).
  void MarkStatus(std::int32_t code);
  void GoToStatus(std::int32_t code);
  // The saved place and size, or a usable first one, on a screen that exists.
  QRect PlacedGeometry(const TSettingsRec& rec) const;
  // Ends the program from any state, whatever hide-on-close says.
  void Exit();
  void PopupAtStatusBar(QMenu* menu);
  void ShowRowStatus(const std::string& uin, std::uint32_t status);

  // Menu actions on the selected row.
  QListWidgetItem* SelectedRow() const;
  void Message1Click();
  void WebPageAddressURL1Click();
  void ReadAwayMessage1Click();
  void UserInfo1Click();
  void mydetailsClick();
  void ViewHistory1Click();
  void Rename1Click();
  void RemoveContact1Click();
  void AddByUinClick();
  void popupListMenuPopup();

  // Groups (MainFormGroups.cpp).
  void CreateGroupMenus();
  // Every row under its group as the session has them.
  void LayOutGroups();
  void ToggleGroup(QListWidgetItem* item);
  void NewGroupClick();
  void RenameGroupClick();
  void RemoveGroupClick();
  void HideOfflineClick(bool hide);
  void FillMoveMenu();
  void MoveContactTo(const QString& uinText, const QString& group);
  // Asks for a group's name without blocking; `done` gets it when given.
  void AskGroupName(const QString& title, const QString& name,
                    std::function<void(const QString&)> done);
  // The session could not make a group edit: offline with the server's groups.
  void GroupEditRefused();
  void ListView1Edited(QListWidgetItem* row, const QString& text, bool accepted);
  void SetMyAuthorization(bool on);
  void ShowOfflineRefused();
  void HideShow1Click();
  void IdleTimerTimer();
  void StatusBarReleased(Qt::MouseButton button, QPoint globalPos, QPoint localPos);

  // The session's and the client's events (MainFormEvents.cpp).
  void SignedOn();
  void ConnectionLost(const TConnectionFailure& failure);
  void ReconnectPlanned(qint64 waitMs);
  void SignOnStarted(std::uint32_t code);
  void AccountMissing(std::uint32_t status);
  void WentOffline();
  void ContactAdded(std::uint32_t uin, const QString& nick, bool stored);
  void ContactRenamed(std::uint32_t uin, const QString& nick);
  void ICQClient1OnlineInfo(const icq::TOnlineInfo& info);

  void RefreshTrayIcon();
  void TrayActivated(int reason);

  TSession& FSession;
  TWindowDirector& FWindowDirector;
  QList<QIcon> FIcons;

  TContactListView* FListView1 = nullptr;
  TStatusPanel* FStatusBar1 = nullptr;
  TFailureNotice* FFailureNotice = nullptr;
  QSystemTrayIcon* FTray = nullptr;
  QString FTrayTip;
  QString FTrayToolTip;
  int FTrayIconIndex = 5;
  QIcon FTrayIconImage;
  // The status icon and unread number FTrayIconImage was drawn for.
  std::pair<int, int> FTrayBadge{-1, -1};
  TUnreadMessages* FUnread = nullptr;
  // The tray tip's text of the last failure, which a planned try extends.
  QString FFailureTipText;
  QMenu* FPopupListMenu = nullptr;
  QMenu* FPopupGroupMenu = nullptr;
  QMenu* FMoveMenu = nullptr;
  // The group whose header the group menu was opened on.
  QString FMenuGroup;
  QMenu* FPopupEmptyListMenu = nullptr;
  QMenu* FPopupMenu = nullptr;
  QMenu* FPopupTray = nullptr;
  QMenu* FPopupStatus = nullptr;
  QToolButton* FMenuButton = nullptr;
  QPointer<TStatusMessageForm> FStatusQuestion;
  QActionGroup* FStatusGroup = nullptr;
  QAction* FReadAwayMessage1 = nullptr;
  QTimer* FAutoAwayTimer = nullptr;
  QTimer* FIdleTimer = nullptr;

  // The window half of the settings as last applied.
  bool FHideOnClose = true;
  bool FShownOnce = false;
  // File failures of the start, told once the window shows.
  std::vector<TFileError> FStartFailures;

  TSteadyClock FClock;
  TX11IdleSource FIdleSource{FClock};
  TScreenSaverState FScreenState;
  TQtCursorSource FCursorSource;
  std::unique_ptr<TAutoAway> FAutoAway;

  // Kept from the start; the window showing it is made when first opened.
  TPacketLog* FPacketLog = nullptr;
  std::unique_ptr<TPktDumpForm> FPktDump;
};

}  // namespace velmo
