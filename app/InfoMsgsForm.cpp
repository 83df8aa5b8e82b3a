#include "app/InfoMsgsForm.h"

#include "app/AddUserForm.h"
#include "app/AzCaption.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/TextBridge.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kAddedYouCaption = "%1: Liste elave olundunuz...";
const char* const kAddedYou = "Siz liste elave olundunuz %1.";
const char* const kAuthCaption = "%1: Autorizasiyaya icaze...";
const char* const kAuthRequest = "Autorizasiyaya icaze verildi %1.\r\n\r\n%2";
const char* const kAuthGranted = "Siz autorizasiya aldiniz %1.";
const char* const kAuthDenied = "Autorizasiya alindi %1.\r\n\r\n%2";
const char* const kAuthChangedCaption = "Autosizasiya xususiyyyatlari...";
const char* const kAuthSet = "\r\nAutorizasiyaya duzeldildi!\r\n";
const char* const kAuthUnset = "\r\nAutorizasiyaya duzeldilmedi!\r\n";
const char* const kUserInfoHint = "User Haqda";
const char* const kAddUserHint = "Liste Elave Et";
const char* const kClose = "&Baüla";
const char* const kDeny = "&Rÿdd Et";
const char* const kAccept = "&Ãÿáóë Åò";
const char* const kAddCaption = "%1) Elave Et";
const char* const kReasonCaption = "Imtinanin Sebebi";
const char* const kReasonOK = "&Gşndÿr";
const char* const kOffline = "Offline statusda bu emeliyyat alinmir.";
const char* const kOfflineTitle = "Error";
}  // namespace texts

