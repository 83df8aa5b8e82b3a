// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaunchFeedback.h"

#include "app/BringToFront.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

// Xlib's macros (Status, Bool, None) collide with other headers: keep them
// in this file only, after everything else.
#include <X11/Xlib.h>

namespace velmo {
namespace {

// Startup-notification messages travel in client messages of 20 bytes.
constexpr std::size_t kChunkBytes = 20;

void SendStartupMessage(Display* display, const QByteArray& message) {
  const Window root = DefaultRootWindow(display);
  // The messages name a window of the sender; an unmapped one of our own.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window sender = XCreateWindow(display, root, -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                                      CopyFromParent, CWOverrideRedirect, &attributes);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.display = display;
  event.xclient.window = sender;
  event.xclient.format = 8;
  event.xclient.message_type = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  // The terminating NUL travels too: it tells the receiver where the
  // message ends.
  const QByteArray text = message + '\0';
  for (qsizetype at = 0; at < text.size(); at += kChunkBytes) {
    std::memset(event.xclient.data.b, 0, kChunkBytes);
    std::memcpy(event.xclient.data.b, text.constData() + at,
                std::min<std::size_t>(kChunkBytes, text.size() - at));
    XSendEvent(display, root, False, PropertyChangeMask, &event);
    event.xclient.message_type = more;
  }
  XDestroyWindow(display, sender);
  XFlush(display);
}

void EndStartupNotification(const QString& startupId) {
  if (startupId.isEmpty()) return;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return;
  SendStartupMessage(x11->display(), StartupRemoveMessage(startupId));
}

}  // namespace

TLaunchFeedback LaunchFeedbackFromEnvironment() {
  return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

void BringToFrontForLaunch(QWidget& window, const TLaunchFeedback& feedback) {
  // Qt's Wayland shell activates with a token found here and then drops it.
  if (!feedback.ActivationToken.isEmpty() && QGuiApplication::platformName().startsWith(u"wayland"))
    qputenv("XDG_ACTIVATION_TOKEN", feedback.ActivationToken.toUtf8());
  BringToFront(window);
  EndStartupNotification(feedback.StartupId);
}

QByteArray StartupRemoveMessage(const QString& startupId) {
  // Blanks, quotes and backslashes in a value are escaped with a backslash.
  QByteArray message = "remove: ID=";
  for (const char c : startupId.toUtf8()) {
    if (c == ' ' || c == '"' || c == '\\') message += '\\';
    message += c;
  }
  return message;
}

}  // namespace velmo
