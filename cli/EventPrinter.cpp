#include "cli/EventPrinter.h"

#include <iconv.h>

#include <nlohmann/json.hpp>

#include "icq/client/ICQClient.h"
#include "icq/core/CodePage.h"

namespace velmo::cli {

using json = nlohmann::ordered_json;

namespace {

std::string Utf8(const std::string& ansi) { return icq::AnsiTextToUtf8(ansi); }

json Utf8List(const std::vector<std::string>& lines) {
  json out = json::array();
  for (const auto& line : lines) out.push_back(Utf8(line));
  return out;
}

std::string Hex(const uint8_t* data, uint32_t len) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (uint32_t i = 0; i < len; ++i) {
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 0xF]);
  }
  return out;
}

const char* ErrorTypeName(icq::TErrorType type) {
  switch (type) {
    case icq::ERR_SOCKET: return "ERR_SOCKET";
    case icq::ERR_INTERNAL: return "ERR_INTERNAL";
    case icq::ERR_WARNING: return "ERR_WARNING";
    case icq::ERR_PROXY: return "ERR_PROXY";
    case icq::ERR_PROTOCOL: return "ERR_PROTOCOL";
    case icq::ERR_CONNTIMEOUT: return "ERR_CONNTIMEOUT";
    case icq::ERR_LOGIN: return "ERR_LOGIN";
  }
  return "ERR_INTERNAL";
}

const char* InfoTypeName(icq::TInfoType type) {
  switch (type) {
    case icq::INFO_GENERAL: return "INFO_GENERAL";
    case icq::INFO_MORE: return "INFO_MORE";
    case icq::INFO_ABOUT: return "INFO_ABOUT";
    case icq::INFO_PASSWORD: return "INFO_PASSWORD";
  }
  return "";
}

json SrvContact(const icq::TSrvContactRec& rec) {
  return {{"UIN", rec.UIN},           {"Name", Utf8(rec.Name)},
          {"ItemType", rec.ItemType}, {"ItemID", rec.ItemID},
          {"GroupID", rec.GroupID},   {"SMSNumber", Utf8(rec.SMSNumber)},
          {"Authorized", rec.Authorized}};
}

}  // namespace

std::string ErrorTextToUtf8(icq::TICQLangType language, const std::string& text) {
  const char* codePage = language == icq::LANG_RU   ? "CP1251"
                         : language == icq::LANG_HU ? "CP1250"
                                                    : "CP1252";
  iconv_t cd = iconv_open("UTF-8", codePage);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  for (char c : text) {
    char in[1] = {c};
    char buf[8];
    char* inPtr = in;
    size_t inLeft = 1;
    char* outPtr = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
      out += "\xEF\xBF\xBD";  // undefined in that code page
    else
      out.append(buf, outPtr);
  }
  iconv_close(cd);
  return out;
}

