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

constexpr uint16_t kSubMetaLast = 430;
constexpr uint16_t kSubMetaRandom = 870;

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
  const auto age = [](uint32_t years) { return static_cast<uint16_t>(std::min(years, 0xFFFFu)); };
  icq::TWhitePagesQuery wire;
  wire.FirstName = Query.FirstName;
  wire.LastName = Query.LastName;
  wire.NickName = Query.NickName;
  wire.Email = Query.Email;
  wire.MinAge = age(Query.MinAge);
  wire.MaxAge = age(Query.MaxAge);
  wire.Gender = Query.Gender;
  wire.Language = Query.Language;
  wire.City = Query.City;
  wire.Country = Query.Country;
  wire.Company = Query.Company;
  wire.Department = Query.Department;
  wire.Position = Query.Position;
  wire.Occupation = Query.Occupation;
  wire.Organization = Query.Organization;
  wire.OrganizationKeywords = Query.OrganizationKeywords;
  wire.PastAffiliation = Query.PastAffiliation;
  wire.PastAffiliationKeywords = Query.PastAffiliationKeywords;
  wire.Keywords = Query.Keywords;
  wire.OnlineOnly = Query.OnlineOnly;
  TPacketBuffer pkt;
  BuildCliSearchWhitePages(pkt, FFlapSeq, FMetaSeq, UIN, wire);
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
    case 120: type = INFO_MORE; break;
    case 130: type = INFO_ABOUT; break;
    case 170: type = INFO_PASSWORD; break;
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
  const auto info = ParseMetaGeneral(r);
  if (!info) return false;
  if (info->Success && OnUserGeneralInfo)
    OnUserGeneralInfo({.UIN = InfoRequestUin(header.Seq),
                       .NickName = info->NickName,
                       .FirstName = info->FirstName,
                       .LastName = info->LastName,
                       .Email = info->Email,
                       .City = info->City,
                       .State = info->State,
                       .Phone = info->Phone,
                       .Fax = info->Fax,
                       .Street = info->Street,
                       .Cellular = info->Cellular,
                       .Zip = info->Zip,
                       .Country = info->Country,
                       .TimeZone = info->TimeZone,
                       .PublishEmail = info->PublishEmail});
  return true;
}

bool TICQClient::HandleMetaWork(TWireReader& r, const TMetaHeader& header) {
  const auto info = ParseMetaWork(r);
  if (!info) return false;
  if (info->Success && OnUserWorkInfo)
    OnUserWorkInfo({.UIN = InfoRequestUin(header.Seq),
                    .WCity = info->WCity,
                    .WState = info->WState,
                    .WPhone = info->WPhone,
                    .WFax = info->WFax,
                    .WAddress = info->WAddress,
                    .WZip = info->WZip,
                    .WCountry = info->WCountry,
                    .WCompany = info->WCompany,
                    .WDepartment = info->WDepartment,
                    .WPosition = info->WPosition,
                    .WOccupation = info->WOccupation,
                    .WHomePage = info->WHomePage});
  return true;
}

bool TICQClient::HandleMetaMore(TWireReader& r, const TMetaHeader& header) {
  const auto info = ParseMetaMore(r);
  if (!info) return false;
  if (info->Success && OnUserInfoMore)
    OnUserInfoMore({.UIN = InfoRequestUin(header.Seq),
                    .Age = info->Age,
                    .Gender = info->Gender,
                    .HomePage = info->HomePage,
                    .BirthYear = info->BirthYear,
                    .BirthMonth = info->BirthMonth,
                    .BirthDay = info->BirthDay,
                    .Lang1 = info->Lang1,
                    .Lang2 = info->Lang2,
                    .Lang3 = info->Lang3});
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
  const auto info = ParseMetaShortInfo(r);
  if (!info) return false;
  std::string uin;
  const std::string name = SeqName(header.Seq);
  const auto found = std::find_if(FShortInfoRequests.begin(), FShortInfoRequests.end(),
                                  [&](const std::string& e) { return e.starts_with(name); });
  if (found != FShortInfoRequests.end()) {
    uin = found->substr(name.size());
    FShortInfoRequests.erase(found);
  }
  if (OnUserInfoShort)
    OnUserInfoShort({.UIN = uin,
                     .NickName = info->NickName,
                     .FirstName = info->FirstName,
                     .LastName = info->LastName,
                     .Email = info->Email,
                     .UserFound = info->Success,
                     .AuthRequired = info->AuthRequired});
  return true;
}

bool TICQClient::HandleMetaFound(TWireReader& r, const TMetaHeader& header) {
  const bool random = header.SubType == kSubMetaRandom;
  const auto found = random ? ParseMetaRandom(r) : ParseMetaFound(r);
  if (!found) return false;
  if (!found->Success) {
    if (OnUserNotFound) OnUserNotFound();
    return true;
  }
  if (OnUserFound)
    OnUserFound({.UIN = found->UIN,
                 .Nick = found->Nick,
                 .FirstName = found->FirstName,
                 .LastName = found->LastName,
                 .Email = found->Email,
                 .Status = found->Status,
                 .Gender = found->Gender,
                 .Age = found->Age,
                 .SearchComplete = random || header.SubType == kSubMetaLast,
                 .Authorize = found->Authorize});
  return true;
}

}  // namespace icq
