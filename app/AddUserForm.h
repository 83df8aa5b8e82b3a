// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts one user on the contact list, optionally telling that user and
// asking for authorisation. The window that opened it waits, disabled,
// until it closes.

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace velmo {

class TSession;

class TAddUserForm final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxNickChars = 20;
  static constexpr int kMaxRequestChars = 450;

  // `opener` is enabled again when this window closes.
  TAddUserForm(TSession& session, std::uint32_t uin, const QString& nick, QWidget* opener);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cbAuhtorizeClick();
  void btnAddClick();

  TSession& FSession;
  std::uint32_t FUin;
  QPointer<QWidget> FOpener;
  QLineEdit* FMNick;
  QCheckBox* FCbYouWereAdded;
  QCheckBox* FCbAuhtorize;
  QPlainTextEdit* FMAuthReq;
};

}  // namespace velmo
