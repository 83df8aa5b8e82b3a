// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactRec.h"

#include "app/RecordBytes.h"
#include "app/RecordChecks.h"

namespace velmo {
namespace {

// Byte offsets of each field in the TContactRec::kSize-byte record. The gaps between them are not
// visited here, such as bytes 44 to 47 after the one-byte UserCaps and everything after the nick.
enum TOffset {
  kUIN = 0,
  kStatus = 4,
  kInternalIP = 8,
  kExternalIP = 24,
  kPort = 40,
  kProtoVer = 42,
  kUserCaps = 43,
  kOnlineSince = 48,
  kClient = 56,
  kMirandaVersion = 60,
  kNick = 64,
};

// Most characters each text field holds. An address field runs 16 bytes, from 8 to 24 or from 24
// to 40.
constexpr int kIPText = 15;
constexpr int kNickText = 20;

// The one list of the record's fields, for reading and for writing.
template <class TRec, class TVisitor>
void VisitFields(TRec& rec, TVisitor& v) {
  // This single list drives the writer, the reader and the checker, so a field added or moved here
  // changes all three together. Offsets must not overlap.
  v.Number(kUIN, rec.UIN);
  v.Number(kStatus, rec.Status);
  v.Text(kInternalIP, kIPText, rec.InternalIP);
  v.Text(kExternalIP, kIPText, rec.ExternalIP);
  v.Number(kPort, rec.Port);
  v.Number(kProtoVer, rec.ProtoVer);
  v.Number(kUserCaps, rec.UserCaps);
  v.Number(kOnlineSince, rec.OnlineSince);
  v.Number(kClient, rec.Client);
  v.Number(kMirandaVersion, rec.MirandaVersion);
  v.Text(kNick, kNickText, rec.Nick);
}

}  // namespace

// The writer starts with TContactRec::kSize bytes, so any byte no field covers keeps its initial
// value.
QByteArray ContactRecToBytes(const TContactRec& rec) {
  TFieldWriter w(TContactRec::kSize);
  VisitFields(rec, w);
  return w.Bytes();
}

TContactRec ContactRecFromBytes(const char* bytes) {
  const TFieldReader r(bytes);
  TContactRec rec;
  VisitFields(rec, r);
  return rec;
}

std::uint32_t ContactRecUin(const char* bytes) { return TRecordReader(bytes).GetU32(kUIN); }

// The checker reads only `bytes`. The default record is here just so the same field list gives it
// each offset and length.
std::optional<int> ContactRecBadField(const char* bytes) {
  TFieldChecker checker(bytes);
  const TContactRec unused;
  VisitFields(unused, checker);
  return checker.BadOffset();
}

}  // namespace velmo
