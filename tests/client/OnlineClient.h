#pragma once
// A client logged in to the loopback server, with every contact-list,
// presence, directory and account event recorded as a short text.

#include <sstream>

#include "tests/client/LoggedInClient.h"

namespace clienttest {

inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out = "[";
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "|" : "") + lines[i];
  return out + "]";
}

inline std::string DescribeSrvContact(const icq::TSrvContactRec& r) {
  std::ostringstream out;
  out << r.ItemType << "/" << r.GroupID << "/" << r.ItemID << " " << r.UIN << " '" << r.Name
      << "' sms '" << r.SMSNumber << "'" << (r.Authorized ? "" : " unauthorized");
  return out.str();
}

// Records the events of the contact list and the meta service into Events.
inline void RecordListAndDirectoryEvents(TClientHarness& h) {
  auto& c = h.Client;
  auto& ev = h.Events;
  using S = const std::string&;
  c.OnStatusChange = [&ev](S uin, uint32_t status) {
    std::ostringstream out;
    out << "OnStatusChange " << uin << " " << std::hex << status;
    ev.push_back(out.str());
  };
  c.OnOnlineInfo = [&ev](S uin, uint16_t port, S internalIp, S externalIp,
                         icq::TDateTime onlineTime, uint16_t idle, uint32_t icqVersion,
                         uint32_t mirandaVersion, uint8_t protoVer, uint8_t caps) {
    std::ostringstream out;
    out << "OnOnlineInfo " << uin << " port " << port << " int " << internalIp << " ext "
        << externalIp << " time " << onlineTime << " idle " << idle << " ver " << std::hex
        << icqVersion << "/" << mirandaVersion << std::dec << " proto " << int(protoVer)
        << " caps " << int(caps);
    ev.push_back(out.str());
  };
  c.OnServerListRecv = [&ev](std::vector<icq::TSrvContactRec> list) {
    std::vector<std::string> items;
    for (const auto& rec : list) items.push_back(DescribeSrvContact(rec));
    ev.push_back("OnServerListRecv " + JoinLines(items));
  };
  c.OnSSLChangeResponse = [&ev](uint16_t code) {
    ev.push_back("OnSSLChangeResponse " + std::to_string(code));
  };
  c.OnAuthRequest = [&ev](S uin, S reason) { ev.push_back("OnAuthRequest " + uin + " " + reason); };
  c.OnAuthResponse = [&ev](S uin, bool granted, S reason) {
    ev.push_back("OnAuthResponse " + uin + (granted ? " granted " : " refused ") + reason);
  };
  c.OnAddedYou = [&ev](S uin) { ev.push_back("OnAddedYou " + uin); };
  c.OnUserGeneralInfo = [&ev](S uin, S nick, S first, S last, S email, S city, S state, S phone,
                              S fax, S street, S cellular, S zip, S country, uint8_t timeZone,
                              bool publish) {
    ev.push_back("OnUserGeneralInfo " + uin + " " + JoinLines({nick, first, last, email, city,
                                                               state, phone, fax, street,
                                                               cellular, zip, country}) +
                 " tz " + std::to_string(timeZone) + (publish ? " publish" : ""));
  };
  c.OnUserWorkInfo = [&ev](S uin, S city, S state, S phone, S fax, S address, S zip, S country,
                           S company, S department, S position, S occupation, S homePage) {
    ev.push_back("OnUserWorkInfo " + uin + " " +
                 JoinLines({city, state, phone, fax, address, zip, country, company, department,
                            position, occupation, homePage}));
  };
  c.OnUserInfoMore = [&ev](S uin, uint16_t age, uint8_t gender, S homePage, uint16_t year,
                           uint16_t month, uint16_t day, S lang1, S lang2, S lang3) {
    std::ostringstream out;
    out << "OnUserInfoMore " << uin << " age " << age << " gender " << int(gender) << " "
        << homePage << " born " << year << "-" << month << "-" << day << " "
        << JoinLines({lang1, lang2, lang3});
    ev.push_back(out.str());
  };
  c.OnUserInfoAbout = [&ev](S uin, S about) { ev.push_back("OnUserInfoAbout " + uin + " " + about); };
  c.OnUserInfoMoreEmails = [&ev](S uin, std::vector<std::string> emails) {
    ev.push_back("OnUserInfoMoreEmails " + uin + " " + JoinLines(emails));
  };
  c.OnUserInfoInterests = [&ev](S uin, std::vector<std::string> interests) {
    ev.push_back("OnUserInfoInterests " + uin + " " + JoinLines(interests));
  };
  c.OnUserInfoBackground = [&ev](S uin, std::vector<std::string> pasts,
                                 std::vector<std::string> affiliations) {
    ev.push_back("OnUserInfoBackground " + uin + " " + JoinLines(pasts) + " " +
                 JoinLines(affiliations));
  };
  c.OnUserInfoShort = [&ev](S uin, S nick, S first, S last, S email, bool found, bool auth) {
    ev.push_back("OnUserInfoShort '" + uin + "' " + JoinLines({nick, first, last, email}) +
                 (found ? " found" : " notfound") + (auth ? " auth" : ""));
  };
  c.OnUserFound = [&ev](S uin, S nick, S first, S last, S email, uint16_t status,
                        uint8_t gender, uint8_t age, bool complete, bool authorize) {
    std::ostringstream out;
    out << "OnUserFound " << uin << " " << JoinLines({nick, first, last, email}) << " status "
        << status << " gender " << int(gender) << " age " << int(age)
        << (complete ? " last" : " more") << (authorize ? " authorize" : "");
    ev.push_back(out.str());
  };
  c.OnUserNotFound = [&ev] { ev.push_back("OnUserNotFound"); };
  c.OnInfoChanged = [&ev](icq::TInfoType type, bool ok) {
    static const char* const names[] = {"INFO_GENERAL", "INFO_MORE", "INFO_ABOUT",
                                        "INFO_PASSWORD"};
    ev.push_back(std::string("OnInfoChanged ") + names[type] + (ok ? " ok" : " failed"));
  };
  c.OnAuthorizationChangedOk = [&ev] { ev.push_back("OnAuthorizationChangedOk"); };
  c.OnUnregisterOk = [&ev] { ev.push_back("OnUnregisterOk"); };
  c.OnUnregisterBadPassword = [&ev] { ev.push_back("OnUnregisterBadPassword"); };
}

