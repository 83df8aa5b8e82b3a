// TICQClient: the own presence after login, the local contact list and the
// presence and list notices of other users.

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/net/ErrorText.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/MessagePackets.h"

#include <algorithm>
#include <array>

namespace icq {

namespace {

constexpr uint16_t kTlvOnlineSince = 0x03;
constexpr uint16_t kTlvIdle = 0x04;
constexpr uint16_t kTlvStatus = 0x06;
constexpr uint16_t kTlvExternalIp = 0x0A;
constexpr uint16_t kTlvDirectInfo = 0x0C;
constexpr uint16_t kTlvCapabilities = 0x0D;

constexpr uint16_t kRosterNick = 0x0131;
constexpr uint16_t kRosterSmsNumber = 0x013A;
constexpr uint16_t kRosterAwaitingAuth = 0x0066;
constexpr uint16_t kRosterGroup = 1;
constexpr size_t kShortStringMax = 255;

struct TCapability {
  std::array<uint8_t, 16> Id;
  uint8_t Bit;
};

constexpr TCapability kCapabilities[] = {
    {{0x09, 0x46, 0x13, 0x44, 0x4C, 0x7F, 0x11, 0xD1, 0x82, 0x22, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}, 1},
    {{0x97, 0xB1, 0x27, 0x51, 0x24, 0x3C, 0x43, 0x34, 0xAD, 0x22, 0xD6, 0xAB, 0xF7, 0x3F, 0x14, 0x92}, 2},
    {{0x09, 0x46, 0x13, 0x49, 0x4C, 0x7F, 0x11, 0xD1, 0x82, 0x22, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}, 4},
    {{0x2E, 0x7A, 0x64, 0x75, 0xFA, 0xDF, 0x4D, 0xC8, 0x88, 0x6F, 0xEA, 0x35, 0x95, 0xFD, 0xB6, 0xDF}, 8},
    {{0x09, 0x46, 0x14, 0x49, 0x4C, 0x7F, 0x11, 0xD1, 0x82, 0x22, 0x44, 0x55, 0x53, 0x54, 0x00, 0x00}, 16},
};

// A capability counts wherever its 16 bytes occur, aligned or not.
uint8_t CapabilityBits(const std::string& block) {
  uint8_t bits = 0;
  for (const auto& cap : kCapabilities) {
    const std::string_view id(reinterpret_cast<const char*>(cap.Id.data()), cap.Id.size());
    if (block.find(id) != std::string::npos) bits |= cap.Bit;
  }
  return bits;
}

// Four bytes in network order as dotted decimal.
std::string DottedAddress(uint32_t networkOrderBE) {
  return std::to_string(networkOrderBE >> 24) + "." + std::to_string((networkOrderBE >> 16) & 0xFF) +
         "." + std::to_string((networkOrderBE >> 8) & 0xFF) + "." +
         std::to_string(networkOrderBE & 0xFF);
}

// An item name that is a UIN; anything else (or too large) is 0.
uint32_t UinFromName(const std::string& name) {
  if (name.empty() || name.size() > 10) return 0;
  uint64_t value = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(value);
}

std::string ShortString(std::string text) {
  if (text.size() > kShortStringMax) {
    size_t end = kShortStringMax;  // not inside a UTF-8 sequence
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
  }
  return text;
}

// Moves the cursor to End unless the reads already went past it (a value
// shorter than its fields): then the TLV is over where the reads stopped.
void SkipTo(TPacketBuffer& pkt, uint32_t end) {
  if (pkt.Len < end) pkt.Len = static_cast<uint16_t>(std::min<uint32_t>(end, kPacketCapacity));
}

}  // namespace

void TICQClient::ChangeStatus(uint32_t NewStatus) {
  if (!FLoggedIn) return;
  const uint32_t oldPresence = NormalizeStatus(FCurrentStatus);
  const uint32_t newPresence = NormalizeStatus(NewStatus);
  // A change of flags alone is not sent (and not kept).
  if (oldPresence == newPresence) return;
  TPacketBuffer pkt;
  if (oldPresence == S_INVISIBLE) {
    BuildCliAddInvisible(pkt, FlapSeq, InvisibleList);
    SendFrame(pkt);
  } else if (newPresence == S_INVISIBLE) {
    BuildCliAddVisible(pkt, FlapSeq, VisibleList);
    SendFrame(pkt);
  }
  const auto idle = [](uint32_t presence) { return presence == S_AWAY || presence == S_NA; };
  if (idle(newPresence) || idle(oldPresence)) {
    BuildCliSetIdleTime(pkt, FlapSeq, idle(newPresence));
    SendFrame(pkt);
  }
  BuildCliSetStatusShort(pkt, FlapSeq, NewStatus);
  SendFrame(pkt);
  FCurrentStatus = NewStatus;
}

bool TICQClient::AddContact(uint32_t UIN) {
  const std::string text = std::to_string(UIN);
  if (std::find(ContactList.begin(), ContactList.end(), text) != ContactList.end()) return false;
  ContactList.push_back(text);
  if (FLoggedIn) {
    TPacketBuffer pkt;
    BuildCliAddContact(pkt, FlapSeq, text);
    SendFrame(pkt);
  }
  return true;
}

void TICQClient::RemoveContact(uint32_t UIN) {
  const std::string text = std::to_string(UIN);
  const auto found = std::find(ContactList.begin(), ContactList.end(), text);
  if (found != ContactList.end()) ContactList.erase(found);
  if (FLoggedIn) {
    TPacketBuffer pkt;
    BuildCliRemoveContact(pkt, FlapSeq, UIN);
    SendFrame(pkt);
  }
}

void TICQClient::RequestContactList() {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqRoster2(pkt, FlapSeq);
  SendFrame(pkt);
}

void TICQClient::RequestAuthorization(uint32_t UIN, const std::string& Reason) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliReqAuth(pkt, FlapSeq, UIN, Reason);
  SendFrame(pkt);
}

