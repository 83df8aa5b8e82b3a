// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Information messages from other users (you were added, authorisation
// requests and answers) and the outcome of changing one's own
// authorisation setting, with the actions that answer them; and the window
// that asks for the reason of a refusal.

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace velmo {

class TSession;

class TInfoMsgsForm final : public QWidget {
  Q_OBJECT

 public:
  static TInfoMsgsForm* AddedYou(TSession& session, const QString& uin);
  static TInfoMsgsForm* AuthRequest(TSession& session, const QString& uin, const QString& reason);
  static TInfoMsgsForm* AuthResponse(TSession& session, const QString& uin, bool granted,
                                     const QString& reason);
  // `set`: the last choice of the menu was to require authorisation.
  static TInfoMsgsForm* AuthorizationChanged(TSession& session, bool set);

  ~TInfoMsgsForm() override;
  std::uint32_t Uin() const { return FUin; }
  QString Message() const;

 signals:
  // The user wants to look the sender up before answering.
  void UserInfoRequested(const QString& uin);

 private:
  TInfoMsgsForm(TSession& session, const QString& uin, const QString& caption,
                const QString& message);
  void ShowOnly(std::initializer_list<QWidget*> shown);

  void btnAcceptClick();
  void btnDenyClick();
  void sbAddUserClick();
  // A window this one waits for: it is disabled until that one closes.
  void OpenChild(QWidget* child);

  TSession& FSession;
  std::uint32_t FUin;
  QLabel* FLabMsg;
  QToolButton* FSbUserInfo;
  QToolButton* FSbAddUser;
  QPushButton* FBtnClose;
  QPushButton* FBtnDeny;
  QPushButton* FBtnAccept;
  QPointer<QWidget> FChild;
};

class TReasonForm final : public QWidget {
  Q_OBJECT

 public:
  TReasonForm(TSession& session, std::uint32_t uin, QWidget* infoWindow);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void btnReasonOKClick();

  TSession& FSession;
  std::uint32_t FUin;
  QPointer<QWidget> FInfoWindow;
  QPlainTextEdit* FMemoReason;
};

}  // namespace velmo
