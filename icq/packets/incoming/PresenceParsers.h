// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Presence and list notices from the server: contacts coming online and
// going offline, the server-side contact list, the result of a list change,
// authorisation requests and replies, and the notice that someone added the
// user. Each parser takes the SNAC data after the SNAC header (and after the
// extra block a flagged SNAC carries) and returns its record, or nothing when
// the packet is cut or claims more than it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/packets/incoming/WireReader.h"

namespace icq {

// A contact's direct-connection data as it stood when its external address
// (TLV 0x0A) arrived: the connection type is that of a TLV 0x0C before it.
struct TPeerAnnouncement {
  int ConnectionType = -1;  // -1: no TLV 0x0C before the address
  uint32_t Cookie = 0;
  uint16_t Port = 0;
  uint32_t InternalIP = 0;  // network order, as a big-endian number
  uint32_t ExternalIP = 0;
};

// SRV_USERONLINE. Fields absent from the packet are 0.
struct TUserOnline {
  std::string UIN;
  uint16_t TlvCount = 0;
  uint32_t Status = 0;
  std::optional<uint32_t> OnlineSince;  // seconds since 1970
  uint16_t Idle = 0;
  uint32_t InternalIP = 0, ExternalIP = 0;  // network order, as big-endian numbers
  uint16_t Port = 0;
  uint16_t ProtoVersion = 0;
  uint32_t ICQVersion = 0, MirandaVersion = 0;
  uint8_t UserCaps = 0;
  std::vector<TPeerAnnouncement> Peers;
};
std::optional<TUserOnline> ParseUserOnline(TWireReader& R);

// SRV_USEROFFLINE: the UIN.
std::optional<std::string> ParseUserOffline(TWireReader& R);

// One item of SRV_REPLYROSTER, its texts as sent (UTF-8).
struct TRosterItem {
  std::string ItemName;
  uint16_t GroupID = 0;
  uint16_t ItemID = 0;
  uint16_t ItemType = 0;
  std::string Nick;           // TLV 0x0131
  std::string SMSNumber;      // TLV 0x013A
  bool AwaitingAuth = false;  // TLV 0x0066
};
// The items the list holds: a count larger than the data holds makes up no
// items from after its end.
struct TRoster {
  uint8_t Version = 0;
  std::vector<TRosterItem> Items;
};
std::optional<TRoster> ParseRoster(TWireReader& R);

// SRV_UPDATEACK: the result code as sent.
std::optional<uint16_t> ParseUpdateAck(TWireReader& R);

// SRV_AUTHORIZATION_REQUEST; the reason (UTF-8 on the wire) checked.
struct TAuthRequest {
  std::string UIN, Reason;
};
std::optional<TAuthRequest> ParseAuthRequest(TWireReader& R);

// The authorisation reply.
struct TAuthResponse {
  std::string UIN;
  bool Granted = false;
  std::string Reason;
};
std::optional<TAuthResponse> ParseAuthResponse(TWireReader& R);

// SRV_ADDEDYOU: the UIN.
std::optional<std::string> ParseAddedYou(TWireReader& R);

}  // namespace icq