void TICQClient::SendAuthResponse(uint32_t UIN, bool Granted, const std::string& Reason) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliAuthorize(pkt, FlapSeq, UIN, Granted, Reason);
  SendFrame(pkt);
}

void TICQClient::HandleUserOnline(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  TakeIntBE(pkt, 2);  // warning level
  const uint32_t tlvCount = TakeIntBE(pkt, 2);
  if (tlvCount == 0) return;

  uint32_t status = 0, internalIp = 0, externalIp = 0, cookie = 0;
  uint32_t icqVersion = 0, mirandaVersion = 0;
  uint16_t port = 0, idle = 0, protoVersion = 0;
  TDateTime onlineTime = 0;
  uint8_t userCaps = 0;
  int connectionType = -1;  // none announced yet
  bool warned = false;
  for (uint32_t i = 0; i < tlvCount && pkt.Len <= kReadGuard; ++i) {
    const uint16_t type = static_cast<uint16_t>(TakeIntBE(pkt, 2));
    // Each value is read from its own copy, so a short one cannot swallow
    // the TLVs after it: its missing fields read as 0.
    const std::string value = TakeWordLenText(pkt);
    TPacketBuffer tlv;
    LoadPacket(tlv, value.data(), value.size());
    switch (type) {
      case kTlvOnlineSince:
        onlineTime = TakeIntBE(tlv, 4) / 86400.0 + 25569.0;
        break;
      case kTlvIdle:
        idle = static_cast<uint16_t>(TakeIntBE(tlv, 2));
        break;
      case kTlvStatus:
        status = TakeIntBE(tlv, 4);
        break;
      case kTlvDirectInfo:
        internalIp = TakeIntBE(tlv, 4);
        port = static_cast<uint16_t>(TakeIntBE(tlv, 4));
        connectionType = static_cast<int>(TakeIntBE(tlv, 1));
        protoVersion = static_cast<uint16_t>(TakeIntBE(tlv, 2));
        cookie = TakeIntLE(tlv, 4);
        TakeIntBE(tlv, 4);
        TakeIntBE(tlv, 4);
        icqVersion = TakeIntBE(tlv, 4);
        mirandaVersion = TakeIntBE(tlv, 4);
        break;
      case kTlvExternalIp:
        externalIp = TakeIntBE(tlv, 4);
        if (DirectControlActive()) {
          if (connectionType == 2 || connectionType == 4) {
            RegisterDirectPeer(UinFromName(uin), cookie, port,
                               internalIp, externalIp);
          } else if (!warned) {
            warned = true;
            RaiseError(ERR_WARNING, ETX_UNKNOWN_PEER_PROXY);
          }
        }
        break;
      case kTlvCapabilities:
        userCaps = CapabilityBits(value);
        break;
      default:
        break;
    }
  }
  if (OnStatusChange) OnStatusChange(uin, status);
  if (OnOnlineInfo)
    OnOnlineInfo({.UIN = uin,
                  .Port = port,
                  .InternalIP = DottedAddress(internalIp),
                  .ExternalIP = DottedAddress(externalIp),
                  .OnlineTime = onlineTime,
                  .Idle = idle,
                  .ICQVersion = icqVersion,
                  .MirandaVersion = mirandaVersion,
                  .ProtoVer = static_cast<uint8_t>(protoVersion & 0xFF),
                  .UserCaps = userCaps});
}

