// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OscarServerState.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace oscartest {

namespace {

// Adds O_NONBLOCK to the descriptor's existing status flags, then sets close-on-exec so child
// processes do not inherit the descriptor.
void setNonBlocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Listens on 127.0.0.1 at `port`, or at a port chosen by the kernel when it
// is 0.
int listenLoopback(std::uint16_t& port) {
  // If socket creation fails, errno is reported before anything else can change it.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0)
    throw std::runtime_error(std::string("OscarTestServer: socket: ") + std::strerror(errno));
  // SO_REUSEADDR lets setListening bind the same port number again while connections closed
  // earlier on it linger in TIME_WAIT.
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  socklen_t len = sizeof addr;
  // The checks short-circuit, so a failed bind skips listen, and getsockname runs only on success
  // to read back the port the kernel chose when `port` was 0.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // errno is copied before close, which could overwrite it.
    const std::string error = std::strerror(errno);
    ::close(fd);
    throw std::runtime_error("OscarTestServer: cannot listen on 127.0.0.1: " + error);
  }
  // A non-blocking listener lets acceptOn loop until accept fails instead of blocking the server
  // thread.
  setNonBlocking(fd);
  // Written back through the reference, so passing 0 leaves the caller holding the kernel-assigned
  // port.
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

// ---- server thread ------------------------------------------------------

void OscarTestServer::State::wake() {
  // One byte makes the pipe readable so poll in run returns at once; the result is ignored because
  // a full pipe is already readable.
  const char byte = 1;
  [[maybe_unused]] auto n = ::write(wakeWrite, &byte, 1);
}

// Holds the mutex except while blocked in poll. The poll set is rebuilt on every pass: index 0 is
// the wake pipe, 1 to 3 are the three listeners, and 4 onwards are the sockets in map order.
void OscarTestServer::State::run() {
  std::unique_lock lock(mutex);
  std::vector<pollfd> fds;
  while (!stopping) {
    fds.clear();
    fds.push_back({wakeRead, POLLIN, 0});
    // A listener closed by setListening is -1 here, and poll ignores negative descriptors, leaving
    // revents 0 at that slot.
    for (int listener : {loginListener, messagingListener, gatewayListener})
      fds.push_back({listener, POLLIN, 0});
    for (const auto& [fd, socket] : sockets) {
      // POLLOUT is asked for only when bytes are queued or a half-close is still due; a writable
      // idle socket would otherwise end every poll at once.
      const bool wantsWrite = !socket.out.empty() || (socket.shutAfterFlush && !socket.writeShut);
      fds.push_back({fd, static_cast<short>(POLLIN | (wantsWrite ? POLLOUT : 0)), 0});
    }
    const int timeout = pollTimeoutMs(Clock::now());

    // Unlocked while blocked so API calls can take the mutex, queue bytes and call wake().
    lock.unlock();
    ::poll(fds.data(), fds.size(), timeout);
    lock.lock();
    // The destructor sets stopping under the mutex and then wakes the pipe, so this check ends the
    // loop promptly.
    if (stopping) break;

    // The pipe is drained until the non-blocking read fails, so it stops reporting readable on the
    // next pass.
    if (fds[0].revents) {
      char drain[64];
      while (::read(wakeRead, drain, sizeof drain) > 0) {
      }
    }
    for (std::size_t i = 1; i < 4; ++i)
      if (fds[i].revents & POLLIN) acceptOn(fds[i].fd);
    // fds is a snapshot, and readSocket or flushSocket may drop sockets meanwhile; both look the
    // descriptor up again and return if it is gone.
    for (std::size_t i = 4; i < fds.size(); ++i) {
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readSocket(fds[i].fd);
      // Every socket is flushed, not just those with POLLOUT, because deliver calls made while
      // reading queue fresh output.
      flushSocket(fds[i].fd);  // also picks up bytes queued by API calls
    }
    expireMonitors(Clock::now());
  }
}

// Accepts until accept fails, taking every connection waiting in the backlog. Gateway sockets are
// only marked as HTTP. Login and messaging sockets open a logged connection.
void OscarTestServer::State::acceptOn(int listener) {
  for (;;) {
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0) return;
    setNonBlocking(fd);
    // The socket entry must exist before openConnection, because the onConnect delivery it
    // triggers looks up sockets[c.fd].
    Socket& socket = sockets[fd];
    socket.fd = fd;
    if (listener == gatewayListener) {
      socket.http = true;
    } else {
      const ServerRole role = listener == loginListener ? ServerRole::Login : ServerRole::Messaging;
      socket.connectionId = openConnection(role, Transport::Tcp, fd, {}, {});
    }
  }
}

