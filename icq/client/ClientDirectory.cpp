// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: user details, directory searches and account settings held by
// the ICQ meta service.

#include "icq/client/ClientImpl.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/incoming/MetaParsers.h"

#include <algorithm>

namespace icq {

namespace {

// Sends user-detail, search and account-setting requests to the meta service and turns its replies
// into client events. Each request does nothing unless logged in, and is built with the FLAP and
// meta sequence counters before SendFrame. Replies carry only the meta sequence, so a full-info
// request is remembered as a "seq=uin" string. Each reply handler recovers the UIN by matching the
// "seq=" prefix, and short-info replies are matched the same way against their own list. Search
// replies come one record per frame, and the last one or a random one is marked complete.
std::string SeqName(uint16_t seq) { return std::to_string(seq) + "="; }

}  // namespace

// ---- Requests ----

void TICQClient::RequestInfo(uint32_t UIN) {
  if (!FImpl->FLoggedIn) return;
  // The sequence may come round again (it wraps, and is reset after the
  // offline messages): the newest request for it is the one answered.
  const std::string name = SeqName(FImpl->FMetaSeq);
  // The trailing '=' keeps seq 7 from matching "70=…". With seq 7, a pending "7=111" is replaced
  // by "7=222" when UIN 222 is requested next.
  std::erase_if(FImpl->FInfoRequests, [&](const std::string& e) { return e.starts_with(name); });
  // The entry is not removed when answered, because several reply frames (general, work, more,
  // about, e-mail, interests, background) each look the UIN up.
  FImpl->FInfoRequests.push_back(name + std::to_string(UIN));
  TPacketBuffer pkt;
  BuildCliMetaReqFullInfo(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, this->UIN, UIN);
  FImpl->SendFrame(pkt);
}

void TICQClient::SearchByMail(const std::string& Email) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByMail(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, Email);
  FImpl->SendFrame(pkt);
}

void TICQClient::SearchByUIN(uint32_t Uin) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByUin(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, Uin);
  FImpl->SendFrame(pkt);
}

void TICQClient::SearchByName(const std::string& FirstName, const std::string& LastName,
                              const std::string& NickName, const std::string& Email) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByName(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, FirstName, LastName, NickName,
                       Email);
  FImpl->SendFrame(pkt);
}

void TICQClient::SearchRandom(uint8_t Group) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchRandom(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, Group);
  FImpl->SendFrame(pkt);
}

void TICQClient::SearchWhitePages(const TWhitePagesQuery& Query) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchWhitePages(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, Query);
  FImpl->SendFrame(pkt);
}

void TICQClient::SetAuthorization(bool AuthRequired, bool WebAware) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  // Both flags go out in one request.
  BuildCliSetAuth(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, AuthRequired, WebAware);
  FImpl->SendFrame(pkt);
}

void TICQClient::ChangePassword(const std::string& NewPassword) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaSetPass(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, NewPassword);
  FImpl->SendFrame(pkt);
}

void TICQClient::UnregisterUIN(const std::string& Password) {
  if (!FImpl->FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaUnreg(pkt, FImpl->FFlapSeq, FImpl->FMetaSeq, UIN, Password);
  FImpl->SendFrame(pkt);
}

// ---- Replies ----

std::string TICQClient::TImpl::InfoRequestUin(uint16_t Seq) const {
  const std::string name = SeqName(Seq);
  for (const auto& entry : FInfoRequests)
    if (entry.starts_with(name)) return entry.substr(name.size());
  return {};
}

bool TICQClient::TImpl::HandleInfoChangeDone(TWireReader& r, const TMetaHeader& header) {
  const auto result = ParseMetaResult(r);
  if (!result) return false;
  // INFO_GENERAL covers SRV_METAGENERALDONE and any other subtype routed here.
  TInfoType type = INFO_GENERAL;
  switch (header.SubType) {
    case meta::SRV_METAMOREDONE: type = INFO_MORE; break;
    case meta::SRV_METAABOUTDONE: type = INFO_ABOUT; break;
    case meta::SRV_METAPASSDONE: type = INFO_PASSWORD; break;
    default: break;
  }
  // The flag is true only for kMetaSuccess. Any other parsed result still raises the event, with
  // false.
  if (Self.OnInfoChanged) Self.OnInfoChanged(type, *result == kMetaSuccess);
  return true;
}

// The body is not read, so every auth-done reply raises the event.
bool TICQClient::TImpl::HandleAuthDone(TWireReader&, const TMetaHeader&) {
  if (Self.OnAuthorizationChangedOk) Self.OnAuthorizationChangedOk();
  return true;
}

bool TICQClient::TImpl::HandleUnregisterReply(TWireReader& r, const TMetaHeader&) {
  const auto result = ParseMetaResult(r);
  if (!result) return false;
  // Only success and a bad password are reported. Other result codes are consumed with no event.
  if (*result == kMetaSuccess) {
    if (Self.OnUnregisterOk) Self.OnUnregisterOk();
    // The account is gone: say goodbye; the server closes the connection.
    // Not when the handler has logged off already: the frame would wait in
    // the gateway's queue for the next session.
    if (!FLoggedIn) return true;
    TPacketBuffer bye;
    BuildLogOffFrame(bye, FFlapSeq);
    SendFrame(bye);
  } else if (*result == kMetaBadPassword) {
    if (Self.OnUnregisterBadPassword) Self.OnUnregisterBadPassword();
  }
  return true;
}

bool TICQClient::TImpl::HandleMetaGeneral(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaGeneral(r);
  if (!reply) return false;
  // The UIN comes from the request list because the reply is matched only by sequence. A failed
  // reply raises no event.
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && Self.OnUserGeneralInfo) Self.OnUserGeneralInfo(reply->Record);
  return true;
}

