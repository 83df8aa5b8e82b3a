// SPDX-License-Identifier: GPL-3.0-or-later
// TICQClient: noticing a server that stopped answering while its TCP
// connection stays up. TCP keep-alive cannot see it; only the protocol can.
// The check wakes once per idle period at most, and only during a session.

#include <algorithm>
#include <climits>

#include "icq/client/ClientImpl.h"
#include "icq/core/PacketBuffer.h"
#include "icq/net/ErrorText.h"
#include "icq/net/ThreadTimer.h"
#include "icq/packets/LoginPackets.h"

namespace icq {

using TClock = std::chrono::steady_clock;

void TICQClient::TImpl::StartLiveness() {
  StopLiveness();
  if (LivenessIdle.count() <= 0 || LivenessTimeout.count() <= 0) return;
  FLastFrame = TClock::now();
  // A fresh timer: a paused one would resume its old wait.
  FLivenessTimer = std::make_unique<TThreadTimer>(FMainThread);
  FLivenessTimer->OnTimer = [this](TThreadTimer*) { LivenessTick(); };
  ScheduleLiveness(LivenessIdle);
  FLivenessTimer->SetEnabled(true);
}

void TICQClient::TImpl::StopLiveness() {
  FProbeSent.reset();
  // May run inside the timer's own tick; its worker ends without another.
  FLivenessTimer.reset();
}

void TICQClient::TImpl::FrameReceived() { FLastFrame = TClock::now(); }

void TICQClient::TImpl::ScheduleLiveness(TClock::duration wait) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  FLivenessTimer->SetInterval(static_cast<int>(std::clamp<decltype(ms)>(ms, 1, INT_MAX)));
}

// Ticks may come early (a changed interval takes effect late); each one works
// out from the times what is due.
void TICQClient::TImpl::LivenessTick() {
  if (!FLoggedIn || !FLivenessTimer) return;
  const auto now = TClock::now();
  if (FProbeSent && FLastFrame > *FProbeSent) FProbeSent.reset();
  if (FProbeSent) {
    const auto waited = now - *FProbeSent;
    if (waited < LivenessTimeout) {
      ScheduleLiveness(LivenessTimeout - waited);
      return;
    }
    // The connection is closed before the events, so that a handler may
    // log in again at once.
    StopLiveness();
    FLoggedIn = false;
    DisconnectNet();
    RaiseError(ERR_CONNTIMEOUT, ETX_CONN_TIMEOUT);
    FailConnection(SE_DROPPED);
    return;
  }
  const auto silent = now - FLastFrame;
  if (silent < LivenessIdle) {
    ScheduleLiveness(LivenessIdle - silent);
    return;
  }
  TPacketBuffer pkt;
  BuildCliReqInfo(pkt, FFlapSeq);
  SendFrame(pkt);
  FProbeSent = now;
  ScheduleLiveness(LivenessTimeout);
}

}  // namespace icq