class OnlineClient : public LoggedInClient {
 protected:
  void RecordEvents() override { RecordListAndDirectoryEvents(h); }
  // Pushes SNAC frames and waits for the offline notice pushed after them,
  // so that everything they raised has been recorded.
  std::vector<std::string> Feed(const std::vector<oscartest::Bytes>& snacs) {
    for (const auto& frame : snacs) server.push(ServerRole::Messaging, frame);
    server.push(ServerRole::Messaging,
                ServerSnac(0x03, 0x0C, oscartest::hexBytes("03 39 39 39")));
    EXPECT_TRUE(h.WaitForEvent("OnUserOffline 999"));
    std::vector<std::string> events;
    events.swap(h.Events);
    if (!events.empty() && events.back() == "OnUserOffline 999") events.pop_back();
    return events;
  }
  // The frames (sequence blanked) that Action sends, found by a keep-alive
  // sent after it as a marker.
  std::vector<std::string> SentBy(const std::function<void()>& action) {
    const size_t before = server.connections().back().frames.size();
    action();
    h.Client.SendKeepAlive();
    EXPECT_TRUE(Next(FrameMatch::channel(5), ++Markers));
    const auto frames = server.connections().back().frames;
    std::vector<std::string> sent;
    for (size_t i = before; i + 1 < frames.size(); ++i) sent.push_back(HexWithoutSeq(frames[i]));
    return sent;
  }
  oscartest::Bytes Snac(uint16_t family, uint16_t subtype, const std::string& hex,
                        uint16_t flags = 0) {
    return ServerSnac(family, subtype, oscartest::hexBytes(hex), flags);
  }
  // SRV_FROMICQSRV of meta type 2010 with this subtype; Payload starts with
  // the result byte.
  oscartest::Bytes MetaReply(uint16_t seq, uint16_t subtype, const oscartest::Bytes& payload) {
    oscartest::ByteWriter w;
    w.le16(subtype).bytes(payload);
    return ServerSnac(0x15, 0x03, oscartest::serverReplyData(123456, 2010, seq, w.data()));
  }

  size_t Markers = 0;
};

}  // namespace clienttest
