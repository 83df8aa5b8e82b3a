// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AddByUinForm.h"

#include "app/AddUserForm.h"
#include "app/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <limits>

namespace velmo {

TAddByUinForm::TAddByUinForm(TSession& session) : QWidget(nullptr, Qt::Window), FSession(session) {
  setObjectName(QStringLiteral("TAddByUinForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("UIN ilə əlavə et"));
  FUinEdit = new QLineEdit;
  FUinEdit->setObjectName(QStringLiteral("UinEdit"));
  FUinEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), FUinEdit));
  FContinue = new QPushButton(tr("&Davam"));
  FContinue->setObjectName(QStringLiteral("btnContinue"));
  FContinue->setDefault(true);
  FContinue->setEnabled(false);
  auto* cancel = new QPushButton(tr("&Ləğv et"));
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* form = new QFormLayout;
  form->addRow(tr("UIN:"), FUinEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FContinue);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  connect(FUinEdit, &QLineEdit::textChanged, this,
          [this](const QString& text) { FContinue->setEnabled(UinOf(text).has_value()); });
  connect(FUinEdit, &QLineEdit::returnPressed, this, &TAddByUinForm::Continue);
  connect(FContinue, &QPushButton::clicked, this, &TAddByUinForm::Continue);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

std::optional<std::uint32_t> TAddByUinForm::UinOf(const QString& text) {
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qulonglong value = text.toULongLong();
  if (value == 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// The nick starts as the stored one, or empty for a user not listed yet.
void TAddByUinForm::Continue() {
  const std::optional<std::uint32_t> uin = UinOf(FUinEdit->text());
  if (!uin) return;
  const QString uinText = QString::number(*uin);
  const QString nick = FSession.NickOf(uinText);
  auto* add = new TAddUserForm(FSession, *uin, nick == uinText ? QString() : nick, nullptr);
  add->show();
  close();
}

}  // namespace velmo
