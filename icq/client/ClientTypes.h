// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records and enumerations that the client hands to its event handlers.

#include <cstdint>
#include <string>
#include <vector>

namespace icq {

// Which account detail a change request concerned (OnInfoChanged).
enum TInfoType {
  INFO_GENERAL,
  INFO_MORE,
  INFO_ABOUT,
  INFO_PASSWORD,
};

// How the last login, session or registration ended, as far as the client
// can tell; read from OnConnectionFailed on. Whether retrying can help
// depends on it (TReconnectPolicy).
enum TSessionEnd {
  SE_NONE,          // nothing has ended yet
  SE_DROPPED,       // connection lost, refused, timed out or garbled
  SE_LOG_OFF,       // LogOff
  SE_BAD_PASSWORD,  // the login server refused the password
  SE_TOO_OFTEN,     // the login server refused: logging in too often
  SE_OTHER_CLIENT,  // another client signed on with the same UIN
  SE_REGISTRATION,  // a registration connection ended (answered or not)
};

// Days since 1899-12-30 with the time of day as the fraction, as the
// application's history files and date formatting expect.
using TDateTime = double;

// One item of the server-side contact list.
struct TSrvContactRec {
  uint32_t UIN = 0;
  std::string Name;
  uint16_t ItemType = 0;  // 0 contact, 1 group, 2 visible, 3 invisible, 14 ignore
  uint16_t ItemID = 0;
  uint16_t GroupID = 0;
  std::string SMSNumber;
  bool Authorized = true;
};

// Visits (name, value) of each field in declaration order, as the event
// records of ClientEvents.h do.
template <class TVisitor>
void ForEachField(const TSrvContactRec& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("Name", r.Name);
  v("ItemType", r.ItemType);
  v("ItemID", r.ItemID);
  v("GroupID", r.GroupID);
  v("SMSNumber", r.SMSNumber);
  v("Authorized", r.Authorized);
}

// A peer of this session's direct-connection manager, addresses dotted.
struct TDirectPeer {
  uint32_t UIN = 0;
  std::string ExternalIP, InternalIP;
  uint16_t Port = 0;
  bool Established = false;
};

// A file offered by another user (through the server or directly).
struct TFTRequestRec {
  uint8_t ReqType = 0;  // 1 through the server, 0 on a direct connection
  uint32_t ID1 = 0;
  uint32_t ID2 = 0;
  uint32_t UIN = 0;
  std::string Description;
  std::string FileName;
  uint32_t FileSize = 0;
  uint16_t Seq = 0;
  uint16_t Port = 0;
};

template <class TVisitor>
void ForEachField(const TFTRequestRec& r, TVisitor&& v) {
  v("ReqType", r.ReqType);
  v("ID1", r.ID1);
  v("ID2", r.ID2);
  v("UIN", r.UIN);
  v("Description", r.Description);
  v("FileName", r.FileName);
  v("FileSize", r.FileSize);
  v("Seq", r.Seq);
  v("Port", r.Port);
}

// File-transfer records forwarded from the direct-connection manager; no
// connection of this engine fills them yet.
struct TFTStartRec {
  uint32_t UIN = 0;
  uint32_t FilesCount = 0;
  uint32_t TotalSize = 0;
};

template <class TVisitor>
void ForEachField(const TFTStartRec& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("FilesCount", r.FilesCount);
  v("TotalSize", r.TotalSize);
}

struct TSendFileRec {
  uint32_t UIN = 0;
  std::string FileName;
  uint32_t FileSize = 0;
};

template <class TVisitor>
void ForEachField(const TSendFileRec& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("FileName", r.FileName);
  v("FileSize", r.FileSize);
}

}  // namespace icq