bool TICQClient::TImpl::HandleMetaWork(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaWork(r);
  if (!reply) return false;
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && Self.OnUserWorkInfo) Self.OnUserWorkInfo(reply->Record);
  return true;
}

bool TICQClient::TImpl::HandleMetaMore(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaMore(r);
  if (!reply) return false;
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && Self.OnUserInfoMore) Self.OnUserInfoMore(reply->Record);
  return true;
}

bool TICQClient::TImpl::HandleMetaAbout(TWireReader& r, const TMetaHeader& header) {
  const auto info = ParseMetaAbout(r);
  if (!info) return false;
  if (info->Success && Self.OnUserInfoAbout)
    Self.OnUserInfoAbout(InfoRequestUin(header.Seq), info->About);
  return true;
}

bool TICQClient::TImpl::HandleMetaMoreEmail(TWireReader& r, const TMetaHeader& header) {
  auto emails = ParseMetaMoreEmails(r);
  if (!emails) return false;
  if (emails->Success && Self.OnUserInfoMoreEmails)
    Self.OnUserInfoMoreEmails(InfoRequestUin(header.Seq), std::move(emails->Lines));
  return true;
}

bool TICQClient::TImpl::HandleMetaInterest(TWireReader& r, const TMetaHeader& header) {
  auto interests = ParseMetaInterests(r);
  if (!interests) return false;
  if (interests->Success && Self.OnUserInfoInterests)
    Self.OnUserInfoInterests(InfoRequestUin(header.Seq), std::move(interests->Lines));
  return true;
}

bool TICQClient::TImpl::HandleMetaBackground(TWireReader& r, const TMetaHeader& header) {
  auto info = ParseMetaBackground(r);
  if (!info) return false;
  if (info->Success && Self.OnUserInfoBackground)
    Self.OnUserInfoBackground(InfoRequestUin(header.Seq), std::move(info->Pasts),
                              std::move(info->Affiliations));
  return true;
}

bool TICQClient::TImpl::HandleMetaShortInfo(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaShortInfo(r);
  if (!reply) return false;
  const std::string name = SeqName(header.Seq);
  // A short-info entry is erased once answered. Without a match, the record goes out with no UIN
  // set from the list.
  const auto found = std::find_if(FShortInfoRequests.begin(), FShortInfoRequests.end(),
                                  [&](const std::string& e) { return e.starts_with(name); });
  if (found != FShortInfoRequests.end()) {
    reply->Record.UIN = found->substr(name.size());
    FShortInfoRequests.erase(found);
  }
  if (Self.OnUserInfoShort) Self.OnUserInfoShort(reply->Record);
  return true;
}

bool TICQClient::TImpl::HandleMetaFound(TWireReader& r, const TMetaHeader& header) {
  const bool random = header.SubType == meta::SRV_METARANDOM;
  // Random replies have their own parser, while found and last share ParseMetaFound.
  auto reply = random ? ParseMetaRandom(r) : ParseMetaFound(r);
  if (!reply) return false;
  if (!reply->Success) {
    // An unsuccessful reply raises not-found and passes no record.
    if (Self.OnUserNotFound) Self.OnUserNotFound();
    return true;
  }
  // SRV_METALAST marks the final record of a search; a random reply is always marked complete.
  reply->Record.SearchComplete = random || header.SubType == meta::SRV_METALAST;
  if (Self.OnUserFound) Self.OnUserFound(reply->Record);
  return true;
}

}  // namespace icq
