// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AddUserForm.h"

#include "app/QtText.h"
#include "app/Session.h"
#include "app/TextBridge.h"
#include "app/UrlForms.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kNick = QT_TRANSLATE_NOOP("Velmo", "Ad (Lÿãÿá):");
const char* const kOptions = QT_TRANSLATE_NOOP("Velmo", "  Xöñóñèééÿòëÿğ");
const char* const kYouWereAdded = QT_TRANSLATE_NOOP("Velmo", "Gşíäÿğ ");
const char* const kYouWereAddedQuoted = QT_TRANSLATE_NOOP("Velmo", "Ñÿí ßëàâÿ Åäèëäèí");
const char* const kAuthorize = QT_TRANSLATE_NOOP("Velmo", "Autorizasiya istÿ");
const char* const kAuthGroup = QT_TRANSLATE_NOOP("Velmo", " Autorizasiya istÿ ");
const char* const kAuthRequest =
    QT_TRANSLATE_NOOP("Velmo", "Please authorize my request and add me to \r\nyour contact list.");
const char* const kAdd = QT_TRANSLATE_NOOP("Velmo", "&ßëàâÿ Åò");
const char* const kCancel = QT_TRANSLATE_NOOP("Velmo", "&×ûõûø");
}  // namespace texts

// The nick is cut to kMaxNickChars (20), matching the edit's maxLength. FOpener is a QPointer, so
// an opener destroyed first is seen as null in closeEvent rather than dangling.
TAddUserForm::TAddUserForm(TSession& session, std::uint32_t uin, const QString& nick,
                           QWidget* opener)
    : QWidget(nullptr, Qt::Window), FSession(session), FUin(uin), FOpener(opener) {
  setObjectName(QStringLiteral("TAddUserForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  FMNick = new QLineEdit(nick.left(kMaxNickChars));
  FMNick->setObjectName(QStringLiteral("mNick"));
  FMNick->setMaxLength(kMaxNickChars);
  FCbYouWereAdded =
      new QCheckBox(TA(texts::kYouWereAdded) + '"' + TA(texts::kYouWereAddedQuoted) + '"');
  FCbYouWereAdded->setObjectName(QStringLiteral("cbYouWereAdded"));
  FCbAuhtorize = new QCheckBox(TA(texts::kAuthorize));
  FCbAuhtorize->setObjectName(QStringLiteral("cbAuhtorize"));
  FMAuthReq = new QPlainTextEdit(T(texts::kAuthRequest));
  FMAuthReq->setObjectName(QStringLiteral("mAuthReq"));
  // QPlainTextEdit has no maxLength of its own, so the kMaxRequestChars limit is applied through
  // LimitPlainText.
  LimitPlainText(FMAuthReq, kMaxRequestChars);
  auto* btnAdd = new QPushButton(TA(texts::kAdd));
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnAdd->setDefault(true);
  auto* btnCancel = new QPushButton(TA(texts::kCancel));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* options = new QGroupBox(TA(texts::kOptions));
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(FCbYouWereAdded);
  optionsLayout->addWidget(FCbAuhtorize);
  auto* request = new QGroupBox(TA(texts::kAuthGroup));
  auto* requestLayout = new QVBoxLayout(request);
  requestLayout->addWidget(FMAuthReq);
  auto* nickRow = new QFormLayout;
  nickRow->addRow(TA(texts::kNick), FMNick);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nickRow);
  layout->addWidget(options);
  // The stretch factor 1 gives the request box all extra height when the window grows.
  layout->addWidget(request, 1);
  layout->addLayout(buttons);

  connect(FCbAuhtorize, &QCheckBox::toggled, this, &TAddUserForm::cbAuhtorizeClick);
  connect(btnAdd, &QPushButton::clicked, this, &TAddUserForm::btnAddClick);
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  // This is called once by hand so the request box starts disabled to match the unchecked box.
  // toggled fires only on later changes.
  cbAuhtorizeClick();
  resize(300, 280);
}

void TAddUserForm::cbAuhtorizeClick() { FMAuthReq->setEnabled(FCbAuhtorize->isChecked()); }

// Each message goes only if its box is ticked, and the request text is sent as UTF-8. The contact
// is added whatever the boxes say, then the window closes and is freed.
void TAddUserForm::btnAddClick() {
  icq::TICQClient& client = FSession.Client();
  if (FCbYouWereAdded->isChecked()) client.SendYouWereAdded(FUin);
  if (FCbAuhtorize->isChecked())
    client.RequestAuthorization(FUin, ToUtf8(FMAuthReq->toPlainText()));
  FSession.AddListedContact(FUin, FMNick->text());
  close();
}

// The base handler runs first. The opener is re-enabled however the window closes: by Add, Cancel
// or the title bar.
void TAddUserForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (FOpener) FOpener->setEnabled(true);
}

}  // namespace velmo
