// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a sign-on or a session failed, as the main window tells the user.

#include "icq/client/ClientTypes.h"

#include <QString>

namespace velmo {

struct TConnectionFailure {
  QString Reason;
};

// `engineError` is the last error text the engine reported with the
// attempt, `unreachable` the client's UnreachableMsg(); ends without a text
// of the engine get one of ours.
TConnectionFailure DescribeFailure(icq::TSessionEnd end, const QString& engineError,
                                   const QString& unreachable);

}  // namespace velmo
