// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/direct/DirectControl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>

#include "icq/net/TCPServer.h"

namespace icq {

namespace {

uint64_t MonotonicMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TicqDCM::TicqDCM(TMainThread& Main, uint32_t UIN) : FMain(Main), FOwnUIN(UIN) {
  Clock = MonotonicMs;
  FOwnInfo.UIN = UIN;
  FOwnInfo.ExternalIP = FOwnInfo.InternalIP = ntohl(LocalAddress());
  FOwnInfo.LastActivity = Now();
  FServer = std::make_unique<TSrvSocket>(Main);
  FTimer = std::make_unique<TThreadTimer>(Main);
  FTimer->SetInterval(1000);
  FTimer->OnTimer = [this](TThreadTimer*) { SweepIdle(); };
  FServer->OnClientConnected = [this](TSrvSocket*, std::unique_ptr<TMySocket> socket) {
    Accept(std::move(socket));
  };
  FOwnInfo.Port = Listen();
}

// The port found free may be taken by another program before we bind it (two
// clients starting at once): then the search runs again, or peers would be
// told a port where someone else answers.
uint16_t TicqDCM::Listen() {
  constexpr int kTries = 5;
  uint16_t port = FindFreePort();
  for (int tries = 1; port != 0; ++tries) {
    FServer->StartServer(port);
    if (FServer->Active || tries == kTries) break;
    port = FindFreePort();
  }
  return port;
}

TicqDCM::~TicqDCM() {
  FTimer->SetEnabled(false);
  FTimer->OnTimer = nullptr;
  FTimer.reset();
  FServer->OnClientConnected = nullptr;
  FServer->OnError = nullptr;
  FServer->StopServer();
  FServer.reset();
  OnError = nullptr;
  OnPeerDump = nullptr;
  OnPeerPacket = nullptr;
  while (!FUsers.empty()) RemoveUser(FUsers.back()->UIN);
  // Accepted connections that never said who they are.
  while (!FConnections.empty()) DropConnection(FConnections.back().get());
  for (auto& connection : FLingering) {
    connection->Socket().Close();
    if (connection->FBusy > 0) FMain.Post([connection] {});
  }
  FLingering.clear();
}

TUserRecord* TicqDCM::FindUser(uint32_t UIN) {
  const auto found = FUsersByUin.find(UIN);
  return found == FUsersByUin.end() ? nullptr : found->second;
}

const TUserRecord* TicqDCM::FindUser(uint32_t UIN) const {
  return const_cast<TicqDCM*>(this)->FindUser(UIN);
}

void TicqDCM::CloseSlots(TUserRecord& Record) {
  for (size_t i = Record.Slots.size(); i-- > 0;) CloseConnection(Record.Slots[i]);
}

void TicqDCM::AddUser(uint32_t UIN, uint32_t Cookie, uint16_t Port, uint32_t InternalIP,
                      uint32_t ExternalIP) {
  TUserRecord* record = FindUser(UIN);
  if (record == nullptr) {
    FUsers.push_back(std::make_unique<TUserRecord>());
    record = FUsers.back().get();
    record->UIN = UIN;
    FUsersByUin.emplace(UIN, record);
  } else {
    CloseSlots(*record);
  }
  record->Cookie = Cookie;
  record->ExternalIP = ExternalIP;
  record->InternalIP = InternalIP;
  record->Port = Port;
  record->Established = false;
}

bool TicqDCM::SendToUIN(uint32_t UIN, const TPacketBuffer& Packet) {
  TUserRecord* record = FindUser(UIN);
  if (record == nullptr || !record->Established || record->Slots[0] == nullptr) return false;
  return record->Slots[0]->SendPacket(Packet);
}

void TicqDCM::CloseConnection(TicqBaseDC*& Slot) {
  TicqBaseDC* connection = Slot;
  Slot = nullptr;
  if (connection != nullptr) DropConnection(connection);
}

void TicqDCM::DropConnection(TicqBaseDC* Connection) {
  auto it = std::find_if(FConnections.begin(), FConnections.end(),
                         [Connection](const auto& c) { return c.get() == Connection; });
  if (it == FConnections.end()) return;
  std::shared_ptr<TicqBaseDC> owned = std::move(*it);
  FConnections.erase(it);
  SweepWhileConnected();
  for (auto& user : FUsers)
    for (auto& slot : user->Slots)
      if (slot == Connection) slot = nullptr;
  owned->FDropped = true;
  // A refusal (ack, then close) must reach the peer: the socket would drop
  // what it has not sent yet.
  if (owned->FUnsent && owned->Socket().IsConnected()) {
    owned->Record().Established = false;
    owned->Linger();
    FLingering.push_back(std::move(owned));
    return;
  }
  owned->Close();
  // Freeing a socket inside its own notification would pull it from under
  // the code that is still running it.
  if (owned->FBusy > 0) FMain.Post([owned] {});
}

void TicqDCM::EndLingering(TicqBaseDC* Connection) {
  auto it = std::find_if(FLingering.begin(), FLingering.end(),
                         [Connection](const auto& c) { return c.get() == Connection; });
  if (it == FLingering.end()) return;
  std::shared_ptr<TicqBaseDC> owned = std::move(*it);
  FLingering.erase(it);
  owned->Socket().Close();
  FMain.Post([owned] {});  // inside one of its socket's notifications
}

void TicqDCM::RemoveUser(uint32_t UIN) {
  TUserRecord* record = FindUser(UIN);
  if (record == nullptr) return;
  CloseSlots(*record);
  if (FindUser(UIN) != record) return;  // gone while its connections closed
  FUsersByUin.erase(UIN);
  // Searched from the back: the destructor empties the list from there.
  const auto it = std::find_if(FUsers.rbegin(), FUsers.rend(),
                               [record](const auto& user) { return user.get() == record; });
  FUsers.erase(std::next(it).base());
}

void TicqDCM::ConnectFileTransfer(uint32_t UIN, uint16_t Port, uint16_t Seq) {
  TUserRecord* record = FindUser(UIN);
  if (record == nullptr || record->Slots[2] == nullptr) return;
  record->Slots[2]->TransferPort = Port;
  record->Slots[2]->TransferSeq = Seq;
  record->Slots[2]->Connect();
}

bool TicqDCM::ConnectToUser(uint32_t UIN) {
  TUserRecord* record = FindUser(UIN);
  if (record == nullptr) return false;
  CloseConnection(record->Slots[0]);
  auto connection =
      std::make_shared<TicqDCnormal>(*this, std::make_unique<TMySocket>(FMain), false, record);
  connection->RemoteUIN = UIN;
  FConnections.push_back(connection);
  SweepWhileConnected();
  record->Slots[0] = connection.get();
  record->Established = false;
  return connection->Connect();
}

void TicqDCM::Accept(std::unique_ptr<TMySocket> Socket) {
  FConnections.push_back(std::make_shared<TicqDCnormal>(*this, std::move(Socket), true, nullptr));
  SweepWhileConnected();
}

// With no connection there is nothing to sweep: an idle program is not
// woken every second for it.
void TicqDCM::SweepWhileConnected() {
  if (FTimer) FTimer->SetEnabled(!FConnections.empty());  // none once shutting down
}

void TicqDCM::ReleaseSpareMemory() {
  for (const auto* list : {&FConnections, &FLingering})
    for (const auto& connection : *list) connection->Socket().ReleaseSpareMemory();
}

size_t TicqDCM::KeptBufferBytes() const {
  size_t kept = 0;
  for (const auto* list : {&FConnections, &FLingering})
    for (const auto& connection : *list) kept += connection->Socket().KeptBufferBytes();
  return kept;
}

void TicqDCM::SweepIdle() {
  const uint64_t now = Now();
  // A copy: closing changes the list. Connections that never identified
  // themselves are swept too, or a silent caller would hold a socket forever.
  const auto connections = FConnections;
  for (const auto& connection : connections) {
    if (connection->Dropped()) continue;
    const uint64_t last = connection->Record().LastActivity;
    if (now > last && now - last > kIdleLimitMs) DropConnection(connection.get());
  }
}

}  // namespace icq
