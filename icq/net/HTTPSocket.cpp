// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/HTTPSocket.h"

#include <cstring>

#include "icq/net/Base64.h"
#include "icq/net/ErrorText.h"
#include "icq/net/ProxyReplies.h"

namespace icq {

std::string BuildGatewayRequest(const std::string& Method, const std::string& URL,
                                const std::string& HostHeader, const TProxySettings& Proxy,
                                uint32_t ContentLength) {
  // HTTP/1.0 request line. Together with "connection: close" below, it asks the proxy to end the
  // connection after one response.
  std::string r = Method + " " + URL + " HTTP/1.0\r\n";
  r += "user-agent: Mozilla/4.08 [en] (WinNT; U ;Nav)\r\n";
  // Omitted for a zero-length body, such as a request that sends none.
  if (ContentLength > 0) r += "content-length: " + std::to_string(ContentLength) + "\r\n";
  // Basic credentials are the Base64 of "user:password", sent only when the settings ask for proxy
  // authentication.
  if (Proxy.ProxyAuth)
    r += "Proxy-Authorization: Basic " + Base64Encode(Proxy.ProxyUserID + ":" + Proxy.ProxyPass) +
         "\r\n";
  r += "cache-control: no-store, no-cache\r\n";
  r += "host: " + HostHeader + "\r\n";
  r += "connection: close\r\n";
  // The blank line ends the header; any body is written by the caller after this text.
  r += "pragma: no-cache\r\n\r\n";
  return r;
}

void THTTPSocket::DoConnect() {
  // Resets the parse state so that a reconnect starts a fresh response.
  FCount = 0;
  FBodyLength = 0;
  FHeaderDone = false;
  // The owner writes its request now, before any handshake could make us Ready.
  if (auto handler = OnConnect) handler(this);
}

void THTTPSocket::DoDataReceived() {
  if (Ready) {
    TEventSocket::DoDataReceived();
    return;
  }
  for (uint32_t i = 0; i < RecvLen; ++i) {
    // Checked before storing, so at most kMaxResponse bytes ever reach FResponse.
    if (FCount >= kMaxResponse) {
      SetFailure(ETX_HTTP_OVERFLOW);
      DoError();
      return;
    }
    FResponse[FCount++] = RecvData[i];
    // The header ends at the first CRLF CRLF, found in the last four stored bytes.
    if (!FHeaderDone && FCount > 3 && std::memcmp(FResponse + FCount - 4, "\r\n\r\n", 4) == 0) {
      // On success FCount is back at 0, so the body is stored from the start of FResponse, over
      // the header.
      if (!HeaderComplete()) return;
    }
    // Also taken right after the header when Content-Length is 0, which delivers an empty body.
    // Once Ready is set, later data bypasses this parser.
    if (FHeaderDone && FCount == FBodyLength) {
      // Bytes after the body belong to no request and are dropped.
      Ready = true;
      DeliverData(FResponse, FCount);
      return;
    }
  }
}

bool THTTPSocket::HeaderComplete() {
  const std::string_view header(reinterpret_cast<const char*>(FResponse), FCount);
  const std::string status = HttpStatusText(header);
  // Header names are case-insensitive: a proxy writing "content-length" must
  // not lose the body.
  const uint64_t length = HttpContentLength(header, kMaxResponse);
  if (!HttpStatusIs(status, "200")) {
    SetFailure(ETX_HTTP_STATUS);
    // The proxy's own status text is appended to the localised message, which ends with ": ".
    ErrorMsg += status;
    DoError();
    return false;
  }
  // FCount is still the header size here, so header and body together must fit. A 200-byte header
  // allows a body of up to 65335 bytes.
  if (length + FCount > kMaxResponse) {
    SetFailure(ETX_HTTP_OVERFLOW);
    DoError();
    return false;
  }
  FBodyLength = static_cast<uint32_t>(length);
  FCount = 0;
  FHeaderDone = true;
  return true;
}

}  // namespace icq
