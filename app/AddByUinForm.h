// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks the UIN of a user to put on the contact list; the add window
// (TAddUserForm) then asks the nick and the options.

#include <QWidget>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace velmo {

class TSession;

class TAddByUinForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TAddByUinForm(TSession& session);

  // A UIN the list can hold: digits only, 1 to 4294967295.
  static std::optional<std::uint32_t> UinOf(const QString& text);

 private:
  void Continue();

  TSession& FSession;
  QLineEdit* FUinEdit;
  QPushButton* FContinue;
};

}  // namespace velmo
