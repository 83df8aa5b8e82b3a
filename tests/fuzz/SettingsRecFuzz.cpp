// SPDX-License-Identifier: GPL-3.0-or-later
// A settings.dat record of any contents: read, written and read again, it
// gives the same bytes (a damaged file settles after one save).

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/SettingsRec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<char> Record(velmo::TSettingsRec::kSize, '\0');
  std::memcpy(Record.data(), Data, Size < Record.size() ? Size : Record.size());
  const QByteArray Saved = velmo::SettingsRecToBytes(velmo::SettingsRecFromBytes(Record.data()));
  if (Saved.size() != velmo::TSettingsRec::kSize) std::abort();
  const QByteArray Again =
      velmo::SettingsRecToBytes(velmo::SettingsRecFromBytes(Saved.constData()));
  if (Again != Saved) std::abort();
  return 0;
}
