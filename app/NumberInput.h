// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number input shared by the dialogs: which texts count as numbers of a
// given size, and edits that take digits only.

#include <QString>
#include <cstdint>

class QLineEdit;

namespace velmo {

enum TNumberKind {
  NK_BYTE = 0,   // up to 255
  NK_WORD = 1,   // up to 65535 (ports, minutes)
  NK_DWORD = 2,  // up to 4294967295 (UINs)
};

// The whole text is a decimal number from 0 to the kind's limit. Empty,
// signed or partly numeric texts are not.
bool IsValidNumber(const QString& text, TNumberKind kind);
// The number, or `fallback` when the text is not a valid one.
std::uint32_t NumberOr(const QString& text, TNumberKind kind, std::uint32_t fallback);

// Typing and pasting accept digits only, at most `maxDigits` of them.
void SetNumbersOnly(QLineEdit* edit, int maxDigits);

}  // namespace velmo
