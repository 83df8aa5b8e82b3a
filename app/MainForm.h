#pragma once
// The main window: the contact list with its status bar and tray icon, the
// one protocol client of the program and the routing of all its events,
// the program's settings and contacts files and the message history.

#include "app/AutoAway.h"
#include "app/ContactListView.h"
#include "app/History.h"
#include "app/QtCursorSource.h"
#include "app/QtMainThread.h"
#include "app/ScreenSaverState.h"
#include "app/SettingsRec.h"
#include "app/SteadyClock.h"
#include "app/X11IdleSource.h"
#include "icq/client/ICQClient.h"
#include "icq/client/ReconnectPolicy.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace velmo {

class TClientBridge;
class TConversationForm;
class TFailureNotice;
class THistoryForm;
class TUnreadMessages;
class TOptionsForm;
class TPasswdForm;
class TPktDumpForm;
class TUserRegNewForm;
class TUserInfoForm;
class TUserUnRegForm;
class TStatusPanel;
class TUserSearchForm;
class TUserSearchWPForm;

class TMainForm final : public QWidget, private TAutoAwayTarget {
  Q_OBJECT

 public:
  // `dataDir` holds settings.dat, contacts.dat and History/; `statusIcons`
  // are the eight icons in list order.
  TMainForm(const QString& dataDir, const QList<QIcon>& statusIcons);
  ~TMainForm() override;

  icq::TICQClient& Client() { return *FICQClient1; }
  // The client's events as signals, for the windows that need them.
  TClientBridge& Bridge() { return *FBridge; }
  const QString& DataDir() const { return FDataDir; }
  // The eight status icons in list order.
  const QList<QIcon>& StatusIcons() const { return FIcons; }

  // Goes to a status, logging in first when offline.
  void ApplyStatus(std::uint32_t status) override;
  // A status menu choice: code, or -1 for "Offline".
  void StatusClick(std::int32_t code);
  void ApplyClientSettings(const TSettingsRec& rec);
  void ApplyWindowSettings(const TSettingsRec& rec);
  std::int32_t RememberedStatus() const { return FLastStatus; }
  // The window half of the settings as last applied, with the running
  // status messages.
  const TSettingsRec& WindowSettings() const { return FWindow; }

  // File operations that tell the user which file failed.
  TSettingsRec LoadSettingsOrWarn();
  void SaveSettingsOrWarn(const TSettingsRec& rec);
  void WriteHistory(const QString& uin, const QString& text, THistoryDirection direction,
                    const QString& nick, const QString& dateText);

  // Opens a web or mail address from a message; other schemes are refused.
  void OpenWebAddress(const QString& address);
  // The nick of the contact's row, or the UIN text without one.
  QString NickOf(const QString& uin) const;

  void OpenSendMessage(const QString& uin, const QString& nick, bool replyCaption);
  void OpenSendURL(const QString& uin, const QString& nick);
  // The contact's conversation window, opened or brought up, active.
  TConversationForm& OpenConversation(const QString& uin);
  // The contact's history window, opened or brought up; null (after
  // telling the user) when the contact has no history yet.
  THistoryForm* ShowHistory(const QString& uin);
  void ShowPktDump();
  // The information window of a UIN, opened or brought up (MainFormUserInfo.cpp);
  // `ownDetails` adds the link to change them on the network's site.
  void ShowUserInfo(const QString& uin, bool ownDetails = false);
  // The open information window of exactly this UIN text, or null.
  TUserInfoForm* FindInfoWindow(const QString& uin) const;

  // Account windows (MainFormAccounts.cpp). The settings window, created
  // when not open.
  TOptionsForm& ShowOptions();
  // For a user without an account: the settings window on its ICQ page;
  // after OK with an account filled in, `status` signs on.
  void OpenAccountSetup(std::uint32_t status);
  void ShowRegisterNewUIN();
  void ShowChangePassword();
  void ShowUnregisterUIN();
  void SetPanelText(const QString& text);
  // Requests whose answers need what was asked: the new password is stored
  // once the server confirms it.
  void RegisterNewUIN(const std::string& password);
  void ChangePassword(const std::string& newPassword);
  // A row and a stored record for a UIN not yet on the list.
  void AddListedContact(std::uint32_t uin, const QString& nick);

  // Search windows (MainFormSearch.cpp): the search window, created when
  // not open; the white-pages criteria, kept hidden between searches.
  TUserSearchForm& ShowUserSearch();
  TUserSearchWPForm& UserSearchWP();
  bool UserSearchWPShowing() const;

  // What the window shows, for its tests.
  TContactListView& ContactList() { return *FListView1; }
  TPktDumpForm& PktDump() { return *FPktDump; }
  QString PanelText() const;
  int PanelIcon() const;
  QString TrayTip() const { return FTrayTip; }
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

 private:
  // Start-up pieces, in their order.
  void CreateComponents();
  void CreateMenus();
  void BindClientEvents();
  void ReloadContacts();

  // Status display.
  void SetPanel(int iconIndex, const QString& text);
  void SetTrayTip(int iconIndex, const QString& tip);
  // The panel's icon and the tray icon and tip of a status reached.
  void ShowStatusIcon(std::uint32_t status);
  void SetAllOffline();
  // Checks the status menu's item of a status code (-1: offline).
  void MarkStatus(std::int32_t code);
  // The saved place and size, or a usable first one, on a screen that exists.
  QRect PlacedGeometry(const TSettingsRec& rec) const;
  // Ends the program from any state, whatever hide-on-close says.
  void Exit();
  void PopupAtStatusBar(QMenu* menu);
  void ShowRowStatus(const std::string& uin, const QString& statusText);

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
  void popupListMenuPopup();
  void ListView1Edited(QListWidgetItem* row, const QString& text, bool accepted);
  void SetMyAuthorization(bool on);
  void HideShow1Click();
  void IdleTimerTimer();
  void StatusBarReleased(Qt::MouseButton button, QPoint globalPos, QPoint localPos);

