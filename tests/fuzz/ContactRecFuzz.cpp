// SPDX-License-Identifier: GPL-3.0-or-later
// A contacts.dat record of any contents: read, written and read again, it
// gives the same bytes.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ContactRec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<char> Record(velmo::TContactRec::kSize, '\0');
  std::memcpy(Record.data(), Data, Size < Record.size() ? Size : Record.size());
  const QByteArray Saved = velmo::ContactRecToBytes(velmo::ContactRecFromBytes(Record.data()));
  if (Saved.size() != velmo::TContactRec::kSize) std::abort();
  const QByteArray Again = velmo::ContactRecToBytes(velmo::ContactRecFromBytes(Saved.constData()));
  if (Again != Saved) std::abort();
  return 0;
}
