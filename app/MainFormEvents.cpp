// TMainForm: what each event of the protocol client does in the windows.

#include "app/AutoAwayForm.h"
#include "app/ClientBridge.h"
#include "app/ConnectionFailure.h"
#include "app/ContactRows.h"
#include "app/ConversationForm.h"
#include "app/DateTimeText.h"
#include "app/FailureNotice.h"
#include "app/MainForm.h"
#include "app/PktDumpForm.h"
#include "app/QtText.h"
#include "app/RecvMsgForm.h"
#include "app/SideSettings.h"
#include "app/SmsForms.h"
#include "app/StatusPanel.h"
#include "app/TextBridge.h"
#include "app/UnreadMessages.h"
#include "app/UrlForms.h"
#include "app/UserRegForm.h"
#include "icq/client/ClientEventList.h"
#include "icq/core/Presence.h"

#include <QApplication>
#include <QTime>
#include <QTimer>
#include <algorithm>

namespace velmo {
namespace texts {
const char* const kConnectFailed = "Qoshulma Alinmadi!";
const char* const kConnectFailedTip = "ICQ - %1 ";
const char* const kConnectFailedTipText = "Qoshulma Alinmadi";
const char* const kReasonSeparator = ": ";
const char* const kRetryAt = "Yeniden qoshulma: %1";
const char* const kSmsAck =
    "SMS mobil telefonun bazasina gonderidi\r\nQaynaq: %1\r\nShebeke: %2\r\nID: %3\r\n";
const char* const kSmsDeliverable = "ve yaxin zamanda catdirilacaq!";
const char* const kSmsNotDelivered = "ve catdirilmadi!";
const char* const kSmsRefused = "SMS catdirilmadi. Sebeb: Sehv nomer ola biler...";
}  // namespace texts

namespace {
// Errors that keep the user offline; warnings, malformed packets and
// internal faults only go to the log.
bool UserMustKnow(icq::TErrorType type) {
  return type == icq::ERR_SOCKET || type == icq::ERR_PROXY || type == icq::ERR_CONNTIMEOUT ||
         type == icq::ERR_LOGIN;
}
QString Ip(const std::string& ip) {
  return ip == "0.0.0.0" ? QString() : QString::fromStdString(ip);
}
}  // namespace

void TMainForm::BindClientEvents() {
  TClientBridge* b = FBridge.get();
  connect(b, &TClientBridge::Login, this, &TMainForm::ICQClient1Login);
  connect(b, &TClientBridge::LogOff, this, &TMainForm::ICQClient1LogOff);
  connect(b, &TClientBridge::ConnectionFailed, this, &TMainForm::ICQClient1ConnectionFailed);
  connect(b, &TClientBridge::Error, this, &TMainForm::ICQClient1Error);
  connect(b, &TClientBridge::StatusChange, this, &TMainForm::ICQClient1StatusChange);
  connect(b, &TClientBridge::UserOffline, this, &TMainForm::ICQClient1UserOffline);
  connect(b, &TClientBridge::OnlineInfo, this, &TMainForm::ICQClient1OnlineInfo);
  connect(b, &TClientBridge::ServerListRecv, this, &TMainForm::ICQClient1ServerListRecv);
  connect(b, &TClientBridge::MessageRecv, this,
          [this](const std::string& msg, const std::string& uin) {
            OpenRecvMessage(msg, uin, QString());
          });
  connect(b, &TClientBridge::OfflineMsgRecv, this,
          [this](icq::TDateTime when, const std::string& msg, const std::string& uin) {
            OpenRecvMessage(msg, uin, FormatOnlineTime(UtcToLocal(when)));
          });
  connect(b, &TClientBridge::URLRecv, this,
          [this](const std::string& description, const std::string& url, const std::string& uin) {
            OpenRecvURL(description, url, uin, QString());
          });
  connect(b, &TClientBridge::OfflineURLRecv, this,
          [this](icq::TDateTime when, const std::string& description, const std::string& url,
                 const std::string& uin) {
            OpenRecvURL(description, url, uin, FormatOnlineTime(UtcToLocal(when)));
          });
  connect(b, &TClientBridge::SMSReply, this,
          [this](const std::string& source, const std::string& sender, const std::string& time,
                 const std::string& text) {
            TrackIncoming(new TRecvSMSForm(*this, Q(source), Q(sender), Q(time), Q(text)));
          });
  connect(b, &TClientBridge::SMSAck, this,
          [this](const std::string& source, const std::string& network, const std::string& msgId,
                 bool deliverable) {
            ShowNotice(T(texts::kSmsAck).arg(Q(source), Q(network), Q(msgId)) +
                       T(deliverable ? texts::kSmsDeliverable : texts::kSmsNotDelivered));
          });
  connect(b, &TClientBridge::SMSRefused, this, [this] { ShowNotice(T(texts::kSmsRefused)); });
  connect(b, &TClientBridge::AutoMsgResponse, this,
          [this](const std::string& uin, std::uint16_t, std::uint8_t, const std::string& msg) {
            Track(new TAutoAwayForm(Q(uin), Q(msg), false));
          });
  connect(
      b, &TClientBridge::AdvancedMsgAck, this,
      [this](const std::string& uin, std::uint16_t, std::uint8_t, const std::string& acceptMsg) {
        Track(new TAutoAwayForm(Q(uin), Q(acceptMsg), true));
      });
  // The packet dump, the user-information, search and account windows
  // connect to the bridge themselves.
}

void TMainForm::ICQClient1Login() {
  FLastError.clear();
  FReconnect.Reset();
  FReconnectTimer->stop();
  FFailureNotice->hide();
  ShowStatusIcon(FICQClient1->CurrentStatus());
  FStatusBar1->SetText(QString::fromStdString(icq::StatusText(FICQClient1->CurrentStatus())));
  FICQClient1->RequestOfflineMessages();
  FAutoAwayTimer->start();
  FListView1->viewport()->update();
}

void TMainForm::ICQClient1LogOff() {
  ApplyClientSettings(LoadSettingsOrWarn());
  FAutoAwayTimer->stop();
}

void TMainForm::ICQClient1ConnectionFailed() {
  const icq::TSessionEnd end = FICQClient1->SessionEnd();
  const TConnectionFailure failure =
      end == icq::SE_LOG_OFF
          ? TConnectionFailure{}
          : DescribeFailure(end, FLastError, FromUtf8(FICQClient1->UnreachableMsg()));
  FLastError.clear();
  // The reason, when there is one, stays beside the failure.
  SetPanel(ICON_OFFLINE, failure.Reason.isEmpty()
                             ? T(texts::kConnectFailed)
                             : T(texts::kConnectFailed) + ' ' + failure.Reason);
  SetAllOffline();
  MarkStatus(-1);
  FAutoAwayTimer->stop();
  ApplyClientSettings(LoadSettingsOrWarn());
  QString tipText = T(texts::kConnectFailedTipText);
  if (!failure.Reason.isEmpty()) tipText += T(texts::kReasonSeparator) + failure.Reason;
  SetTrayTip(ICON_OFFLINE, T(texts::kConnectFailedTip).arg(tipText));
  if (failure.Fixable)
    FFailureNotice->ShowReason(failure.Reason);
  else
    FFailureNotice->hide();
  PlanReconnect(tipText);
}

// A log-off (choosing "Offline" included) and failures that retrying cannot
// mend plan nothing and cancel a planned try.
void TMainForm::PlanReconnect(const QString& failureTipText) {
  const auto wait = FReconnect.ConnectionEnded(FICQClient1->SessionEnd());
  if (!wait) {
    FReconnectTimer->stop();
    return;
  }
  FReconnectTimer->start(static_cast<int>(wait->count()));
  const QString at = T(texts::kRetryAt)
                         .arg(QTime::currentTime()
                                  .addMSecs(static_cast<int>(wait->count()))
                                  .toString(QStringLiteral("HH:mm:ss")));
  FStatusBar1->SetText(FStatusBar1->Text() + ' ' + at);
  SetTrayTip(ICON_OFFLINE, T(texts::kConnectFailedTip).arg(failureTipText + ", " + at));
}

void TMainForm::ReconnectTimerTimer() {
  if (FReconnect.TakeDueTry()) {
    ApplyStatus(FICQClient1->CurrentStatus());
  } else if (FReconnect.Pending()) {
    FReconnectTimer->start(static_cast<int>(std::max<long long>(FReconnect.TimeLeft().count(), 1)));
  }
}

void TMainForm::ICQClient1Error(icq::TErrorType type, const std::string& msg) {
  const QString text = FromUtf8(msg);
  qWarning("ICQ error %s: %s", icq::ErrorTypeName(type), qUtf8Printable(text));
  if (!UserMustKnow(type)) return;
  FLastError = text;
  FStatusBar1->SetText(text);
}

void TMainForm::ICQClient1StatusChange(const std::string& uin, std::uint32_t status) {
  ShowRowStatus(uin, QString::number(status));
}

void TMainForm::ICQClient1UserOffline(const std::string& uin) {
  ShowRowStatus(uin, kOfflineStatusText);
}

// Only the status icon of the one row is redrawn; a burst of notices must
// not lay out the list again.
void TMainForm::ShowRowStatus(const std::string& uin, const QString& statusText) {
  TContactRow* row = FListView1->FindRow(QString::fromStdString(uin));
  if (row && row->SetSubItem(SI_STATUS, statusText)) FListView1->RepaintRow(row);
}

// None of these sub-items is drawn, so the row needs no repaint.
void TMainForm::ICQClient1OnlineInfo(const icq::TOnlineInfo& info) {
  TContactRow* row = FListView1->FindRow(QString::fromStdString(info.UIN));
  if (!row) return;
  row->SetSubItem(SI_INTERNAL_IP, Ip(info.InternalIP));
  row->SetSubItem(SI_EXTERNAL_IP, Ip(info.ExternalIP));
  row->SetSubItem(SI_PORT, QString::number(info.Port));
  row->SetSubItem(SI_PROTO_VER, QString::number(info.ProtoVer));
  row->SetSubItem(SI_USER_CAPS, QString::number(info.UserCaps));
  row->SetSubItem(SI_ONLINE_SINCE, QString::number(UtcToLocal(info.OnlineTime), 'g', 15));
  row->SetSubItem(SI_CLIENT, QString::number(info.ICQVersion));
  row->SetSubItem(SI_MIRANDA_VERSION, QString::number(info.MirandaVersion));
  row->SetSubItem(SI_IDLE, QString::number(info.Idle));
}

void TMainForm::ICQClient1ServerListRecv(const std::vector<icq::TSrvContactRec>& list) {
  icq::TICQClient& c = *FICQClient1;
  for (const icq::TSrvContactRec& entry : list) {
    const std::string uin = std::to_string(entry.UIN);
    if (entry.ItemType == 2) c.VisibleList.push_back(uin);
    if (entry.ItemType == 3) c.InvisibleList.push_back(uin);
    // Shown by UIN until the user names it; not stored until renamed.
    if (entry.ItemType == 0 && c.AddContact(entry.UIN))
      AddContactRow(*FListView1, QString::fromStdString(uin),
                    SubItemsOfUin(QString::fromStdString(uin)));
  }
}

void TMainForm::OpenRecvMessage(const std::string& msg, const std::string& uin,
                                const QString& date) {
  const QString uinText = QString::fromStdString(uin);
  if (TSideSettings(FDataDir).ConversationWindows())
    ReceiveInConversation(uinText, Q(msg), date);
  else
    TrackIncoming(new TRecvMsgForm(*this, uinText, Q(msg), date));
}

void TMainForm::ReceiveInConversation(const QString& uin, const QString& message,
                                      const QString& date) {
  QPointer<TConversationForm>& slot = FConversations[uin];
  if (!slot) {
    slot = new TConversationForm(*this, uin, NickOf(uin));
    slot->Receive(message, date);
    TrackIncoming(slot);
    return;
  }
  slot->Receive(message, date);
  // Read as it arrives in the window the user is in; otherwise it waits
  // unread like a window of its own.
  if (slot->isActiveWindow()) return;
  FUnread->Add(slot);
  if (slot->isVisible()) QApplication::alert(slot);
}

void TMainForm::OpenRecvURL(const std::string& description, const std::string& url,
                            const std::string& uin, const QString& date) {
  TrackIncoming(new TRecvURLForm(*this, QString::fromStdString(uin), Q(url), Q(description), date));
}

void TMainForm::ShowNotice(const QString& text) { Track(new TUserRegForm(text)); }

}  // namespace velmo
