// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP gateway in front of the scripted OSCAR connections: hello opens a
// session, data POSTs carry connect and FLAP packets in, monitor GETs are
// held until FLAP bytes (or the close packet) can go out.
#include "tests/support/OscarServerState.h"

#include <algorithm>

namespace oscartest {

namespace {

// Keeps each packet's length word (12 + payload) at 8192, the most parseGatewayPackets accepts.
constexpr std::size_t kMaxPayloadPerPacket = 8192 - 12;
// Well below the 64 KiB a client buffers for header and body together.
constexpr std::size_t kMaxMonitorBody = 48 * 1024;

// The session map is keyed by this space-free hex, the same string the sid query parameter is
// looked up with.
std::string sidText(const Bytes& sid) {
  std::string text = toHex(sid);
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

}  // namespace

// An empty status means gatewayStatus; clearing heldSid drops the socket from the waiting monitors
// that serviceMonitor, expireMonitors and pollTimeoutMs scan.
void OscarTestServer::State::respond(Socket& socket, const Bytes& body, const std::string& status) {
  if (socket.responded) return;  // one response per HTTP connection
  socket.out = httpResponse(status.empty() ? gatewayStatus : status, body);
  socket.responded = true;
  socket.shutAfterFlush = true;
  socket.heldSid.clear();
}

void OscarTestServer::State::handleHttp(Socket& socket, HttpRequest request) {
  httpRequests.push_back(request);
  changed.notify_all();

  // Any other gateway status answers every request, even hello, with an empty body; the request is
  // still recorded first.
  if (gatewayStatus != "200 OK") {
    respond(socket, {});
    return;
  }
  if (request.path == "/hello") {
    // The client starts over: whatever it had through the gateway is gone.
    for (auto& [id, c] : connections)
      if (c.transport == Transport::Gateway && !c.closed) markClosed(id);
    GatewaySession session;
    ++sessionCounter;
    // Twelve fixed bytes and the BE32 counter make a 16-byte sid unique within the run.
    session.sid =
        ByteWriter().hex("5e 55 10 0a 7e 57 ca fe 00 00 00 00").be32(sessionCounter).take();
    const std::string sid = sidText(session.sid);
    respond(socket, gatewayHelloReply(session.sid, "127.0.0.1:" + std::to_string(gatewayPort),
                                      gatewayPort));
    sessions[sid] = std::move(session);
    return;
  }

  const std::string sid = request.queryParam("sid");
  auto session = sessions.find(sid);
  // The path is checked first, so an unknown path gets 404 whatever its sid; a known path with an
  // unknown sid gets a close packet.
  if (request.path != "/monitor" && request.path != "/data") {
    respond(socket, {}, "404 Not Found");
    return;
  }
  if (session == sessions.end()) {
    respond(socket, gatewayPacket(GatewayClose, {}));
    return;
  }

  if (request.path == "/monitor") {
    if (socket.responded) return;
    // An older poll of the same session is stale once a new one arrives.
    for (auto& [fd, other] : sockets)
      if (&other != &socket && other.heldSid == sid) respond(other, {});
    socket.heldSid = sid;
    socket.heldSince = Clock::now();
    // Answers at once if bytes or a close are already queued; otherwise the socket waits for data
    // or for expireMonitors.
    serviceMonitor(sid);
    return;
  }

  for (const auto& packet : parseGatewayPackets(request.body)) {
    if (packet.type == GatewayConnect) {
      ByteReader r(packet.payload);
      const std::string host = bytesText(r.bytes(r.be16()));
      const std::uint16_t port = static_cast<std::uint16_t>(r.be16());
      // A new connect replaces the old connection and discards its unsent bytes and any pending
      // close; data packets before any connect are dropped.
      if (session->second.connectionId) markClosed(session->second.connectionId);
      session->second.pending.clear();
      session->second.closePending = false;
      // The role is chosen by port alone.
      const ServerRole role = port == messagingPort ? ServerRole::Messaging : ServerRole::Login;
      session->second.connectionId =
          openConnection(role, Transport::Gateway, -1, sid, host + ":" + std::to_string(port));
    } else if (packet.type == GatewayData && session->second.connectionId) {
      receiveBytes(session->second.connectionId, packet.payload.data(), packet.payload.size());
    }
  }
  // A data POST always gets an empty body; replies travel only on monitor responses.
  respond(socket, {});
}

void OscarTestServer::State::serviceMonitor(const std::string& sid) {
  auto session = sessions.find(sid);
  if (session == sessions.end()) return;
  GatewaySession& s = session->second;
  if (s.pending.empty() && !s.closePending) return;
  auto held = std::find_if(sockets.begin(), sockets.end(),
                           [&](const auto& entry) { return entry.second.heldSid == sid; });
  if (held == sockets.end()) return;

  Bytes body;
  // The limit is checked before each packet, so the body may pass it by one packet; the rest stays
  // pending for the next poll. 20000 pending bytes go as 8180, 8180 and 1640.
  while (!s.pending.empty() && body.size() < kMaxMonitorBody) {
    const std::size_t n = std::min(s.pending.size(), kMaxPayloadPerPacket);
    const Bytes packet = gatewayPacket(
        GatewayData, Bytes(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(n)));
    body.insert(body.end(), packet.begin(), packet.end());
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // The close packet goes only after all pending data, so the FLAP bytes before it reach the
  // client first.
  if (s.pending.empty() && s.closePending) {
    const Bytes close = gatewayPacket(GatewayClose, {});
    body.insert(body.end(), close.begin(), close.end());
    s.closePending = false;
  }
  respond(held->second, body);
}

void OscarTestServer::State::expireMonitors(Clock::time_point now) {
  for (auto& [fd, socket] : sockets)
    if (!socket.heldSid.empty() && now - socket.heldSince >= monitorHold) respond(socket, {});
}

int OscarTestServer::State::pollTimeoutMs(Clock::time_point now) const {
  int timeout = -1;
  for (const auto& [fd, socket] : sockets) {
    if (socket.heldSid.empty()) continue;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(socket.heldSince + monitorHold - now);
    // One extra millisecond makes poll wake after the deadline, not just before it; an overdue
    // monitor gives 0, and -1 (wait forever) remains when nothing is held.
    const int ms = static_cast<int>(std::max<std::int64_t>(left.count() + 1, 0));
    timeout = timeout < 0 ? ms : std::min(timeout, ms);
  }
  return timeout;
}

}  // namespace oscartest
