// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <vector>

#include "icq/net/ErrorText.h"
#include "icq/net/Worker.h"

namespace icq {

namespace {

// A burst travels in few large reads. The stack area is touched only as far
// as a read fills it.
constexpr size_t kAreaSize = 262144;
// Read but not yet taken by the main thread: beyond this the worker stops
// reading and the peer is held back by TCP itself.
constexpr size_t kInboxLimit = 1 << 20;
// How long a worker that found its queue empty still takes frames without a
// wake-up.
constexpr int kBatchLingerMs = 1;

void SetNonBlocking(int Fd) { fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) | O_NONBLOCK); }

void SetKeepAlive(int Fd, const TCustomSocket::TKeepAlive& KeepAlive) {
  if (KeepAlive.IdleSeconds <= 0) return;
  const int on = 1;
  setsockopt(Fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
  setsockopt(Fd, IPPROTO_TCP, TCP_KEEPIDLE, &KeepAlive.IdleSeconds, sizeof KeepAlive.IdleSeconds);
  setsockopt(Fd, IPPROTO_TCP, TCP_KEEPINTVL, &KeepAlive.IntervalSeconds,
             sizeof KeepAlive.IntervalSeconds);
  setsockopt(Fd, IPPROTO_TCP, TCP_KEEPCNT, &KeepAlive.Probes, sizeof KeepAlive.Probes);
}

// The stack pages a burst's reads touched go back to the system; the next
// read faults fresh ones in. Only whole pages inside the area are given up.
void ForgetPages(uint8_t* Area, size_t Size) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(Area) + page - 1) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(Area) + Size) & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace

uint32_t ResolveHost(const std::string& Name) {
  in_addr parsed{};
  if (inet_pton(AF_INET, Name.c_str(), &parsed) == 1) return parsed.s_addr;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (Name.empty() || getaddrinfo(Name.c_str(), nullptr, &hints, &list) != 0 || !list)
    return kNoAddress;
  uint32_t address = reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr.s_addr;
  freeaddrinfo(list);
  return address;
}

bool WaitReadable(int Handle, long Microseconds) {
  pollfd fd{Handle, POLLIN, 0};
  timespec timeout{Microseconds / 1000000, (Microseconds % 1000000) * 1000};
  return ppoll(&fd, 1, &timeout, nullptr) > 0;
}

// What the worker shares with the socket object. The worker never touches the
// object itself except through notifications run on the main thread.
struct TCustomSocket::TCore {
  explicit TCore(TMainThread& Main) : Worker(Main) {}
  ~TCore() {
    if (Fd >= 0) close(Fd);
  }
  TWorker Worker;
  // Bytes queued for sending, appended to one area whose room is kept from
  // batch to batch: no allocation per frame.
  std::mutex OutLock;
  std::vector<uint8_t> OutQueue;       // guarded by OutLock
  std::vector<uint8_t> Sending;        // worker only: the batch leaving now
  std::atomic<size_t> SendingRoom{0};  // Sending's capacity, for the main thread
  bool DataSentNotified = false;       // guarded by OutLock
  // The main thread asked for the send room back: the worker drops it once
  // nothing is left to send. Guarded by OutLock.
  bool ShedSendRoom = false;
  // Asked for the read area's pages back: the worker gives them up between
  // reads.
  std::atomic<bool> ShedReadArea{false};
  // The worker has been woken for data and has not yet found the queue
  // empty: further data needs no wake-up of its own. Guarded by the lock.
  bool WakePending = false;
  // Bytes read and not yet taken by the main thread, which takes all of it
  // at once: the worker reads on while the main thread parses.
  std::mutex InLock;
  std::vector<uint8_t> Inbox;  // guarded by InLock
  // A delivery is posted or running; it stays set until the running one
  // finds the inbox empty, so no second delivery can start inside the
  // first (from a nested event loop) and deliver later bytes first.
  bool DeliveryPending = false;     // guarded by InLock
  bool WorkerWaiting = false;       // guarded by InLock: wake the worker on taking
  std::vector<uint8_t> Delivering;  // main thread: the bytes being delivered
  int Fd = -1;
  bool Outgoing = false;
  std::string Host;
  uint16_t Port = 0;
  std::string DestHost;
  TKeepAlive KeepAlive;
};

