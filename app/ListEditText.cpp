// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListEditText.h"

namespace velmo {

namespace {
QString Reason(const icq::TListEditResult& result) {
  switch (result.Result) {
    case icq::LR_OK: return {};
    case icq::LR_NOT_FOUND: return QStringLiteral("serverdəki siyahıda yoxdur");
    case icq::LR_ALREADY_EXISTS: return QStringLiteral("artıq siyahıdadır");
    case icq::LR_INVALID: return QStringLiteral("server qəbul etmədi");
    case icq::LR_LIMIT: return QStringLiteral("siyahı doludur");
    case icq::LR_NOT_ICQ: return QStringLiteral("bu siyahıya ICQ əlaqəsi əlavə olunmur");
    case icq::LR_AUTH_REQUIRED: return QStringLiteral("icazə tələb olunur");
    case icq::LR_OTHER: break;
  }
  return QStringLiteral("server kodu %1").arg(result.Code);
}
}  // namespace

QString ListEditFailureText(const icq::TListEditResult& result) {
  if (result.Result == icq::LR_OK) return {};
  const QString who = QString::fromStdString(result.UIN.empty() ? result.Name : result.UIN);
  return QStringLiteral("Serverdəki siyahı dəyişmədi (%1): %2").arg(who, Reason(result));
}

}  // namespace velmo
