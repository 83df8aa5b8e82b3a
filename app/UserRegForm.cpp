// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserRegForm.h"

#include "app/QtText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Sistem Mesaj...");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "Baüla");
}  // namespace texts

// A parentless top-level window that deletes itself when closed; FText keeps the shown text for
// Text().
TUserRegForm::TUserRegForm(const QString& text) : QWidget(nullptr, Qt::Window), FText(text) {
  setObjectName(QStringLiteral("TUserRegForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kCaption));
  auto* Memo1 = new QPlainTextEdit(FText);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* Button1 = new QPushButton(TA(texts::kClose));
  Button1->setObjectName(QStringLiteral("Button1"));
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the text all the extra height, while the button keeps its size, centred.
  layout->addWidget(Memo1, 1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  // Because WA_DeleteOnClose is set above, closing here also frees the window.
  connect(Button1, &QPushButton::clicked, this, &QWidget::close);
  resize(280, 160);
}

}  // namespace velmo
