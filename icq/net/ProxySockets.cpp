// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/ProxySockets.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "icq/net/Base64.h"
#include "icq/net/ErrorText.h"
#include "icq/net/ProxyReplies.h"

namespace icq {

namespace {

const char kCredentialsTooLong[] = "Proxy user name or password is too long";
const char kHostTooLong[] = "Destination host name is too long for the proxy";

// Big-endian, as both SOCKS versions want it: port 5190 becomes the bytes 0x14, 0x46.
void PutPort(std::string& Out, uint16_t Port) {
  Out += static_cast<char>(Port >> 8);
  Out += static_cast<char>(Port & 0xFF);
}

// The address is already in network order, so its bytes go out as stored.
void PutAddress(std::string& Out, uint32_t NetworkOrder) {
  Out.append(reinterpret_cast<const char*>(&NetworkOrder), 4);
}

enum class TGather { More, Done, Full };

// Stores received bytes of a proxy's reply into Buffer (Capacity bytes,
// Count of them filled) one at a time until Done says the reply is over.
// Taken is then how many of Data the reply used; Full when it outgrew the
// buffer first.
template <class TByte, class TDone>
TGather GatherReply(const uint8_t* Data, uint32_t Length, TByte* Buffer, size_t Capacity,
                    uint16_t& Count, const TDone& Done, uint32_t& Taken) {
  // One byte at a time, so that Done sees the exact end of the reply and the bytes after it stay
  // for the owner, starting at Data + Taken.
  for (Taken = 0; Taken < Length;) {
    if (Count >= Capacity) return TGather::Full;
    Buffer[Count++] = static_cast<TByte>(Data[Taken++]);
    if (Done()) return TGather::Done;
  }
  return TGather::More;
}

}  // namespace

std::string DottedAddress(uint32_t Address) {
  char text[INET_ADDRSTRLEN] = {};
  in_addr a{Address};
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

// --- SOCKS -----------------------------------------------------------------

void TSOCKSSocket::DoConnect() {
  // Deliver calls this on the TCP connect with Ready false, so OnConnect is held back and the
  // handshake begins; Succeed calls it again with Ready true to fire OnConnect.
  TEventSocket::DoConnect();
  if (Ready) return;
  ReplyCount = 0;
  if (CheckLimits()) SendRequest();
}

void TSOCKSSocket::DoDataReceived() {
  if (Ready) {
    TEventSocket::DoDataReceived();
    return;
  }
  const uint8_t* data = RecvData;
  const uint32_t length = RecvLen;
  uint32_t taken = 0;
  switch (GatherReply(
      data, length, Reply, sizeof Reply, ReplyCount, [this] { return ReplyByte(); }, taken)) {
    case TGather::Full: Fail(ETX_SOCKS5_CONNECT); return;  // the replies' lengths rule it out
    case TGather::Done:
      // Done also ends a refused reply, where ReplyByte has already called Fail and Ready stayed
      // false.
      if (Ready) Succeed(data + taken, length - taken);
      return;
    case TGather::More: return;
  }
}

void TSOCKSSocket::Succeed(const uint8_t* Rest, uint32_t RestLength) {
  ReplyCount = 0;
  DoConnect();
  // DeliverData skips this when the owner closed the socket from OnConnect.
  if (RestLength > 0) DeliverData(Rest, RestLength);
}

void TSOCKSSocket::Fail(int TextCode) {
  SetFailure(TextCode);
  DoConnectError();
}

void TSOCKSSocket::FailWith(const std::string& Text) {
  // Like SetFailure, but with a fixed text instead of one looked up by code.
  LastError = 0;
  ErrorMsg = Text;
  DoConnectError();
}

bool TSOCKS4Socket::CheckLimits() {
  // Only the user ID is limited; a SOCKS4 request carries no password.
  if (Proxy.ProxyAuth && Proxy.ProxyUserID.size() > kSocks4MaxUserID) {
    FailWith(kCredentialsTooLong);
    return false;
  }
  return true;
}

void TSOCKS4Socket::SendRequest() {
  // Version 4 and command 1 (connect); with no user ID the request is 9 bytes: these 2, the port's
  // 2, the address's 4 and the NUL.
  std::string request = {4, 1};
  PutPort(request, DestPort);
  PutAddress(request,
             Proxy.ProxyResolve ? htonl(1) : DestAddr);  // 0.0.0.1 asks the proxy to resolve
  if (Proxy.ProxyAuth) request += Proxy.ProxyUserID;
  request += '\0';
  SendText(request);
  if (Proxy.ProxyResolve) SendText(DestHost + '\0');
}

bool TSOCKS4Socket::ReplyByte() {
  const TProxyReply reply = Socks4Reply(Reply, ReplyCount);
  // Anything short of 8 bytes keeps gathering; refused or granted, the reply is then done.
  if (reply == TProxyReply::NeedMore) return false;
  ReplyCount = 0;
  if (reply == TProxyReply::Granted) {
    Ready = true;
  } else {
    Fail(ETX_SOCKS4_CONNECT);
  }
  return true;
}

bool TSOCKS5Socket::CheckLimits() {
  const std::string& user = Proxy.ProxyUserID;
  const std::string& pass = Proxy.ProxyPass;
  if (Proxy.ProxyAuth &&
      (user.size() > kSocks5MaxCredential || pass.size() > kSocks5MaxCredential ||
       user.size() + pass.size() > kSocks5MaxCredentials)) {
    FailWith(kCredentialsTooLong);
    return false;
  }
  // The name's length goes into one byte of the connect request; it is only checked when the proxy
  // resolves the name.
  if (Proxy.ProxyResolve && DestHost.size() > kSocks5MaxHost) {
    FailWith(kHostTooLong);
    return false;
  }
  return true;
}

void TSOCKS5Socket::SendRequest() {
  FState = WaitMethod;
  // The greeting is version 5 and one method offered: 2 (user name and password) or 0 (none).
  SendText({5, 1, static_cast<char>(Proxy.ProxyAuth ? 2 : 0)});
}

void TSOCKS5Socket::SendConnectRequest() {
  std::string request = {5, 1, 0};
  if (Proxy.ProxyResolve) {
    // Address type 3 is a length byte followed by the name; type 1 is the four address bytes.
    request += '\3';
    request += static_cast<char>(DestHost.size());
    request += DestHost;
  } else {
    request += '\1';
    PutAddress(request, DestAddr);
  }
  PutPort(request, DestPort);
  SendText(request);
}

bool TSOCKS5Socket::ReplyByte() {
  switch (FState) {
    case WaitMethod:
      if (ReplyCount < 2) return false;
      // 0xFF means the proxy accepts none of the offered methods.
      if (Reply[1] == 0xFF) {
        Fail(ETX_SOCKS5_METHODS);
        return true;
      }
      // The count is reset between stages so that each reply starts at Reply[0]; returning false
      // keeps GatherReply collecting the next reply.
      ReplyCount = 0;
      if (Reply[1] == 2) {
        // Subnegotiation version 1, then each credential preceded by its length.
        std::string auth = {1, static_cast<char>(Proxy.ProxyUserID.size())};
        auth += Proxy.ProxyUserID;
        auth += static_cast<char>(Proxy.ProxyPass.size());
        auth += Proxy.ProxyPass;
        SendText(auth);
        FState = WaitAuth;
      } else {
        FState = WaitConnect;
        SendConnectRequest();
      }
      return false;
    case WaitAuth:
      if (ReplyCount < 2) return false;
      if (Reply[1] != 0) {
        Fail(ETX_SOCKS5_AUTH);
        return true;
      }
      ReplyCount = 0;
      FState = WaitConnect;
      SendConnectRequest();
      return false;
    case WaitConnect: {
      const TProxyReply reply = Socks5ConnectReply(Reply, ReplyCount);
      if (reply == TProxyReply::NeedMore) return false;
      if (reply == TProxyReply::Refused) {
        Fail(ETX_SOCKS5_CONNECT);
        return true;
      }
      ReplyCount = 0;
      Ready = true;
      return true;
    }
  }
  return false;
}

// --- HTTP CONNECT ------------------------------------------------------------

void THTTPSSocket::DoConnect() {
  TEventSocket::DoConnect();
  // As with SOCKS, the first call comes with Ready false and sends the request; HeaderComplete
  // calls it again to fire OnConnect.
  if (Ready) return;
  FHeaderCount = 0;
  std::string destination = Proxy.ProxyResolve ? DestHost : DottedAddress(DestAddr);
  // The request line names host:port; the blank line sent last ends the headers.
  SendText("CONNECT " + destination + ":" + std::to_string(DestPort) + " HTTP/1.0\r\n");
  SendText("User-Agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n");
  if (Proxy.ProxyAuth)
    SendText("Proxy-Authorization: Basic " +
             Base64Encode(Proxy.ProxyUserID + ":" + Proxy.ProxyPass) + "\r\n");
  SendText("\r\n");
}

void THTTPSSocket::DoDataReceived() {
  if (Ready) {
    TEventSocket::DoDataReceived();
    return;
  }
  const uint8_t* data = RecvData;
  const uint32_t length = RecvLen;
  const auto headerEnds = [this] {
    // Done once the last four stored bytes are the blank line that closes the response header.
    return FHeaderCount > 3 && std::memcmp(FHeader + FHeaderCount - 4, "\r\n\r\n", 4) == 0;
  };
  uint32_t taken = 0;
  switch (GatherReply(data, length, FHeader, kMaxHeader, FHeaderCount, headerEnds, taken)) {
    case TGather::Full:
      // A header longer than kMaxHeader bytes fails through OnError, not OnConnectError.
      SetFailure(ETX_HTTP_OVERFLOW);
      DoError();
      return;
    case TGather::Done: HeaderComplete(data + taken, length - taken); return;
    case TGather::More: return;
  }
}

void THTTPSSocket::HeaderComplete(const uint8_t* Rest, uint32_t RestLength) {
  std::string status = HttpStatusText(std::string_view(FHeader, FHeaderCount));
  // Lowercased, so ErrorMsg carries the status text in lower case.
  std::transform(status.begin(), status.end(), status.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Any 2xx answer means the tunnel stands, whatever its reason phrase.
  const bool success = HttpStatusIs(status, "2xx");
  FHeaderCount = 0;
  if (!success) {
    SetFailure(ETX_HTTP_STATUS);
    // The failure text gets the proxy's status appended, such as "407 proxy authentication
    // required".
    ErrorMsg += status;
    DoError();
    return;
  }
  Ready = true;
  DoConnect();
  // Bytes that followed the header already belong to the tunnel.
  if (RestLength > 0) DeliverData(Rest, RestLength);
}

}  // namespace icq
