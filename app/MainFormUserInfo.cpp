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
  for (const QPointer<TUserInfoForm>& window : FInfoWindows)
    if (window && !window->isHidden() && window->Uin() == uin) return window.data();
  return nullptr;
}

void TMainForm::ShowUserInfo(const QString& uin, bool ownDetails) {
  if (TUserInfoForm* open = FindInfoWindow(uin)) {
    BringToFront(*open);
    return;
  }
  std::erase_if(FInfoWindows, [](const QPointer<TUserInfoForm>& w) { return w.isNull(); });
  auto* window = new TUserInfoForm(*this, uin);
  FInfoWindows.emplace_back(window);
  if (ownDetails) window->ShowMyDetailsLink();
  if (uin != QString::number(FICQClient1->UIN)) {
    if (const QListWidgetItem* row = FListView1->FindRow(uin)) {
      window->ShowContactRow(*row, FICQClient1->LoggedIn());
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

void TMainForm::mydetailsClick() { ShowUserInfo(QString::number(FICQClient1->UIN), true); }

}  // namespace velmo
