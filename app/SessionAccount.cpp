// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: account requests whose answers need what was asked.

#include "app/Session.h"

namespace velmo {

void TSession::RegisterNewUIN(const std::string& password) {
  FRegistrationPassword = password;
  FClient->RegisterNewUIN(password);
}

void TSession::ChangePassword(const std::string& newPassword) {
  FNewPassword = newPassword;
  FClient->ChangePassword(newPassword);
}

void TSession::SetAuthorization(bool on) {
  FAuthorizationSet = on;
  FClient->SetAuthorization(on, on);
}

void TSession::AccountConfirmed() {
  if (!FPendingStatus) return;
  const std::uint32_t status = *FPendingStatus;
  FPendingStatus.reset();
  if (FClient->UIN != 0 && !FClient->Password.empty())
    emit AwaitedStatusReady(static_cast<std::int32_t>(status));
}

void TSession::OnInfoChanged(icq::TInfoType type, bool changedOk) {
  if (type != icq::INFO_PASSWORD) return;
  emit PasswordChangeAnswered(changedOk);
  const std::string password = std::exchange(FNewPassword, std::string());
  if (!changedOk || password.empty()) return;
  // The next sign-on needs the new password; the stored record of another
  // account (changed in the settings meanwhile) is left alone.
  FClient->Password = password;
  if (FSettings.Account.UIN != FClient->UIN) return;
  TSettingsRec rec = FSettings;
  rec.Account.Password = password;
  StoreSettings(rec);
}

}  // namespace velmo
