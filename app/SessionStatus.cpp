// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: going to a status, signing on and off, and the tries that
// follow a dropped connection.

#include "app/ClientBridge.h"
#include "app/DateTimeText.h"
#include "app/ErrorLanguage.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "icq/client/ClientEventList.h"
#include "icq/core/Presence.h"

#include <QTimer>
#include <algorithm>

namespace velmo {
namespace {
// Errors that keep the user offline; warnings, malformed packets and
// internal faults only go to the log.
bool UserMustKnow(icq::TErrorType type) {
  return type == icq::ERR_SOCKET || type == icq::ERR_PROXY || type == icq::ERR_CONNTIMEOUT ||
         type == icq::ERR_LOGIN;
}
}  // namespace

// A password still on its way from the secret service counts: the sign-on
// waits for it.
bool TSession::HasAccount() const {
  return FClient->UIN != 0 && (!FClient->Password.empty() || FPasswordReading);
}

void TSession::ApplyStatus(std::uint32_t status) {
  icq::TICQClient& client = *FClient;
  if (!client.LoggedIn() && FPasswordReading && client.Password.empty() && client.UIN != 0) {
    // The password may still come from the secret service.
    FSignOnAfterRead = status;
    emit SigningOn();
    return;
  }
  if (client.LoggedIn()) {
    client.ChangeStatus(status);
  } else if (!HasAccount()) {
    emit AccountMissing(status);
    return;
  } else {
    emit SigningOn();
    FLastError.clear();
    FReconnectTimer->stop();  // this login is the try
    client.Login(status, false);
  }

  const std::uint32_t code = icq::NormalizeStatus(status);
  if (const std::string* message = StatusMessageFor(FSettings.Messages, code))
    client.AutoAwayMessage =
        ToUtf8(ExpandAwayText(FromUtf8(*message), QDateTime::currentDateTime()));

  if (!client.LoggedIn()) {
    emit SignOnStarted(code);
    return;
  }
  emit StatusApplied(status);
}

void TSession::SetStatusMessage(std::uint32_t status, const QString& message) {
  TSettingsRec rec = FSettings;
  if (std::string* stored = StatusMessageFor(rec.Messages, icq::NormalizeStatus(status))) {
    *stored = ToUtf8(message);
    StoreSettings(rec);
  }
}

void TSession::ChooseStatus(std::int32_t code) {
  if (code < 0) {
    FClient->LogOff();
    emit WentOffline();
    FLastStatus = -1;
  } else {
    ApplyStatus(static_cast<std::uint32_t>(code));
    FLastStatus = code;
  }
  TSettingsRec rec = FSettings;
  rec.Account.LastStatus = FLastStatus;
  StoreSettings(rec);
}

bool TSession::LoggedIn() { return FClient->LoggedIn(); }

std::uint32_t TSession::NormalizedStatus() {
  return icq::NormalizeStatus(FClient->CurrentStatus());
}

void TSession::OnLogin() {
  FLastError.clear();
  FReconnect.Reset();
  FReconnectTimer->stop();
  // Moves of an earlier session will not be answered in this one.
  FGroupRemovals.clear();
  emit SignedOn();
  SendUploads();
  FClient->RequestOfflineMessages();
}

void TSession::OnLogOff() {
  KeepServerList();
  ApplyClientSettings(FSettings);
  emit SignedOff();
}

void TSession::OnConnectionFailed() {
  KeepServerList();
  const icq::TSessionEnd end = FClient->SessionEnd();
  const TConnectionFailure failure =
      end == icq::SE_LOG_OFF
          ? TConnectionFailure{}
          : DescribeFailure(end, FLastError, EngineErrorText(FromUtf8(FClient->UnreachableMsg())));
  FLastError.clear();
  emit ConnectionLost(failure);
  ApplyClientSettings(FSettings);
  PlanReconnect();
}

// A log-off (choosing "Offline" included) and failures that retrying cannot
// mend plan nothing and cancel a planned try.
void TSession::PlanReconnect() {
  const auto wait = FReconnect.ConnectionEnded(FClient->SessionEnd());
  if (!wait) {
    FReconnectTimer->stop();
    return;
  }
  FReconnectTimer->start(static_cast<int>(wait->count()));
  emit ReconnectPlanned(wait->count());
}

void TSession::ReconnectTimerTimer() {
  if (FReconnect.TakeDueTry()) {
    ApplyStatus(FClient->CurrentStatus());
  } else if (FReconnect.Pending()) {
    FReconnectTimer->start(static_cast<int>(std::max<long long>(FReconnect.TimeLeft().count(), 1)));
  }
}

void TSession::OnError(icq::TErrorType type, const std::string& msg) {
  const QString text = EngineErrorText(FromUtf8(msg));
  qWarning("ICQ error %s: %s", icq::ErrorTypeName(type), qUtf8Printable(text));
  if (!UserMustKnow(type)) return;
  FLastError = text;
  emit ErrorReported(text);
}

}  // namespace velmo
