// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status panel's words for an edit of the server-stored list that the
// server (or the client, before sending) refused.

#include "icq/client/StoredListTypes.h"

#include <QString>

namespace velmo {

// Empty for an edit that was done.
QString ListEditFailureText(const icq::TListEditResult& result);

}  // namespace velmo
