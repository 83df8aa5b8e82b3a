// TMainForm: the directory search windows.

#include "app/MainForm.h"
#include "app/UserSearchForm.h"
#include "app/UserSearchWPForm.h"

namespace velmo {

TUserSearchForm& TMainForm::ShowUserSearch() { return ShowSingle(userSearch_); }

TUserSearchWPForm& TMainForm::UserSearchWP() {
  if (!userSearchWP_) userSearchWP_ = std::make_unique<TUserSearchWPForm>(*this);
  return *userSearchWP_;
}

bool TMainForm::UserSearchWPShowing() const { return userSearchWP_ && userSearchWP_->isVisible(); }

}  // namespace velmo