  // Engine events (MainFormEvents.cpp).
  void ICQClient1Login();
  void ICQClient1LogOff();
  void ICQClient1ConnectionFailed();
  // Plans the next try after a failure, when retrying can help, and says
  // when it comes, after `failureTipText` in the tray tip.
  void PlanReconnect(const QString& failureTipText);
  void ReconnectTimerTimer();
  void ICQClient1Error(icq::TErrorType type, const std::string& msg);
  void ICQClient1StatusChange(const std::string& uin, std::uint32_t status);
  void ICQClient1UserOffline(const std::string& uin);
  void ICQClient1OnlineInfo(const icq::TOnlineInfo& info);
  void ICQClient1ServerListRecv(const std::vector<icq::TSrvContactRec>& list);
  void OpenRecvMessage(const std::string& msg, const std::string& uin, const QString& date);
  // With conversation windows chosen: appended to the contact's open
  // window, or a new one opened as incoming windows open.
  void ReceiveInConversation(const QString& uin, const QString& message, const QString& date);
  void OpenRecvURL(const std::string& description, const std::string& url, const std::string& uin,
                   const QString& date);
  void ShowNotice(const QString& text);

  // Account events and their windows (MainFormAccounts.cpp).
  void BindAccountEvents();
  void ICQClient1NewUINRegistered(const std::string& uin);
  void ICQClient1UnregisterOk();
  void ICQClient1InfoChanged(icq::TInfoType type, bool changedOk);
  void OptionsConfirmed();

  // The auto-away switch's view of the client.
  bool LoggedIn() override;
  std::uint32_t NormalizedStatus() override;

  // Per-event windows still open; closed with the main window.
  void Track(QWidget* window);
  // A window the network opened: it never takes the keyboard; it asks for
  // attention, or waits in the tray when the user chose so.
  void TrackIncoming(QWidget* window);
  void RefreshTrayIcon();
  void TrayActivated(int reason);
  // The one window of a kind, created when not open, brought forward.
  template <class TForm>
  TForm& ShowSingle(QPointer<TForm>& slot);

  QString FDataDir;
  QList<QIcon> FIcons;

  // The hand-off outlives the client, whose workers post through it.
  std::unique_ptr<TQtMainThread> FMainThread;
  std::unique_ptr<icq::TICQClient> FICQClient1;
  std::unique_ptr<TClientBridge> FBridge;

  TContactListView* FListView1 = nullptr;
  TStatusPanel* FStatusBar1 = nullptr;
  TFailureNotice* FFailureNotice = nullptr;
  QSystemTrayIcon* FTray = nullptr;
  QString FTrayTip;
  int FTrayIconIndex = 5;
  QIcon FTrayIconImage;
  TUnreadMessages* FUnread = nullptr;
  // The last engine error the user must know, shown with a failed connection.
  QString FLastError;
  QMenu* FPopupListMenu = nullptr;
  QMenu* FPopupMenu = nullptr;
  QMenu* FPopupTray = nullptr;
  QMenu* FPopupStatus = nullptr;
  QActionGroup* FStatusGroup = nullptr;
  QAction* FReadAwayMessage1 = nullptr;
  QTimer* FAutoAwayTimer = nullptr;
  QTimer* FKeepAliveTimer = nullptr;
  QTimer* FIdleTimer = nullptr;
  // Signs on again after a dropped connection, when FReconnect says so.
  QTimer* FReconnectTimer = nullptr;
  icq::TReconnectPolicy FReconnect;

  // The window half of the settings and the remembered status.
  TSettingsRec FWindow;
  std::int32_t FLastStatus = -1;
  bool FShownOnce = false;

  TSteadyClock FClock;
  TX11IdleSource FIdleSource{FClock};
  TScreenSaverState FScreenState;
  TQtCursorSource FCursorSource;
  TAutoAway FAutoAway{*this, FIdleSource, FScreenState, FCursorSource, FClock};

  std::unique_ptr<TPktDumpForm> FPktDump;
  QPointer<TOptionsForm> FOptions;
  QPointer<TUserRegNewForm> FRegNew;
  QPointer<TPasswdForm> FPasswd;
  QPointer<TUserUnRegForm> FUnReg;
  QPointer<TUserSearchForm> FUserSearch;
  std::unique_ptr<TUserSearchWPForm> FUserSearchWP;
  // No settings.dat at start: the settings window opens by itself.
  bool FFirstStart = false;
  // The status to sign on with once the settings window gets an account.
  std::optional<std::uint32_t> FPendingStatus;
  // The last choice of the authorisation menu items: set or clear.
  bool FAuthorizationSet = false;
  std::string FNewPassword;
  std::string FRegistrationPassword;
  std::vector<QPointer<QWidget>> FWindows;
  // The open history window of each contact.
  std::map<QString, QPointer<THistoryForm>> FHistoryWindows;
  // The open conversation window of each contact.
  std::map<QString, QPointer<TConversationForm>> FConversations;
  // Open information windows, one per UIN.
  std::vector<QPointer<TUserInfoForm>> FInfoWindows;
};

template <class TForm>
TForm& TMainForm::ShowSingle(QPointer<TForm>& slot) {
  if (!slot) {
    slot = new TForm(*this);
    Track(slot.data());
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
  return *slot;
}

}  // namespace velmo
