#include "app/ContactRec.h"

#include "app/RecordBytes.h"

namespace velmo {
namespace {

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

constexpr int kIPText = 15;
constexpr int kNickText = 20;

}  // namespace

QByteArray ContactRecToBytes(const TContactRec& rec) {
  TRecordWriter w(TContactRec::kSize);
  w.PutU32(kUIN, rec.UIN);
  w.PutU32(kStatus, rec.Status);
  w.PutShortString(kInternalIP, kIPText, rec.InternalIP);
  w.PutShortString(kExternalIP, kIPText, rec.ExternalIP);
  w.PutU16(kPort, rec.Port);
  w.PutU8(kProtoVer, rec.ProtoVer);
  w.PutU8(kUserCaps, rec.UserCaps);
  w.PutDouble(kOnlineSince, rec.OnlineSince);
  w.PutU32(kClient, rec.Client);
  w.PutU32(kMirandaVersion, rec.MirandaVersion);
  w.PutShortString(kNick, kNickText, rec.Nick);
  return w.Bytes();
}

TContactRec ContactRecFromBytes(const char* bytes) {
  const TRecordReader r(bytes);
  TContactRec rec;
  rec.UIN = r.GetU32(kUIN);
  rec.Status = r.GetU32(kStatus);
  rec.InternalIP = r.GetShortString(kInternalIP, kIPText);
  rec.ExternalIP = r.GetShortString(kExternalIP, kIPText);
  rec.Port = r.GetU16(kPort);
  rec.ProtoVer = r.GetU8(kProtoVer);
  rec.UserCaps = r.GetU8(kUserCaps);
  rec.OnlineSince = r.GetDouble(kOnlineSince);
  rec.Client = r.GetU32(kClient);
  rec.MirandaVersion = r.GetU32(kMirandaVersion);
  rec.Nick = r.GetShortString(kNick, kNickText);
  return rec;
}

}  // namespace velmo
