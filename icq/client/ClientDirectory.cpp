// TICQClient: user details, directory searches and account settings held by
// the ICQ meta service.

#include "icq/client/ICQClient.h"
#include "icq/core/PacketBuffer.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/ServerRequests.h"
#include "icq/packets/incoming/MetaParsers.h"

#include <algorithm>

namespace icq {

namespace {

std::string SeqName(uint16_t seq) { return std::to_string(seq) + "="; }

}  // namespace

// ---- Requests ----

void TICQClient::RequestInfo(uint32_t UIN) {
  if (!FLoggedIn) return;
  // The sequence may come round again (it wraps, and is reset after the
  // offline messages): the newest request for it is the one answered.
  const std::string name = SeqName(FMetaSeq);
  std::erase_if(FInfoRequests, [&](const std::string& e) { return e.starts_with(name); });
  FInfoRequests.push_back(name + std::to_string(UIN));
  TPacketBuffer pkt;
  BuildCliMetaReqFullInfo(pkt, FFlapSeq, FMetaSeq, this->UIN, UIN);
  SendFrame(pkt);
}

void TICQClient::SearchByMail(const std::string& Email) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByMail(pkt, FFlapSeq, FMetaSeq, UIN, Email);
  SendFrame(pkt);
}

void TICQClient::SearchByUIN(uint32_t Uin) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByUin(pkt, FFlapSeq, FMetaSeq, UIN, Uin);
  SendFrame(pkt);
}

void TICQClient::SearchByName(const std::string& FirstName, const std::string& LastName,
                              const std::string& NickName, const std::string& Email) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByName(pkt, FFlapSeq, FMetaSeq, UIN, FirstName, LastName, NickName, Email);
  SendFrame(pkt);
}

void TICQClient::SearchRandom(uint8_t Group) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchRandom(pkt, FFlapSeq, FMetaSeq, UIN, Group);
  SendFrame(pkt);
}

void TICQClient::SearchWhitePages(const TWhitePagesQuery& Query) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchWhitePages(pkt, FFlapSeq, FMetaSeq, UIN, Query);
  SendFrame(pkt);
}

void TICQClient::SetAuthorization(bool AuthRequired, bool WebAware) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSetAuth(pkt, FFlapSeq, FMetaSeq, UIN, AuthRequired, WebAware);
  SendFrame(pkt);
}

void TICQClient::ChangePassword(const std::string& NewPassword) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaSetPass(pkt, FFlapSeq, FMetaSeq, UIN, NewPassword);
  SendFrame(pkt);
}

void TICQClient::UnregisterUIN(const std::string& Password) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaUnreg(pkt, FFlapSeq, FMetaSeq, UIN, Password);
  SendFrame(pkt);
}

// ---- Replies ----

std::string TICQClient::InfoRequestUin(uint16_t Seq) const {
  const std::string name = SeqName(Seq);
  for (const auto& entry : FInfoRequests)
    if (entry.starts_with(name)) return entry.substr(name.size());
  return {};
}

bool TICQClient::HandleInfoChangeDone(TWireReader& r, const TMetaHeader& header) {
  const auto result = ParseMetaResult(r);
  if (!result) return false;
  TInfoType type = INFO_GENERAL;
  switch (header.SubType) {
    case meta::SRV_METAMOREDONE: type = INFO_MORE; break;
    case meta::SRV_METAABOUTDONE: type = INFO_ABOUT; break;
    case meta::SRV_METAPASSDONE: type = INFO_PASSWORD; break;
    default: break;
  }
  if (OnInfoChanged) OnInfoChanged(type, *result == kMetaSuccess);
  return true;
}

bool TICQClient::HandleAuthDone(TWireReader&, const TMetaHeader&) {
  if (OnAuthorizationChangedOk) OnAuthorizationChangedOk();
  return true;
}