// One recv per readiness event, of at most 64 KiB; any remainder makes poll report the socket
// again on the next pass.
void OscarTestServer::State::readSocket(int fd) {
  auto it = sockets.find(fd);
  if (it == sockets.end()) return;
  std::uint8_t buffer[65536];
  const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  // A zero return (peer closed) or a hard error drops the socket and, for OSCAR sockets, closes
  // its connection.
  if (n <= 0) {
    dropSocket(fd);
    return;
  }
  Socket& socket = it->second;
  if (!socket.http) {
    receiveBytes(socket.connectionId, buffer, static_cast<std::size_t>(n));
    return;
  }
  socket.reader.feed(buffer, static_cast<std::size_t>(n));
  while (auto request = socket.reader.next()) handleHttp(socket, std::move(*request));
  // responded keeps a request that already got an answer from getting a second, 400, response; the
  // connection is half-closed after the 400 is flushed.
  if (socket.reader.malformed() && !socket.responded) {
    socket.out = httpResponse("400 Bad Request", {});
    socket.responded = true;
    socket.shutAfterFlush = true;
  }
}

// Sends as much as the kernel takes. If 100 bytes are queued and 60 go out, the 60 are erased and
// the 40 left are retried. EAGAIN leaves the rest for a later POLLOUT. MSG_NOSIGNAL turns a
// vanished peer into an error rather than SIGPIPE.
void OscarTestServer::State::flushSocket(int fd) {
  auto it = sockets.find(fd);
  if (it == sockets.end()) return;
  Socket& socket = it->second;
  while (!socket.out.empty()) {
    const ssize_t n = ::send(fd, socket.out.data(), socket.out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
      dropSocket(fd);
      return;
    }
    socket.out.erase(socket.out.begin(), socket.out.begin() + n);
  }
  // Half-close, then keep reading until the client closes: closing with
  // unread input would reset the connection and could destroy the last
  // bytes sent before the client has read them.
  if (socket.shutAfterFlush && !socket.writeShut) {
    ::shutdown(fd, SHUT_WR);
    // Set so the shutdown happens once and run stops asking for POLLOUT on this socket.
    socket.writeShut = true;
  }
}

// For OSCAR sockets the connection is marked closed (log and stored lists updated) before it is
// erased. HTTP sockets carry no connection id, and ids start at 1, so 0 means none.
void OscarTestServer::State::dropSocket(int fd) {
  auto it = sockets.find(fd);
  if (it == sockets.end()) return;
  if (!it->second.http && it->second.connectionId) {
    markClosed(it->second.connectionId);
    connections.erase(it->second.connectionId);
  }
  ::close(fd);
  sockets.erase(it);
}

// ---- connections --------------------------------------------------------

