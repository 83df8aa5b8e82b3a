// TICQClient: user details, directory searches and account settings held by
// the ICQ meta service.

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"
#include "icq/core/PacketBuffer.h"
#include "icq/core/ReferenceTables.h"
#include "icq/packets/LoginPackets.h"
#include "icq/packets/ServerRequests.h"

#include <algorithm>

namespace icq {

namespace {

constexpr uint8_t kMetaSuccess = 10;
constexpr uint8_t kMetaBadPassword = 20;
constexpr uint16_t kSubMetaLast = 430;
constexpr uint16_t kSubMetaRandom = 870;
constexpr uint16_t kMaxBackgroundCode = 8190;

std::string SeqName(uint16_t seq) { return std::to_string(seq) + "="; }

bool Succeeded(TPacketBuffer& pkt) { return TakeIntLE(pkt, 1) == kMetaSuccess; }

// Directory texts travel in the code page.
std::string TakeCodePageText(TPacketBuffer& pkt) { return AnsiTextToUtf8(TakeZText(pkt)); }

// Entries of "name=keywords" lines: count byte, then code and keywords each.
template <typename NameOf>
bool TakeCodedEntries(TPacketBuffer& pkt, NameOf nameOf, std::vector<std::string>& lines,
                      uint16_t maxCode = 0xFFFF) {
  const uint32_t count = TakeIntLE(pkt, 1);
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t code = static_cast<uint16_t>(TakeIntLE(pkt, 2));
    if (code > maxCode) return false;
    const std::string keywords = TakeCodePageText(pkt);
    lines.push_back(nameOf(code) + "=" + keywords);
  }
  return true;
}

}  // namespace

// ---- Requests ----

void TICQClient::RequestInfo(uint32_t UIN) {
  if (!FLoggedIn) return;
  // The sequence may come round again (it wraps, and is reset after the
  // offline messages): the newest request for it is the one answered.
  const std::string name = SeqName(MetaSeq);
  std::erase_if(InfoRequests, [&](const std::string& e) { return e.starts_with(name); });
  InfoRequests.push_back(name + std::to_string(UIN));
  TPacketBuffer pkt;
  BuildCliMetaReqFullInfo(pkt, FlapSeq, MetaSeq, this->UIN, UIN);
  SendFrame(pkt);
}

void TICQClient::SearchByMail(const std::string& Email) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByMail(pkt, FlapSeq, MetaSeq, UIN, Email);
  SendFrame(pkt);
}

void TICQClient::SearchByUIN(uint32_t Uin) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByUin(pkt, FlapSeq, MetaSeq, UIN, Uin);
  SendFrame(pkt);
}

void TICQClient::SearchByName(const std::string& FirstName, const std::string& LastName,
                              const std::string& NickName, const std::string& Email) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchByName(pkt, FlapSeq, MetaSeq, UIN, FirstName, LastName, NickName, Email);
  SendFrame(pkt);
}

void TICQClient::SearchRandom(uint8_t Group) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSearchRandom(pkt, FlapSeq, MetaSeq, UIN, Group);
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
  BuildCliSearchWhitePages(pkt, FlapSeq, MetaSeq, UIN, wire);
  SendFrame(pkt);
}

void TICQClient::SetAuthorization(bool AuthRequired, bool WebAware) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliSetAuth(pkt, FlapSeq, MetaSeq, UIN, AuthRequired, WebAware);
  SendFrame(pkt);
}

void TICQClient::ChangePassword(const std::string& NewPassword) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaSetPass(pkt, FlapSeq, MetaSeq, UIN, NewPassword);
  SendFrame(pkt);
}

void TICQClient::UnregisterUIN(const std::string& Password) {
  if (!FLoggedIn) return;
  TPacketBuffer pkt;
  BuildCliMetaUnreg(pkt, FlapSeq, MetaSeq, UIN, Password);
  SendFrame(pkt);
}

// ---- Replies ----

std::string TICQClient::InfoRequestUin(uint16_t Seq) const {
  const std::string name = SeqName(Seq);
  for (const auto& entry : InfoRequests)
    if (entry.starts_with(name)) return entry.substr(name.size());
  return {};
}

void TICQClient::HandleInfoChangeDone(TPacketBuffer& pkt, const TMetaReply& reply) {
  TInfoType type = INFO_GENERAL;
  switch (reply.SubType) {
    case 120: type = INFO_MORE; break;
    case 130: type = INFO_ABOUT; break;
    case 170: type = INFO_PASSWORD; break;
    default: break;
  }
  const bool ok = Succeeded(pkt);
  if (OnInfoChanged) OnInfoChanged(type, ok);
}

void TICQClient::HandleAuthDone(TPacketBuffer&, const TMetaReply&) {
  if (OnAuthorizationChangedOk) OnAuthorizationChangedOk();
}

void TICQClient::HandleUnregisterReply(TPacketBuffer& pkt, const TMetaReply&) {
  const uint32_t result = TakeIntLE(pkt, 1);
  if (result == kMetaSuccess) {
    if (OnUnregisterOk) OnUnregisterOk();
    // The account is gone: say goodbye; the server closes the connection.
    // Not when the handler has logged off already: the frame would wait in
    // the gateway's queue for the next session.
    if (!FLoggedIn) return;
    TPacketBuffer bye;
    BuildLogOffFrame(bye, FlapSeq);
    SendFrame(bye);
  } else if (result == kMetaBadPassword) {
    if (OnUnregisterBadPassword) OnUnregisterBadPassword();
  }
}

