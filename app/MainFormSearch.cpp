// TMainForm: the directory search windows.

#include "app/MainForm.h"
#include "app/UserSearchForm.h"
#include "app/UserSearchWPForm.h"

namespace velmo {

TUserSearchForm& TMainForm::ShowUserSearch() { return ShowSingle(FUserSearch); }

TUserSearchWPForm& TMainForm::UserSearchWP() {
  // Made on first call and kept afterwards; UserSearchWPShowing reports false until then instead
  // of creating it.
  if (!FUserSearchWP) FUserSearchWP = std::make_unique<TUserSearchWPForm>(*this);
  return *FUserSearchWP;
}

bool TMainForm::UserSearchWPShowing() const { return FUserSearchWP && FUserSearchWP->isVisible(); }

}  // namespace velmo