bool TICQClient::HandleUnregisterReply(TWireReader& r, const TMetaHeader&) {
  const auto result = ParseMetaResult(r);
  if (!result) return false;
  if (*result == kMetaSuccess) {
    if (OnUnregisterOk) OnUnregisterOk();
    // The account is gone: say goodbye; the server closes the connection.
    // Not when the handler has logged off already: the frame would wait in
    // the gateway's queue for the next session.
    if (!FLoggedIn) return true;
    TPacketBuffer bye;
    BuildLogOffFrame(bye, FFlapSeq);
    SendFrame(bye);
  } else if (*result == kMetaBadPassword) {
    if (OnUnregisterBadPassword) OnUnregisterBadPassword();
  }
  return true;
}

bool TICQClient::HandleMetaGeneral(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaGeneral(r);
  if (!reply) return false;
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && OnUserGeneralInfo) OnUserGeneralInfo(reply->Record);
  return true;
}

bool TICQClient::HandleMetaWork(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaWork(r);
  if (!reply) return false;
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && OnUserWorkInfo) OnUserWorkInfo(reply->Record);
  return true;
}

bool TICQClient::HandleMetaMore(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaMore(r);
  if (!reply) return false;
  reply->Record.UIN = InfoRequestUin(header.Seq);
  if (reply->Success && OnUserInfoMore) OnUserInfoMore(reply->Record);
  return true;
}

bool TICQClient::HandleMetaAbout(TWireReader& r, const TMetaHeader& header) {
  const auto info = ParseMetaAbout(r);
  if (!info) return false;
  if (info->Success && OnUserInfoAbout) OnUserInfoAbout(InfoRequestUin(header.Seq), info->About);
  return true;
}

bool TICQClient::HandleMetaMoreEmail(TWireReader& r, const TMetaHeader& header) {
  auto emails = ParseMetaMoreEmails(r);
  if (!emails) return false;
  if (emails->Success && OnUserInfoMoreEmails)
    OnUserInfoMoreEmails(InfoRequestUin(header.Seq), std::move(emails->Lines));
  return true;
}

bool TICQClient::HandleMetaInterest(TWireReader& r, const TMetaHeader& header) {
  auto interests = ParseMetaInterests(r);
  if (!interests) return false;
  if (interests->Success && OnUserInfoInterests)
    OnUserInfoInterests(InfoRequestUin(header.Seq), std::move(interests->Lines));
  return true;
}

bool TICQClient::HandleMetaBackground(TWireReader& r, const TMetaHeader& header) {
  auto info = ParseMetaBackground(r);
  if (!info) return false;
  if (info->Success && OnUserInfoBackground)
    OnUserInfoBackground(InfoRequestUin(header.Seq), std::move(info->Pasts),
                         std::move(info->Affiliations));
  return true;
}

bool TICQClient::HandleMetaShortInfo(TWireReader& r, const TMetaHeader& header) {
  auto reply = ParseMetaShortInfo(r);
  if (!reply) return false;
  const std::string name = SeqName(header.Seq);
  const auto found = std::find_if(FShortInfoRequests.begin(), FShortInfoRequests.end(),
                                  [&](const std::string& e) { return e.starts_with(name); });
  if (found != FShortInfoRequests.end()) {
    reply->Record.UIN = found->substr(name.size());
    FShortInfoRequests.erase(found);
  }
  if (OnUserInfoShort) OnUserInfoShort(reply->Record);
  return true;
}

bool TICQClient::HandleMetaFound(TWireReader& r, const TMetaHeader& header) {
  const bool random = header.SubType == meta::SRV_METARANDOM;
  auto reply = random ? ParseMetaRandom(r) : ParseMetaFound(r);
  if (!reply) return false;
  if (!reply->Success) {
    if (OnUserNotFound) OnUserNotFound();
    return true;
  }
  reply->Record.SearchComplete = random || header.SubType == meta::SRV_METALAST;
  if (OnUserFound) OnUserFound(reply->Record);
  return true;
}

}  // namespace icq
