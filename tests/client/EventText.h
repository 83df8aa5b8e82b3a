// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Events as short texts through the client's event list: "Name Field=value
// ...", so the one recorder needs no code per event and a swapped field
// shows by its name.

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "icq/client/ClientEventList.h"

namespace clienttest {

inline void PutValue(std::ostream& out, const std::string& text) { out << text; }
inline void PutValue(std::ostream& out, bool value) { out << (value ? "true" : "false"); }
inline void PutValue(std::ostream& out, icq::TErrorType type) { out << icq::ErrorTypeName(type); }
inline void PutValue(std::ostream& out, icq::TInfoType type) { out << icq::InfoTypeName(type); }
inline void PutValue(std::ostream& out, icq::TTypingState state) {
  out << icq::TypingStateName(state);
}
inline void PutValue(std::ostream& out, icq::TListEdit edit) { out << icq::ListEditName(edit); }
inline void PutValue(std::ostream& out, icq::TListResult result) {
  out << icq::ListResultName(result);
}
template <class T>
requires std::is_integral_v<T>
void PutValue(std::ostream& out, T value) {
  out << +value;  // bytes as numbers
}
// The only fractions events carry are times (TDateTime, days): four
// decimals keep the time of day to some seconds.
template <class T>
requires std::is_floating_point_v<T>
void PutValue(std::ostream& out, T value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
  out << text;
}
template <class T>
requires std::is_pointer_v<T>
void PutValue(std::ostream& out, T) { out << "<bytes>"; }
template <icq::THasFields T>
void PutValue(std::ostream& out, const T& record);
template <class T>
void PutValue(std::ostream& out, const std::vector<T>& items) {
  out << "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out << "|";
    PutValue(out, items[i]);
  }
  out << "]";
}
template <icq::THasFields T>
void PutValue(std::ostream& out, const T& record) {
  out << "{";
  const char* separator = "";
  ForEachField(record, [&](const char* name, const auto& value) {
    out << separator << name << "=";
    PutValue(out, value);
    separator = " ";
  });
  out << "}";
}

// "Name Field=value Field=value" for one raised event.
template <size_t N, class... TArgs>
std::string EventText(const char* name, const std::array<const char*, N>& names,
                      const TArgs&... args) {
  std::ostringstream out;
  out << name;
  icq::ForEachEventField(
      names,
      [&](const char* field, const auto& value) {
        out << " " << field << "=";
        PutValue(out, value);
      },
      args...);
  return out.str();
}

// Records every event that reports something into Events as its
// EventText. The wire dumps (OnPktParse, OnPktDirectParse) are frames, not
// events: a suite that follows the wire installs its own handler for them.
template <class TEvents>
void RecordEventTexts(icq::TICQClient& client, TEvents& events) {
  icq::ForEachEvent(client, [&](const char* name, auto& event, const auto& names) {
    using TEvent = std::remove_reference_t<decltype(event)>;
    if constexpr (!icq::kAsksHandler<TEvent>) {
      event = [&events, name, names](const auto&... args) {
        events.push_back(EventText(name, names, args...));
      };
    }
  });
  client.OnPktParse = nullptr;
  client.OnPktDirectParse = nullptr;
}

}  // namespace clienttest
