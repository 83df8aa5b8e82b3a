// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AddByUinForm.h"

#include "app/AddUserForm.h"
#include "app/ClientBridge.h"
#include "app/ReplyDeadline.h"
#include "app/Session.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace velmo {

// The validator allows 1 to 10 digits while typing, but ten digits can still exceed the range
// (e.g. 9999999999). Continue therefore stays off until UinOf accepts the text.
TAddByUinForm::TAddByUinForm(TSession& session) : QWidget(nullptr, Qt::Window), FSession(session) {
  setObjectName(QStringLiteral("TAddByUinForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("UIN ilə əlavə et"));
  FUinEdit = new QLineEdit;
  FUinEdit->setObjectName(QStringLiteral("UinEdit"));
  FUinEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), FUinEdit));
  FNickEdit = new QLineEdit;
  FNickEdit->setObjectName(QStringLiteral("NickEdit"));
  // This shares TAddUserForm's nick limit, so a nick passed on is not cut there. A directory nick
  // set with setText is also truncated to this length.
  FNickEdit->setMaxLength(TAddUserForm::kMaxNickChars);
  FLookupLabel = new QLabel;
  FLookupLabel->setObjectName(QStringLiteral("lblLookup"));
  FContinue = new QPushButton(tr("&Davam"));
  FContinue->setObjectName(QStringLiteral("btnContinue"));
  FContinue->setDefault(true);
  FContinue->setEnabled(false);
  auto* cancel = new QPushButton(tr("&Ləğv et"));
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* form = new QFormLayout;
  form->addRow(tr("UIN:"), FUinEdit);
  form->addRow(tr("Ləqəb:"), FNickEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FContinue);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(FLookupLabel);
  layout->addLayout(buttons);

  // This is a single-shot debounce. Each edit restarts it, so the directory is asked only after
  // the UIN stands unchanged for kLookupDelayMs (600 ms), or at once when editing finishes.
  FLookupDelay = new QTimer(this);
  FLookupDelay->setObjectName(QStringLiteral("LookupDelay"));
  FLookupDelay->setSingleShot(true);
  FLookupDelay->setInterval(kLookupDelayMs);
  FDeadline = new TReplyDeadline(this);
  connect(FUinEdit, &QLineEdit::textChanged, this, &TAddByUinForm::UinEdited);
  // textEdited fires only for the user's own typing, unlike textChanged. A nick filled in by
  // NickFound therefore stays marked as the directory's until a keystroke.
  connect(FNickEdit, &QLineEdit::textEdited, this, [this] { FNickFromDirectory = false; });
  connect(FUinEdit, &QLineEdit::editingFinished, this, &TAddByUinForm::LookUpNick);
  connect(FLookupDelay, &QTimer::timeout, this, &TAddByUinForm::LookUpNick);
  connect(FDeadline, &TReplyDeadline::Expired, this, &TAddByUinForm::StopLookup);
  // Every general-info reply in the session arrives here, and NickFound filters it by FAskedUin.
  connect(&FSession.Bridge(), &TClientBridge::UserGeneralInfo, this, &TAddByUinForm::NickFound);
  connect(FUinEdit, &QLineEdit::returnPressed, this, &TAddByUinForm::Continue);
  connect(FContinue, &QPushButton::clicked, this, &TAddByUinForm::Continue);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Ten digits always fit a qulonglong, so toULongLong cannot overflow before the range check. For
// example, "0042" gives 42, while "0" and "4294967296" give nullopt.
std::optional<std::uint32_t> TAddByUinForm::UinOf(const QString& text) {
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qulonglong value = text.toULongLong();
  if (value == 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// Any change cancels a pending lookup and zeroes FAskedUin, so a late reply for the old UIN is
// ignored. Only a directory nick is cleared; a typed one stays.
void TAddByUinForm::UinEdited(const QString& text) {
  const bool valid = UinOf(text).has_value();
  FContinue->setEnabled(valid);
  StopLookup();
  // Another user's nick would be wrong for this one.
  if (FNickFromDirectory) FNickEdit->clear();
  FNickFromDirectory = false;
  if (valid) FLookupDelay->start();
}

// Signed off there is no directory: the nick stays the user's to type.
void TAddByUinForm::LookUpNick() {
  // editingFinished and the timer can both lead here, so the timer is stopped first. StopLookup
  // zeroes FAskedUin, so after a reply or expiry the same UIN may be asked again.
  FLookupDelay->stop();
  const std::optional<std::uint32_t> uin = UinOf(FUinEdit->text());
  if (!uin || *uin == FAskedUin || !FSession.Client().LoggedIn()) return;
  FAskedUin = *uin;
  FSession.Client().RequestInfo(*uin);
  FDeadline->Start();
  FLookupLabel->setText(tr("Ləqəb kataloqdan soruşulur..."));
}

void TAddByUinForm::NickFound(const icq::TUserGeneralInfo& info) {
  // info.UIN is text, compared with FAskedUin's decimal form. If 12345 was asked, "12345" matches
  // but "012345" does not.
  if (FAskedUin == 0 || info.UIN != std::to_string(FAskedUin)) return;
  StopLookup();
  // A nick the user typed is theirs to keep.
  if (info.NickName.empty() || !(FNickEdit->text().isEmpty() || FNickFromDirectory)) return;
  FNickEdit->setText(QString::fromStdString(info.NickName));
  FNickFromDirectory = true;
}

void TAddByUinForm::StopLookup() {
  FAskedUin = 0;
  FDeadline->Stop();
  FLookupLabel->clear();
}

// Without a nick typed or found, the stored one, or none for a user not
// listed yet.
void TAddByUinForm::Continue() {
  // Return in the UIN field reaches this even while the button is off, hence the check.
  // Re-printing the number turns "0042" into "42" before NickOf. A nick equal to the UIN is passed
  // as empty, and with no opener no window is re-enabled on close.
  const std::optional<std::uint32_t> uin = UinOf(FUinEdit->text());
  if (!uin) return;
  const QString uinText = QString::number(*uin);
  QString nick = FNickEdit->text().trimmed();
  if (nick.isEmpty()) nick = FSession.NickOf(uinText);
  auto* add = new TAddUserForm(FSession, *uin, nick == uinText ? QString() : nick, nullptr);
  add->show();
  close();
}

}  // namespace velmo