void BindEventPrinter(icq::TICQClient& c, bool dump, TLineSink sink) {
  auto emit = [sink](const char* name, json fields = json::object()) {
    json line = {{"event", name}};
    line.update(fields);
    sink(line.dump(-1, ' ', false, json::error_handler_t::replace));
  };
  using S = const std::string&;

  c.OnLogin = [emit] { emit("OnLogin"); };
  c.OnLogOff = [emit] { emit("OnLogOff"); };
  c.OnConnectionFailed = [emit] { emit("OnConnectionFailed"); };
  c.OnError = [emit, &c](icq::TErrorType type, S msg) {
    emit("OnError", {{"ErrorType", ErrorTypeName(type)},
                     {"ErrorMsg", ErrorTextToUtf8(c.ErrorLanguage(), msg)}});
  };
  if (dump)
    c.OnPktParse = [emit](const uint8_t* buf, uint32_t len, bool incoming) {
      emit("OnPktParse", {{"Incoming", incoming}, {"Hex", Hex(buf, len)}});
    };
  c.OnPktDirectParse = [emit, dump](const uint8_t* buf, uint32_t len, bool incoming,
                                    uint32_t uin) {
    if (dump)
      emit("OnPktDirectParse", {{"Incoming", incoming}, {"UIN", uin}, {"Hex", Hex(buf, len)}});
  };
  c.OnMessageRecv = [emit](S msg, S uin) {
    emit("OnMessageRecv", {{"Msg", Utf8(msg)}, {"UIN", uin}});
  };
  c.OnWPagerRecv = [emit](S sender, S email, S ip, S msg) {
    emit("OnWPagerRecv", {{"PSender", Utf8(sender)},
                          {"PEmail", Utf8(email)},
                          {"PSenderIP", ip},
                          {"Msg", Utf8(msg)}});
  };
  c.OnURLRecv = [emit](S description, S url, S uin) {
    emit("OnURLRecv", {{"Description", Utf8(description)}, {"URL", Utf8(url)}, {"UIN", uin}});
  };
  c.OnOfflineMsgRecv = [emit](icq::TDateTime when, S msg, S uin) {
    emit("OnOfflineMsgRecv", {{"DateTime", when}, {"Msg", Utf8(msg)}, {"UIN", uin}});
  };
  c.OnOfflineURLRecv = [emit](icq::TDateTime when, S description, S url, S uin) {
    emit("OnOfflineURLRecv", {{"DateTime", when},
                              {"Description", Utf8(description)},
                              {"URL", Utf8(url)},
                              {"UIN", uin}});
  };
  c.OnStatusChange = [emit](S uin, uint32_t status) {
    emit("OnStatusChange", {{"UIN", uin}, {"Status", status}});
  };
  c.OnUserOffline = [emit](S uin) { emit("OnUserOffline", {{"UIN", uin}}); };
  c.OnAddedYou = [emit](S uin) { emit("OnAddedYou", {{"UIN", uin}}); };
  c.OnUserGeneralInfo = [emit](S uin, S nick, S first, S last, S email, S city, S state,
                               S phone, S fax, S street, S cellular, S zip, S country,
                               uint8_t timeZone, bool publishEmail) {
    emit("OnUserGeneralInfo",
         {{"UIN", uin},           {"NickName", Utf8(nick)}, {"FirstName", Utf8(first)},
          {"LastName", Utf8(last)}, {"Email", Utf8(email)}, {"City", Utf8(city)},
          {"State", Utf8(state)},   {"Phone", Utf8(phone)}, {"Fax", Utf8(fax)},
          {"Street", Utf8(street)}, {"Cellular", Utf8(cellular)}, {"Zip", Utf8(zip)},
          {"Country", Utf8(country)}, {"TimeZone", timeZone}, {"PublishEmail", publishEmail}});
  };
  c.OnUserWorkInfo = [emit](S uin, S city, S state, S phone, S fax, S address, S zip,
                            S country, S company, S department, S position, S occupation,
                            S homePage) {
    emit("OnUserWorkInfo",
         {{"UIN", uin},
          {"WCity", Utf8(city)},
          {"WState", Utf8(state)},
          {"WPhone", Utf8(phone)},
          {"WFax", Utf8(fax)},
          {"WAddress", Utf8(address)},
          {"WZip", Utf8(zip)},
          {"WCountry", Utf8(country)},
          {"WCompany", Utf8(company)},
          {"WDepartment", Utf8(department)},
          {"WPosition", Utf8(position)},
          {"WOccupation", Utf8(occupation)},
          {"WHomePage", Utf8(homePage)}});
  };
  c.OnUserInfoMore = [emit](S uin, uint16_t age, uint8_t gender, S homePage, uint16_t year,
                            uint16_t month, uint16_t day, S lang1, S lang2, S lang3) {
    emit("OnUserInfoMore", {{"UIN", uin},
                            {"Age", age},
                            {"Gender", gender},
                            {"HomePage", Utf8(homePage)},
                            {"BirthYear", year},
                            {"BirthMonth", month},
                            {"BirthDay", day},
                            {"Lang1", Utf8(lang1)},
                            {"Lang2", Utf8(lang2)},
                            {"Lang3", Utf8(lang3)}});
  };
  c.OnUserInfoAbout = [emit](S uin, S about) {
    emit("OnUserInfoAbout", {{"UIN", uin}, {"About", Utf8(about)}});
  };
  c.OnUserInfoInterests = [emit](S uin, std::vector<std::string> interests) {
    emit("OnUserInfoInterests", {{"UIN", uin}, {"Interests", Utf8List(interests)}});
  };
  c.OnUserInfoMoreEmails = [emit](S uin, std::vector<std::string> emails) {
    emit("OnUserInfoMoreEmails", {{"UIN", uin}, {"Emails", Utf8List(emails)}});
  };
  c.OnUserInfoBackground = [emit](S uin, std::vector<std::string> pasts,
                                  std::vector<std::string> affiliations) {
    emit("OnUserInfoBackground",
         {{"UIN", uin}, {"Pasts", Utf8List(pasts)}, {"Affiliations", Utf8List(affiliations)}});
  };
  c.OnUserInfoShort = [emit](S uin, S nick, S first, S last, S email, bool found, bool auth) {
    emit("OnUserInfoShort", {{"UIN", uin},
                             {"NickName", Utf8(nick)},
                             {"FirstName", Utf8(first)},
                             {"LastName", Utf8(last)},
                             {"Email", Utf8(email)},
                             {"UserFound", found},
                             {"AuthRequired", auth}});
  };
  c.OnUserFound = [emit](S uin, S nick, S first, S last, S email, uint16_t status,
                         uint8_t gender, uint8_t age, bool complete, bool authorize) {
    emit("OnUserFound", {{"UIN", uin},
                         {"Nick", Utf8(nick)},
                         {"FirstName", Utf8(first)},
                         {"LastName", Utf8(last)},
                         {"Email", Utf8(email)},
                         {"Status", status},
                         {"Gender", gender},
                         {"Age", age},
                         {"SearchComplete", complete},
                         {"Authorize", authorize}});
  };
  c.OnUserNotFound = [emit] { emit("OnUserNotFound"); };
  c.OnServerListRecv = [emit](std::vector<icq::TSrvContactRec> list) {
    json items = json::array();
    for (const auto& rec : list) items.push_back(SrvContact(rec));
    emit("OnServerListRecv", {{"SrvContactList", items}});
  };
  c.OnAdvancedMsgAck = [emit](S uin, uint16_t id, uint8_t acceptType, S acceptMsg) {
    emit("OnAdvancedMsgAck",
         {{"UIN", uin}, {"ID", id}, {"AcceptType", acceptType}, {"AcceptMsg", Utf8(acceptMsg)}});
  };
  c.OnMsgAck = [emit](S uin, uint16_t id) { emit("OnMsgAck", {{"UIN", uin}, {"ID", id}}); };
  c.OnNewUINRegistered = [emit](S uin) { emit("OnNewUINRegistered", {{"UIN", uin}}); };
  c.OnNewUINRefused = [emit] { emit("OnNewUINRefused"); };
  c.OnAutoMsgResponse = [emit](S uin, uint16_t id, uint8_t status, S msg) {
    emit("OnAutoMsgResponse",
         {{"UIN", uin}, {"ID", id}, {"RespStatus", status}, {"Msg", Utf8(msg)}});
  };
  c.OnUnregisterOk = [emit] { emit("OnUnregisterOk"); };
  c.OnUnregisterBadPassword = [emit] { emit("OnUnregisterBadPassword"); };
  c.OnContactListRecv = [emit](S uin, std::vector<std::string> contacts) {
    emit("OnContactListRecv", {{"UIN", uin}, {"ContactList", Utf8List(contacts)}});
  };
  c.OnContactListRequest = [emit](S uin, S reason) {
    emit("OnContactListRequest", {{"UIN", uin}, {"Reason", Utf8(reason)}});
  };
  c.OnDirectPacketAck = [emit](uint16_t id) { emit("OnDirectPacketAck", {{"ID", id}}); };
  c.OnSMSRefused = [emit] { emit("OnSMSRefused"); };
  c.OnSMSAck = [emit](S source, S network, S msgId, bool deliverable) {
    emit("OnSMSAck", {{"Source", Utf8(source)},
                      {"Network", Utf8(network)},
                      {"MsgId", Utf8(msgId)},
                      {"Deliverable", deliverable}});
  };
  c.OnSMSReply = [emit](S source, S sender, S time, S text) {
    emit("OnSMSReply", {{"Source", Utf8(source)},
                        {"SmsSender", Utf8(sender)},
                        {"Time", Utf8(time)},
                        {"Text", Utf8(text)}});
  };
  c.OnOnlineInfo = [emit](S uin, uint16_t port, S internalIp, S externalIp,
                          icq::TDateTime onlineTime, uint16_t idle, uint32_t icqVersion,
                          uint32_t mirandaVersion, uint8_t protoVer, uint8_t userCaps) {
    emit("OnOnlineInfo", {{"UIN", uin},
                          {"Port", port},
                          {"InternalIP", internalIp},
                          {"ExternalIP", externalIp},
                          {"OnlineTime", onlineTime},
                          {"Idle", idle},
                          {"ICQVersion", icqVersion},
                          {"MirandaVersion", mirandaVersion},
                          {"ProtoVer", protoVer},
                          {"UserCaps", userCaps}});
  };
  c.OnInfoChanged = [emit](icq::TInfoType type, bool ok) {
    emit("OnInfoChanged", {{"InfoType", InfoTypeName(type)}, {"ChangedOk", ok}});
  };
  c.OnAuthorizationChangedOk = [emit] { emit("OnAuthorizationChangedOk"); };
  c.OnAuthResponse = [emit](S uin, bool granted, S reason) {
    emit("OnAuthResponse", {{"UIN", uin}, {"Granted", granted}, {"Reason", Utf8(reason)}});
  };
  c.OnAuthRequest = [emit](S uin, S reason) {
    emit("OnAuthRequest", {{"UIN", uin}, {"Reason", Utf8(reason)}});
  };
  c.OnSSLChangeResponse = [emit](uint16_t code) {
    emit("OnSSLChangeResponse", {{"ErrorCode", code}});
  };
  c.OnFTRequest = [emit](const icq::TFTRequestRec& r) {
    emit("OnFTRequest", {{"RequestRec",
                          {{"ReqType", r.ReqType},
                           {"ID1", r.ID1},
                           {"ID2", r.ID2},
                           {"UIN", r.UIN},
                           {"Description", Utf8(r.Description)},
                           {"FileName", Utf8(r.FileName)},
                           {"FileSize", r.FileSize},
                           {"Seq", r.Seq},
                           {"Port", r.Port}}}});
  };
  c.OnFTInit = [emit](uint32_t uin, uint32_t count, uint32_t bytes, uint32_t speed, S nick) {
    emit("OnFTInit", {{"UIN", uin},
                      {"FileCount", count},
                      {"TotalBytes", bytes},
                      {"Speed", speed},
                      {"NickName", Utf8(nick)}});
  };
  c.OnFTStart = [emit](const icq::TFTStartRec& r, S fileName, uint32_t size, uint32_t speed) {
    emit("OnFTStart", {{"StartRec", {{"UIN", r.UIN}, {"FilesCount", r.FilesCount},
                                     {"TotalSize", r.TotalSize}}},
                       {"FileName", Utf8(fileName)},
                       {"FileSize", size},
                       {"Speed", speed}});
  };
  c.OnFTFileData = [emit](uint32_t uin, const uint8_t*, uint32_t len, bool last) {
    emit("OnFTFileData", {{"UIN", uin}, {"DataLen", len}, {"LastPacket", last}});
  };
  c.OnSendFileStart = [emit](uint32_t uin, const icq::TSendFileRec& r) {
    emit("OnSendFileStart", {{"UIN", uin}, {"FileName", Utf8(r.FileName)}, {"FileSize", r.FileSize}});
  };
  c.OnSendFileFinish = [emit](uint32_t uin, const icq::TSendFileRec& r, bool aborted) {
    emit("OnSendFileFinish", {{"UIN", uin}, {"FileName", Utf8(r.FileName)}, {"Aborted", aborted}});
  };
}

}  // namespace velmo::cli
