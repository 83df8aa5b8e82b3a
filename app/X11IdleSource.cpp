// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/X11IdleSource.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>
#include <utility>

namespace velmo {

TX11IdleSource::TX11IdleSource(TClock& clock) : FClock(clock) {}

void TX11IdleSource::Open() const {
  // std::exchange returns the old flag, so the lookup runs only on the first call; a failed lookup
  // is never retried and leaves FConnection null.
  if (std::exchange(FOpened, true)) return;
  // Null without a GUI application and on any platform but xcb.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const xcb_query_extension_reply_t* extension =
      xcb_get_extension_data(connection, &xcb_screensaver_id);
  // The extension data comes from the connection's cached reply; a reply that is not present means
  // the server lacks the screen-saver extension.
  if (!extension || !extension->present) return;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (!screens.rem) return;
  // Set only after every check has passed, so Available() is true only when there is also a root
  // window to query.
  FConnection = connection;
  // The idle time is the server's, the same on every screen.
  FRoot = screens.data->root;
}

bool TX11IdleSource::Available() const {
  Open();
  return FConnection != nullptr;
}

std::optional<std::uint64_t> TX11IdleSource::LastInputMs() {
  if (!Available()) return std::nullopt;
  auto* connection = static_cast<xcb_connection_t*>(FConnection);
  xcb_generic_error_t* error = nullptr;
  xcb_screensaver_query_info_reply_t* info = xcb_screensaver_query_info_reply(
      connection, xcb_screensaver_query_info(connection, FRoot), &error);
  // Freeing a null error is a no-op.
  std::free(error);
  if (!info) return std::nullopt;
  const std::uint64_t idle = info->ms_since_user_input;
  std::free(info);
  const std::uint64_t now = FClock.NowMs();
  // Turns time since input into the clock's time of last input: now 10000 with idle 3000 gives
  // 7000; idle at or above now returns 0 rather than wrapping the unsigned subtraction.
  return idle >= now ? 0 : now - idle;
}

}  // namespace velmo
