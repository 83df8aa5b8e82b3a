#include "app/MessageBox.h"

#include <QMessageBox>

namespace velmo {

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void ShowFileError(QWidget* parent, const TFileError& error) {
  ShowMessageBox(parent, QStringLiteral("Error"),
                 QStringLiteral("Fayl xetasi: %1").arg(error.Text()));
}

}  // namespace velmo