namespace {
QString T(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TInfoMsgsForm::TInfoMsgsForm(TMainForm& main, const QString& uin, const QString& caption,
                             const QString& message)
    : QWidget(nullptr, Qt::Window), main_(main), uin_(uin.toUInt()) {
  setObjectName(QStringLiteral("TInfoMsgsForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  labMsg_ = new QLabel(message);
  labMsg_->setObjectName(QStringLiteral("labMsg"));
  labMsg_->setTextFormat(Qt::PlainText);
  labMsg_->setWordWrap(true);
  sbUserInfo_ = new QToolButton;
  sbUserInfo_->setObjectName(QStringLiteral("sbUserInfo"));
  sbUserInfo_->setText(QStringLiteral("i"));
  sbUserInfo_->setToolTip(T(texts::kUserInfoHint));
  sbUserInfo_->setEnabled(false);  // no user-information window yet
  sbAddUser_ = new QToolButton;
  sbAddUser_->setObjectName(QStringLiteral("sbAddUser"));
  sbAddUser_->setText(QStringLiteral("+"));
  sbAddUser_->setToolTip(T(texts::kAddUserHint));
  btnClose_ = new QPushButton(AzCaption(texts::kClose));
  btnClose_->setObjectName(QStringLiteral("btnClose"));
  btnDeny_ = new QPushButton(AzCaption(texts::kDeny));
  btnDeny_->setObjectName(QStringLiteral("btnDeny"));
  btnAccept_ = new QPushButton(AzCaption(texts::kAccept));
  btnAccept_->setObjectName(QStringLiteral("btnAccept"));

  auto* top = new QHBoxLayout;
  top->addWidget(labMsg_, 1);
  auto* tools = new QVBoxLayout;
  tools->addWidget(sbUserInfo_);
  tools->addWidget(sbAddUser_);
  tools->addStretch(1);
  top->addLayout(tools);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnAccept_);
  buttons->addWidget(btnDeny_);
  buttons->addWidget(btnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
  connect(btnDeny_, &QPushButton::clicked, this, &TInfoMsgsForm::btnDenyClick);
  connect(btnAccept_, &QPushButton::clicked, this, &TInfoMsgsForm::btnAcceptClick);
  connect(sbAddUser_, &QToolButton::clicked, this, &TInfoMsgsForm::sbAddUserClick);
  resize(300, 150);
}

TInfoMsgsForm::~TInfoMsgsForm() { delete child_.data(); }

void TInfoMsgsForm::ShowOnly(std::initializer_list<QWidget*> shown) {
  for (QWidget* w : {static_cast<QWidget*>(btnAccept_), static_cast<QWidget*>(btnDeny_),
                     static_cast<QWidget*>(btnClose_), static_cast<QWidget*>(sbAddUser_),
                     static_cast<QWidget*>(sbUserInfo_)}) {
    if (std::find(shown.begin(), shown.end(), w) != shown.end()) continue;
    w->setEnabled(false);
    w->hide();
  }
}

TInfoMsgsForm* TInfoMsgsForm::AddedYou(TMainForm& main, const QString& uin) {
  auto* form = new TInfoMsgsForm(main, uin, T(texts::kAddedYouCaption).arg(uin),
                                 T(texts::kAddedYou).arg(uin));
  form->ShowOnly({form->btnClose_, form->sbAddUser_, form->sbUserInfo_});
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthRequest(TMainForm& main, const QString& uin,
                                          const QString& reason) {
  auto* form = new TInfoMsgsForm(main, uin, T(texts::kAuthCaption).arg(uin),
                                 T(texts::kAuthRequest).arg(uin, reason));
  form->ShowOnly({form->btnAccept_, form->btnDeny_, form->sbAddUser_, form->sbUserInfo_});
  // Answered by accepting or denying, not by closing.
  form->setWindowFlag(Qt::WindowCloseButtonHint, false);
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthResponse(TMainForm& main, const QString& uin, bool granted,
                                           const QString& reason) {
  const QString message =
      granted ? T(texts::kAuthGranted).arg(uin) : T(texts::kAuthDenied).arg(uin, reason);
  auto* form = new TInfoMsgsForm(main, uin, T(texts::kAuthCaption).arg(uin), message);
  form->ShowOnly({form->btnClose_, form->sbAddUser_, form->sbUserInfo_});
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthorizationChanged(TMainForm& main, bool set) {
  auto* form = new TInfoMsgsForm(main, QString(), T(texts::kAuthChangedCaption),
                                 T(set ? texts::kAuthSet : texts::kAuthUnset));
  form->ShowOnly({form->btnClose_});
  return form;
}

QString TInfoMsgsForm::Message() const { return labMsg_->text(); }

void TInfoMsgsForm::btnAcceptClick() {
  icq::TICQClient& client = main_.Client();
  if (client.LoggedIn()) client.SendAuthResponse(uin_, true, std::string());
  close();
}

void TInfoMsgsForm::OpenChild(QWidget* child) {
  child_ = child;
  setEnabled(false);
  child->show();
}

void TInfoMsgsForm::btnDenyClick() {
  auto* reason = new TReasonForm(main_, uin_, this);
  reason->adjustSize();
  reason->move(x() + width() / 2 - reason->width() / 2, y() + height() / 2 - reason->height() / 2);
  OpenChild(reason);
}

void TInfoMsgsForm::sbAddUserClick() {
  auto* add = new TAddUserForm(main_, uin_, QString(), this);
  add->setWindowTitle(T(texts::kAddCaption).arg(uin_));
  OpenChild(add);
}

TReasonForm::TReasonForm(TMainForm& main, std::uint32_t uin, QWidget* infoWindow)
    : QWidget(nullptr, Qt::Window), main_(main), uin_(uin), infoWindow_(infoWindow) {
  setObjectName(QStringLiteral("TReasonForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kReasonCaption));
  memoReason_ = new QPlainTextEdit;
  memoReason_->setObjectName(QStringLiteral("memoReason"));
  auto* btnReasonOK = new QPushButton(AzCaption(texts::kReasonOK));
  btnReasonOK->setObjectName(QStringLiteral("btnReasonOK"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memoReason_, 1);
  layout->addWidget(btnReasonOK, 0, Qt::AlignHCenter);
  connect(btnReasonOK, &QPushButton::clicked, this, &TReasonForm::btnReasonOKClick);
  resize(260, 140);
}

void TReasonForm::btnReasonOKClick() {
  icq::TICQClient& client = main_.Client();
  if (!client.LoggedIn()) {
    ShowMessageBox(this, T(texts::kOfflineTitle), T(texts::kOffline));
    return;
  }
  client.SendAuthResponse(uin_, false, ToUtf8(memoReason_->toPlainText()));
  close();
}

void TReasonForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The request is answered (or given up) together with its reason.
  if (QWidget* info = infoWindow_.data()) {
    info->setEnabled(true);
    QMetaObject::invokeMethod(info, &QWidget::close, Qt::QueuedConnection);
  }
}

}  // namespace velmo
