#pragma once
// A logged-in client whose messaging and SMS events are recorded as short
// texts, and hand-written SRV_RECVMSG bodies on channels 1, 2 and 4.

#include <cstdio>
#include <string>

#include "tests/client/LoggedInClient.h"

namespace clienttest {

using oscartest::ByteWriter;
using oscartest::Bytes;
using oscartest::hexBytes;
using oscartest::snacFrame;

inline constexpr const char* kCookie = "11 22 33 44 55 66 00 00";

// Channel 1: cookie, channel, UIN "1111", no user information, TLV 2 with
// the capabilities fragment and the message fragment.
inline Bytes PlainMessage(uint16_t charSet, const Bytes& text, const Bytes& userInfo = {},
                          uint16_t userInfoCount = 0) {
  ByteWriter w;
  w.hex(kCookie).be16(1).u8(4).text("1111").be16(0).be16(userInfoCount).bytes(userInfo);
  w.be16(2).be16(static_cast<uint32_t>(4 + 1 + 4 + 4 + 2 + text.size()));
  w.hex("05 01 00 01 01").hex("01 01").be16(static_cast<uint32_t>(text.size() + 4));
  w.be16(charSet).be16(0).bytes(text);
  return w.take();
}

// The 47 bytes of an advanced message's extension that the acknowledgement
// echoes: header (27), sequence block, type and flags.
inline Bytes ExtensionHead(uint16_t seq, uint8_t type, uint8_t flags) {
  ByteWriter w;
  w.hex("1b 00 08 00").bytes(Bytes(16, 0)).hex("00 00 03 00 00 00 00").be16(seq);
  w.hex("0e 00").be16(seq).bytes(Bytes(12, 0)).u8(type).u8(flags);
  return w.take();
}

// Channel 2 from UIN "2222" whose user information holds a "member since"
// TLV 5; Body follows status and priority.
inline Bytes AdvancedMessage(uint16_t seq, uint8_t type, uint8_t flags, const Bytes& body,
                             bool autoRequestTlv = false) {
  ByteWriter ext;
  ext.bytes(ExtensionHead(seq, type, flags)).hex("01 00 21 00").bytes(body);
  ByteWriter rv;
  rv.be16(0).hex(kCookie).hex("09 46 13 49 4c 7f 11 d1 82 22 44 45 53 54 00 00");
  rv.hex("00 0a 00 02 00 01");
  if (autoRequestTlv) rv.hex("00 0f 00 00");
  rv.be16(0x2711).be16(static_cast<uint32_t>(ext.data().size())).bytes(ext.data());
  ByteWriter w;
  w.hex(kCookie).be16(2).u8(4).text("2222").be16(0).be16(2);
  w.hex("00 01 00 02 00 50").hex("00 05 00 04 3a 00 00 01");
  w.be16(5).be16(static_cast<uint32_t>(rv.data().size())).bytes(rv.data());
  w.hex("00 03 00 00");
  return w.take();
}

// A ZText: LE length counting the NUL, the text, the NUL.
inline Bytes ZText(std::string_view text) {
  ByteWriter w;
  w.le16(static_cast<uint32_t>(text.size() + 1)).text(text).u8(0);
  return w.take();
}

// Plug-in body: empty text, 20 bytes, the name, then Rest.
inline Bytes PluginBody(std::string_view name, const Bytes& rest) {
  ByteWriter w;
  w.hex("01 00 00").bytes(Bytes(20, 0)).le32(static_cast<uint32_t>(name.size())).text(name);
  w.bytes(rest);
  return w.take();
}

// Channel 4 from UIN "3333": TLV 5 with sender, type and flags, ZText; Rest after it.
inline Bytes OldStyleMessage(uint16_t typeAndFlags, std::string_view text, const Bytes& rest = {}) {
  ByteWriter value;
  value.le32(3333).le16(typeAndFlags).bytes(ZText(text)).bytes(rest);
  ByteWriter w;
  w.hex(kCookie).be16(4).u8(4).text("3333").be16(0).be16(1).hex("00 06 00 04 00 00 00 00");
  w.be16(5).be16(static_cast<uint32_t>(value.data().size())).bytes(value.data());
  return w.take();
}

class MessagingSession : public LoggedInClient {
 protected:
  void Push(uint16_t family, uint16_t subtype, const Bytes& body) {
    server.push(ServerRole::Messaging, ServerSnac(family, subtype, body));
  }
  void PushMessage(const Bytes& body) { Push(0x04, 0x07, body); }
  // Pushes a plain message as a marker and waits for it: everything pushed
  // before has been handled by then.
  void Sync() {
    PushMessage(PlainMessage(0, oscartest::textBytes("sync")));
    ASSERT_TRUE(h.WaitForEvent("OnMessageRecv 1111 sync"));
    h.Events.pop_back();
  }
  std::vector<ClientFrame> SentSince(size_t first) {
    const auto connections = server.connections();
    const auto& frames = connections.back().frames;
    return {frames.begin() + static_cast<std::ptrdiff_t>(std::min(first, frames.size())),
            frames.end()};
  }
  size_t SentCount() { return server.connections().back().frames.size(); }

