// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/ServerRequests.h"

#include <algorithm>
#include <string>

#include "icq/core/CodePage.h"
#include "icq/core/ReferenceTables.h"
#include "icq/core/TextFormat.h"
#include "icq/packets/Framing.h"

namespace icq {

namespace {

// Search field tags.
constexpr uint16_t kTagUin = 0x0136;
// Each tag goes out little-endian, ahead of its field's length and value.
constexpr uint16_t kTagFirstName = 0x0140;
constexpr uint16_t kTagLastName = 0x014A;
constexpr uint16_t kTagNickName = 0x0154;
constexpr uint16_t kTagEmail = 0x015E;
constexpr uint16_t kTagAge = 0x0168;
constexpr uint16_t kTagGender = 0x017C;
constexpr uint16_t kTagLanguage = 0x0186;
constexpr uint16_t kTagCity = 0x0190;
constexpr uint16_t kTagCountry = 0x01A4;
constexpr uint16_t kTagCompany = 0x01AE;
constexpr uint16_t kTagDepartment = 0x01B8;
constexpr uint16_t kTagPosition = 0x01C2;
constexpr uint16_t kTagOccupation = 0x01CC;
constexpr uint16_t kTagPast = 0x01D6;
constexpr uint16_t kTagAffiliation = 0x01FE;
constexpr uint16_t kTagKeywords = 0x0226;
constexpr uint16_t kTagOnlineOnly = 0x0230;

// Every meta request starts this way: the envelope with CLI_METAREQ, then the 2-byte little-endian
// subtype. Its data follows, then FinishServerRequest.
void BeginMetaRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                      uint16_t SubType) {
  BeginServerRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_METAREQ);
  PutIntLE(Pkt, SubType, 2);
}

void PutTextField(TPacketBuffer& Pkt, uint16_t Tag, std::string_view Text) {
  // An empty text leaves out the whole field, tag included.
  if (Text.empty()) return;
  PutIntLE(Pkt, Tag, 2);
  // The text is converted with Utf8ToFreeText before it is written.
  PutTaggedZText(Pkt, Utf8ToFreeText(Text));
}

void PutWordField(TPacketBuffer& Pkt, uint16_t Tag, uint16_t Value) {
  // A value of 0 means unset. For example, a name lookup that yields 0 drops the field entirely.
  if (Value == 0) return;
  PutIntLE(Pkt, Tag, 2);
  PutIntLE(Pkt, 2, 2);
  PutIntLE(Pkt, Value, 2);
}

// A background code with its keywords; the field's length covers both.
void PutCodeWithKeywords(TPacketBuffer& Pkt, uint16_t Tag, uint16_t Code,
                         std::string_view Keywords) {
  // Code 0 drops the field, and its keywords go with it.
  if (Code == 0) return;
  PutIntLE(Pkt, Tag, 2);
  // BeginLength reserves the little-endian length that EndLengthLE fills once the code and
  // keywords are written.
  uint16_t Length = BeginLength(Pkt);
  PutIntLE(Pkt, Code, 2);
  PutZText(Pkt, Utf8ToFreeText(Keywords));
  EndLengthLE(Pkt, Length);
}

void PutNameFields(TPacketBuffer& Pkt, std::string_view FirstName, std::string_view LastName,
                   std::string_view NickName, std::string_view Email) {
  // Fields go out in this order, and any empty one is left out.
  PutTextField(Pkt, kTagFirstName, FirstName);
  PutTextField(Pkt, kTagLastName, LastName);
  PutTextField(Pkt, kTagNickName, NickName);
  PutTextField(Pkt, kTagEmail, Email);
}

void BuildSimpleRequest(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                        uint16_t RequestType) {
  // The envelope is closed at once, with no request data.
  BeginServerRequest(Pkt, FlapSeq, MetaSeq, OwnUin, RequestType);
  FinishServerRequest(Pkt);
}

}  // namespace

void BuildCliReqOfflineMsgs(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                            uint32_t OwnUin) {
  BuildSimpleRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_REQOFFLINEMSGS);
}

void BuildCliAckOfflineMsgs(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                            uint32_t OwnUin) {
  BuildSimpleRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_ACKOFFLINEMSGS);
}

