// SPDX-License-Identifier: GPL-3.0-or-later
// TWindowDirector: the windows the network opens, and the notices that
// answer the user's requests.

#include "app/AccountForms.h"
#include "app/AutoAwayForm.h"
#include "app/ClientBridge.h"
#include "app/InfoMsgsForm.h"
#include "app/OptionsForm.h"
#include "app/QtText.h"
#include "app/Session.h"
#include "app/SmsForms.h"
#include "app/UrlForms.h"
#include "app/WindowDirector.h"

namespace velmo {
namespace texts {
const char* const kSmsAck = QT_TRANSLATE_NOOP(
    "Velmo", "SMS mobil telefonun bazasina gonderidi\r\nQaynaq: %1\r\nShebeke: %2\r\nID: %3\r\n");
const char* const kSmsDeliverable = QT_TRANSLATE_NOOP("Velmo", "ve yaxin zamanda catdirilacaq!");
const char* const kSmsNotDelivered = QT_TRANSLATE_NOOP("Velmo", "ve catdirilmadi!");
const char* const kSmsRefused =
    QT_TRANSLATE_NOOP("Velmo", "SMS catdirilmadi. Sebeb: Sehv nomer ola biler...");
const char* const kNewUin = QT_TRANSLATE_NOOP("Velmo", "Tebrik Edirik! Yeni UIN : \r\n%1");
const char* const kNewUinRefused = QT_TRANSLATE_NOOP(
    "Velmo", "Server size yeni UIN vere bilmir, sebeb: siz tez-tez qeydiyyat olursunuz...");
const char* const kUnregistered = QT_TRANSLATE_NOOP("Velmo", "Sizin UIN: %1 silindi!");
const char* const kUnregisterBadPassword =
    QT_TRANSLATE_NOOP("Velmo", "Server UIN sile bilmir, sebeb: siz duz parol yazmamisiniz...");
const char* const kPasswordChanged = QT_TRANSLATE_NOOP("Velmo", "Parolunuz Dayishildi!");
const char* const kPasswordRefused = QT_TRANSLATE_NOOP("Velmo", "Server parolu deyishe bilmir...");
}  // namespace texts

// Two sources feed the windows. TSession signals already carry QString values, while TClientBridge
// signals carry std::string values that each pass through Q() before they reach a window or
// notice.
void TWindowDirector::BindIncoming() {
  TSession* s = &FSession;
  connect(s, &TSession::MessageArrived, this, &TWindowDirector::ReceiveMessage);
  connect(s, &TSession::UrlArrived, this,
          [this](const QString& uin, const QString& url, const QString& description,
                 const QString& date) {
            // Each URL that arrives gets its own receive window.
            TrackIncoming(new TRecvURLForm(*this, uin, url, description, date));
          });
  connect(s, &TSession::NewUinRegistered, this,
          [this](const QString& uin, const QString& password) {
            // The new UIN goes to the registration dialog if it is still open, and otherwise
            // becomes a notice; true marks success.
            Answer(FRegNew, T(texts::kNewUin).arg(uin), true);
            // A newcomer registering from the settings window finds the
            // account filled in there.
            if (FOptions) FOptions->SetAccount(uin, password);
          });
  connect(s, &TSession::PasswordChangeAnswered, this, [this](bool changedOk) {
    // One flag picks both the text and the success mark handed to the dialog.
    Answer(FPasswd, T(changedOk ? texts::kPasswordChanged : texts::kPasswordRefused), changedOk);
  });

  TClientBridge* b = &FSession.Bridge();
  connect(b, &TClientBridge::SMSReply, this,
          [this](const std::string& source, const std::string& sender, const std::string& time,
                 const std::string& text) {
            TrackIncoming(new TRecvSMSForm(*this, Q(source), Q(sender), Q(time), Q(text)));
          });
  connect(b, &TClientBridge::SMSAck, this,
          [this](const std::string& source, const std::string& network, const std::string& msgId,
                 bool deliverable) {
            // The text has two parts: the ack text, with %1 to %3 filled by source, network and
            // id, and then one of two endings. For example, deliverable=true appends
            // kSmsDeliverable.
            ShowNotice(T(texts::kSmsAck).arg(Q(source), Q(network), Q(msgId)) +
                       T(deliverable ? texts::kSmsDeliverable : texts::kSmsNotDelivered));
          });
  connect(b, &TClientBridge::SMSRefused, this, [this] { ShowNotice(T(texts::kSmsRefused)); });
  connect(b, &TClientBridge::AutoMsgResponse, this,
          [this](const std::string& uin, std::uint16_t, std::uint8_t, const std::string& msg) {
            // The two integer arguments of the signal are ignored. The last flag tells
            // TAutoAwayForm whether it came from an auto-message reply (false) or an
            // advanced-message ack (true).
            Track(new TAutoAwayForm(Q(uin), Q(msg), false));
          });
  connect(
      b, &TClientBridge::AdvancedMsgAck, this,
      [this](const std::string& uin, std::uint16_t, std::uint8_t, const std::string& acceptMsg) {
        Track(new TAutoAwayForm(Q(uin), Q(acceptMsg), true));
      });
  connect(b, &TClientBridge::NewUINRefused, this,
          [this] { Answer(FRegNew, T(texts::kNewUinRefused), false); });
  // A registration that cannot reach the server says why in its window.
  connect(s, &TSession::ErrorReported, this, [this](const QString& text) {
    // An error goes into the registration dialog only while that dialog is waiting for an answer;
    // otherwise this handler does nothing.
    if (FRegNew && FRegNew->Waiting()) FRegNew->Answered(text, false);
  });
  connect(b, &TClientBridge::UnregisterOk, this,
          [this] { Answer(FUnReg, T(texts::kUnregistered).arg(FSession.Client().UIN), true); });
  connect(b, &TClientBridge::UnregisterBadPassword, this,
          [this] { Answer(FUnReg, T(texts::kUnregisterBadPassword), false); });
  connect(b, &TClientBridge::AddedYou, this, [this](const std::string& uin) {
    // TrackInfoMessage rather than Track, so that the window's info button reaches ShowUserInfo.
    TrackInfoMessage(TInfoMsgsForm::AddedYou(FSession, Q(uin)));
  });
  connect(b, &TClientBridge::AuthRequest, this,
          [this](const std::string& uin, const std::string& reason) {
            TrackInfoMessage(TInfoMsgsForm::AuthRequest(FSession, Q(uin), Q(reason)));
          });
  connect(b, &TClientBridge::AuthResponse, this,
          [this](const std::string& uin, bool granted, const std::string& reason) {
            TrackInfoMessage(TInfoMsgsForm::AuthResponse(FSession, Q(uin), granted, Q(reason)));
          });
  connect(b, &TClientBridge::AuthorizationChangedOk, this, [this] {
    // The current authorisation setting is read when the signal arrives and picks the message
    // text.
    Track(TInfoMsgsForm::AuthorizationChanged(FSession, FSession.AuthorizationSet()));
  });
}

// The dialog that asked hears the answer; one closed meanwhile leaves it to
// a notice.
template <class TDialog>
void TWindowDirector::Answer(const QPointer<TDialog>& dialog, const QString& outcome, bool done) {
  // A dialog that has been destroyed (null pointer) or hidden counts as closed, so the outcome
  // becomes a notice instead. The `done` flag reaches only a dialog; a notice ignores it.
  if (dialog && !dialog->isHidden())
    dialog->Answered(outcome, done);
  else
    ShowNotice(outcome);
}

// The request for user info is connected before tracking begins, so the window can never be
// tracked without its info button working.
void TWindowDirector::TrackInfoMessage(TInfoMsgsForm* window) {
  connect(window, &TInfoMsgsForm::UserInfoRequested, this,
          [this](const QString& uin) { ShowUserInfo(uin); });
  Track(window);
}

}  // namespace velmo
