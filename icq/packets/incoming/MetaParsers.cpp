// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/packets/incoming/MetaParsers.h"

#include <initializer_list>

#include "icq/core/CodePage.h"
#include "icq/core/ReferenceTables.h"
#include "icq/core/TextFormat.h"

namespace icq {

namespace {

// Largest past or affiliation code ParseMetaBackground accepts; a code above it makes CodedEntries
// fail, and the whole reply becomes nothing.
constexpr uint16_t kMaxBackgroundCode = 8190;
// Bytes skipped after the result byte of an SMS acknowledgement, before the word that gives the
// XML's length.
constexpr uint32_t kSmsAckHeader = 12;
// SRV_NEWUIN: where the new UIN stands, from the start of the SNAC data.
constexpr uint32_t kNewUinOffset = 46;

// Every parser reads all of its fields without checking each read, then calls this once at the
// end: if any read went past the data, the record is dropped and the result is nothing.
template <class T>
std::optional<T> Unless(const TWireReader& r, T value) {
  if (r.Overrun()) return std::nullopt;
  return value;
}

// Reads the result byte into Record.Success; false when the fields after it
// are not there to read.
template <class T>
bool Succeeded(TWireReader& r, T& record) {
  // Only result 10 counts as success. Any other value, for example kMetaBadPassword (20), leaves
  // the record's fields at their defaults, and the caller still gets the record with Success
  // false.
  record.Success = r.IntLE(1) == kMetaSuccess;
  return record.Success;
}

// Reads one zero-terminated text into each target in list order, so the list must follow the order
// of the fields on the wire.
void ZTexts(TWireReader& r, std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) *text = FreeTextToUtf8(r.ZText());
}

// Count byte, then code and keywords each, as "name=keywords" lines; false
// at a code above MaxCode.
template <typename NameOf>
bool CodedEntries(TWireReader& r, NameOf nameOf, std::vector<std::string>& lines,
                  uint16_t maxCode = 0xFFFF) {
  // The count is a single byte, so a reply holds at most 255 entries. If one code is above
  // maxCode, the function returns false and the lines already added stay in place. Only
  // ParseMetaBackground checks that return value.
  const uint32_t count = r.IntLE(1);
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t code = static_cast<uint16_t>(r.IntLE(2));
    if (code > maxCode) return false;
    const std::string keywords = FreeTextToUtf8(r.ZText());
    lines.push_back(nameOf(code) + "=" + keywords);
  }
  return true;
}

}  // namespace

// Nothing unless the first word is TLV type 1. The lengths and our own UIN are read past without
// being checked against the data.
std::optional<TMetaHeader> ParseMetaHeader(TWireReader& r) {
  if (r.IntBE(2) != 1) return std::nullopt;  // TLV 1 carries the reply
  r.IntBE(2);                                // TLV length
  r.IntLE(2);                                // chunk length
  r.IntLE(4);                                // own UIN
  TMetaHeader header;
  header.Type = static_cast<uint16_t>(r.IntLE(2));
  header.Seq = static_cast<uint16_t>(r.IntLE(2));
  // Only a meta reply carries the subtype word. Any other type leaves the reader two bytes
  // earlier, and SubType stays 0.
  if (header.Type == meta::SRV_METAREPLY) header.SubType = static_cast<uint16_t>(r.IntLE(2));
  return Unless(r, header);
}

std::optional<uint8_t> ParseMetaResult(TWireReader& r) {
  return Unless(r, static_cast<uint8_t>(r.IntLE(1)));
}

std::optional<TMetaGeneral> ParseMetaGeneral(TWireReader& r) {
  TMetaGeneral reply;
  TUserGeneralInfo& info = reply.Record;
  if (Succeeded(r, reply)) {
    // Eleven texts in wire order, then the country code turned into its name. E-mail is published
    // only when the flag byte is exactly 1.
    ZTexts(r, {&info.NickName, &info.FirstName, &info.LastName, &info.Email, &info.City,
               &info.State, &info.Phone, &info.Fax, &info.Street, &info.Cellular, &info.Zip});
    info.Country = CountryNameByCode(static_cast<uint16_t>(r.IntLE(2)));
    info.TimeZone = static_cast<uint8_t>(r.IntLE(1));
    info.PublishEmail = r.IntLE(1) == 1;
  }
  return Unless(r, std::move(reply));
}

std::optional<TMetaWork> ParseMetaWork(TWireReader& r) {
  TMetaWork reply;
  TUserWorkInfo& info = reply.Record;
  if (Succeeded(r, reply)) {
    ZTexts(r, {&info.WCity, &info.WState, &info.WPhone, &info.WFax, &info.WAddress, &info.WZip});
    info.WCountry = CountryNameByCode(static_cast<uint16_t>(r.IntLE(2)));
    ZTexts(r, {&info.WCompany, &info.WDepartment, &info.WPosition});
    info.WOccupation = OccupationNameByCode(r.IntLE(2));
    info.WHomePage = FreeTextToUtf8(r.ZText());
  }
  return Unless(r, std::move(reply));
}

