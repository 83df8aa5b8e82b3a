// SPDX-License-Identifier: GPL-3.0-or-later
// TSession: the password in the desktop's secret service where one answers,
// in settings.dat (its scrambled field) where none does. The record keeps
// its format; its password field stays empty while the service holds it.

#include "app/PasswordStore.h"
#include "app/Session.h"
#include "app/SettingsFile.h"

namespace velmo {

void TSession::SaveSettingsFile() {
  TSettingsRec rec = FSettings;
  if (FKeychainRuns && FKeychainUin == rec.Account.UIN && FKeychainPassword == rec.Account.Password)
    rec.Account.Password.clear();
  const TFileStatus error = SaveSettings(FDataDir, rec);
  if (!error) FFileHasPassword = !rec.Account.Password.empty();
  Warn(error);
}

void TSession::ReadKeychainPassword() {
  FPasswordReading = true;
  const std::uint32_t uin = FSettings.Account.UIN;
  FPasswords->Read(uin, [this, uin](std::optional<QString> password, bool serviceRuns) {
    FPasswordReading = false;
    FKeychainRuns = serviceRuns;
    if (password) {
      FKeychainUin = uin;
      FKeychainPassword = password->toStdString();
      // A password typed while the service was asked wins over the stored one.
      if (FSettings.Account.UIN == uin && FSettings.Account.Password.empty()) {
        FSettings.Account.Password = FKeychainPassword;
        if (!FClient->LoggedIn() && FClient->UIN == uin) FClient->Password = FKeychainPassword;
      }
    }
    emit PasswordPlaceChanged();
    // A password still in the file (an older run, or no service then)
    // moves into the service and out of the file.
    if (FKeychainRuns) KeepPasswordInKeychain();
    if (const std::optional<std::uint32_t> status = std::exchange(FSignOnAfterRead, std::nullopt))
      ApplyStatus(*status);
  });
}

void TSession::KeepPasswordInKeychain() {
  const std::uint32_t uin = FSettings.Account.UIN;
  const std::string password = FSettings.Account.Password;
  if (!FKeychainRuns || uin == 0 || password.empty()) return;
  if (FKeychainUin == uin && FKeychainPassword == password) {
    // Held already; the file may still have it from before.
    if (FFileHasPassword) SaveSettingsFile();
    return;
  }
  // The file keeps the password until the service confirms it has it.
  FPasswords->Write(uin, QString::fromStdString(password), [this, uin, password](bool stored) {
    if (stored) {
      FKeychainUin = uin;
      FKeychainPassword = password;
    } else if (FKeychainRuns) {
      FKeychainRuns = false;
      emit PasswordPlaceChanged();
    }
    SaveSettingsFile();
  });
}

}  // namespace velmo
