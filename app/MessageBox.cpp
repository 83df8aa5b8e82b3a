// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace velmo {

// Modal: exec() returns only once the user closes the box, which has no icon and a single OK
// button.
void ShowMessageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  // No is the default button, so Enter alone answers No, and any result other than Yes gives
  // false.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void ShowFileError(QWidget* parent, const TFileError& error) {
  // The reason from error.Text() fills %1 of the translated template, while the title stays the
  // untranslated "Error".
  ShowMessageBox(parent, QStringLiteral("Error"),
                 QCoreApplication::translate("Velmo", "Fayl xetasi: %1").arg(error.Text()));
}

}  // namespace velmo