void BuildCliMetaReqFullInfo(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                             uint32_t OwnUin, uint32_t Uin) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_METAREQFULLINFO);
  // The target UIN goes out as 4 little-endian bytes.
  PutIntLE(Pkt, Uin, 4);
  FinishServerRequest(Pkt);
}

void BuildCliSetAuth(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                     bool AuthRequired, bool WebAware) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SETAUTH);
  // The flag is inverted: AuthRequired true sends 0. WebAware goes out as it is, then a 2-byte
  // little-endian 1.
  PutIntBE(Pkt, AuthRequired ? 0 : 1, 1);
  PutIntBE(Pkt, WebAware ? 1 : 0, 1);
  PutIntLE(Pkt, 1, 2);
  FinishServerRequest(Pkt);
}

void BuildCliMetaSetPass(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                         std::string_view NewPassword) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_METASETPASS);
  // The new password is converted to the code page and sent zero-terminated.
  PutZText(Pkt, Utf8TextToAnsi(NewPassword));
  FinishServerRequest(Pkt);
}

void BuildCliMetaUnreg(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                       std::string_view Password) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_METAUNREG);
  // The own UIN is repeated in the request data, although the envelope already carries it.
  PutIntLE(Pkt, OwnUin, 4);
  PutZText(Pkt, Utf8TextToAnsi(Password));
  FinishServerRequest(Pkt);
}

void BuildCliSearchByUin(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                         uint32_t Uin) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SEARCHBYUIN);
  // A fixed-size field: tag, length 4, then the UIN in 4 little-endian bytes.
  PutIntLE(Pkt, kTagUin, 2);
  PutIntLE(Pkt, 4, 2);
  PutIntLE(Pkt, Uin, 4);
  FinishServerRequest(Pkt);
}

void BuildCliSearchByMail(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          std::string_view Email) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SEARCHBYMAIL);
  PutIntLE(Pkt, kTagEmail, 2);  // sent even for an empty address
  PutTaggedZText(Pkt, Utf8ToFreeText(Email));
  FinishServerRequest(Pkt);
}

void BuildCliSearchByName(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          std::string_view FirstName, std::string_view LastName,
                          std::string_view NickName, std::string_view Email) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SEARCHBYPERSINF);
  // Uses the same subtype as the white-pages search, with only the four name fields.
  PutNameFields(Pkt, FirstName, LastName, NickName, Email);
  FinishServerRequest(Pkt);
}

void BuildCliSearchRandom(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                          uint16_t ChatGroup) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SEARCHRANDOM);
  // ChatGroup goes out as 2 little-endian bytes.
  PutIntLE(Pkt, ChatGroup, 2);
  FinishServerRequest(Pkt);
}

void BuildCliSearchWhitePages(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq,
                              uint32_t OwnUin, const TWhitePagesQuery& Q) {
  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SEARCHBYPERSINF);
  PutNameFields(Pkt, Q.FirstName, Q.LastName, Q.NickName, Q.Email);
  // Only genders 1 and 2 are sent; any other value leaves the field out.
  if (Q.Gender == 1 || Q.Gender == 2) {
    PutIntLE(Pkt, kTagGender, 2);
    PutIntLE(Pkt, 1, 2);
    PutIntBE(Pkt, Q.Gender, 1);
  }
  // The age range is sent only when both bounds are non-zero. Each bound is clamped to 16 bits, so
  // 70000 goes out as 65535.
  if (Q.MinAge != 0 && Q.MaxAge != 0) {
    PutIntLE(Pkt, kTagAge, 2);
    PutIntLE(Pkt, 4, 2);
    PutIntLE(Pkt, std::min<uint32_t>(Q.MinAge, 0xFFFF), 2);
    PutIntLE(Pkt, std::min<uint32_t>(Q.MaxAge, 0xFFFF), 2);
  }
  PutTextField(Pkt, kTagCity, Q.City);
  // Country and language are sent as codes looked up by name; a lookup that yields 0 leaves the
  // field out.
  PutWordField(Pkt, kTagCountry, CountryCodeByName(Q.Country));
  PutWordField(Pkt, kTagLanguage, LanguageCodeByName(Q.Language));
  PutTextField(Pkt, kTagCompany, Q.Company);
  PutTextField(Pkt, kTagDepartment, Q.Department);
  PutWordField(Pkt, kTagOccupation, OccupationCodeByName(Q.Occupation));
  PutTextField(Pkt, kTagPosition, Q.Position);
  // Past affiliation and organization each send a code with its keywords, and a zero code drops
  // both.
  PutCodeWithKeywords(Pkt, kTagPast, PastCodeByName(Q.PastAffiliation), Q.PastAffiliationKeywords);
  PutCodeWithKeywords(Pkt, kTagAffiliation, AffiliationCodeByName(Q.Organization),
                      Q.OrganizationKeywords);
  PutTextField(Pkt, kTagKeywords, Q.Keywords);
  if (Q.OnlineOnly) {
    PutIntLE(Pkt, kTagOnlineOnly, 2);
    PutIntLE(Pkt, 1, 2);
    PutIntBE(Pkt, 0x01, 1);
  }
  FinishServerRequest(Pkt);
}

