// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event of TICQClient with the names of its parameters, so that code
// which treats all events alike (velmo-cli's printer, the tests' recorders,
// the application's bridge test) walks this list instead of retyping each
// parameter list. A record event lists no names: the fields of its record
// (ForEachField) are its parameters.

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "icq/client/ICQClient.h"

namespace icq {

// A type whose fields ForEachField visits.
template <class T>
concept THasFields = requires(const T& r) {
  ForEachField(r, [](const char*, const auto&) {});
};

namespace detail {

template <class TVisitor, class... TArgs, class... TNames>
void DescribeEvent(TVisitor& visitor, const char* name, std::function<void(TArgs...)>& event,
                   TNames... names) {
  static_assert(
      sizeof...(TNames) == sizeof...(TArgs) || (sizeof...(TNames) == 0 && sizeof...(TArgs) == 1 &&
                                                (THasFields<std::remove_cvref_t<TArgs>> && ...)),
      "every parameter needs its name, or the event takes one record");
  visitor(name, event, std::array<const char*, sizeof...(TNames)>{names...});
}

}  // namespace detail

// Calls Visitor(Name, Event, ParameterNames) for each event of Client, in
// the order of their declaration. Event is the client's std::function.
template <class TClient, class TVisitor>
requires std::same_as<std::remove_const_t<TClient>, TICQClient>
void ForEachEvent(TClient& c, TVisitor&& v) {
  using detail::DescribeEvent;
  DescribeEvent(v, "OnLogin", c.OnLogin);
  DescribeEvent(v, "OnLogOff", c.OnLogOff);
  DescribeEvent(v, "OnMessageRecv", c.OnMessageRecv, "Msg", "UIN");
  DescribeEvent(v, "OnWPagerRecv", c.OnWPagerRecv, "PSender", "PEmail", "PSenderIP", "Msg");
  DescribeEvent(v, "OnURLRecv", c.OnURLRecv, "Description", "URL", "UIN");
  DescribeEvent(v, "OnOfflineMsgRecv", c.OnOfflineMsgRecv, "DateTime", "Msg", "UIN");
  DescribeEvent(v, "OnOfflineURLRecv", c.OnOfflineURLRecv, "DateTime", "Description", "URL", "UIN");
  DescribeEvent(v, "OnPktParse", c.OnPktParse, "Buffer", "BufLen", "Incoming");
  DescribeEvent(v, "OnPktDirectParse", c.OnPktDirectParse, "Buffer", "BufLen", "Incoming", "UIN");
  DescribeEvent(v, "OnConnectionFailed", c.OnConnectionFailed);
  DescribeEvent(v, "OnStatusChange", c.OnStatusChange, "UIN", "Status");
  DescribeEvent(v, "OnUserOffline", c.OnUserOffline, "UIN");
  DescribeEvent(v, "OnAddedYou", c.OnAddedYou, "UIN");
  DescribeEvent(v, "OnUserGeneralInfo", c.OnUserGeneralInfo);
  DescribeEvent(v, "OnUserWorkInfo", c.OnUserWorkInfo);
  DescribeEvent(v, "OnUserInfoMore", c.OnUserInfoMore);
  DescribeEvent(v, "OnUserInfoAbout", c.OnUserInfoAbout, "UIN", "About");
  DescribeEvent(v, "OnUserInfoInterests", c.OnUserInfoInterests, "UIN", "Interests");
  DescribeEvent(v, "OnUserInfoMoreEmails", c.OnUserInfoMoreEmails, "UIN", "Emails");
  DescribeEvent(v, "OnUserInfoBackground", c.OnUserInfoBackground, "UIN", "Pasts", "Affiliations");
  DescribeEvent(v, "OnUserInfoShort", c.OnUserInfoShort);
  DescribeEvent(v, "OnUserFound", c.OnUserFound);
  DescribeEvent(v, "OnUserNotFound", c.OnUserNotFound);
  DescribeEvent(v, "OnServerListRecv", c.OnServerListRecv, "SrvContactList");
  DescribeEvent(v, "OnAdvancedMsgAck", c.OnAdvancedMsgAck, "UIN", "ID", "AcceptType", "AcceptMsg");
  DescribeEvent(v, "OnMsgAck", c.OnMsgAck, "UIN", "ID");
  DescribeEvent(v, "OnNewUINRegistered", c.OnNewUINRegistered, "UIN");
  DescribeEvent(v, "OnNewUINRefused", c.OnNewUINRefused);
  DescribeEvent(v, "OnAutoMsgResponse", c.OnAutoMsgResponse, "UIN", "ID", "RespStatus", "Msg");
  DescribeEvent(v, "OnUnregisterOk", c.OnUnregisterOk);
  DescribeEvent(v, "OnUnregisterBadPassword", c.OnUnregisterBadPassword);
  DescribeEvent(v, "OnContactListRecv", c.OnContactListRecv, "UIN", "ContactList");
  DescribeEvent(v, "OnContactListRequest", c.OnContactListRequest, "UIN", "Reason");
  DescribeEvent(v, "OnDirectPacketAck", c.OnDirectPacketAck, "ID");
  DescribeEvent(v, "OnSMSRefused", c.OnSMSRefused);
  DescribeEvent(v, "OnSMSAck", c.OnSMSAck, "Source", "Network", "MsgId", "Deliverable");
  DescribeEvent(v, "OnSMSReply", c.OnSMSReply, "Source", "SmsSender", "Time", "Text");
  DescribeEvent(v, "OnOnlineInfo", c.OnOnlineInfo);
  DescribeEvent(v, "OnError", c.OnError, "ErrorType", "ErrorMsg");
  DescribeEvent(v, "OnInfoChanged", c.OnInfoChanged, "InfoType", "ChangedOk");
  DescribeEvent(v, "OnAuthorizationChangedOk", c.OnAuthorizationChangedOk);
  DescribeEvent(v, "OnAuthResponse", c.OnAuthResponse, "UIN", "Granted", "Reason");
  DescribeEvent(v, "OnAuthRequest", c.OnAuthRequest, "UIN", "Reason");
  DescribeEvent(v, "OnSSLChangeResponse", c.OnSSLChangeResponse, "ErrorCode");
  DescribeEvent(v, "OnFTRequest", c.OnFTRequest, "RequestRec");
  DescribeEvent(v, "OnFTInit", c.OnFTInit);
  DescribeEvent(v, "OnFTStart", c.OnFTStart, "StartRec", "FileName", "FileSize", "Speed");
  DescribeEvent(v, "OnFTFileData", c.OnFTFileData, "UIN", "Data", "DataLen", "LastPacket");
  DescribeEvent(v, "OnSendFileStart", c.OnSendFileStart, "UIN", "SendFileRec");
  DescribeEvent(v, "OnSendFileData", c.OnSendFileData, "UIN", "Data", "DataLen", "IsLastPacket");
  DescribeEvent(v, "OnSendFileFinish", c.OnSendFileFinish, "UIN", "SendFileRec", "Aborted");
  DescribeEvent(v, "OnServerList", c.OnServerList);
  DescribeEvent(v, "OnServerListEdit", c.OnServerListEdit);
  DescribeEvent(v, "OnTyping", c.OnTyping, "UIN", "State");
}

// The walk over one raised event: Visitor(Name, Value) for each parameter,
// or for each field of a record event's one record.
template <std::size_t N, class TVisitor, class... TArgs>
void ForEachEventField(const std::array<const char*, N>& names, TVisitor&& visitor,
                       const TArgs&... args) {
  if constexpr (N == 0) {
    if constexpr (sizeof...(TArgs) == 1) (ForEachField(args, visitor), ...);
  } else {
    std::size_t i = 0;
    (visitor(names[i++], args), ...);
  }
}

// An event that asks its handler for data (out-parameters) rather than
// reporting something.
template <class TEvent>
inline constexpr bool kAsksHandler = false;
template <class... TArgs>
inline constexpr bool kAsksHandler<std::function<void(TArgs...)>> =
    ((std::is_lvalue_reference_v<TArgs> && !std::is_const_v<std::remove_reference_t<TArgs>>) ||
     ...);

// Names of the enumerations events carry, as the code spells them.
const char* ErrorTypeName(TErrorType Type);
const char* InfoTypeName(TInfoType Type);
const char* TypingStateName(TTypingState State);
const char* ListEditName(TListEdit Edit);
const char* ListResultName(TListResult Result);

}  // namespace icq
