// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NumberInput.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace velmo {
namespace {

// The largest value of each kind. The text is parsed into 64 bits before the comparison, so even
// NK_DWORD's limit can be exceeded without wrapping.
std::uint64_t Limit(TNumberKind kind) {
  switch (kind) {
    case NK_BYTE: return 255;
    case NK_WORD: return 65535;
    case NK_DWORD: return 4294967295u;
  }
  return 0;
}

}  // namespace

bool IsValidNumber(const QString& text, TNumberKind kind) {
  // Digits only: a sign would wrap into a large unsigned value.
  if (text.isEmpty()) return false;
  // Only ASCII 0 to 9 pass, so "-1" or " 7" is refused before parsing. Leading zeros are fine:
  // "007" is 7.
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok);
  // ok is false when the digits overflow 64 bits. For NK_BYTE, "256" parses but fails the limit.
  return ok && value <= Limit(kind);
}

std::uint32_t NumberOr(const QString& text, TNumberKind kind, std::uint32_t fallback) {
  // Validated first, so the value fits 32 bits. For NK_WORD, "70000" returns fallback.
  return IsValidNumber(text, kind) ? static_cast<std::uint32_t>(text.toULongLong()) : fallback;
}

void SetNumbersOnly(QLineEdit* edit, int maxDigits) {
  edit->setMaxLength(maxDigits);
  // [0-9]* also accepts empty text, so a field can be left blank; NumberOr then gives its
  // fallback.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

}  // namespace velmo
