#include "app/AddUserForm.h"

#include "app/AzCaption.h"
#include "app/MainForm.h"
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
const char* const kNick = "Ad (Lÿãÿá):";
const char* const kOptions = "  Xöñóñèééÿòëÿğ";
const char* const kYouWereAdded = "Gşíäÿğ ";
const char* const kYouWereAddedQuoted = "Ñÿí ßëàâÿ Åäèëäèí";
const char* const kAuthorize = "Autorizasiya istÿ";
const char* const kAuthGroup = " Autorizasiya istÿ ";
const char* const kAuthRequest = "Please authorize my request and add me to \r\nyour contact list.";
const char* const kAdd = "&ßëàâÿ Åò";
const char* const kCancel = "&×ûõûø";
}  // namespace texts

TAddUserForm::TAddUserForm(TMainForm& main, std::uint32_t uin, const QString& nick, QWidget* opener)
    : QWidget(nullptr, Qt::Window), main_(main), uin_(uin), opener_(opener) {
  setObjectName(QStringLiteral("TAddUserForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  mNick_ = new QLineEdit(nick.left(kMaxNickChars));
  mNick_->setObjectName(QStringLiteral("mNick"));
  mNick_->setMaxLength(kMaxNickChars);
  cbYouWereAdded_ = new QCheckBox(AzCaption(texts::kYouWereAdded) + '"' +
                                  AzCaption(texts::kYouWereAddedQuoted) + '"');
  cbYouWereAdded_->setObjectName(QStringLiteral("cbYouWereAdded"));
  cbAuhtorize_ = new QCheckBox(AzCaption(texts::kAuthorize));
  cbAuhtorize_->setObjectName(QStringLiteral("cbAuhtorize"));
  mAuthReq_ = new QPlainTextEdit(QString::fromUtf8(texts::kAuthRequest));
  mAuthReq_->setObjectName(QStringLiteral("mAuthReq"));
  LimitPlainText(mAuthReq_, kMaxRequestChars);
  auto* btnAdd = new QPushButton(AzCaption(texts::kAdd));
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnAdd->setDefault(true);
  auto* btnCancel = new QPushButton(AzCaption(texts::kCancel));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));

  auto* options = new QGroupBox(AzCaption(texts::kOptions));
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(cbYouWereAdded_);
  optionsLayout->addWidget(cbAuhtorize_);
  auto* request = new QGroupBox(AzCaption(texts::kAuthGroup));
  auto* requestLayout = new QVBoxLayout(request);
  requestLayout->addWidget(mAuthReq_);
  auto* nickRow = new QFormLayout;
  nickRow->addRow(AzCaption(texts::kNick), mNick_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nickRow);
  layout->addWidget(options);
  layout->addWidget(request, 1);
  layout->addLayout(buttons);

  connect(cbAuhtorize_, &QCheckBox::toggled, this, &TAddUserForm::cbAuhtorizeClick);
  connect(btnAdd, &QPushButton::clicked, this, &TAddUserForm::btnAddClick);
  connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
  cbAuhtorizeClick();
  resize(300, 280);
}

void TAddUserForm::cbAuhtorizeClick() { mAuthReq_->setEnabled(cbAuhtorize_->isChecked()); }

void TAddUserForm::btnAddClick() {
  icq::TICQClient& client = main_.Client();
  if (cbYouWereAdded_->isChecked()) client.SendYouWereAdded(uin_);
  if (cbAuhtorize_->isChecked())
    client.RequestAuthorization(uin_, ToUtf8(mAuthReq_->toPlainText()));
  main_.AddListedContact(uin_, mNick_->text());
  close();
}

void TAddUserForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (opener_) opener_->setEnabled(true);
}

}  // namespace velmo
