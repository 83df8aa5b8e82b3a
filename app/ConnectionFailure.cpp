// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ConnectionFailure.h"

#include "app/QtText.h"

namespace velmo {
namespace texts {
// Only marked for translation here; T() translates at the point of use, so the current language
// applies.
const char* const kServerClosed = QT_TRANSLATE_NOOP("Velmo", "Server elaqeni kesdi");
const char* const kOtherClient = QT_TRANSLATE_NOOP("Velmo", "Bu UIN ile bashqa yerden qoshuldular");
}  // namespace texts

TConnectionFailure DescribeFailure(icq::TSessionEnd end, const QString& engineError,
                                   const QString& unreachable) {
  // Earlier sources win: the engine's text, then the unreachable message, then a text of ours by
  // kind of end. Any other end with no text leaves Reason empty. For example, a drop with engine
  // text "timeout" reports "timeout".
  TConnectionFailure failure;
  if (!engineError.isEmpty())
    failure.Reason = engineError;
  else if (!unreachable.isEmpty())
    failure.Reason = unreachable;
  else if (end == icq::SE_OTHER_CLIENT)
    failure.Reason = T(texts::kOtherClient);
  else if (end == icq::SE_DROPPED)
    failure.Reason = T(texts::kServerClosed);
  return failure;
}

}  // namespace velmo