int OscarTestServer::State::openConnection(ServerRole role, Transport transport, int fd,
                                           std::string sid, std::string target) {
  // Ids are the log index plus one; logs never shrink, so an id stays unique and logs[id - 1]
  // stays valid after its connection is erased.
  const int id = static_cast<int>(logs.size()) + 1;
  ConnectionLog log;
  log.id = id;
  log.role = role;
  log.transport = transport;
  log.gatewayTarget = std::move(target);
  logs.push_back(std::move(log));

  // connections holds live state only, while logs keeps the history that tests read.
  Connection& c = connections[id];
  c.id = id;
  c.role = role;
  c.transport = transport;
  c.fd = fd;
  c.sid = std::move(sid);
  changed.notify_all();
  // The role's onConnect actions are queued right away, so a greeting is ready for the first
  // flush.
  deliver(id, script(role).onConnect);
  return id;
}

// Appends the bytes, then cuts complete frames of a 6-byte header plus the big-endian length in
// bytes 4 and 5. For example, header bytes 00 0a give a 16-byte frame; a partial frame waits in
// the inbox for more bytes.
void OscarTestServer::State::receiveBytes(int connectionId, const std::uint8_t* data,
                                          std::size_t length) {
  auto it = connections.find(connectionId);
  if (it == connections.end()) return;
  it->second.inbox.insert(it->second.inbox.end(), data, data + length);
  // Cut by the announced length whatever the marker: tests assert on the
  // exact bytes, including frames the client got wrong.
  for (;;) {
    // The iterator is looked up again for each frame rather than held across the deliver calls
    // below; a missing connection ends the loop.
    it = connections.find(connectionId);
    if (it == connections.end()) return;
    Bytes& inbox = it->second.inbox;
    if (inbox.size() < 6) return;
    const std::size_t total = 6 + (std::size_t(inbox[4]) << 8 | inbox[5]);
    if (inbox.size() < total) return;
    ClientFrame frame(Bytes(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(total)));
    inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(total));
    const ServerRole role = it->second.role;
    // Frames arriving after the connection was marked closed are still logged but never answered.
    const bool answered = !it->second.closed;
    logs[connectionId - 1].frames.push_back(frame);
    changed.notify_all();
    if (!answered) continue;
    // With stored lists on, messaging frames go first to storedLists, whose output can target
    // other connections. A handled frame skips the script.
    if (storedListsOn && role == ServerRole::Messaging) {
      std::vector<StoredLists::Outgoing> out;
      const bool handled = storedLists.handle(connectionId, frame, out);
      for (const auto& o : out) deliver(o.connectionId, o.actions);
      if (handled) continue;
    }
    deliver(connectionId, script(role).answerTo(frame));
  }
}