std::optional<TMetaMore> ParseMetaMore(TWireReader& r) {
  TMetaMore reply;
  TUserInfoMore& info = reply.Record;
  if (Succeeded(r, reply)) {
    info.Age = static_cast<uint16_t>(r.IntLE(2));
    info.Gender = static_cast<uint8_t>(r.IntLE(1));
    info.HomePage = FreeTextToUtf8(r.ZText());
    info.BirthYear = static_cast<uint16_t>(r.IntLE(2));
    info.BirthMonth = static_cast<uint8_t>(r.IntLE(1));
    info.BirthDay = static_cast<uint8_t>(r.IntLE(1));
    // Each of the three language bytes is looked up on its own.
    for (std::string* lang : {&info.Lang1, &info.Lang2, &info.Lang3})
      *lang = LanguageNameByCode(static_cast<uint8_t>(r.IntLE(1)));
  }
  return Unless(r, std::move(reply));
}

std::optional<TMetaAbout> ParseMetaAbout(TWireReader& r) {
  TMetaAbout info;
  if (Succeeded(r, info)) info.About = FreeTextToUtf8(r.ZText());
  return Unless(r, std::move(info));
}

std::optional<TMetaLines> ParseMetaMoreEmails(TWireReader& r) {
  TMetaLines emails;
  if (Succeeded(r, emails)) {
    // Each address is preceded by a publish-flag byte, which is read and dropped.
    const uint32_t count = r.IntLE(1);
    for (uint32_t i = 0; i < count; ++i) {
      r.IntLE(1);  // publish flag
      emails.Lines.push_back(FreeTextToUtf8(r.ZText()));
    }
  }
  return Unless(r, std::move(emails));
}

std::optional<TMetaLines> ParseMetaInterests(TWireReader& r) {
  TMetaLines interests;
  // Passes no code limit, so CodedEntries cannot fail here and its result is ignored.
  if (Succeeded(r, interests)) CodedEntries(r, InterestNameByCode, interests.Lines);
  return Unless(r, std::move(interests));
}

std::optional<TMetaBackground> ParseMetaBackground(TWireReader& r) {
  TMetaBackground info;
  if (Succeeded(r, info)) {
    // Pasts come first, then affiliations. A code above the limit in either list gives nothing,
    // even when the reader did not overrun.
    if (!CodedEntries(r, PastNameByCode, info.Pasts, kMaxBackgroundCode)) return std::nullopt;
    if (!CodedEntries(r, AffiliationNameByCode, info.Affiliations, kMaxBackgroundCode))
      return std::nullopt;
  }
  return Unless(r, std::move(info));
}

std::optional<TMetaShortInfo> ParseMetaShortInfo(TWireReader& r) {
  TMetaShortInfo reply;
  TUserInfoShort& info = reply.Record;
  info.UserFound = Succeeded(r, reply);
  if (info.UserFound) {
    ZTexts(r, {&info.NickName, &info.FirstName, &info.LastName, &info.Email});
    // Any byte other than 1 counts as requiring authorisation.
    info.AuthRequired = r.IntLE(1) != 1;
  }
  return Unless(r, std::move(reply));
}

std::optional<TMetaFound> ParseMetaFound(TWireReader& r) {
  TMetaFound reply;
  TUserFound& found = reply.Record;
  if (Succeeded(r, reply)) {
    // The record length is skipped and not used to bound the fields after it.
    r.IntLE(2);  // record length
    found.UIN = DecimalText(r.IntLE(4));
    ZTexts(r, {&found.Nick, &found.FirstName, &found.LastName, &found.Email});
    // Here the opposite of ParseMetaShortInfo applies: Authorize is set only when the byte is 0.
    found.Authorize = r.IntLE(1) == 0;
    found.Status = static_cast<uint16_t>(r.IntLE(2));
    found.Gender = static_cast<uint8_t>(r.IntLE(1));
    found.Age = static_cast<uint8_t>(r.IntLE(1));
  }
  return Unless(r, std::move(reply));
}

std::optional<TMetaFound> ParseMetaRandom(TWireReader& r) {
  TMetaFound reply;
  // A random search returns the UIN alone; the other fields of the record stay empty.
  if (Succeeded(r, reply)) reply.Record.UIN = DecimalText(r.IntLE(4));
  return Unless(r, std::move(reply));
}

std::optional<TSmsAck> ParseSmsAck(TWireReader& r) {
  TSmsAck ack;
  if (Succeeded(r, ack)) {
    r.Skip(kSmsAckHeader);
    // The XML's length is a little-endian word. Each value below is the text of its tag, made into
    // valid UTF-8.
    const std::string xml = r.Text(static_cast<int>(r.IntLE(2)));
    ack.Source = ValidUtf8(XmlTagText("source", xml));
    ack.Network = ValidUtf8(XmlTagText("network", xml));
    ack.MsgId = ValidUtf8(XmlTagText("message_id", xml));
    ack.Deliverable = XmlTagText("deliverable", xml) == "Yes";
  }
  return Unless(r, std::move(ack));
}

std::optional<TNewUin> ParseNewUin(TWireReader& r) {
  // The UIN stands at a fixed offset from where the reader began. After the two-byte marker, Pos()
  // minus start is 2, so the reader skips 46 - 2 = 44 bytes. With any marker other than 1, UIN
  // stays 0.
  const uint16_t start = r.Pos();
  TNewUin reply;
  reply.Carried = r.IntBE(2) == 1;
  if (reply.Carried) {
    r.Skip(kNewUinOffset - (r.Pos() - start));
    reply.UIN = r.IntLE(4);
  }
  return Unless(r, reply);
}

}  // namespace icq
