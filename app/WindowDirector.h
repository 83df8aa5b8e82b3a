// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the program's windows and keeps track of them: one settings,
// search and account window each, one history, conversation and
// information window per contact, and the windows the network opens
// (messages, URLs, SMS, notices). Lives beside the session; the main
// window is one view among the others and attaches its contact list,
// unread list and tray here.
//
// WindowDirector.cpp opens what the user asks for; IncomingWindows.cpp
// opens what the network sends; MessageRouting.cpp puts each received
// message in its contact's window or, beyond the windows the network may
// open, waiting unread in the tray.

#include "app/ReceivedMessage.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QSystemTrayIcon;
class QWidget;

namespace velmo {

class TConversationForm;
class THistoryForm;
class TInfoMsgsForm;
class TOptionsForm;
class TPasswdForm;
class TRecvMsgForm;
class TSession;
class TUnreadMessages;
class TUserInfoForm;
class TUserRegNewForm;
class TUserSearchForm;
class TUserSearchWPForm;
class TUserUnRegForm;
class TContactListView;

class TWindowDirector final : public QObject {
  Q_OBJECT

 public:
  // `statusIcons` are the eight icons in list order.
  TWindowDirector(TSession& session, const QList<QIcon>& statusIcons);
  ~TWindowDirector() override;

  TSession& Session() { return FSession; }
  const QList<QIcon>& StatusIcons() const { return FIcons; }

  // The main window's parts the other windows use. Until attached, boxes
  // have no parent, incoming windows open at once and information windows
  // show no row.
  void AttachMainWindow(QWidget& window, TContactListView& contacts, TUnreadMessages& unread,
                        QSystemTrayIcon* tray);
  QWidget* MainWindow() const { return FMainWindow; }
  // Null when the desktop has no tray or no main window is attached.
  QSystemTrayIcon* TrayIcon() const { return FTray; }

  // Opens a web or mail address from a message; other schemes are refused.
  void OpenWebAddress(const QString& address);
  void OpenSendMessage(const QString& uin, const QString& nick, bool replyCaption);
  void OpenSendURL(const QString& uin, const QString& nick);
  void OpenSendSMS();
  // The contact's conversation window, opened or brought up, active.
  TConversationForm& OpenConversation(const QString& uin);
  // The contact's history window, opened or brought up; null (after
  // telling the user) when the contact has no history yet.
  THistoryForm* ShowHistory(const QString& uin);
  // The information window of a UIN, opened or brought up; `ownDetails`
  // adds the link to change them on the network's site.
  void ShowUserInfo(const QString& uin, bool ownDetails = false);
  // The open information window of exactly this UIN text, or null.
  TUserInfoForm* FindInfoWindow(const QString& uin) const;

  // The settings window, created when not open.
  TOptionsForm& ShowOptions();
  // For a user without an account: the settings window on its ICQ page;
  // after OK with an account filled in, `status` signs on.
  void OpenAccountSetup(std::uint32_t status);
  void ShowRegisterNewUIN();
  void ShowChangePassword();
  void ShowUnregisterUIN();
  // The search window, created when not open; the white-pages criteria,
  // kept hidden between searches.
  TUserSearchForm& ShowUserSearch();
  TUserSearchWPForm& UserSearchWP();
  bool UserSearchWPShowing() const;

  // A notice window with `text`.
  void ShowNotice(const QString& text);
  // Per-event windows still open; closed with the director.
  void Track(QWidget* window);
  void TrackInfoMessage(TInfoMsgsForm* window);
  template <class TDialog>
  void Answer(const QPointer<TDialog>& dialog, const QString& outcome, bool done);
  // A window the network opened with `messages` unread from `sender`: it
  // never takes the keyboard; it asks for attention, or waits in the tray
  // when the user chose so.
  void TrackIncoming(QWidget* window, const QString& sender = {}, int messages = 1);

  // Messages of a received-message window closed before they were shown:
  // they wait unread, without a window.
  void KeepWaiting(const QString& uin, std::deque<TReceivedMessage> messages);
  // The window of the messages from `uin` that wait without one, opened
  // and active; false when none wait.
  bool OpenWaiting(const QString& uin);
  // Messages from UINs off the contact list, kept only in the history
  // while the user accepts messages from contacts only.
  int UnlistedCount() const { return FUnlisted; }

 signals:
  // A window asks the main window's panel to show this.
  void PanelTextRequested(const QString& text);
  // A received message the user should hear of: the first unread one from
  // its sender (a flood announces itself once per sender).
  void MessageAnnounced(const QString& uin, const QString& text);
  void UnlistedCountChanged(int count);

 private:
  void BindIncoming();
  void ReceiveMessage(const QString& uin, const QString& message, const QString& date);
  // Into the contact's received-message window, opened when there is none.
  void ReceiveInWindow(const QString& uin, const TReceivedMessage& message);
  // With conversation windows chosen: appended to the contact's open
  // window, or a new one opened as incoming windows open.
  void ReceiveInConversation(const QString& uin, const TReceivedMessage& message);
  // Whether a message from `uin` without an open window must wait: some
  // from it wait already, or the network opened all it may.
  bool MustWait(const QString& uin);
  void Wait(const QString& uin, const TReceivedMessage& message);
  std::deque<TReceivedMessage> TakeWaitingMessages(const QString& uin);
  TRecvMsgForm* LiveReceived(const QString& uin) const;
  TConversationForm* LiveConversation(const QString& uin) const;
  template <class TForm>
  TForm& ShowSingle(QPointer<TForm>& slot);

  TSession& FSession;
  QList<QIcon> FIcons;
  QPointer<QWidget> FMainWindow;
  TContactListView* FContacts = nullptr;
  TUnreadMessages* FUnread = nullptr;
  QSystemTrayIcon* FTray = nullptr;

  QPointer<TOptionsForm> FOptions;
  QPointer<TUserRegNewForm> FRegNew;
  QPointer<TPasswdForm> FPasswd;
  QPointer<TUserUnRegForm> FUnReg;
  QPointer<TUserSearchForm> FUserSearch;
  std::unique_ptr<TUserSearchWPForm> FUserSearchWP;
  std::vector<QPointer<QWidget>> FWindows;
  // The open history window of each contact.
  std::map<QString, QPointer<THistoryForm>> FHistoryWindows;
  // The open conversation window of each contact.
  std::map<QString, QPointer<TConversationForm>> FConversations;
  // The received-message window of each contact.
  std::map<QString, QPointer<TRecvMsgForm>> FReceived;
  // Messages waiting without a window, by sender.
  std::map<QString, std::deque<TReceivedMessage>> FWaiting;
  int FUnlisted = 0;
  // Open information windows, one per UIN.
  std::vector<QPointer<TUserInfoForm>> FInfoWindows;
};

}  // namespace velmo
