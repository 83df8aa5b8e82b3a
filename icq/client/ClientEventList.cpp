// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/client/ClientEventList.h"

namespace icq {

const char* ErrorTypeName(TErrorType type) {
  switch (type) {
    case ERR_SOCKET: return "ERR_SOCKET";
    case ERR_INTERNAL: return "ERR_INTERNAL";
    case ERR_WARNING: return "ERR_WARNING";
    case ERR_PROXY: return "ERR_PROXY";
    case ERR_PROTOCOL: return "ERR_PROTOCOL";
    case ERR_CONNTIMEOUT: return "ERR_CONNTIMEOUT";
    case ERR_LOGIN: return "ERR_LOGIN";
  }
  return "ERR_INTERNAL";
}

const char* InfoTypeName(TInfoType type) {
  switch (type) {
    case INFO_GENERAL: return "INFO_GENERAL";
    case INFO_MORE: return "INFO_MORE";
    case INFO_ABOUT: return "INFO_ABOUT";
    case INFO_PASSWORD: return "INFO_PASSWORD";
  }
  return "";
}

}  // namespace icq
