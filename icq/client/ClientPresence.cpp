// TICQClient: the own presence after login, the local contact list and the
// presence and list notices of other users.

#include "icq/client/ICQClient.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/MessagePackets.h"

#include <algorithm>

namespace icq {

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

void TICQClient::HandleUserOffline(TPacketBuffer& pkt) {
  const std::string uin = TakeByteLenText(pkt);
  if (OnUserOffline) OnUserOffline(uin);
}

// Not handled yet: contact presence details, the server-side list, list
// change results, authorisation and you-were-added notices, and the calls
// that send authorisation requests and answers.
void TICQClient::RequestAuthorization(uint32_t, const std::string&) {}
void TICQClient::SendAuthResponse(uint32_t, bool, const std::string&) {}
void TICQClient::HandleUserOnline(TPacketBuffer&) {}
void TICQClient::HandleReplyRoster(TPacketBuffer&) {}
void TICQClient::HandleUpdateAck(TPacketBuffer&) {}
void TICQClient::HandleAuthRequest(TPacketBuffer&) {}
void TICQClient::HandleAuthReply(TPacketBuffer&) {}
void TICQClient::HandleAddedYou(TPacketBuffer&) {}

}  // namespace icq
