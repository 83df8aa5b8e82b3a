// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client logged in to the loopback server, with every contact-list,
// presence, directory and account event recorded as a short text; events
// that take a record are recorded field by field (EventText.h).

#include <sstream>

#include "tests/client/EventText.h"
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
  RecordRecordEvents(c, ev);
  c.OnStatusChange = [&ev](S uin, uint32_t status) {
    std::ostringstream out;
    out << "OnStatusChange " << uin << " " << std::hex << status;
    ev.push_back(out.str());
  };
  // Versions in hex, as clients publish them.
  c.OnOnlineInfo = [&ev](const icq::TOnlineInfo& r) {
    std::ostringstream out;
    out << "OnOnlineInfo " << r.UIN << " port " << r.Port << " int " << r.InternalIP << " ext "
        << r.ExternalIP << " time " << r.OnlineTime << " idle " << r.Idle << " ver " << std::hex
        << r.ICQVersion << "/" << r.MirandaVersion << std::dec << " proto " << +r.ProtoVer
        << " caps " << +r.UserCaps;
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
  c.OnUserInfoAbout = [&ev](S uin, S about) {
    ev.push_back("OnUserInfoAbout " + uin + " " + about);
  };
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
  c.OnUserNotFound = [&ev] { ev.push_back("OnUserNotFound"); };
  c.OnInfoChanged = [&ev](icq::TInfoType type, bool ok) {
    ev.push_back(std::string("OnInfoChanged ") + icq::InfoTypeName(type) +
                 (ok ? " ok" : " failed"));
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
                ServerSnac(snac::SRV_USEROFFLINE, oscartest::hexBytes("03 39 39 39")));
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
  oscartest::Bytes Snac(icq::TSnacId id, const std::string& hex, uint16_t flags = 0) {
    return ServerSnac(id, oscartest::hexBytes(hex), flags);
  }
  // SRV_FROMICQSRV of meta type 2010 with this subtype; Payload starts with
  // the result byte.
  oscartest::Bytes MetaReply(uint16_t seq, uint16_t subtype, const oscartest::Bytes& payload) {
    oscartest::ByteWriter w;
    w.le16(subtype).bytes(payload);
    return ServerSnac(snac::SRV_FROMICQSRV,
                      oscartest::serverReplyData(123456, 2010, seq, w.data()));
  }

  size_t Markers = 0;
};

}  // namespace clienttest
