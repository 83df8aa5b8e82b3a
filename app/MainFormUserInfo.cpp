// TMainForm: the user-information windows, one per UIN.

#include "app/BringToFront.h"
#include "app/ContactRows.h"
#include "app/ContactsFile.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/UserInfoForm.h"

namespace velmo {

TUserInfoForm* TMainForm::FindInfoWindow(const QString& uin) const {
  // A closed window is hidden until its deletion comes round.
  for (const QPointer<TUserInfoForm>& window : InfoWindows_)
    if (window && !window->isHidden() && window->Uin() == uin) return window.data();
  return nullptr;
}

void TMainForm::ShowUserInfo(const QString& uin, bool ownDetails) {
  if (TUserInfoForm* open = FindInfoWindow(uin)) {
    BringToFront(*open);
    return;
  }
  std::erase_if(InfoWindows_, [](const QPointer<TUserInfoForm>& w) { return w.isNull(); });
  auto* window = new TUserInfoForm(*this, uin);
  InfoWindows_.emplace_back(window);
  if (ownDetails) window->ShowMyDetailsLink();
  if (uin != QString::number(ICQClient1_->UIN)) {
    if (const QListWidgetItem* row = ListView1_->FindRow(uin)) {
      window->ShowContactRow(*row, ICQClient1_->LoggedIn());
      // The file keeps the last online details the window showed.
      if (const TFileStatus error = SaveContact(FDataDir, uin.toUInt(), ContactRecOf(*row)))
        ShowFileError(this, *error);
    }
  }
  Track(window);
}

void TMainForm::UserInfo1Click() {
  if (QListWidgetItem* row = SelectedRow()) ShowUserInfo(RowUin(*row));
}

void TMainForm::mydetailsClick() { ShowUserInfo(QString::number(ICQClient1_->UIN), true); }

}  // namespace velmo