void TICQClient::HandleUserOffline(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  if (OnUserOffline) OnUserOffline(uin);
}

void TICQClient::HandleReplyRoster(TPacketBuffer& pkt) {
  TakeIntBE(pkt, 1);  // list version
  const uint32_t itemCount = TakeIntBE(pkt, 2);
  if (itemCount == 0) return;

  std::vector<TSrvContactRec> list;
  // An item takes at least 10 bytes; a count larger than the data holds
  // must not make up empty items from the zeros after it.
  for (uint32_t i = 0; i < itemCount && pkt.Len + 10u <= pkt.Loaded; ++i) {
    const std::string itemName = TakeWordLenText(pkt);
    TSrvContactRec rec;
    rec.GroupID = static_cast<uint16_t>(TakeIntBE(pkt, 2));
    rec.ItemID = static_cast<uint16_t>(TakeIntBE(pkt, 2));
    rec.ItemType = static_cast<uint16_t>(TakeIntBE(pkt, 2));
    const uint32_t blockLength = TakeIntBE(pkt, 2);
    const uint32_t blockEnd = pkt.Len + blockLength;
    std::string nick;
    while (pkt.Len + 4u <= blockEnd && pkt.Len <= kReadGuard) {
      const uint16_t type = static_cast<uint16_t>(TakeIntBE(pkt, 2));
      const uint16_t length = static_cast<uint16_t>(TakeIntBE(pkt, 2));
      if (pkt.Len + static_cast<uint32_t>(length) > blockEnd) break;
      const std::string value = TakeText(pkt, length);
      if (type == kRosterNick)
        nick = value;
      else if (type == kRosterSmsNumber)
        rec.SMSNumber = ShortString(ValidUtf8(value));
      else if (type == kRosterAwaitingAuth)
        rec.Authorized = false;
    }
    SkipTo(pkt, blockEnd);
    switch (rec.ItemType) {
      case 0: case 1: case 2: case 3: case 14: break;
      default: continue;  // item kinds this client does not keep
    }
    if (rec.ItemType == kRosterGroup) {
      rec.UIN = rec.GroupID;
      rec.Name = ShortString(ValidUtf8(itemName));
    } else {
      rec.UIN = UinFromName(itemName);
      rec.Name = ShortString(ValidUtf8(nick));
    }
    list.push_back(std::move(rec));
  }
  if (OnServerListRecv) OnServerListRecv(std::move(list));
}

void TICQClient::HandleUpdateAck(TPacketBuffer& pkt) {
  uint16_t code = static_cast<uint16_t>(TakeIntBE(pkt, 2));
  if (code != 0 && code != 2 && code != 3 && code != 14) code = 10;
  if (OnSSLChangeResponse) OnSSLChangeResponse(code);
}

void TICQClient::HandleAuthRequest(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  const std::string reason = ValidUtf8(TakeWordLenText(pkt));
  if (OnAuthRequest) OnAuthRequest(uin, reason);
}

void TICQClient::HandleAuthReply(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  const bool granted = TakeIntBE(pkt, 1) == 1;
  const std::string reason = AnsiTextToUtf8(TakeWordLenText(pkt));  // sent in the code page
  if (OnAuthResponse) OnAuthResponse(uin, granted, reason);
}

void TICQClient::HandleAddedYou(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  if (OnAddedYou) OnAddedYou(uin);
}

}  // namespace icq
