// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusMessageForm.h"

#include "app/QtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "%1: status mesajı");
const char* const kPrompt = QT_TRANSLATE_NOOP("Velmo", "Bu statusda gələn mesajlara cavab:");
const char* const kDontAsk = QT_TRANSLATE_NOOP("Velmo", "Bir daha soruşma");
const char* const kOk = QT_TRANSLATE_NOOP("Velmo", "OK");
const char* const kCancel = QT_TRANSLATE_NOOP("Velmo", "Ləğv et");
}  // namespace texts

TStatusMessageForm::TStatusMessageForm(const QString& statusCaption, const QString& message,
                                       QWidget* over)
    : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("TStatusMessageForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kCaption).arg(statusCaption));
  auto* prompt = new QLabel(T(texts::kPrompt));
  FMemo = new QPlainTextEdit(message);
  FMemo->setObjectName(QStringLiteral("Memo"));
  FMemo->selectAll();
  FCbDontAsk = new QCheckBox(T(texts::kDontAsk));
  FCbDontAsk->setObjectName(QStringLiteral("cbDontAsk"));
  auto* ok = new QPushButton(T(texts::kOk));
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(T(texts::kCancel));
  cancel->setObjectName(QStringLiteral("btnCancel"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(FCbDontAsk);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(FMemo, 1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] {
    emit Accepted(Message(), !FCbDontAsk->isChecked());
    close();
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  resize(320, 180);
  // Over the window it was chosen from, not in a corner of the screen.
  if (over && over->isVisible()) move(over->geometry().center() - rect().center());
  FMemo->setFocus();
}

QString TStatusMessageForm::Message() const { return FMemo->toPlainText(); }

}  // namespace velmo
