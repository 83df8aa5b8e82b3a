// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListEditText.h"

#include <QCoreApplication>

namespace velmo {

namespace {
// Each listed refusal kind gets its own phrase and LR_OK gives an empty string; LR_OTHER breaks
// out of the switch, as would any value the switch does not list, and ends at the raw server code
// below.
QString Reason(const icq::TListEditResult& result) {
  switch (result.Result) {
    case icq::LR_OK: return {};
    case icq::LR_NOT_FOUND:
      return QCoreApplication::translate("Velmo", "serverdəki siyahıda yoxdur");
    case icq::LR_ALREADY_EXISTS: return QCoreApplication::translate("Velmo", "artıq siyahıdadır");
    case icq::LR_INVALID: return QCoreApplication::translate("Velmo", "server qəbul etmədi");
    case icq::LR_LIMIT: return QCoreApplication::translate("Velmo", "siyahı doludur");
    case icq::LR_NOT_ICQ:
      return QCoreApplication::translate("Velmo", "bu siyahıya ICQ əlaqəsi əlavə olunmur");
    case icq::LR_AUTH_REQUIRED: return QCoreApplication::translate("Velmo", "icazə tələb olunur");
    case icq::LR_OTHER: break;
  }
  // For a result of LR_OTHER with Code 14, the text reads as the server-code phrase with 14 in
  // place of %1.
  return QCoreApplication::translate("Velmo", "server kodu %1").arg(result.Code);
}
}  // namespace

QString ListEditFailureText(const icq::TListEditResult& result) {
  if (result.Result == icq::LR_OK) return {};
  // The entry is named by its UIN when it has one, otherwise by its stored name, so an entry
  // without a number still shows who was meant.
  const QString who = QString::fromStdString(result.UIN.empty() ? result.Name : result.UIN);
  // %1 is the entry and %2 the reason from Reason().
  return QCoreApplication::translate("Velmo", "Serverdəki siyahı dəyişmədi (%1): %2")
      .arg(who, Reason(result));
}

}  // namespace velmo