// One notification as carried from the worker to the main thread.
struct TCustomSocket::TNote {
  enum TEvent { Error, Connect, ConnectError, Disconnect, DataReceived, DataSent };
  explicit TNote(TEvent Event, int TextCode = 0, int Errno = 0)
      : Event(Event), TextCode(TextCode), Errno(Errno) {}
  TEvent Event;
  int TextCode;                   // Error, ConnectError
  int Errno;                      // for LastError (Disconnect: 0 for an orderly close)
  const uint8_t* Data = nullptr;  // DataReceived
  uint32_t Length = 0;
  uint32_t Address = kNoAddress;  // Connect
  std::optional<uint32_t> DestAddr;
};

TCustomSocket::TCustomSocket(TMainThread& Main)
    : FMain(Main), FCore(std::make_shared<TCore>(Main)) {}

TCustomSocket::~TCustomSocket() {
  Close();
  FCore->Worker.Stop();
}

void TCustomSocket::Connect() {
  if (Started || FCore->Worker.Started()) return;
  Started = true;
  Outgoing = true;
  Connected = false;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    LastError = errno;
    ErrorMsg = ErrorText(ErrorLanguage, ETX_CREATE_SOCKET);
    DoError();
    return;
  }
  Start(fd, true);
}

void TCustomSocket::Attach(int Fd) {
  if (Started || FCore->Worker.Started()) return;
  Started = true;
  Outgoing = false;
  Connected = false;
  Start(Fd, false);
}

void TCustomSocket::Start(int Fd, bool IsOutgoing) {
  Handle = Fd;
  FCore->Fd = Fd;
  FCore->Outgoing = IsOutgoing;
  FCore->Host = Host;
  FCore->Port = Port;
  FCore->DestHost = DestinationToResolve();
  FCore->KeepAlive = KeepAlive;
  FCore->Worker.Start([core = FCore, owner = this] { RunWorker(*core, owner); });
}

void TCustomSocket::Close() {
  // The worker owns the descriptor and closes it when it ends: closing it here
  // would neither wake the worker nor keep its number from being reused.
  FCore->Worker.RequestTerminate();
  Handle = -1;
  Started = false;
}

void TCustomSocket::SendData(const void* Buffer, size_t Length) {
  if (Length == 0) return;
  bool wake;
  {
    std::lock_guard lock(FCore->OutLock);
    FCore->DataSentNotified = false;
    const auto* bytes = static_cast<const uint8_t*>(Buffer);
    FCore->OutQueue.insert(FCore->OutQueue.end(), bytes, bytes + Length);
    wake = !FCore->WakePending;
    FCore->WakePending = true;
  }
  // One wake-up per batch: frames queued while the worker is busy sending
  // leave with the batch it takes next.
  if (wake) FCore->Worker.Wake();
}

void TCustomSocket::SendText(const std::string& Text) { SendData(Text.data(), Text.size()); }

void TCustomSocket::ReleaseSpareMemory() {
  TCore& core = *FCore;
  {
    // The worker may be appending.
    std::lock_guard lock(core.InLock);
    if (core.Inbox.empty()) std::vector<uint8_t>().swap(core.Inbox);
  }
  // Holds the bytes of a delivery while one runs, also when a handler's
  // nested loop brought us here.
  if (core.Delivering.empty()) std::vector<uint8_t>().swap(core.Delivering);
  {
    std::lock_guard lock(core.OutLock);
    if (core.OutQueue.empty()) std::vector<uint8_t>().swap(core.OutQueue);
    core.ShedSendRoom = core.SendingRoom.load() != 0;
  }
  core.ShedReadArea.store(true, std::memory_order_relaxed);
  if (core.Worker.Started() && !core.Worker.Terminated()) core.Worker.Wake();
}

size_t TCustomSocket::KeptBufferBytes() const {
  TCore& core = *FCore;
  size_t kept = core.Delivering.capacity() + core.SendingRoom.load();
  {
    std::lock_guard lock(core.InLock);
    kept += core.Inbox.capacity();
  }
  std::lock_guard lock(core.OutLock);
  return kept + core.OutQueue.capacity();
}

