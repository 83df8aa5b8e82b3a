// TMainForm: the settings window, the account dialogs and the notices and
// information messages that answer them.

#include "app/AccountForms.h"
#include "app/ClientBridge.h"
#include "app/ContactRows.h"
#include "app/ContactsFile.h"
#include "app/InfoMsgsForm.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/OptionsForm.h"
#include "app/QtText.h"
#include "app/StatusPanel.h"
#include "app/TextBridge.h"

namespace velmo {
namespace texts {
const char* const kNewUin = "Tebrik Edirik! Yeni UIN : \r\n%1";
const char* const kNewUinRefused =
    "Server size yeni UIN vere bilmir, sebeb: siz tez-tez qeydiyyat olursunuz...";
const char* const kUnregistered = "Sizin UIN: %1 silindi!";
const char* const kUnregisterBadPassword =
    "Server UIN sile bilmir, sebeb: siz duz parol yazmamisiniz...";
const char* const kPasswordChanged = "Parolunuz Dayishildi!";
const char* const kPasswordRefused = "Server parolu deyishe bilmir...";
}  // namespace texts

// Routes the client bridge's account answers: refusals become notices at once, the authorization
// events open information windows handed to Track, and the rest go to the answer methods below.
void TMainForm::BindAccountEvents() {
  TClientBridge* b = FBridge.get();
  connect(b, &TClientBridge::NewUINRegistered, this, &TMainForm::ICQClient1NewUINRegistered);
  connect(b, &TClientBridge::NewUINRefused, this, [this] { ShowNotice(T(texts::kNewUinRefused)); });
  connect(b, &TClientBridge::UnregisterOk, this, &TMainForm::ICQClient1UnregisterOk);
  connect(b, &TClientBridge::UnregisterBadPassword, this,
          [this] { ShowNotice(T(texts::kUnregisterBadPassword)); });
  connect(b, &TClientBridge::InfoChanged, this, &TMainForm::ICQClient1InfoChanged);
  connect(b, &TClientBridge::AddedYou, this,
          [this](const std::string& uin) { Track(TInfoMsgsForm::AddedYou(*this, Q(uin))); });
  connect(b, &TClientBridge::AuthRequest, this,
          [this](const std::string& uin, const std::string& reason) {
            Track(TInfoMsgsForm::AuthRequest(*this, Q(uin), Q(reason)));
          });
  connect(b, &TClientBridge::AuthResponse, this,
          [this](const std::string& uin, bool granted, const std::string& reason) {
            Track(TInfoMsgsForm::AuthResponse(*this, Q(uin), granted, Q(reason)));
          });
  // The window is given FAuthorizationSet as it stands when the server's confirmation arrives.
  connect(b, &TClientBridge::AuthorizationChangedOk, this,
          [this] { Track(TInfoMsgsForm::AuthorizationChanged(*this, FAuthorizationSet)); });
}

// ---- Windows ----

TOptionsForm& TMainForm::ShowOptions() {
  // Read before ShowSingle fills FOptions, so the window's signals are connected once for each
  // window made; later calls reuse an open window and its connections.
  const bool created = !FOptions;
  TOptionsForm& form = ShowSingle(FOptions);
  if (created) {
    connect(&form, &TOptionsForm::Confirmed, this, &TMainForm::OptionsConfirmed);
    // A status waits for this window only; closing it otherwise drops it.
    connect(&form, &QObject::destroyed, this, [this] { FPendingStatus.reset(); });
    connect(&form, &TOptionsForm::RegisterRequested, this, [this](const TSettingsRec& rec) {
      // Registration goes to the server typed in the window, applied or
      // not; the stored settings come back when that connection ends.
      ApplyClientSettings(rec);
      ShowRegisterNewUIN();
    });
  }
  return form;
}

void TMainForm::OpenAccountSetup(std::uint32_t status) {
  // The status is stored after the window exists, so closing that window without confirming drops
  // it through the destroyed handler connected in ShowOptions.
  ShowOptions().ShowAccountPage();
  FPendingStatus = status;
}

void TMainForm::OptionsConfirmed() {
  // Every confirm comes here; only one that follows OpenAccountSetup finds a status. Clearing it
  // before the retry makes a second confirm do nothing.
  if (!FPendingStatus) return;
  const std::uint32_t status = *FPendingStatus;
  FPendingStatus.reset();
  // The waiting status is tried again only when the settings now give a nonzero UIN and a
  // password; otherwise it is simply dropped.
  if (FICQClient1->UIN != 0 && !FICQClient1->Password.empty())
    StatusClick(static_cast<std::int32_t>(status));
}

// Each shows its single window, reusing the one already open.
void TMainForm::ShowRegisterNewUIN() { ShowSingle(FRegNew); }
void TMainForm::ShowChangePassword() { ShowSingle(FPasswd); }
void TMainForm::ShowUnregisterUIN() { ShowSingle(FUnReg); }

void TMainForm::SetPanelText(const QString& text) { FStatusBar1->SetText(text); }

// ---- Requests ----

void TMainForm::RegisterNewUIN(const std::string& password) {
  // Kept for the answer, which fills it into the settings window beside the new UIN and then
  // clears it.
  FRegistrationPassword = password;
  FICQClient1->RegisterNewUIN(password);
}

void TMainForm::ChangePassword(const std::string& newPassword) {
  // Held until the client's password answer, which stores it only when the change succeeded.
  FNewPassword = newPassword;
  FICQClient1->ChangePassword(newPassword);
}

void TMainForm::AddListedContact(std::uint32_t uin, const QString& nick) {
  // When the client refuses the contact, neither the list nor the file changes.
  if (!FICQClient1->AddContact(uin)) return;
  const QString uinText = QString::number(uin);
  QStringList subItems = SubItemsOfUin(uinText);
  // The sub-items start from the UIN's defaults; an empty nick keeps the default one.
  if (!nick.isEmpty()) subItems[SI_NICK] = nick;
  const QListWidgetItem* row = AddContactRow(*FListView1, uinText, subItems);
  // The row is saved as it shows; a failed write is reported, but the row stays on the list.
  if (const TFileStatus error = SaveContact(FDataDir, uin, ContactRecOf(*row)))
    ShowFileError(this, *error);
}

// ---- Answers ----

void TMainForm::ICQClient1NewUINRegistered(const std::string& uin) {
  ShowNotice(T(texts::kNewUin).arg(Q(uin)));
  // A newcomer registering from the settings window finds the account
  // filled in there.
  if (FOptions) FOptions->SetAccount(Q(uin), Q(FRegistrationPassword));
  FRegistrationPassword.clear();
}

void TMainForm::ICQClient1UnregisterOk() {
  // Uses the client's UIN as it is when the answer comes.
  ShowNotice(T(texts::kUnregistered).arg(FICQClient1->UIN));
}

void TMainForm::ICQClient1InfoChanged(icq::TInfoType type, bool changedOk) {
  // Answers about other information types are not handled here.
  if (type != icq::INFO_PASSWORD) return;
  ShowNotice(T(changedOk ? texts::kPasswordChanged : texts::kPasswordRefused));
  // FNewPassword is emptied on every password answer, success or not, so a later answer cannot
  // reuse it; an answer with no requested password stores nothing.
  const std::string password = std::exchange(FNewPassword, std::string());
  if (!changedOk || password.empty()) return;
  // The next sign-on needs the new password; the stored record of another
  // account (changed in the settings meanwhile) is left alone.
  FICQClient1->Password = password;
  TSettingsRec rec = LoadSettingsOrWarn();
  // Example: with settings saved for UIN 111 while the client is on 222, only the client's copy of
  // the password changes.
  if (rec.UIN != FICQClient1->UIN) return;
  rec.Password = password;
  SaveSettingsOrWarn(rec);
}

}  // namespace velmo
