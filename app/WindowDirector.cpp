// SPDX-License-Identifier: GPL-3.0-or-later
// TWindowDirector: the windows the user opens.

#include "app/WindowDirector.h"

#include "app/AccountForms.h"
#include "app/BringToFront.h"
#include "app/ContactListView.h"
#include "app/ContactRows.h"
#include "app/ConversationForm.h"
#include "app/HistoryForm.h"
#include "app/LinkText.h"
#include "app/MessageBox.h"
#include "app/OptionsForm.h"
#include "app/QtText.h"
#include "app/RecvMsgForm.h"
#include "app/SendMsgForm.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/SmsForms.h"
#include "app/UnreadMessages.h"
#include "app/UrlForms.h"
#include "app/UserInfoForm.h"
#include "app/UserRegForm.h"
#include "app/UserSearchForm.h"
#include "app/UserSearchWPForm.h"
#include "app/WindowPlacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QUrl>

namespace velmo {
namespace texts {
const char* const kNoHistory = QT_TRANSLATE_NOOP("Velmo", "Arxiv Boshdur!");
const char* const kNoHistoryTitle = QT_TRANSLATE_NOOP("Velmo", "Information");
const char* const kCannotOpen = QT_TRANSLATE_NOOP("Velmo", "Bu unvan acila bilmez: %1");
}  // namespace texts

TWindowDirector::TWindowDirector(TSession& session, const QList<QIcon>& statusIcons)
    : FSession(session), FIcons(statusIcons) {
  connect(&session, &TSession::FileFailed, this,
          [this](const TFileError& error) { ShowFileError(FMainWindow, error); });
  connect(&session, &TSession::HistoryWritten, this, [this](const QString& uin) {
    if (const auto open = FHistoryWindows.find(uin); open != FHistoryWindows.end() && open->second)
      open->second->Reload();
  });
  BindIncoming();
}

TWindowDirector::~TWindowDirector() {
  for (const QPointer<QWidget>& w : FWindows) delete w.data();
  FUserSearchWP.reset();
}

void TWindowDirector::AttachMainWindow(QWidget& window, TContactListView& contacts,
                                       TUnreadMessages& unread, QSystemTrayIcon* tray) {
  FMainWindow = &window;
  FContacts = &contacts;
  FUnread = &unread;
  FTray = tray;
  connect(&unread, &TUnreadMessages::WaitingOpenRequested, this,
          [this](const QString& uin) { OpenWaiting(uin); });
}

void TWindowDirector::Track(QWidget* window) {
  std::erase_if(FWindows, [](const QPointer<QWidget>& w) { return w.isNull(); });
  FWindows.emplace_back(window);
  window->show();
}

void TWindowDirector::TrackIncoming(QWidget* window, const QString& sender, int messages) {
  std::erase_if(FWindows, [](const QPointer<QWidget>& w) { return w.isNull(); });
  FWindows.emplace_back(window);
  for (int i = 0; FUnread && i < messages; ++i) FUnread->Add(window, sender);
  // Hidden in the tray only where a tray can give it back.
  if (FSession.Side().IncomingWaitsInTray() && FTray && FTray->isVisible()) return;
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->show();
  QApplication::alert(window);
}

template <class TForm>
TForm& TWindowDirector::ShowSingle(QPointer<TForm>& slot) {
  if (!slot) {
    slot = new TForm(*this);
    Track(slot.data());
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
  return *slot;
}

void TWindowDirector::OpenWebAddress(const QString& address) {
  if (const std::optional<QUrl> url = WebAddress(address))
    QDesktopServices::openUrl(*url);
  else
    ShowMessageBox(FMainWindow, QStringLiteral("Error"), T(texts::kCannotOpen).arg(address));
}

void TWindowDirector::OpenSendMessage(const QString& uin, const QString& nick, bool replyCaption) {
  Track(new TSendMsgForm(*this, uin, nick, replyCaption));
}

void TWindowDirector::OpenSendURL(const QString& uin, const QString& nick) {
  Track(new TSendURLForm(*this, uin, nick));
}

void TWindowDirector::OpenSendSMS() { Track(new TSendSMSForm(*this)); }

TConversationForm& TWindowDirector::OpenConversation(const QString& uin) {
  QPointer<TConversationForm>& slot = FConversations[uin];
  if (!slot || slot->Closed()) {
    // Messages that waited without a window are in the history by now.
    const auto waited = static_cast<int>(TakeWaitingMessages(uin).size());
    slot = new TConversationForm(*this, uin, FSession.NickOf(uin),
                                 std::max(TConversationForm::kRecentEntries, waited));
    Track(slot);
  }
  BringToFront(*slot);
  return *slot;
}

// Read inside the program: a text file handed to the desktop may find
// nothing that opens it.
THistoryForm* TWindowDirector::ShowHistory(const QString& uin) {
  QPointer<THistoryForm>& slot = FHistoryWindows[uin];
  if (!slot) {
    if (!QFileInfo::exists(HistoryFilePath(FSession.DataDir(), uin))) {
      ShowMessageBox(FMainWindow, T(texts::kNoHistoryTitle), T(texts::kNoHistory));
      return nullptr;
    }
    slot = new THistoryForm(FSession.DataDir(), uin, FSession.NickOf(uin));
    Track(slot);
  }
  BringToFront(*slot);
  return slot;
}

TUserInfoForm* TWindowDirector::FindInfoWindow(const QString& uin) const {
  // A closed window is hidden until its deletion comes round.
  for (const QPointer<TUserInfoForm>& window : FInfoWindows)
    if (window && !window->isHidden() && window->Uin() == uin) return window.data();
  return nullptr;
}

void TWindowDirector::ShowUserInfo(const QString& uin, bool ownDetails) {
  if (TUserInfoForm* open = FindInfoWindow(uin)) {
    BringToFront(*open);
    return;
  }
  std::erase_if(FInfoWindows, [](const QPointer<TUserInfoForm>& w) { return w.isNull(); });
  auto* window = new TUserInfoForm(*this, uin);
  FInfoWindows.emplace_back(window);
  if (ownDetails) window->ShowMyDetailsLink();
  if (FContacts && uin != QString::number(FSession.Client().UIN)) {
    if (const QListWidgetItem* row = FContacts->FindRow(uin)) {
      window->ShowContactRow(*row, FSession.Client().LoggedIn());
      // The file keeps the last online details the window showed.
      FSession.SaveContact(uin.toUInt(), ContactRecOf(*row));
    }
  }
  Track(window);
}

TOptionsForm& TWindowDirector::ShowOptions() {
  if (!FOptions) {
    FOptions = new TOptionsForm(FSession);
    // Above the list when the list keeps above other windows (at a first
    // start both open centred), and centred itself.
    if (FMainWindow && FMainWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
      FOptions->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Its layout may want more than its first size: centre what it will be.
    FOptions->resize(FOptions->size().expandedTo(FOptions->sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      FOptions->move(FirstStartGeometry(screen->availableGeometry(), FOptions->size()).topLeft());
    Track(FOptions);
    TSession* session = &FSession;
    connect(FOptions, &TOptionsForm::Confirmed, session, &TSession::AccountConfirmed);
    // A status waits for this window only; closing it otherwise drops it.
    connect(FOptions, &QObject::destroyed, session, &TSession::DropAwaitedAccount);
    connect(FOptions, &TOptionsForm::RegisterRequested, this, [this](const TSettingsRec& rec) {
      // Registration goes to the server typed in the window, applied or
      // not; the stored settings come back when that connection ends.
      FSession.ApplyClientSettings(rec);
      ShowRegisterNewUIN();
    });
  }
  FOptions->show();
  FOptions->raise();
  FOptions->activateWindow();
  return *FOptions;
}

void TWindowDirector::OpenAccountSetup(std::uint32_t status) {
  ShowOptions().ShowAccountPage();
  FSession.AwaitAccount(status);
}

// Over the window it was asked from: the settings window of a newcomer, or
// the list; not wherever the window manager puts new windows.
void TWindowDirector::ShowRegisterNewUIN() {
  if (!FRegNew) {
    FRegNew = new TUserRegNewForm(*this);
    FRegNew->adjustSize();
    const QWidget* over = FOptions && FOptions->isVisible() ? FOptions.data() : FMainWindow.data();
    if (over) FRegNew->move(over->frameGeometry().center() - FRegNew->rect().center());
    Track(FRegNew);
  }
  ShowSingle(FRegNew);
}
void TWindowDirector::ShowChangePassword() { ShowSingle(FPasswd); }
void TWindowDirector::ShowUnregisterUIN() { ShowSingle(FUnReg); }

TUserSearchForm& TWindowDirector::ShowUserSearch() { return ShowSingle(FUserSearch); }

TUserSearchWPForm& TWindowDirector::UserSearchWP() {
  if (!FUserSearchWP) FUserSearchWP = std::make_unique<TUserSearchWPForm>(*this);
  return *FUserSearchWP;
}

bool TWindowDirector::UserSearchWPShowing() const {
  return FUserSearchWP && FUserSearchWP->isVisible();
}

void TWindowDirector::ShowNotice(const QString& text) { Track(new TUserRegForm(text)); }

}  // namespace velmo
