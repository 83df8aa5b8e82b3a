// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: the files of the data directory and the client's settings.

#include "app/Session.h"

#include "app/ClientBridge.h"
#include "app/ContactsFile.h"
#include "app/DataDirectory.h"
#include "app/DateTimeText.h"
#include "app/ErrorLanguage.h"
#include "app/PasswordStore.h"
#include "app/QtMainThread.h"
#include "app/QtText.h"
#include "app/ServerListFile.h"
#include "app/SettingsFile.h"
#include "app/SideSettings.h"
#include "app/TextBridge.h"
#include "app/UiLanguage.h"
#include "icq/core/CodePage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <algorithm>

namespace velmo {

TSession::TSession(const QString& dataDir, QObject* parent)
    : QObject(parent),
      FDataDir(dataDir),
      FMainThread(std::make_unique<TQtMainThread>()),
      FClient(std::make_unique<icq::TICQClient>(*FMainThread)),
      FBridge(std::make_unique<TClientBridge>(*FClient)),
      FSide(std::make_unique<TSideSettings>(dataDir)),
      FPasswords(std::make_unique<TPasswordStore>()) {
  FClient->ICQPort = 5190;
  FClient->ConvertToPlaintext = false;
  FClient->AutoAwayMessage = "Away";
  // Each step of a sign-on may take this long; a server that falls silent
  // must not leave the program connecting for ever.
  FClient->ConnectionTimeout = 30;
  FClient->SetErrorLanguage(ErrorLanguageFor(CurrentUiLanguage()));

  FKeepAliveTimer = new QTimer(this);
  FKeepAliveTimer->setObjectName(QStringLiteral("KeepAliveTimer"));
  FKeepAliveTimer->setInterval(60000);
  connect(FKeepAliveTimer, &QTimer::timeout, this, [this] { FClient->SendKeepAlive(); });
  FReconnectTimer = new QTimer(this);
  FReconnectTimer->setObjectName(QStringLiteral("ReconnectTimer"));
  FReconnectTimer->setSingleShot(true);
  FReconnectTimer->setTimerType(Qt::PreciseTimer);
  connect(FReconnectTimer, &QTimer::timeout, this, &TSession::ReconnectTimerTimer);
  BindClientEvents();

  FFirstStart = !QFileInfo::exists(SettingsFilePath(FDataDir));
  // Files left readable by others, by an older copy or a wide umask, are
  // closed before anything is read from them.
  const TFileStatus unsecured = SecureDataDirectory(FDataDir);
  // Nobody listens yet: the first window tells the user.
  FStartFailure = LoadSettings(FDataDir, FSettings);
  if (!FStartFailure) FStartFailure = unsecured;
  FFileHasPassword = !FSettings.Account.Password.empty();
  FWindowGeometry = QRect(FSettings.Window.Left, FSettings.Window.Top, FSettings.Window.Width,
                          FSettings.Window.Height);
  ApplyClientSettings(FSettings);
  FKeptServerList = FClient->ServerList = LoadServerList(FDataDir);
  LoadGroups();
  if (FSettings.Connection.KeepAlive) FKeepAliveTimer->start();
  ReadKeychainPassword();
}

TSession::~TSession() {
  // No event reaches a half-destroyed listener: the bridge lets go of the
  // client first. Then the client, then what its workers handed over while
  // it closed.
  FPasswords.reset();  // no answer reaches a half-destroyed session
  KeepServerList();
  FBridge.reset();
  FClient.reset();
  QCoreApplication::sendPostedEvents(FMainThread.get());
}

void TSession::Warn(const TFileStatus& status) {
  if (status) emit FileFailed(*status);
}

// ---- Settings ----

void TSession::StoreSettings(const TSettingsRec& rec) {
  FSettings = rec;
  SaveSettingsFile();
  KeepPasswordInKeychain();
}

void TSession::StoreWindowGeometry() {
  TSettingsRec rec = FSettings;
  rec.Window.Left = FWindowGeometry.x();
  rec.Window.Top = FWindowGeometry.y();
  rec.Window.Width = FWindowGeometry.width();
  rec.Window.Height = FWindowGeometry.height();
  StoreSettings(rec);
}

void TSession::ApplyClientSettings(const TSettingsRec& rec) {
  if (FClient->LoggedIn()) return;
  FLastStatus = rec.Account.LastStatus;
  icq::TICQClient& client = *FClient;
  client.Proxy = rec.Connection.Proxy;
  client.UIN = rec.Account.UIN;
  client.Password = rec.Account.Password;
  client.ICQServer = rec.Connection.ICQServer;
  client.ICQPort = rec.Connection.ICQPort;
  // Off: no listening socket at all, and the status offers peers no port.
  client.DisableDirectConnections = !FSide->DirectConnections();
  const std::uint16_t port = FSide->DirectPort();
  icq::TICQClient::SetPortRangeFirst(port ? port : TSideSettings::kDirectPortFirst);
  icq::TICQClient::SetPortRangeLast(port ? port : TSideSettings::kDirectPortLast);
  // The code page of peers without a character set changes between
  // sessions only, like the account; one iconv refuses gives the default.
  const QString stored = FSide->WireCodePage();
  const std::string listed = icq::WireCodePageName(stored.toStdString());
  if (!icq::SetAnsiCodePage(listed.empty() ? stored.toStdString() : listed)) {
    qWarning("Unknown code page %s", qUtf8Printable(stored));
    icq::SetAnsiCodePage(std::string(icq::WireCodePages()[0].Name));
  }
}

void TSession::ApplySettings(const TSettingsRec& rec) {
  ApplyClientSettings(rec);
  if (rec.Connection.KeepAlive)
    FKeepAliveTimer->start();
  else
    FKeepAliveTimer->stop();
  emit SettingsApplied(rec);
  StoreSettings(rec);
  if (FClient->LoggedIn()) ApplyStatus(FClient->CurrentStatus());
}

// ---- Contacts ----

std::vector<TContactRec> TSession::LoadContacts(TFileStatus* failure) {
  std::vector<TContactRec> records;
  const TFileStatus status = velmo::LoadContacts(FDataDir, records);
  if (failure)
    *failure = status;
  else
    Warn(status);
  FNicks.clear();
  std::vector<std::uint32_t> uins;
  uins.reserve(records.size());
  for (const TContactRec& rec : records) {
    uins.push_back(rec.UIN);
    FNicks[QString::number(rec.UIN)] = FromUtf8(rec.Nick);
  }
  FClient->AddContacts(uins);
  return records;
}

void TSession::SaveContact(std::uint32_t uin, const TContactRec& rec) {
  FNicks[QString::number(uin)] = FromUtf8(rec.Nick);
  Warn(velmo::SaveContact(FDataDir, uin, rec));
}

void TSession::RemoveContact(std::uint32_t uin) {
  FNicks.erase(QString::number(uin));
  if (!GroupsOnServer() && FGroups.Forget(QString::number(uin))) StoreLocalGroups();
  FUploads.erase(uin);
  QStringList notUploaded = Side().NotUploadedContacts();
  if (notUploaded.removeAll(QString::number(uin))) SetNotUploaded(notUploaded);
  Warn(DeleteContact(FDataDir, uin));
  FClient->RemoveContact(uin);
}

void TSession::AddListedContact(std::uint32_t uin, const QString& nick) {
  // With a stored list the row comes at once; a refusal is told when the
  // server answers.
  const bool added = FClient->ServerListOffered()
                         ? !FNicks.contains(QString::number(uin)) &&
                               FClient->AddContact(uin, ToUtf8(nick), std::string())
                         : FClient->AddContact(uin);
  if (added) emit ContactAdded(uin, nick, true);
}

bool TSession::Listed(const QString& uin) const {
  const std::vector<std::string>& listed = FClient->ContactList;
  return FNicks.contains(uin) ||
         std::find(listed.begin(), listed.end(), uin.toStdString()) != listed.end();
}

QString TSession::NickOf(const QString& uin) const {
  const auto found = FNicks.find(uin);
  return found == FNicks.end() || found->second.isEmpty() ? uin : found->second;
}

// ---- History ----

void TSession::WriteHistory(const QString& uin, const QString& text, THistoryDirection direction,
                            const QString& nick, const QString& dateText) {
  if (const TFileStatus error = AppendHistory(FDataDir, uin, text, direction, nick, dateText)) {
    // A full disk fails every message; the user hears of it once.
    if (FToldHistoryFailures.emplace(uin, error->Reason).second) emit FileFailed(*error);
    return;
  }
  std::erase_if(FToldHistoryFailures, [&uin](const auto& told) { return told.first == uin; });
  emit HistoryWritten(uin);
}

// Kept at once, with the time it arrived, whatever window shows it or
// none: the window may wait unread in the tray, and a live message carries
// no date. Written after the windows had it, so that a conversation window
// it opens does not find it in the history as well.
void TSession::ReceiveMessage(const std::string& msg, const std::string& uin, const QString& date) {
  const QString uinText = QString::fromStdString(uin);
  const QString when = ReceivedWhen(date);
  emit MessageArrived(uinText, Q(msg), date);
  WriteHistory(uinText, Q(msg), THistoryDirection::Incoming, NickOf(uinText), when);
}

// Kept like a message, after its window had it.
void TSession::ReceiveUrl(const std::string& description, const std::string& url,
                          const std::string& uin, const QString& date) {
  const QString uinText = QString::fromStdString(uin);
  const QString when = ReceivedWhen(date);
  emit UrlArrived(uinText, Q(url), Q(description), date);
  WriteHistory(uinText, UrlHistoryText(Q(url), Q(description)), THistoryDirection::Incoming,
               NickOf(uinText), when);
}

void TSession::BindClientEvents() {
  TClientBridge* b = FBridge.get();
  connect(b, &TClientBridge::Login, this, &TSession::OnLogin);
  connect(b, &TClientBridge::LogOff, this, &TSession::OnLogOff);
  connect(b, &TClientBridge::ConnectionFailed, this, &TSession::OnConnectionFailed);
  connect(b, &TClientBridge::Error, this, &TSession::OnError);
  connect(b, &TClientBridge::ServerListRecv, this, &TSession::OnServerListRecv);
  connect(b, &TClientBridge::ServerList, this, &TSession::OnServerList);
  connect(b, &TClientBridge::ServerListEdit, this, &TSession::OnServerListEdit);
  connect(b, &TClientBridge::InfoChanged, this, &TSession::OnInfoChanged);
  connect(b, &TClientBridge::MessageRecv, this,
          [this](const std::string& msg, const std::string& uin) {
            ReceiveMessage(msg, uin, QString());
          });
  connect(b, &TClientBridge::OfflineMsgRecv, this,
          [this](icq::TDateTime when, const std::string& msg, const std::string& uin) {
            ReceiveMessage(msg, uin, FormatOnlineTime(UtcToLocal(when)));
          });
  connect(b, &TClientBridge::URLRecv, this,
          [this](const std::string& description, const std::string& url, const std::string& uin) {
            ReceiveUrl(description, url, uin, QString());
          });
  connect(b, &TClientBridge::OfflineURLRecv, this,
          [this](icq::TDateTime when, const std::string& description, const std::string& url,
                 const std::string& uin) {
            ReceiveUrl(description, url, uin, FormatOnlineTime(UtcToLocal(when)));
          });
  connect(b, &TClientBridge::NewUINRegistered, this, [this](const std::string& uin) {
    emit NewUinRegistered(Q(uin), Q(std::exchange(FRegistrationPassword, std::string())));
  });
}

void TSession::OnServerListRecv(const std::vector<icq::TSrvContactRec>& list) {
  icq::TICQClient& c = *FClient;
  for (const icq::TSrvContactRec& entry : list) {
    const std::string uin = std::to_string(entry.UIN);
    if (entry.ItemType == 2) c.VisibleList.push_back(uin);
    if (entry.ItemType == 3) c.InvisibleList.push_back(uin);
    // Shown by UIN until the user names it; not stored until renamed.
    if (entry.ItemType == 0 && c.AddContact(entry.UIN)) emit ContactAdded(entry.UIN, {}, false);
  }
}

}  // namespace velmo