void TCustomSocket::DeleteLater(std::unique_ptr<TCustomSocket> Socket) {
  if (!Socket) return;
  Socket->Close();
  // Owned by the posted task, so it is freed even if the loop never runs it.
  std::shared_ptr<TCustomSocket> owned(std::move(Socket));
  owned->FMain.Post([owned] {});
}

bool TCustomSocket::Closed() const { return FCore->Worker.Terminated(); }

void TCustomSocket::SetFailure(int TextCode) {
  LastError = 0;
  ErrorMsg = ErrorText(ErrorLanguage, TextCode);
}

bool TCustomSocket::Notify(TCore& Core, TCustomSocket* Owner, const TNote& Note) {
  return Core.Worker.Synchronize([Owner, Note] { Owner->Deliver(Note); });
}

void TCustomSocket::Deliver(const TNote& Note) {
  switch (Note.Event) {
    case TNote::Error:
    case TNote::ConnectError:
      LastError = Note.Errno;
      ErrorMsg = ErrorText(ErrorLanguage, Note.TextCode);
      Note.Event == TNote::Error ? DoError() : DoConnectError();
      break;
    case TNote::Connect:
      Connected = true;
      Address = Note.Address;
      if (Note.DestAddr) DestinationResolved(*Note.DestAddr);
      DoConnect();
      break;
    case TNote::Disconnect:
      LastError = Note.Errno;
      DoDisconnect();
      break;
    case TNote::DataReceived:
      RecvData = Note.Data;
      RecvLen = Note.Length;
      DoDataReceived();
      RecvData = nullptr;
      RecvLen = 0;
      break;
    case TNote::DataSent: {
      // Announced without waiting, so data may have been queued since: the
      // note that follows that data announces it.
      std::unique_lock lock(FCore->OutLock);
      if (!FCore->DataSentNotified) break;
      lock.unlock();
      DoDataSent();
      break;
    }
  }
}

