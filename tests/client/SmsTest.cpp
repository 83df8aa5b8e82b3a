// SPDX-License-Identifier: GPL-3.0-or-later
// SMS through the loopback server: the request and the three answers.

#include "tests/client/MessagingSession.h"

namespace clienttest {
namespace {

using oscartest::bytesText;
using oscartest::serverReplyData;

// Only the second SendSMS has text, so it must produce the one request.
TEST_F(MessagingSession, SmsRequestCarriesTheTextInUtf8AndEmptyTextSendsNothing) {
  h.Client.SendSMS("+994501234567", "");
  h.Client.SendSMS("+994501234567", "Salam А");
  const auto request = Next(FrameMatch::serverRequest(2000, 5250));
  ASSERT_TRUE(request);
  // A 0 ms look for the second matching request must find none, which shows the empty SendSMS sent
  // nothing.
  EXPECT_FALSE(
      server.waitForFrame(ServerRole::Messaging, FrameMatch::serverRequest(2000, 5250), 0ms, 2));
  // The XML is searched piece by piece, so the order of elements and any others present do not
  // matter.
  const std::string xml = bytesText(request->requestData());
  // The Cyrillic letter must arrive as its two UTF-8 bytes.
  for (const char* part :
       {"<destination>+994501234567</destination>", "<text>Salam \xD0\x90</text>",
        "<codepage>1251</codepage>", "<senders_UIN>123456</senders_UIN>",
        "<senders_name>TICQClient</senders_name>", "<delivery_receipt>Yes</delivery_receipt>",
        " GMT</time></icq_sms_message>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part;
}

// Builds an answer body: little-endian 150, the result byte, 12 zero bytes, and the XML after a
// little-endian 16-bit length. Result 10 raises OnSMSAck, and 0x32 raises nothing.
Bytes SmsAck(uint8_t result, std::string_view xml) {
  ByteWriter w;
  w.le16(150).u8(result).bytes(Bytes(12, 0)).le16(static_cast<uint32_t>(xml.size())).text(xml);
  return w.take();
}

// The reply goes out as an old-style message of type 0x1A: 20 zero bytes, the length-prefixed tag
// text, 7 zero bytes, and the XML after a 32-bit length.
Bytes SmsReply(std::string_view xml) {
  ByteWriter rest;
  rest.bytes(Bytes(20, 0)).le32(10).text("ICQSMS 1.0").bytes(Bytes(7, 0));
  rest.le32(static_cast<uint32_t>(xml.size())).text(xml);
  return OldStyleMessage(0x1A, "", rest.take());
}

TEST_F(MessagingSession, SmsAnswersRaiseTheirEvents) {
  const std::string ack =
      "<sms_response><source>airbites</source><deliverable>Yes</deliverable>"
      "<network>Azercell</network><message_id>42</message_id></sms_response>";
  // A three-byte answer raises OnSMSRefused.
  Push(snac::SRV_FROMICQSRV, serverReplyData(123456, 2010, 3, hexBytes("01 00 0a")));
  Push(snac::SRV_FROMICQSRV, serverReplyData(123456, 2010, 3, SmsAck(10, ack)));
  // Lower-case yes gives Deliverable=false, and the missing elements come out empty.
  Push(snac::SRV_FROMICQSRV,
       serverReplyData(123456, 2010, 3, SmsAck(10, "<deliverable>yes</deliverable>")));
  Push(snac::SRV_FROMICQSRV,
       serverReplyData(123456, 2010, 3, SmsAck(0x32, ack)));  // failed: nothing
  // &amp; is unescaped in Text, and the Cyrillic bytes come out as the letter.
  PushMessage(
      SmsReply("<source>ICQ</source><sender>+99450</sender><time>Mon, 14 Mar</time>"
               "<text>\xD0\x90 &amp; b</text>"));
  // Elements left out give empty fields in the event.
  PushMessage(SmsReply("<sender>+99450</sender><text>hi</text>"));
  Sync();
  EXPECT_EQ(h.Events, (std::vector<std::string>{
                          "OnSMSRefused",
                          "OnSMSAck Source=airbites Network=Azercell MsgId=42 Deliverable=true",
                          "OnSMSAck Source= Network= MsgId= Deliverable=false",
                          "OnSMSReply Source=ICQ SmsSender=+99450 Time=Mon, 14 Mar Text=А & b",
                          "OnSMSReply Source= SmsSender=+99450 Time= Text=hi",
                      }));
}

}  // namespace
}  // namespace clienttest
