// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ConnectionFailure.h"

namespace velmo {
namespace texts {
const char* const kServerClosed = "Server elaqeni kesdi";
const char* const kOtherClient = "Bu UIN ile bashqa yerden qoshuldular";
}  // namespace texts

TConnectionFailure DescribeFailure(icq::TSessionEnd end, const QString& engineError,
                                   const QString& unreachable) {
  TConnectionFailure failure;
  if (!engineError.isEmpty())
    failure.Reason = engineError;
  else if (!unreachable.isEmpty())
    failure.Reason = unreachable;
  else if (end == icq::SE_OTHER_CLIENT)
    failure.Reason = QString::fromUtf8(texts::kOtherClient);
  else if (end == icq::SE_DROPPED)
    failure.Reason = QString::fromUtf8(texts::kServerClosed);
  return failure;
}

}  // namespace velmo
