// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks the UIN of a user to put on the contact list, and a nick, which the
// directory fills in when it knows one and the user has typed none; the
// add window (TAddUserForm) then asks the options.

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace icq {
struct TUserGeneralInfo;
}

namespace velmo {

class TReplyDeadline;
class TSession;

class TAddByUinForm final : public QWidget {
  Q_OBJECT

 public:
  // How long the UIN must stay unchanged before the directory is asked.
  static constexpr int kLookupDelayMs = 600;

  explicit TAddByUinForm(TSession& session);

  // A UIN the list can hold: digits only, 1 to 4294967295.
  static std::optional<std::uint32_t> UinOf(const QString& text);

 private:
  void UinEdited(const QString& text);
  void LookUpNick();
  void NickFound(const icq::TUserGeneralInfo& info);
  void StopLookup();
  void Continue();

  TSession& FSession;
  QLineEdit* FUinEdit;
  QLineEdit* FNickEdit;
  QLabel* FLookupLabel;
  QPushButton* FContinue;
  QTimer* FLookupDelay;
  TReplyDeadline* FDeadline;
  // The UIN the directory was asked about; 0 while not waiting.
  std::uint32_t FAskedUin = 0;
  // The nick field holds what the directory said, not what the user typed.
  bool FNickFromDirectory = false;
};

}  // namespace velmo