void TICQClient::HandleMetaGeneral(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  TUserGeneralInfo info;
  info.UIN = uin;
  for (std::string* text : {&info.NickName, &info.FirstName, &info.LastName, &info.Email,
                            &info.City, &info.State, &info.Phone, &info.Fax, &info.Street,
                            &info.Cellular, &info.Zip})
    *text = TakeCodePageText(pkt);
  info.Country = CountryNameByCode(static_cast<uint16_t>(TakeIntLE(pkt, 2)));
  info.TimeZone = static_cast<uint8_t>(TakeIntLE(pkt, 1));
  info.PublishEmail = TakeIntLE(pkt, 1) == 1;
  if (OnUserGeneralInfo) OnUserGeneralInfo(info);
}

void TICQClient::HandleMetaWork(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  TUserWorkInfo info;
  info.UIN = uin;
  for (std::string* text : {&info.WCity, &info.WState, &info.WPhone, &info.WFax, &info.WAddress,
                            &info.WZip})
    *text = TakeCodePageText(pkt);
  info.WCountry = CountryNameByCode(static_cast<uint16_t>(TakeIntLE(pkt, 2)));
  for (std::string* text : {&info.WCompany, &info.WDepartment, &info.WPosition})
    *text = TakeCodePageText(pkt);
  info.WOccupation = OccupationNameByCode(TakeIntLE(pkt, 2));
  info.WHomePage = TakeCodePageText(pkt);
  if (OnUserWorkInfo) OnUserWorkInfo(info);
}

void TICQClient::HandleMetaMore(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  TUserInfoMore info;
  info.UIN = uin;
  info.Age = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  info.Gender = static_cast<uint8_t>(TakeIntLE(pkt, 1));
  info.HomePage = TakeCodePageText(pkt);
  info.BirthYear = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  info.BirthMonth = static_cast<uint16_t>(TakeIntLE(pkt, 1));
  info.BirthDay = static_cast<uint16_t>(TakeIntLE(pkt, 1));
  for (std::string* lang : {&info.Lang1, &info.Lang2, &info.Lang3})
    *lang = LanguageNameByCode(static_cast<uint8_t>(TakeIntLE(pkt, 1)));
  if (OnUserInfoMore) OnUserInfoMore(info);
}

void TICQClient::HandleMetaAbout(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  const std::string about = TakeCodePageText(pkt);
  if (OnUserInfoAbout) OnUserInfoAbout(uin, about);
}

void TICQClient::HandleMetaMoreEmail(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  std::vector<std::string> emails;
  const uint32_t count = TakeIntLE(pkt, 1);
  for (uint32_t i = 0; i < count; ++i) {
    TakeIntLE(pkt, 1);  // publish flag
    emails.push_back(TakeCodePageText(pkt));
  }
  if (OnUserInfoMoreEmails) OnUserInfoMoreEmails(uin, std::move(emails));
}

void TICQClient::HandleMetaInterest(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  std::vector<std::string> interests;
  TakeCodedEntries(pkt, InterestNameByCode, interests);
  if (OnUserInfoInterests) OnUserInfoInterests(uin, std::move(interests));
}

void TICQClient::HandleMetaBackground(TPacketBuffer& pkt, const TMetaReply& reply) {
  const std::string uin = InfoRequestUin(reply.Seq);
  if (!Succeeded(pkt)) return;
  std::vector<std::string> pasts, affiliations;
  if (!TakeCodedEntries(pkt, PastNameByCode, pasts, kMaxBackgroundCode)) return;
  if (!TakeCodedEntries(pkt, AffiliationNameByCode, affiliations, kMaxBackgroundCode)) return;
  if (OnUserInfoBackground) OnUserInfoBackground(uin, std::move(pasts), std::move(affiliations));
}

void TICQClient::HandleMetaShortInfo(TPacketBuffer& pkt, const TMetaReply& reply) {
  std::string uin;
  const std::string name = SeqName(reply.Seq);
  const auto found = std::find_if(ShortInfoRequests.begin(), ShortInfoRequests.end(),
                                  [&](const std::string& e) { return e.starts_with(name); });
  if (found != ShortInfoRequests.end()) {
    uin = found->substr(name.size());
    ShortInfoRequests.erase(found);
  }
  TUserInfoShort info;
  info.UIN = uin;
  if (Succeeded(pkt)) {
    info.UserFound = true;
    for (std::string* text : {&info.NickName, &info.FirstName, &info.LastName, &info.Email})
      *text = TakeCodePageText(pkt);
    info.AuthRequired = TakeIntLE(pkt, 1) != 1;
  }
  if (OnUserInfoShort) OnUserInfoShort(info);
}

void TICQClient::HandleMetaFound(TPacketBuffer& pkt, const TMetaReply& reply) {
  if (!Succeeded(pkt)) {
    if (OnUserNotFound) OnUserNotFound();
    return;
  }
  TUserFound found;
  if (reply.SubType == kSubMetaRandom) {
    found.UIN = std::to_string(TakeIntLE(pkt, 4));
    found.SearchComplete = true;
    if (OnUserFound) OnUserFound(found);
    return;
  }
  TakeIntLE(pkt, 2);  // record length
  found.UIN = std::to_string(TakeIntLE(pkt, 4));
  for (std::string* text : {&found.Nick, &found.FirstName, &found.LastName, &found.Email})
    *text = TakeCodePageText(pkt);
  found.Authorize = TakeIntLE(pkt, 1) == 0;
  found.Status = static_cast<uint16_t>(TakeIntLE(pkt, 2));
  found.Gender = static_cast<uint8_t>(TakeIntLE(pkt, 1));
  found.Age = static_cast<uint8_t>(TakeIntLE(pkt, 1));
  found.SearchComplete = reply.SubType == kSubMetaLast;
  if (OnUserFound) OnUserFound(found);
}

}  // namespace icq