void TCustomSocket::RunWorker(TCore& Core, TCustomSocket* Owner) {
  TWorker& worker = Core.Worker;
  // However the worker ends, the connection ends with it.
  struct TCloser {
    TCore& Core;
    ~TCloser() {
      close(Core.Fd);
      Core.Fd = -1;
    }
  } closer{Core};
  TNote connected{TNote::Connect};
  if (!Core.DestHost.empty()) connected.DestAddr = ResolveHost(Core.DestHost);

  if (Core.Outgoing && !worker.Terminated()) {
    uint32_t address = ResolveHost(Core.Host);
    if (address == kNoAddress) {
      if (!worker.Terminated()) Notify(Core, Owner, TNote{TNote::Error, ETX_RESOLVE, EHOSTUNREACH});
      return;
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = address;
    target.sin_port = htons(Core.Port);
    SetNonBlocking(Core.Fd);
    int err = 0;
    if (connect(Core.Fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
      err = errno;
      while (err == EINPROGRESS || err == EINTR) {
        if (worker.Wait(Core.Fd, POLLOUT, -1) == TWorker::TWait::Ready) {
          socklen_t len = sizeof err;
          getsockopt(Core.Fd, SOL_SOCKET, SO_ERROR, &err, &len);
        } else if (worker.Terminated()) {
          return;
        }
      }
    }
    if (err != 0) {
      if (!worker.Terminated()) Notify(Core, Owner, TNote{TNote::ConnectError, ETX_CONNECT, err});
      return;
    }
    connected.Address = address;
  } else {
    SetNonBlocking(Core.Fd);
  }
  if (worker.Terminated()) return;
  // Every protocol here is a string of small frames each waiting for an
  // answer; coalesced, each would wait for a delayed ACK.
  const int one = 1;
  setsockopt(Core.Fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  SetKeepAlive(Core.Fd, Core.KeepAlive);
  Notify(Core, Owner, connected);

  uint8_t area[kAreaSize];
  bool readable = false;
  while (!worker.Terminated()) {
    const bool room = InboxHasRoom(Core);
    if (room && !readable) readable = WaitReadable(Core.Fd, 0);
    if (room && readable) {
      readable = false;
      ssize_t n = recv(Core.Fd, area, sizeof area, MSG_DONTWAIT);
      if (n > 0) {
        HandIn(Core, Owner, area, static_cast<size_t>(n));
        continue;
      }
      int err = errno;
      if (n < 0 && (err == EAGAIN || err == EWOULDBLOCK || err == EINTR)) continue;
      // The owner has all the data before it hears of the end.
      if (!AwaitDelivered(Core)) return;
      // A peer that only shut its sending side (a server after its last
      // answer) still reads: what the owner queued, answers to that data
      // among it, leaves before the end is announced.
      if (n == 0 && !SendRemaining(Core)) return;
      if (n == 0 || err == ECONNRESET || err == ECONNABORTED)
        Notify(Core, Owner, TNote{TNote::Disconnect, 0, n == 0 ? 0 : err});
      else
        Notify(Core, Owner, TNote{TNote::Error, ETX_RECEIVE, err});
      return;
    }
    if (!PumpQueue(Core, Owner, room, readable)) return;
    if (worker.Terminated()) return;
    if (Core.ShedReadArea.exchange(false, std::memory_order_relaxed))
      ForgetPages(area, sizeof area);
    if (readable) continue;
    // Without room only a wake-up helps: the main thread's taking the inbox
    // or queueing data. The batch's linger may have used up the wake-up of a
    // taking meanwhile, so the inbox is looked at again before sleeping.
    if (room)
      readable = worker.Wait(Core.Fd, POLLIN, -1) == TWorker::TWait::Ready;
    else if (!InboxHasRoom(Core))
      worker.Wait(-1, 0, -1);
  }
}

bool TCustomSocket::InboxHasRoom(TCore& Core) {
  std::lock_guard lock(Core.InLock);
  Core.WorkerWaiting = Core.Inbox.size() >= kInboxLimit;
  return !Core.WorkerWaiting;
}

bool TCustomSocket::AwaitDelivered(TCore& Core) {
  for (;;) {
    {
      std::lock_guard lock(Core.InLock);
      Core.WorkerWaiting = Core.DeliveryPending;
      if (!Core.DeliveryPending) break;
    }
    if (Core.Worker.Terminated()) return false;
    Core.Worker.Wait(-1, 0, -1);
  }
  return !Core.Worker.Terminated();
}

void TCustomSocket::HandIn(TCore& Core, TCustomSocket* Owner, const uint8_t* Data, size_t Length) {
  {
    std::lock_guard lock(Core.InLock);
    Core.Inbox.insert(Core.Inbox.end(), Data, Data + Length);
    if (Core.DeliveryPending) return;
    Core.DeliveryPending = true;
  }
  Core.Worker.Announce([Owner] { Owner->DeliverInbox(); });
}

// Main thread: hands the owner all that was read, until nothing is left.
void TCustomSocket::DeliverInbox() {
  // The owner may free this socket inside a notification: past each one
  // only the shared core is looked at.
  const std::shared_ptr<TCore> core = FCore;
  for (;;) {
    bool wake;
    {
      std::lock_guard lock(core->InLock);
      const bool done = core->Inbox.empty();
      if (done) core->DeliveryPending = false;
      wake = core->WorkerWaiting;
      core->WorkerWaiting = false;
      if (!done) {
        core->Delivering.clear();
        core->Delivering.swap(core->Inbox);
      }
    }
    if (wake) core->Worker.Wake();
    if (core->Delivering.empty()) break;
    TNote note{TNote::DataReceived};
    note.Data = core->Delivering.data();
    note.Length = static_cast<uint32_t>(core->Delivering.size());
    Deliver(note);
    core->Delivering.clear();
    if (core->Worker.Terminated()) return;
  }
}

// Sends the queue in batches, all that has queued up at a time in one send
// call where the socket takes it, in order; notifies once when it runs
// empty. False when the worker must end.
bool TCustomSocket::PumpQueue(TCore& Core, TCustomSocket* Owner, bool ReadRoom, bool& Readable) {
  TWorker& worker = Core.Worker;
  bool lingered = false;
  for (;;) {
    bool drained = false;
    bool linger = false;
    {
      // The batch leaves the queue now: should the send fail, the
      // connection ends with it anyway.
      std::lock_guard lock(Core.OutLock);
      Core.Sending.clear();
      Core.Sending.swap(Core.OutQueue);
      if (Core.Sending.empty() && Core.ShedSendRoom) {
        std::vector<uint8_t>().swap(Core.Sending);
        std::vector<uint8_t>().swap(Core.OutQueue);
        Core.ShedSendRoom = false;
      }
      Core.SendingRoom.store(Core.Sending.capacity(), std::memory_order_relaxed);
      // A caller sending frame after frame would otherwise find the worker
      // idle each time and pay a wake-up per frame: the worker stays
      // "woken" a moment longer, and what is queued meanwhile leaves as one
      // batch.
      linger = Core.Sending.empty() && Core.WakePending && !lingered;
      if (Core.Sending.empty() && !linger) Core.WakePending = false;
      // Marked before the hand-over so that data queued by the handler
      // itself is announced again once it has left.
      if (Core.Sending.empty() && !linger && !Core.DataSentNotified)
        Core.DataSentNotified = drained = true;
    }
    if (linger) {
      lingered = true;
      const TWorker::TWait wait = worker.Wait(ReadRoom ? Core.Fd : -1, POLLIN, kBatchLingerMs);
      if (worker.Terminated()) return false;
      // Read first; the queue is looked at again on the way back.
      if (wait == TWorker::TWait::Ready) {
        Readable = true;
        return true;
      }
      continue;
    }
    const std::vector<uint8_t>& batch = Core.Sending;
    if (batch.empty()) {
      // The worker has nothing to wait for: it goes on reading while the
      // main thread is busy, and keeps sending what that thread queues.
      if (drained) Core.Worker.Announce([Owner] { Owner->Deliver(TNote{TNote::DataSent}); });
      return true;
    }
    const int err = SendBatch(Core, true);
    if (err != 0) {
      if (!worker.Terminated()) Notify(Core, Owner, TNote{TNote::Error, ETX_SEND, err});
      return false;
    }
  }
}

// Sends Core.Sending whole: 0 once sent, otherwise the send's errno, or -1
// when the worker must end. Without WaitForRoom it stops (EAGAIN) where the
// socket takes no more.
int TCustomSocket::SendBatch(TCore& Core, bool WaitForRoom) {
  const std::vector<uint8_t>& batch = Core.Sending;
  size_t sent = 0;
  while (sent < batch.size()) {
    ssize_t n =
        send(Core.Fd, batch.data() + sent, batch.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    const int err = errno;
    if (n < 0 && err == EINTR) continue;
    if (n < 0 && (err == EAGAIN || err == EWOULDBLOCK)) {
      if (!WaitForRoom) return err;
      Core.Worker.Wait(Core.Fd, POLLOUT, -1);
      if (Core.Worker.Terminated()) return -1;
      continue;
    }
    return err;
  }
  return 0;
}

// The peer has ended its side: what is still queued goes as far as the
// socket takes it at once. A peer that neither reads nor closes must not
// keep its end from being announced, and one gone for good is no error of
// its own. False when the worker must end.
bool TCustomSocket::SendRemaining(TCore& Core) {
  {
    std::lock_guard lock(Core.OutLock);
    Core.Sending.clear();
    Core.Sending.swap(Core.OutQueue);
    Core.SendingRoom.store(Core.Sending.capacity(), std::memory_order_relaxed);
  }
  return SendBatch(Core, false) >= 0 && !Core.Worker.Terminated();
}

// --- TEventSocket ---------------------------------------------------------

// Handlers are copied before the call so that one may reassign itself.
void TEventSocket::DoError() {
  Close();
  if (auto handler = OnError) handler(this, ERR_SOCKET, ErrorMsg);
}

void TEventSocket::DoConnect() {
  if (!Ready) return;
  if (auto handler = OnConnect) handler(this);
}

void TEventSocket::DoConnectError() {
  Close();
  if (auto handler = OnConnectError) handler(this);
}

void TEventSocket::DoDisconnect() {
  Close();
  if (auto handler = OnDisconnect) handler(this);
}

void TEventSocket::DoDataReceived() {
  if (!Ready) return;
  if (auto handler = OnDataReceived) handler(this, RecvData, RecvLen);
}

void TEventSocket::DoDataSent() {
  if (auto handler = OnDataSent) handler(this);
}

void TEventSocket::DeliverData(const uint8_t* Data, uint32_t Length) {
  if (Closed()) return;
  RecvData = Data;
  RecvLen = Length;
  DoDataReceived();
}

}  // namespace icq
