// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: what the session's and the client's events show in the main
// window.

#include "app/ClientBridge.h"
#include "app/ContactRows.h"
#include "app/DateTimeText.h"
#include "app/FailureNotice.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/StatusName.h"
#include "app/StatusPanel.h"
#include "app/WindowDirector.h"
#include "icq/core/Presence.h"

#include <QTime>
#include <QTimer>

namespace velmo {
namespace texts {
const char* const kConnecting = QT_TRANSLATE_NOOP("Velmo", "Qoshulur...");
const char* const kConnectingTip = QT_TRANSLATE_NOOP("Velmo", "ICQ - Qoshulur... ");
const char* const kNoAccount = QT_TRANSLATE_NOOP(
    "Velmo", "Zahmat Olmasa Oz UIN ve Parolunuzu Xususiyyetler bolmesinde Qeyd Edesiz!");
const char* const kNoAccountTitle = QT_TRANSLATE_NOOP("Velmo", "Error!");
const char* const kConnectFailed = QT_TRANSLATE_NOOP("Velmo", "Qoshulma Alinmadi!");
const char* const kConnectFailedTip = QT_TRANSLATE_NOOP("Velmo", "ICQ - %1 ");
const char* const kConnectFailedTipText = QT_TRANSLATE_NOOP("Velmo", "Qoshulma Alinmadi");
const char* const kReasonSeparator = QT_TRANSLATE_NOOP("Velmo", ": ");
const char* const kRetryAt = QT_TRANSLATE_NOOP("Velmo", "Yeniden qoshulma: %1");
const char* const kAwaitingAuth = QT_TRANSLATE_NOOP("Velmo", "İcazə gözlənilir");
}  // namespace texts

namespace {
QString Ip(const std::string& ip) {
  return ip == "0.0.0.0" ? QString() : QString::fromStdString(ip);
}
}  // namespace

void TMainForm::BindSessionEvents() {
  TSession* s = &FSession;
  connect(s, &TSession::SettingsApplied, this, &TMainForm::ApplyWindowSettings);
  connect(s, &TSession::AccountMissing, this, &TMainForm::AccountMissing);
  // The failure notice stays through tries of our own until one succeeds.
  connect(s, &TSession::SigningOn, this, [this] { FStatusBar1->SetText(T(texts::kConnecting)); });
  connect(s, &TSession::SignOnStarted, this, &TMainForm::SignOnStarted);
  connect(s, &TSession::StatusApplied, this, [this](std::uint32_t status) {
    FStatusBar1->SetText(StatusName(FSession.Client().CurrentStatus()));
    ShowStatusIcon(status);
  });
  connect(s, &TSession::SignedOn, this, &TMainForm::SignedOn);
  connect(s, &TSession::WentOffline, this, &TMainForm::WentOffline);
  connect(s, &TSession::SignedOff, this, [this] { FAutoAwayTimer->stop(); });
  connect(s, &TSession::ConnectionLost, this, &TMainForm::ConnectionLost);
  connect(s, &TSession::ReconnectPlanned, this, &TMainForm::ReconnectPlanned);
  connect(s, &TSession::ErrorReported, this,
          [this](const QString& text) { FStatusBar1->SetText(text); });
  connect(s, &TSession::AwaitedStatusReady, this, &TMainForm::GoToStatus);
  connect(s, &TSession::ContactAdded, this, &TMainForm::ContactAdded);
  connect(s, &TSession::ContactRenamed, this, &TMainForm::ContactRenamed);
  connect(s, &TSession::ContactDropped, this, [this](std::uint32_t uin) {
    if (TContactRow* row = FListView1->FindRow(QString::number(uin)))
      FListView1->Grouped().Remove(row);
  });
  connect(s, &TSession::GroupsChanged, this, &TMainForm::LayOutGroups);
  connect(s, &TSession::ContactMoved, this, [this](std::uint32_t uin, const QString& group) {
    if (TContactRow* row = FListView1->FindRow(QString::number(uin)))
      FListView1->Grouped().Move(row, group);
  });
  connect(s, &TSession::ContactAwaiting, this, [this](std::uint32_t uin, bool awaiting) {
    if (QListWidgetItem* row = FListView1->FindRow(QString::number(uin)))
      row->setToolTip(awaiting ? T(texts::kAwaitingAuth) : QString());
  });
  connect(s, &TSession::ListEditFailed, this,
          [this](const QString& text) { FStatusBar1->SetText(text); });
  connect(&FWindowDirector, &TWindowDirector::PanelTextRequested, this,
          [this](const QString& text) { FStatusBar1->SetText(text); });

  TClientBridge* b = &FSession.Bridge();
  connect(b, &TClientBridge::StatusChange, this,
          [this](const std::string& uin, std::uint32_t status) { ShowRowStatus(uin, status); });
  connect(b, &TClientBridge::UserOffline, this,
          [this](const std::string& uin) { ShowRowStatus(uin, TContactRec::kOffline); });
  connect(b, &TClientBridge::OnlineInfo, this, &TMainForm::ICQClient1OnlineInfo);
}

void TMainForm::AccountMissing(std::uint32_t status) {
  ShowMessageBox(this, T(texts::kNoAccountTitle), T(texts::kNoAccount));
  FWindowDirector.OpenAccountSetup(status);
}

// Signing on shows connecting until the server has said yes; the menu
// marks the status asked for.
void TMainForm::SignOnStarted(std::uint32_t code) {
  MarkStatus(static_cast<std::int32_t>(code));
  if (FSession.Client().Connecting()) {
    FStatusBar1->SetIcon(FIcons.value(ICON_CONNECTING), ICON_CONNECTING);
    SetTrayTip(ICON_CONNECTING, T(texts::kConnectingTip));
  }
}

void TMainForm::SignedOn() {
  const std::uint32_t status = FSession.Client().CurrentStatus();
  FFailureNotice->hide();
  ShowStatusIcon(status);
  FStatusBar1->SetText(StatusName(status));
  FAutoAwayTimer->start();
  FListView1->viewport()->update();
}

void TMainForm::ConnectionLost(const TConnectionFailure& failure) {
  // The reason, when there is one, stays beside the failure.
  SetPanel(ICON_OFFLINE, failure.Reason.isEmpty()
                             ? T(texts::kConnectFailed)
                             : T(texts::kConnectFailed) + ' ' + failure.Reason);
  SetAllOffline();
  MarkStatus(-1);
  FAutoAwayTimer->stop();
  FFailureTipText = T(texts::kConnectFailedTipText);
  if (!failure.Reason.isEmpty()) FFailureTipText += T(texts::kReasonSeparator) + failure.Reason;
  SetTrayTip(ICON_OFFLINE, T(texts::kConnectFailedTip).arg(FFailureTipText));
  // Every failure, time-outs and drops included: the settings or a try now
  // may help even while a try of our own is planned.
  FFailureNotice->ShowReason(failure.Reason.isEmpty() ? T(texts::kConnectFailed) : failure.Reason);
}

// Says when the next try comes, after the failure.
void TMainForm::ReconnectPlanned(qint64 waitMs) {
  const QString at =
      T(texts::kRetryAt).arg(LongTimeText(QTime::currentTime().addMSecs(static_cast<int>(waitMs))));
  FStatusBar1->SetText(FStatusBar1->Text() + ' ' + at);
  SetTrayTip(ICON_OFFLINE, T(texts::kConnectFailedTip).arg(FFailureTipText + ", " + at));
}

// Only the status icon of the one row is redrawn; a burst of notices must
// not lay out the list again.
// Coming online or going offline moves the row, within its group only.
void TMainForm::ShowRowStatus(const std::string& uin, std::uint32_t status) {
  TContactRow* row = FListView1->FindRow(QString::fromStdString(uin));
  if (!row) return;
  const bool wasOnline = row->Online();
  if (!row->SetNumber(SI_STATUS, status)) return;
  FListView1->Grouped().StatusChanged(row, wasOnline);
  FListView1->RepaintRow(row);
}

// None of these sub-items is drawn, so the row needs no repaint.
void TMainForm::ICQClient1OnlineInfo(const icq::TOnlineInfo& info) {
  TContactRow* row = FListView1->FindRow(QString::fromStdString(info.UIN));
  if (!row) return;
  row->SetSubItem(SI_INTERNAL_IP, Ip(info.InternalIP));
  row->SetSubItem(SI_EXTERNAL_IP, Ip(info.ExternalIP));
  row->SetNumber(SI_PORT, info.Port);
  row->SetNumber(SI_PROTO_VER, info.ProtoVer);
  row->SetNumber(SI_USER_CAPS, info.UserCaps);
  row->SetSubItem(SI_ONLINE_SINCE, QString::number(UtcToLocal(info.OnlineTime), 'g', 15));
  row->SetNumber(SI_CLIENT, info.ICQVersion);
  row->SetNumber(SI_MIRANDA_VERSION, info.MirandaVersion);
  row->SetNumber(SI_IDLE, info.Idle);
}

// A row for a contact the session put on the list; one the user added is
// stored as the row shows it.
void TMainForm::ContactAdded(std::uint32_t uin, const QString& nick, bool stored) {
  const QString uinText = QString::number(uin);
  QStringList subItems = SubItemsOfUin(uinText);
  if (!nick.isEmpty()) subItems[SI_NICK] = nick;
  const QListWidgetItem* row =
      FListView1->Grouped().Add(uinText, subItems, FSession.Groups().GroupOf(uinText));
  if (stored) FSession.SaveContact(uin, ContactRecOf(*row));
}

// The server-stored list's nick, on the row and in contacts.dat.
void TMainForm::ContactRenamed(std::uint32_t uin, const QString& nick) {
  TContactRow* row = FListView1->FindRow(QString::number(uin));
  if (!row) return;
  SetSubItem(*row, SI_NICK, nick);
  FListView1->Grouped().NickChanged(row);
  FListView1->RepaintRow(row);
  FSession.SaveContact(uin, ContactRecOf(*row));
}

}  // namespace velmo
