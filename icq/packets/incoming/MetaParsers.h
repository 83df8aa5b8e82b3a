#pragma once
// Replies of the ICQ meta service (SRV_FROMICQSRV) and of registration:
// the reply header, user details, search results, change confirmations and
// SMS acknowledgements. Codes come back as their names from the reference
// tables. Each parser returns its record, or nothing when the packet is cut
// or inconsistent; a reply whose result is not success carries only that.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "icq/packets/incoming/WireReader.h"

namespace icq {

// Reply types of the server-request envelope.
inline constexpr uint16_t kMetaOfflineMsg = 65;
inline constexpr uint16_t kMetaDoneOfflineMsgs = 66;
inline constexpr uint16_t kMetaInfoReply = 2010;
// Result byte of a meta reply.
inline constexpr uint8_t kMetaSuccess = 10;
inline constexpr uint8_t kMetaBadPassword = 20;

// The header after the SNAC header; SubType only for kMetaInfoReply.
struct TMetaHeader {
  uint16_t Type = 0;
  uint16_t Seq = 0;
  uint16_t SubType = 0;
};
// Nothing also when the reply is not carried in TLV 1.
std::optional<TMetaHeader> ParseMetaHeader(TWireReader& R);

// The result byte alone (change confirmations, unregistration).
std::optional<uint8_t> ParseMetaResult(TWireReader& R);

struct TMetaGeneral {
  bool Success = false;
  std::string NickName, FirstName, LastName, Email, City, State, Phone, Fax, Street, Cellular, Zip,
      Country;
  uint8_t TimeZone = 0;
  bool PublishEmail = false;
};
std::optional<TMetaGeneral> ParseMetaGeneral(TWireReader& R);

struct TMetaWork {
  bool Success = false;
  std::string WCity, WState, WPhone, WFax, WAddress, WZip, WCountry, WCompany, WDepartment,
      WPosition, WOccupation, WHomePage;
};
std::optional<TMetaWork> ParseMetaWork(TWireReader& R);

struct TMetaMore {
  bool Success = false;
  uint16_t Age = 0;
  uint8_t Gender = 0;
  std::string HomePage;
  uint16_t BirthYear = 0;
  uint8_t BirthMonth = 0, BirthDay = 0;
  std::string Lang1, Lang2, Lang3;
};
std::optional<TMetaMore> ParseMetaMore(TWireReader& R);

struct TMetaAbout {
  bool Success = false;
  std::string About;
};
std::optional<TMetaAbout> ParseMetaAbout(TWireReader& R);

// E-mail addresses, or interests as "name=keywords" lines.
struct TMetaLines {
  bool Success = false;
  std::vector<std::string> Lines;
};
std::optional<TMetaLines> ParseMetaMoreEmails(TWireReader& R);
std::optional<TMetaLines> ParseMetaInterests(TWireReader& R);

// Past and affiliation entries as "name=keywords" lines. A code above 8190
// makes the reply inconsistent.
struct TMetaBackground {
  bool Success = false;
  std::vector<std::string> Pasts, Affiliations;
};
std::optional<TMetaBackground> ParseMetaBackground(TWireReader& R);

struct TMetaShortInfo {
  bool Success = false;
  std::string NickName, FirstName, LastName, Email;
  bool AuthRequired = false;
};
std::optional<TMetaShortInfo> ParseMetaShortInfo(TWireReader& R);

// A search result (SRV_METAFOUND, SRV_METALAST), or the UIN alone of a
// random search (ParseMetaRandom).
struct TMetaFound {
  bool Success = false;
  std::string UIN, Nick, FirstName, LastName, Email;
  bool Authorize = false;
  uint16_t Status = 0;
  uint8_t Gender = 0, Age = 0;
};
std::optional<TMetaFound> ParseMetaFound(TWireReader& R);
std::optional<TMetaFound> ParseMetaRandom(TWireReader& R);

// SRV_SMSACK: the values of the XML answer.
struct TSmsAck {
  bool Success = false;
  std::string Source, Network, MsgId;
  bool Deliverable = false;  // exactly "Yes"
};
std::optional<TSmsAck> ParseSmsAck(TWireReader& R);

// SRV_NEWUIN. Only a reply that starts with the value 1 carries the UIN.
struct TNewUin {
  bool Carried = false;
  uint32_t UIN = 0;
};
std::optional<TNewUin> ParseNewUin(TWireReader& R);

}  // namespace icq
