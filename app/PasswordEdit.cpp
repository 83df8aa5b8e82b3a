// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PasswordEdit.h"

namespace velmo {

TPasswordEdit::TPasswordEdit(QWidget* parent) : QLineEdit(parent) { SetPassword(true); }

}  // namespace velmo
