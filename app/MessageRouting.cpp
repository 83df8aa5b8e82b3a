// SPDX-License-Identifier: GPL-3.0-or-later
// TWindowDirector: where a received message goes. The network opens at
// most one window per contact and, over all contacts, no more windows than
// the user allows; the rest waits unread in the tray without a window, to
// be opened from there or from the contact's row. Every message is in the
// history whatever happens here (the session writes it).

#include "app/BringToFront.h"
#include "app/ConversationForm.h"
#include "app/RecvMsgForm.h"
#include "app/Session.h"
#include "app/SideSettings.h"
#include "app/UnreadMessages.h"
#include "app/WindowDirector.h"

#include <QApplication>
#include <algorithm>

namespace velmo {

void TWindowDirector::ReceiveMessage(const QString& uin, const QString& message,
                                     const QString& date) {
  if (FSession.Side().OnlyListedSenders()) {
    const std::vector<std::string>& listed = FSession.Client().ContactList;
    if (std::find(listed.begin(), listed.end(), uin.toStdString()) == listed.end()) {
      emit UnlistedCountChanged(++FUnlisted);
      return;
    }
  }
  // Counted before this one joins them.
  const bool first = !FUnread || FUnread->CountFrom(uin) == 0;
  if (FSession.Side().ConversationWindows())
    ReceiveInConversation(uin, {message, date});
  else
    ReceiveInWindow(uin, {message, date});
  if (first) emit MessageAnnounced(uin, message);
}

void TWindowDirector::ReceiveInWindow(const QString& uin, const TReceivedMessage& message) {
  if (TRecvMsgForm* open = LiveReceived(uin)) {
    open->Enqueue(message);
    if (FUnread && !open->isActiveWindow()) FUnread->Add(open, uin);
    return;
  }
  if (MustWait(uin)) return Wait(uin, message);
  auto* window = new TRecvMsgForm(*this, uin, message.Text, message.Date);
  FReceived[uin] = window;
  TrackIncoming(window, uin);
}

void TWindowDirector::ReceiveInConversation(const QString& uin, const TReceivedMessage& message) {
  TConversationForm* open = LiveConversation(uin);
  if (!open) {
    if (MustWait(uin)) return Wait(uin, message);
    auto* window = new TConversationForm(*this, uin, FSession.NickOf(uin));
    FConversations[uin] = window;
    window->Receive(message.Text, message.Date);
    TrackIncoming(window, uin);
    return;
  }
  open->Receive(message.Text, message.Date);
  // Read as it arrives in the window the user is in; otherwise it waits
  // unread like a window of its own.
  if (open->isActiveWindow()) return;
  if (FUnread) FUnread->Add(open, uin);
  if (open->isVisible()) QApplication::alert(open);
}

bool TWindowDirector::MustWait(const QString& uin) {
  if (FWaiting.contains(uin)) return true;
  const auto gone = [](const auto& w) { return !w.second || w.second->Closed(); };
  std::erase_if(FReceived, gone);
  std::erase_if(FConversations, gone);
  const auto open = FReceived.size() + FConversations.size();
  return open >= static_cast<std::size_t>(FSession.Side().MessageWindowLimit());
}

void TWindowDirector::Wait(const QString& uin, const TReceivedMessage& message) {
  FWaiting[uin].push_back(message);
  if (FUnread) FUnread->AddWaiting(uin);
}

void TWindowDirector::KeepWaiting(const QString& uin, std::deque<TReceivedMessage> messages) {
  for (const TReceivedMessage& message : messages) Wait(uin, message);
}

std::deque<TReceivedMessage> TWindowDirector::TakeWaitingMessages(const QString& uin) {
  std::deque<TReceivedMessage> messages;
  if (const auto found = FWaiting.find(uin); found != FWaiting.end()) {
    messages = std::move(found->second);
    FWaiting.erase(found);
  }
  if (FUnread) FUnread->TakeWaiting(uin);
  return messages;
}

// The user asked: opened even beyond the windows the network may open.
bool TWindowDirector::OpenWaiting(const QString& uin) {
  if (!FWaiting.contains(uin)) return false;
  if (FSession.Side().ConversationWindows()) {
    OpenConversation(uin);
    return true;
  }
  std::deque<TReceivedMessage> messages = TakeWaitingMessages(uin);
  TRecvMsgForm* window = LiveReceived(uin);
  if (!window) {
    window = new TRecvMsgForm(*this, uin, messages.front().Text, messages.front().Date);
    messages.pop_front();
    FReceived[uin] = window;
    Track(window);
  }
  for (const TReceivedMessage& message : messages) window->Enqueue(message);
  BringToFront(*window);
  return true;
}

TRecvMsgForm* TWindowDirector::LiveReceived(const QString& uin) const {
  const auto found = FReceived.find(uin);
  if (found == FReceived.end() || !found->second || found->second->Closed()) return nullptr;
  return found->second;
}

TConversationForm* TWindowDirector::LiveConversation(const QString& uin) const {
  const auto found = FConversations.find(uin);
  if (found == FConversations.end() || !found->second || found->second->Closed()) return nullptr;
  return found->second;
}

}  // namespace velmo
