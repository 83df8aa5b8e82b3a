// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/Pinger.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "icq/net/Worker.h"

namespace icq {
namespace {

// The program's one ping: set by Start, cleared by the worker once its
// result is handed over (or dropped).
std::atomic<bool> PingRunning{false};

// Room for a reply read from offset 0 as an ICMP header followed by the echoed payload; a longer
// datagram is cut to this size.
constexpr size_t kReplyBufferSize = 512;

// Errors that mean the system refuses ICMP datagram sockets are reported as PING_NOT_SUPPORTED;
// any other failure to open one counts as no reply.
bool RefusedBySystem(int error) {
  return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == EAFNOSUPPORT ||
         error == ESOCKTNOSUPPORT;
}

class TIcmpSocket {
 public:
  // errno is read right after socket(), so Error means something only when Fd is negative.
  TIcmpSocket() : Fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP)), Error(errno) {}
  ~TIcmpSocket() {
    if (Fd >= 0) close(Fd);
  }
  TIcmpSocket(const TIcmpSocket&) = delete;
  TIcmpSocket& operator=(const TIcmpSocket&) = delete;

  const int Fd;
  const int Error;  // errno of a refused socket
};

TPingResult Result(TPingResult::TKind kind, int64_t ms = 0) { return {kind, ms}; }

// The kernel fills in the identifier and the checksum of a datagram echo.
TPingResult Ping(const TWorker& worker, const in_addr& target, uint16_t sequence) {
  TIcmpSocket icmp;
  if (icmp.Fd < 0)
    return Result(RefusedBySystem(icmp.Error) ? TPingResult::PING_NOT_SUPPORTED
                                              : TPingResult::PING_NO_REPLY);

  // The header is followed by kPayloadSize bytes; zero-initialised, so the text (copied without
  // its terminating NUL) is padded with zeros.
  uint8_t packet[sizeof(icmphdr) + TPinger::kPayloadSize] = {};
  icmphdr header{};
  header.type = ICMP_ECHO;
  header.un.echo.sequence = htons(sequence);
  std::memcpy(packet, &header, sizeof header);
  std::memcpy(packet + sizeof header, TPinger::kPayloadText, sizeof TPinger::kPayloadText - 1);

  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr = target;
  using TClock = std::chrono::steady_clock;
  // The clock starts before sendto, so the reported time includes the send call.
  const TClock::time_point sent = TClock::now();
  if (sendto(icmp.Fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to),
             sizeof to) != static_cast<ssize_t>(sizeof packet))
    return Result(TPingResult::PING_NO_REPLY);

  // One deadline covers the whole wait: replies to other pings that arrive meanwhile do not extend
  // it.
  const TClock::time_point deadline = sent + std::chrono::milliseconds(TPinger::kTimeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (left <= 0 || worker.Terminated()) return Result(TPingResult::PING_NO_REPLY);
    // A timeout or a wake-up of the worker loops back to check the deadline and termination again.
    if (worker.Wait(icmp.Fd, POLLIN, static_cast<int>(left)) != TWorker::TWait::Ready) continue;
    uint8_t reply[kReplyBufferSize];
    const ssize_t n = recv(icmp.Fd, reply, sizeof reply, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0) return Result(TPingResult::PING_NO_REPLY);  // e.g. an ICMP error came back
    icmphdr answer{};
    if (static_cast<size_t>(n) < sizeof answer) continue;
    std::memcpy(&answer, reply, sizeof answer);
    // Replies to other echoes are skipped: with the sequence at 5, a late reply numbered 4 is read
    // and ignored.
    if (answer.type != ICMP_ECHOREPLY || ntohs(answer.un.echo.sequence) != sequence) continue;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - sent).count();
    return Result(TPingResult::PING_REPLY, ms);
  }
}

}  // namespace

// Shared between the pinger and the worker's task, so the worker outlives a later Start that
// replaces FShared.
struct TPinger::TState {
  explicit TState(TMainThread& Main) : Worker(Main) {}
  TWorker Worker;
};

TPinger::TPinger(TMainThread& Main) : FMain(Main) {}

TPinger::~TPinger() {
  if (FShared) FShared->Worker.Stop();
}

bool TPinger::Supported() {
  TIcmpSocket icmp;
  return icmp.Fd >= 0 || !RefusedBySystem(icmp.Error);
}

bool TPinger::Running() { return PingRunning.load(); }

bool TPinger::Start(const std::string& DottedAddress, std::function<void(TPingResult)> Done) {
  // Claims the program-wide slot atomically: of two concurrent calls, only one sees false and goes
  // on.
  if (PingRunning.exchange(true)) return false;
  if (FShared) FShared->Worker.Stop();  // finished already: its flag was cleared
  in_addr target{};
  const bool hasAddress = inet_pton(AF_INET, DottedAddress.c_str(), &target) == 1;
  // Wraps from 65535 to 0; each ping gets its own number so that its reply can be told apart from
  // others.
  const uint16_t seq = ++FSequence;
  FShared = std::make_shared<TState>(FMain);
  FShared->Worker.Start([state = FShared, hasAddress, target, seq, done = std::move(Done)] {
    TWorker& worker = state->Worker;
    const TPingResult result =
        hasAddress ? Ping(worker, target, seq) : Result(TPingResult::PING_NO_REPLY);
    // Done runs on the main thread only if the worker was not told to stop; the flag is cleared
    // either way so that the next Start can claim it.
    if (!worker.Terminated()) worker.Synchronize([&] { done(result); });
    PingRunning.store(false);
  });
  return true;
}

}  // namespace icq
