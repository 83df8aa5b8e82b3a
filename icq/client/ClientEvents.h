// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record per client event with more than four parameters: the handler
// reads fields by name, so two values of one type cannot swap unnoticed.
// Field names are the event's parameter names. Each record has a
// ForEachField that visits (name, value) in declaration order, which is the
// order of the event's parameters. The directory records are those the
// reply parsers return (UserRecords.h).

#include <cstdint>
#include <string>

#include "icq/client/ClientTypes.h"
#include "icq/packets/incoming/UserRecords.h"

namespace icq {

// OnOnlineInfo: a contact's addresses and client details (dotted addresses).
struct TOnlineInfo {
  std::string UIN;
  uint16_t Port = 0;
  std::string InternalIP, ExternalIP;
  TDateTime OnlineTime = 0;
  uint16_t Idle = 0;
  uint32_t ICQVersion = 0, MirandaVersion = 0;
  uint8_t ProtoVer = 0;
  uint8_t UserCaps = 0;
};

template <class TVisitor>
void ForEachField(const TOnlineInfo& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("Port", r.Port);
  v("InternalIP", r.InternalIP);
  v("ExternalIP", r.ExternalIP);
  v("OnlineTime", r.OnlineTime);
  v("Idle", r.Idle);
  v("ICQVersion", r.ICQVersion);
  v("MirandaVersion", r.MirandaVersion);
  v("ProtoVer", r.ProtoVer);
  v("UserCaps", r.UserCaps);
}

// OnFTInit: a file transfer begins (forwarded from direct connections).
struct TFTInit {
  uint32_t UIN = 0, FileCount = 0, TotalBytes = 0, Speed = 0;
  std::string NickName;
};

template <class TVisitor>
void ForEachField(const TFTInit& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("FileCount", r.FileCount);
  v("TotalBytes", r.TotalBytes);
  v("Speed", r.Speed);
  v("NickName", r.NickName);
}

}  // namespace icq
