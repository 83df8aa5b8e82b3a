// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/client/ClientEventList.h"

namespace icq {

// Turns each enumeration that client events carry into its enumerators' names, spelled as in the
// code, by a switch with one case per enumerator. A value no case matches, such as one cast from
// an integer outside the enumeration, falls through to a fixed result after the switch. For error
// types that result is ERR_INTERNAL, so it cannot be told apart from a real internal error by
// name.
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
  // An unmatched info type gives an empty string, not the name of any enumerator.
  return "";
}

const char* TypingStateName(TTypingState state) {
  switch (state) {
    case TYPING_FINISHED: return "TYPING_FINISHED";
    case TYPING_PAUSED: return "TYPING_PAUSED";
    case TYPING_BEGUN: return "TYPING_BEGUN";
  }
  // An unmatched typing state is reported with the name of TYPING_FINISHED.
  return "TYPING_FINISHED";
}

const char* ListEditName(TListEdit edit) {
  switch (edit) {
    case LE_ADD_CONTACT: return "LE_ADD_CONTACT";
    case LE_ADD_AWAITING_AUTH: return "LE_ADD_AWAITING_AUTH";
    case LE_RENAME_CONTACT: return "LE_RENAME_CONTACT";
    case LE_MOVE_CONTACT: return "LE_MOVE_CONTACT";
    case LE_REMOVE_CONTACT: return "LE_REMOVE_CONTACT";
    case LE_ADD_GROUP: return "LE_ADD_GROUP";
    case LE_RENAME_GROUP: return "LE_RENAME_GROUP";
    case LE_REMOVE_GROUP: return "LE_REMOVE_GROUP";
    case LE_ADD_VISIBLE: return "LE_ADD_VISIBLE";
    case LE_REMOVE_VISIBLE: return "LE_REMOVE_VISIBLE";
    case LE_ADD_INVISIBLE: return "LE_ADD_INVISIBLE";
    case LE_REMOVE_INVISIBLE: return "LE_REMOVE_INVISIBLE";
  }
  // Like info types, an unmatched list edit gives an empty string rather than a name.
  return "";
}

const char* ListResultName(TListResult result) {
  switch (result) {
    case LR_OK: return "LR_OK";
    case LR_NOT_FOUND: return "LR_NOT_FOUND";
    case LR_ALREADY_EXISTS: return "LR_ALREADY_EXISTS";
    case LR_INVALID: return "LR_INVALID";
    case LR_LIMIT: return "LR_LIMIT";
    case LR_NOT_ICQ: return "LR_NOT_ICQ";
    case LR_AUTH_REQUIRED: return "LR_AUTH_REQUIRED";
    case LR_OTHER: return "LR_OTHER";
  }
  // An unmatched result shares the name of LR_OTHER, so the two read alike.
  return "LR_OTHER";
}

}  // namespace icq
