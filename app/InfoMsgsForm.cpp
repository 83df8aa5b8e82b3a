// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InfoMsgsForm.h"

#include "app/AddUserForm.h"
#include "app/MessageBox.h"
#include "app/QtText.h"
#include "app/Session.h"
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
const char* const kAddedYouCaption = QT_TRANSLATE_NOOP("Velmo", "%1: Liste elave olundunuz...");
const char* const kAddedYou = QT_TRANSLATE_NOOP("Velmo", "Siz liste elave olundunuz %1.");
const char* const kAuthCaption = QT_TRANSLATE_NOOP("Velmo", "%1: Autorizasiyaya icaze...");
const char* const kAuthRequest =
    QT_TRANSLATE_NOOP("Velmo", "Autorizasiyaya icaze verildi %1.\r\n\r\n%2");
const char* const kAuthGranted = QT_TRANSLATE_NOOP("Velmo", "Siz autorizasiya aldiniz %1.");
const char* const kAuthDenied = QT_TRANSLATE_NOOP("Velmo", "Autorizasiya alindi %1.\r\n\r\n%2");
const char* const kAuthChangedCaption =
    QT_TRANSLATE_NOOP("Velmo", "Autosizasiya xususiyyyatlari...");
const char* const kAuthSet = QT_TRANSLATE_NOOP("Velmo", "\r\nAutorizasiyaya duzeldildi!\r\n");
const char* const kAuthUnset = QT_TRANSLATE_NOOP("Velmo", "\r\nAutorizasiyaya duzeldilmedi!\r\n");
const char* const kUserInfoHint = QT_TRANSLATE_NOOP("Velmo", "User Haqda");
const char* const kAddUserHint = QT_TRANSLATE_NOOP("Velmo", "Liste Elave Et");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüla");
const char* const kDeny = QT_TRANSLATE_NOOP("Velmo", "&Rÿdd Et");
const char* const kAccept = QT_TRANSLATE_NOOP("Velmo", "&Ãÿáóë Åò");
const char* const kAddCaption = QT_TRANSLATE_NOOP("Velmo", "%1) Elave Et");
const char* const kReasonCaption = QT_TRANSLATE_NOOP("Velmo", "Imtinanin Sebebi");
const char* const kReasonOK = QT_TRANSLATE_NOOP("Velmo", "&Gşndÿr");
const char* const kOffline = QT_TRANSLATE_NOOP("Velmo", "Offline statusda bu emeliyyat alinmir.");
const char* const kOfflineTitle = QT_TRANSLATE_NOOP("Velmo", "Error");
}  // namespace texts

