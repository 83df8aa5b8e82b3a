// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/StoredListPackets.h"

#include "icq/packets/Framing.h"

namespace icq {

namespace {

// CLI_ADDSTART's flag: contacts that need authorisation may be added.
constexpr uint32_t kAllowAuthFlag = 0x00010000;

// The wire size of one item: name, four words, its TLV block.
size_t ItemSize(const TSsiItem& Item) {
  // Encodes the item into a scratch buffer and returns its length, so the size test uses exactly
  // the bytes PutSsiItem writes, at the cost of encoding each item twice.
  TPacketBuffer Scratch;
  PutSsiItem(Scratch, Item);
  return Scratch.Len;
}

}  // namespace

void BuildCliReqListRights(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_REQUNKNOWN);
}

void BuildCliReqRoster(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Changed, uint16_t Count) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_REQROSTER);
  PutIntBE(Pkt, Changed, 4);
  PutIntBE(Pkt, Count, 2);
  FinishFlap(Pkt);
}

void BuildCliActivateList(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_UNKNOWN1);
}

void BuildCliEditStart(TPacketBuffer& Pkt, uint16_t& FlapSeq, bool AllowAuth) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_ADDSTART);
  // Without AllowAuth the SNAC carries no data at all, not a zero flag.
  if (AllowAuth) PutIntBE(Pkt, kAllowAuthFlag, 4);
  FinishFlap(Pkt);
}

void BuildCliEditEnd(TPacketBuffer& Pkt, uint16_t& FlapSeq) {
  BuildEmptySnac(Pkt, FlapSeq, snac::CLI_ADDEND);
}

void PutSsiItem(TPacketBuffer& Pkt, const TSsiItem& Item) {
  PutWordLenText(Pkt, Item.Name);
  PutIntBE(Pkt, Item.GroupID, 2);
  PutIntBE(Pkt, Item.ItemID, 2);
  PutIntBE(Pkt, Item.ItemType, 2);
  // The block's length word is reserved here and filled in by EndLengthBE once every TLV is
  // written.
  const uint16_t Block = BeginLength(Pkt);
  if (!Item.Nick.empty()) PutTlvText(Pkt, ssitlv::kNick, Item.Nick);
  if (!Item.SMSNumber.empty()) PutTlvText(Pkt, ssitlv::kSmsNumber, Item.SMSNumber);
  if (!Item.Comment.empty()) PutTlvText(Pkt, ssitlv::kComment, Item.Comment);
  if (Item.AwaitingAuth) PutTlvBytes(Pkt, ssitlv::kAwaitingAuth, 0, nullptr);
  // HasMembers sends an empty 0x00C8 back for a group that came with one; a non-empty Members list
  // sends it even when HasMembers is false.
  if (Item.HasMembers || !Item.Members.empty()) {
    const uint16_t Members = BeginTlv(Pkt, ssitlv::kMembers);
    for (const uint16_t Id : Item.Members) PutIntBE(Pkt, Id, 2);
    EndLengthBE(Pkt, Members);
  }
  // Privacy of -1 means absent; any other value goes out as a one-byte TLV.
  if (Item.Privacy >= 0) PutTlvInt(Pkt, ssitlv::kPrivacy, 1, static_cast<uint32_t>(Item.Privacy));
  // Unknown TLVs go back unchanged, in their stored order, after the known ones.
  for (const TSsiTlv& Tlv : Item.OtherTlvs) PutTlvText(Pkt, Tlv.Type, Tlv.Value);
  EndLengthBE(Pkt, Block);
}

size_t BuildCliListItems(TPacketBuffer& Pkt, uint16_t& FlapSeq, TSnacId Op,
                         std::span<const TSsiItem> Items) {
  BeginSnacPacket(Pkt, FlapSeq, Op);
  size_t Taken = 0;
  for (const TSsiItem& Item : Items) {
    // The first item is always taken, even one larger than kPacketCapacity alone, so every call
    // moves forward; after that, the loop stops at the first item that would overflow, and the
    // returned count tells how many of Items went in.
    if (Taken > 0 && Pkt.Len + ItemSize(Item) > kPacketCapacity) break;
    PutSsiItem(Pkt, Item);
    ++Taken;
  }
  FinishFlap(Pkt);
  return Taken;
}

void BuildCliTyping(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint32_t Uin, TTypingState State) {
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_TYPING);
  // The cookie is eight zero bytes, written as two dwords.
  PutIntBE(Pkt, 0, 4);  // cookie: zeros serve
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 1, 2);  // channel
  PutDecimalText(Pkt, Uin);
  PutIntBE(Pkt, State, 2);
  FinishFlap(Pkt);
}

}  // namespace icq