  void RecordEvents() override {
    auto& c = h.Client;
    auto& e = h.Events;
    using S = const std::string&;
    c.OnMessageRecv = [&e](S msg, S uin) { e.push_back("OnMessageRecv " + uin + " " + msg); };
    c.OnURLRecv = [&e](S d, S url, S uin) { e.push_back("OnURLRecv " + uin + " " + d + "|" + url); };
    c.OnWPagerRecv = [&e](S sender, S email, S ip, S msg) {
      e.push_back("OnWPagerRecv " + sender + "|" + email + "|" + ip + "|" + msg);
    };
    c.OnOfflineMsgRecv = [&e](icq::TDateTime when, S msg, S uin) {
      e.push_back("OnOfflineMsgRecv " + uin + " " + Date(when) + " " + msg);
    };
    c.OnOfflineURLRecv = [&e](icq::TDateTime when, S d, S url, S uin) {
      e.push_back("OnOfflineURLRecv " + uin + " " + Date(when) + " " + d + "|" + url);
    };
    c.OnMsgAck = [&e](S uin, uint16_t id) {
      e.push_back("OnMsgAck " + uin + " " + std::to_string(id));
    };
    c.OnAdvancedMsgAck = [&e](S uin, uint16_t id, uint8_t type, S msg) {
      e.push_back("OnAdvancedMsgAck " + uin + " " + std::to_string(id) + " " +
                  std::to_string(type) + " " + msg);
    };
    c.OnAutoMsgResponse = [&e](S uin, uint16_t id, uint8_t status, S msg) {
      e.push_back("OnAutoMsgResponse " + uin + " " + std::to_string(id) + " " +
                  std::to_string(status) + " " + msg);
    };
    c.OnContactListRecv = [&e](S uin, std::vector<std::string> list) {
      std::string joined;
      for (const auto& line : list) joined += (joined.empty() ? "" : ",") + line;
      e.push_back("OnContactListRecv " + uin + " " + joined);
    };
    c.OnContactListRequest = [&e](S uin, S reason) {
      e.push_back("OnContactListRequest " + uin + " " + reason);
    };
    c.OnFTRequest = [&e](const icq::TFTRequestRec& r) {
      e.push_back("OnFTRequest " + std::to_string(r.ReqType) + " " + std::to_string(r.ID1) + " " +
                  std::to_string(r.ID2) + " " + std::to_string(r.UIN) + " " + r.Description +
                  "|" + r.FileName + "|" + std::to_string(r.FileSize) + "|" +
                  std::to_string(r.Seq) + "|" + std::to_string(r.Port));
    };
    // Answers the client sends show in the order of the events.
    c.OnPktParse = [&e](const uint8_t* b, uint32_t len, bool incoming) {
      if (incoming || len < 28 || b[1] != 2) return;
      const int family = b[6] << 8 | b[7], subtype = b[8] << 8 | b[9];
      if (family == 4 && subtype == 0x0B) e.push_back("sent CLI_ACKMSG");
      if (family == 0x15 && subtype == 2 && (b[26] | b[27] << 8) == 62)
        e.push_back("sent CLI_ACKOFFLINEMSGS");
    };
    c.OnSMSRefused = [&e] { e.push_back("OnSMSRefused"); };
    c.OnSMSAck = [&e](S source, S network, S id, bool deliverable) {
      e.push_back("OnSMSAck " + source + "|" + network + "|" + id + "|" +
                  (deliverable ? "deliverable" : "not deliverable"));
    };
    c.OnSMSReply = [&e](S source, S sender, S time, S text) {
      e.push_back("OnSMSReply " + source + "|" + sender + "|" + time + "|" + text);
    };
  }

  static std::string Date(icq::TDateTime when) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", when);
    return text;
  }

};

}  // namespace clienttest
