// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A received text message waiting to be shown.

#include <QString>

namespace velmo {

struct TReceivedMessage {
  QString Text;
  // The sender's time for a stored message, empty for a live one.
  QString Date;
};

}  // namespace velmo