// Returns false when the connection is unknown or closed, or its socket or gateway session is
// gone. Flap actions are framed with the connection's own sequence counter; raw actions go out
// unchanged.
bool OscarTestServer::State::deliver(int connectionId, const Actions& actions) {
  auto it = connections.find(connectionId);
  if (it == connections.end() || it->second.closed) return false;
  Connection& c = it->second;
  Bytes out;
  bool close = false;
  for (const auto& action : actions) {
    // Actions after a Close are dropped.
    if (action.kind == ServerAction::Kind::Close) {
      close = true;
      break;
    }
    Bytes data = action.bytes;
    // Only channel-2 data with at least the 10-byte SNAC header and without the 0x80 flag bit
    // changes; a 14-byte SNAC becomes 22 bytes.
    if (snacExtraBlock && action.kind == ServerAction::Kind::Flap && action.channel == 2 &&
        data.size() >= 10 && !(data[4] & 0x80)) {
      // Flag 0x8000 and a block of one TLV, as servers put before the data.
      data[4] |= 0x80;
      const Bytes block = hexBytes("00 06 00 01 00 02 00 07");
      data.insert(data.begin() + 10, block.begin(), block.end());
    }
    const Bytes bytes = action.kind == ServerAction::Kind::Flap
                            ? flap(action.channel, c.seq++, data)
                            : action.bytes;
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  if (c.transport == Transport::Tcp) {
    auto s = sockets.find(c.fd);
    if (s == sockets.end()) return false;
    s->second.out.insert(s->second.out.end(), out.begin(), out.end());
    // TCP close means a half-close once the queued bytes are flushed, so the queued data still
    // arrives.
    if (close) s->second.shutAfterFlush = true;
  } else {
    auto s = sessions.find(c.sid);
    if (s == sessions.end()) return false;
    s->second.pending.insert(s->second.pending.end(), out.begin(), out.end());
    if (close) s->second.closePending = true;
    // The session's waiting monitor request is serviced right away with the new data.
    serviceMonitor(c.sid);
  }
  // Marked after queuing, so this delivery's bytes still go out while later deliveries are
  // refused.
  if (close) markClosed(connectionId);
  return true;
}

// connectionId must be between 1 and logs.size(). Waiters on changed are notified, and stored
// lists may queue messages for other connections.
void OscarTestServer::State::markClosed(int connectionId) {
  if (auto it = connections.find(connectionId); it != connections.end()) it->second.closed = true;
  logs[connectionId - 1].open = false;
  changed.notify_all();
  if (storedListsOn) {
    std::vector<StoredLists::Outgoing> out;
    storedLists.closed(connectionId, out);
    for (const auto& o : out) deliver(o.connectionId, o.actions);
  }
}

// Walks the map in reverse key order; ids grow with opening order, so the first match is the
// newest open connection of the role. It returns 0 when there is none, which deliver refuses.
int OscarTestServer::State::newestOpen(ServerRole role) const {
  for (auto it = connections.rbegin(); it != connections.rend(); ++it)
    if (it->second.role == role && !it->second.closed) return it->first;
  return 0;
}

// ---- public API ---------------------------------------------------------

OscarTestServer::OscarTestServer() : FState(std::make_unique<State>()) {
  // Settings are filled before resetScript because the default login script is built from them.
  State& s = *FState;
  int pipeFds[2];
  // A non-blocking pipe keeps wake() from ever blocking a caller that holds the mutex.
  if (::pipe(pipeFds) != 0) throw std::runtime_error("OscarTestServer: pipe failed");
  s.wakeRead = pipeFds[0];
  s.wakeWrite = pipeFds[1];
  setNonBlocking(s.wakeRead);
  setNonBlocking(s.wakeWrite);
  s.loginListener = listenLoopback(s.loginPort);
  s.messagingListener = listenLoopback(s.messagingPort);
  s.gatewayListener = listenLoopback(s.gatewayPort);

  s.settings.messagingAddress = "127.0.0.1:" + std::to_string(s.messagingPort);
  s.settings.cookie = defaultCookie();
  s.settings.newUin = newUin;
  resetScript(ServerRole::Login);
  resetScript(ServerRole::Messaging);
  // Started last so the thread never sees half-built state; s stays valid because State lives on
  // the heap until FState is destroyed.
  s.thread = std::thread([&s] { s.run(); });
}

// The thread is joined before any descriptor is closed, so it never polls or writes a closed one.
OscarTestServer::~OscarTestServer() {
  State& s = *FState;
  {
    std::lock_guard lock(s.mutex);
    s.stopping = true;
  }
  s.wake();
  s.thread.join();
  for (const auto& entry : s.sockets) ::close(entry.first);
  // Listeners closed by setListening hold -1 and are skipped.
  for (int fd : {s.loginListener, s.messagingListener, s.gatewayListener, s.wakeRead, s.wakeWrite})
    if (fd >= 0) ::close(fd);
}

std::uint16_t OscarTestServer::loginPort() const { return FState->loginPort; }
std::uint16_t OscarTestServer::messagingPort() const { return FState->messagingPort; }
std::uint16_t OscarTestServer::gatewayPort() const { return FState->gatewayPort; }
std::string OscarTestServer::messagingAddress() const { return FState->settings.messagingAddress; }
const Bytes& OscarTestServer::cookie() const { return FState->settings.cookie; }

// Affects only connections opened later; existing ones got their greeting at accept.
void OscarTestServer::onConnect(ServerRole role, Actions actions) {
  std::lock_guard lock(FState->mutex);
  FState->script(role).onConnect = std::move(actions);
}

void OscarTestServer::answer(ServerRole role, FrameMatch match, Actions actions) {
  // The fixed actions are copied into a responder that returns them for every matching frame.
  answer(role, std::move(match), Responder([actions](const ClientFrame&) { return actions; }));
}

void OscarTestServer::answer(ServerRole role, FrameMatch match, Responder responder) {
  std::lock_guard lock(FState->mutex);
  auto& rules = FState->script(role).rules;
  // Inserted at the front, so a rule added later sits before the earlier ones.
  rules.insert(rules.begin(), ScriptRule{std::move(match), std::move(responder)});
}

void OscarTestServer::silence(ServerRole role, FrameMatch match) {
  // Empty actions queue nothing, so matched frames go unanswered.
  answer(role, std::move(match), Actions{});
}

void OscarTestServer::setLoginAnswer(LoginAnswer answer) {
  std::lock_guard lock(FState->mutex);
  auto& rules = FState->script(ServerRole::Login).rules;
  rules.insert(rules.begin(),
               ScriptRule{FrameMatch::channel(1), loginAnswerResponder(answer, FState->settings)});
}

void OscarTestServer::resetScript(ServerRole role) {
  std::lock_guard lock(FState->mutex);
  // The login script is rebuilt from the current settings, which is why setStoredLists calls this
  // after changing cookiePerUin.
  FState->script(role) =
      role == ServerRole::Login ? defaultLoginScript(FState->settings) : defaultMessagingScript();
}

void OscarTestServer::clearScript(ServerRole role) {
  std::lock_guard lock(FState->mutex);
  FState->script(role) = RoleScript{};
}

void OscarTestServer::setGatewayStatus(std::string status) {
  std::lock_guard lock(FState->mutex);
  FState->gatewayStatus = std::move(status);
}

void OscarTestServer::setMonitorHoldTime(std::chrono::milliseconds hold) {
  std::lock_guard lock(FState->mutex);
  FState->monitorHold = hold;
}

void OscarTestServer::setSnacExtraBlock(bool on) {
  std::lock_guard lock(FState->mutex);
  FState->snacExtraBlock = on;
}

// The scope ends before resetScript, which takes the mutex itself.
void OscarTestServer::setStoredLists(bool on) {
  {
    std::lock_guard lock(FState->mutex);
    FState->storedListsOn = on;
    FState->settings.cookiePerUin = on;
  }
  resetScript(ServerRole::Login);
}

void OscarTestServer::requireAuthorisation(std::uint32_t uin) {
  std::lock_guard lock(FState->mutex);
  FState->storedLists.requireAuth(uin);
}

void OscarTestServer::setStoredContactLimit(std::uint16_t limit) {
  std::lock_guard lock(FState->mutex);
  FState->storedLists.setContactLimit(limit);
}

void OscarTestServer::setStoredListChunk(std::size_t items) {
  std::lock_guard lock(FState->mutex);
  FState->storedLists.setChunkItems(items);
}

void OscarTestServer::storeItem(std::uint32_t uin, StoredItem item) {
  std::lock_guard lock(FState->mutex);
  FState->storedLists.store(uin, std::move(item));
}

std::vector<StoredItem> OscarTestServer::storedList(std::uint32_t uin) const {
  std::lock_guard lock(FState->mutex);
  return FState->storedLists.list(uin);
}

std::uint32_t OscarTestServer::storedListChanged(std::uint32_t uin) const {
  std::lock_guard lock(FState->mutex);
  return FState->storedLists.changed(uin);
}

void OscarTestServer::setListening(ServerRole role, bool on) {
  std::lock_guard lock(FState->mutex);
  State& s = *FState;
  int& listener = role == ServerRole::Login ? s.loginListener : s.messagingListener;
  // The port is copied, so reopening binds the role's original port number again rather than 0,
  // and loginPort()/messagingPort() stay unchanged.
  std::uint16_t port = role == ServerRole::Login ? s.loginPort : s.messagingPort;
  if (on && listener < 0) {
    listener = listenLoopback(port);
  } else if (!on && listener >= 0) {
    ::close(listener);
    listener = -1;
  }
  // Wakes the server thread so its next poll set has the new or closed listener.
  s.wake();
}

bool OscarTestServer::push(ServerRole role, Bytes bytes) {
  return push(role, Actions{ServerAction::raw(std::move(bytes))});
}

bool OscarTestServer::push(ServerRole role, Actions actions) {
  std::lock_guard lock(FState->mutex);
  // With no open connection of the role, newestOpen gives 0 and the push returns false.
  const bool done = FState->deliver(FState->newestOpen(role), actions);
  // Wakes the thread so it flushes the bytes just queued.
  FState->wake();
  return done;
}

bool OscarTestServer::pushTo(int connectionId, Actions actions) {
  std::lock_guard lock(FState->mutex);
  const bool done = FState->deliver(connectionId, actions);
  FState->wake();
  return done;
}

bool OscarTestServer::closeConnection(ServerRole role) {
  return push(role, Actions{ServerAction::close()});
}

std::vector<ConnectionLog> OscarTestServer::connections() const {
  std::lock_guard lock(FState->mutex);
  return FState->logs;
}

std::vector<HttpRequest> OscarTestServer::gatewayRequests() const {
  std::lock_guard lock(FState->mutex);
  return FState->httpRequests;
}

// Counts matching frames across every log of the role in connection-id order, so occurrence 2 may
// be a frame from a later connection. wait_for checks the predicate first, so frames already
// recorded count. An occurrence of 0 never matches.
std::optional<ClientFrame> OscarTestServer::waitForFrame(ServerRole role, FrameMatch match,
                                                         std::chrono::milliseconds timeout,
                                                         std::size_t occurrence) {
  std::unique_lock lock(FState->mutex);
  std::optional<ClientFrame> found;
  FState->changed.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const auto& log : FState->logs) {
      if (log.role != role) continue;
      for (const auto& frame : log.frames)
        if (match.matches(frame) && ++seen == occurrence) {
          found = frame;
          return true;
        }
    }
    return false;
  });
  return found;
}