void BuildCliSendSms(TPacketBuffer& Pkt, uint16_t& FlapSeq, uint16_t& MetaSeq, uint32_t OwnUin,
                     std::string_view Phone, std::string_view Text, std::string_view TimeText,
                     unsigned CodePage) {
  std::string Xml;
  // Only a capacity hint; Xml still grows if the escaped text is longer.
  Xml.reserve(320 + Phone.size() + Text.size() * 3);
  Xml += "<icq_sms_message><destination>";
  // Phone and text are passed through ValidUtf8 and XML-escaped. TimeText is appended later
  // unchanged.
  Xml += XmlEscape(ValidUtf8(Phone));
  Xml += "</destination><text>";
  Xml += XmlEscape(ValidUtf8(Text));
  Xml += "</text><codepage>";
  // The code page goes out as decimal text.
  Xml += std::to_string(CodePage);
  Xml += "</codepage><senders_UIN>";
  Xml += std::to_string(OwnUin);
  Xml +=
      "</senders_UIN><senders_name>TICQClient</senders_name>"
      "<delivery_receipt>Yes</delivery_receipt><time>";
  Xml += TimeText;
  Xml += "</time></icq_sms_message>";
  Xml += '\0';  // the TLV's length counts the terminator

  BeginMetaRequest(Pkt, FlapSeq, MetaSeq, OwnUin, meta::CLI_SENDSMS);
  PutIntBE(Pkt, 0x0001, 2);
  PutIntBE(Pkt, 0x0016, 2);
  PutIntBE(Pkt, 0, 4);  // 16 zero bytes
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  PutIntBE(Pkt, 0, 4);
  // The whole XML document, terminator included, is TLV 0x0000 of the request data.
  PutTlvText(Pkt, 0x0000, Xml);
  FinishServerRequest(Pkt);
}

// Not a meta request: a plain SNAC whose TLV 0x0001 wraps a fixed 40-byte head, the password and a
// fixed 8-byte tail.
void BuildCliRegisterUser(TPacketBuffer& Pkt, uint16_t& FlapSeq, std::string_view Password) {
  static constexpr uint8_t kHead[] = {0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x03, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9E, 0x27, 0x00, 0x00,
                                      0x9E, 0x27, 0x00, 0x00, 0,    0,    0,    0,    0,    0,
                                      0,    0,    0,    0,    0,    0,    0,    0,    0,    0};
  static constexpr uint8_t kTail[] = {0x9E, 0x27, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02};
  BeginSnacPacket(Pkt, FlapSeq, snac::CLI_REGISTERUSER);
  uint16_t Tlv = BeginTlv(Pkt, 0x0001);
  PutBytes(Pkt, kHead, sizeof kHead);
  // The password is converted to the code page and zero-terminated, between the two fixed blocks.
  PutZText(Pkt, Utf8TextToAnsi(Password));
  PutBytes(Pkt, kTail, sizeof kTail);
  // The TLV length is 40 + the password's ZText + 8.
  EndLengthBE(Pkt, Tlv);
  FinishFlap(Pkt);
}

}  // namespace icq