// Only the four factories call this constructor. It builds every control, and each factory then
// hides the ones it does not need. FUin comes from toUInt(), so an empty or non-numeric uin gives
// 0, as for AuthorizationChanged.
TInfoMsgsForm::TInfoMsgsForm(TSession& session, const QString& uin, const QString& caption,
                             const QString& message)
    : QWidget(nullptr, Qt::Window), FSession(session), FUin(uin.toUInt()) {
  setObjectName(QStringLiteral("TInfoMsgsForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  FLabMsg = new QLabel(message);
  FLabMsg->setObjectName(QStringLiteral("labMsg"));
  // The message can hold a reason typed by another user, so it is shown as plain text and never
  // read as markup.
  FLabMsg->setTextFormat(Qt::PlainText);
  FLabMsg->setWordWrap(true);
  FSbUserInfo = new QToolButton;
  FSbUserInfo->setObjectName(QStringLiteral("sbUserInfo"));
  FSbUserInfo->setText(QStringLiteral("i"));
  FSbUserInfo->setToolTip(T(texts::kUserInfoHint));
  FSbAddUser = new QToolButton;
  FSbAddUser->setObjectName(QStringLiteral("sbAddUser"));
  FSbAddUser->setText(QStringLiteral("+"));
  FSbAddUser->setToolTip(T(texts::kAddUserHint));
  FBtnClose = new QPushButton(TA(texts::kClose));
  FBtnClose->setObjectName(QStringLiteral("btnClose"));
  FBtnDeny = new QPushButton(TA(texts::kDeny));
  FBtnDeny->setObjectName(QStringLiteral("btnDeny"));
  FBtnAccept = new QPushButton(TA(texts::kAccept));
  FBtnAccept->setObjectName(QStringLiteral("btnAccept"));

  auto* top = new QHBoxLayout;
  top->addWidget(FLabMsg, 1);
  auto* tools = new QVBoxLayout;
  tools->addWidget(FSbUserInfo);
  tools->addWidget(FSbAddUser);
  tools->addStretch(1);
  top->addLayout(tools);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FBtnAccept);
  buttons->addWidget(FBtnDeny);
  buttons->addWidget(FBtnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // With WA_DeleteOnClose set, Close destroys the form, and the destructor then deletes any open
  // child window.
  connect(FBtnClose, &QPushButton::clicked, this, &QWidget::close);
  connect(FBtnDeny, &QPushButton::clicked, this, &TInfoMsgsForm::btnDenyClick);
  connect(FBtnAccept, &QPushButton::clicked, this, &TInfoMsgsForm::btnAcceptClick);
  connect(FSbAddUser, &QToolButton::clicked, this, &TInfoMsgsForm::sbAddUserClick);
  connect(FSbUserInfo, &QToolButton::clicked, this,
          [this] { emit UserInfoRequested(QString::number(FUin)); });
  resize(300, 150);
}

// FChild is a QPointer, so a child that has already closed and deleted itself reads as null here,
// and deleting null does nothing.
TInfoMsgsForm::~TInfoMsgsForm() { delete FChild.data(); }

// Each of the five controls that is not listed is disabled and hidden; listed controls are left as
// they were. In AddedYou, for example, Accept and Deny vanish, and Close, + and i stay.
void TInfoMsgsForm::ShowOnly(std::initializer_list<QWidget*> shown) {
  for (QWidget* w : {static_cast<QWidget*>(FBtnAccept), static_cast<QWidget*>(FBtnDeny),
                     static_cast<QWidget*>(FBtnClose), static_cast<QWidget*>(FSbAddUser),
                     static_cast<QWidget*>(FSbUserInfo)}) {
    if (std::find(shown.begin(), shown.end(), w) != shown.end()) continue;
    w->setEnabled(false);
    w->hide();
  }
}

// Each factory returns its window without showing it.
TInfoMsgsForm* TInfoMsgsForm::AddedYou(TSession& session, const QString& uin) {
  auto* form = new TInfoMsgsForm(session, uin, T(texts::kAddedYouCaption).arg(uin),
                                 T(texts::kAddedYou).arg(uin));
  form->ShowOnly({form->FBtnClose, form->FSbAddUser, form->FSbUserInfo});
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthRequest(TSession& session, const QString& uin,
                                          const QString& reason) {
  auto* form = new TInfoMsgsForm(session, uin, T(texts::kAuthCaption).arg(uin),
                                 T(texts::kAuthRequest).arg(uin, reason));
  // Close is left out because a request must be accepted or denied.
  form->ShowOnly({form->FBtnAccept, form->FBtnDeny, form->FSbAddUser, form->FSbUserInfo});
  // Answered by accepting or denying, not by closing.
  form->setWindowFlag(Qt::WindowCloseButtonHint, false);
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthResponse(TSession& session, const QString& uin, bool granted,
                                           const QString& reason) {
  // Only a refusal carries the reason; a grant ignores `reason`.
  const QString message =
      granted ? T(texts::kAuthGranted).arg(uin) : T(texts::kAuthDenied).arg(uin, reason);
  auto* form = new TInfoMsgsForm(session, uin, T(texts::kAuthCaption).arg(uin), message);
  form->ShowOnly({form->FBtnClose, form->FSbAddUser, form->FSbUserInfo});
  return form;
}

TInfoMsgsForm* TInfoMsgsForm::AuthorizationChanged(TSession& session, bool set) {
  // The uin is empty, so FUin is 0, and only Close stays, which hides the two buttons that would
  // use it.
  auto* form = new TInfoMsgsForm(session, QString(), T(texts::kAuthChangedCaption),
                                 T(set ? texts::kAuthSet : texts::kAuthUnset));
  form->ShowOnly({form->FBtnClose});
  return form;
}

QString TInfoMsgsForm::Message() const { return FLabMsg->text(); }

void TInfoMsgsForm::btnAcceptClick() {
  icq::TICQClient& client = FSession.Client();
  // While offline, the window still closes but nothing is sent; the refusal path instead warns and
  // keeps its window open.
  if (client.LoggedIn()) client.SendAuthResponse(FUin, true, std::string());
  close();
}

// The form stays disabled while the child is open, so a second reply cannot start.
// TReasonForm::closeEvent enables it again.
void TInfoMsgsForm::OpenChild(QWidget* child) {
  FChild = child;
  setEnabled(false);
  child->show();
}

void TInfoMsgsForm::btnDenyClick() {
  auto* reason = new TReasonForm(FSession, FUin, this);
  reason->adjustSize();
  // adjustSize runs first so that the reason window's width is real. The window is then centred
  // over this one: for a form at x=100 with width 300 and a reason window 260 wide, x = 100 + 150
  // - 130 = 120.
  reason->move(x() + width() / 2 - reason->width() / 2, y() + height() / 2 - reason->height() / 2);
  OpenChild(reason);
}

void TInfoMsgsForm::sbAddUserClick() {
  auto* add = new TAddUserForm(FSession, FUin, QString(), this);
  // The title shows the numeric FUin.
  add->setWindowTitle(T(texts::kAddCaption).arg(FUin));
  OpenChild(add);
}

// The info window is held in a QPointer, so this form never touches a window that has already been
// destroyed.
TReasonForm::TReasonForm(TSession& session, std::uint32_t uin, QWidget* infoWindow)
    : QWidget(nullptr, Qt::Window), FSession(session), FUin(uin), FInfoWindow(infoWindow) {
  setObjectName(QStringLiteral("TReasonForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(texts::kReasonCaption));
  FMemoReason = new QPlainTextEdit;
  FMemoReason->setObjectName(QStringLiteral("memoReason"));
  auto* btnReasonOK = new QPushButton(TA(texts::kReasonOK));
  btnReasonOK->setObjectName(QStringLiteral("btnReasonOK"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FMemoReason, 1);
  layout->addWidget(btnReasonOK, 0, Qt::AlignHCenter);
  connect(btnReasonOK, &QPushButton::clicked, this, &TReasonForm::btnReasonOKClick);
  resize(260, 140);
}

void TReasonForm::btnReasonOKClick() {
  icq::TICQClient& client = FSession.Client();
  // While offline, a message box appears, and the window stays open with the reason kept in it.
  if (!client.LoggedIn()) {
    ShowMessageBox(this, T(texts::kOfflineTitle), T(texts::kOffline));
    return;
  }
  // An empty memo sends an empty reason.
  client.SendAuthResponse(FUin, false, ToUtf8(FMemoReason->toPlainText()));
  close();
}

void TReasonForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The request is answered (or given up) together with its reason.
  if (QWidget* info = FInfoWindow.data()) {
    info->setEnabled(true);
    // The close is queued, so the info window closes only after this close event has returned.
    QMetaObject::invokeMethod(info, &QWidget::close, Qt::QueuedConnection);
  }
}

}  // namespace velmo