// Returns a copy of the log as it was when found, with only the frames recorded so far.
std::optional<ConnectionLog> OscarTestServer::waitForConnection(ServerRole role,
                                                                std::chrono::milliseconds timeout,
                                                                std::size_t occurrence) {
  std::unique_lock lock(FState->mutex);
  std::optional<ConnectionLog> found;
  FState->changed.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const auto& log : FState->logs)
      if (log.role == role && ++seen == occurrence) {
        found = log;
        return true;
      }
    return false;
  });
  return found;
}

// Ids outside 1 to logs.size() never satisfy the predicate, so such a call waits out the timeout
// and returns false.
bool OscarTestServer::waitForClose(int connectionId, std::chrono::milliseconds timeout) {
  std::unique_lock lock(FState->mutex);
  return FState->changed.wait_for(lock, timeout, [&] {
    return connectionId >= 1 && connectionId <= static_cast<int>(FState->logs.size()) &&
           !FState->logs[connectionId - 1].open;
  });
}

// Paths must match exactly; occurrence comes before timeout in this signature, unlike the other
// waits.
std::optional<HttpRequest> OscarTestServer::waitForGatewayRequest(
    const std::string& path, std::size_t occurrence, std::chrono::milliseconds timeout) {
  std::unique_lock lock(FState->mutex);
  std::optional<HttpRequest> found;
  FState->changed.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const auto& request : FState->httpRequests)
      if (request.path == path && ++seen == occurrence) {
        found = request;
        return true;
      }
    return false;
  });
  return found;
}

}  // namespace oscartest
