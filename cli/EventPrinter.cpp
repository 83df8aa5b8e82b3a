// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/EventPrinter.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "cli/JsonText.h"
#include "icq/client/ClientEventList.h"
#include "icq/client/ICQClient.h"

namespace velmo::cli {

namespace {

std::string Hex(const uint8_t* data, uint32_t len) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (uint32_t i = 0; i < len; ++i) {
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 0xF]);
  }
  return out;
}

// A value of an event as JSON: texts as the engine gives them (UTF-8),
// enumerations by name, lists and records element by element.
void AppendValue(std::string& out, const std::string& text) { AppendJsonString(out, text); }
void AppendValue(std::string& out, icq::TErrorType type) {
  AppendJsonString(out, icq::ErrorTypeName(type));
}
void AppendValue(std::string& out, icq::TInfoType type) {
  AppendJsonString(out, icq::InfoTypeName(type));
}
void AppendValue(std::string& out, icq::TTypingState state) {
  AppendJsonString(out, icq::TypingStateName(state));
}
void AppendValue(std::string& out, icq::TListEdit edit) {
  AppendJsonString(out, icq::ListEditName(edit));
}
void AppendValue(std::string& out, icq::TListResult result) {
  AppendJsonString(out, icq::ListResultName(result));
}
template <class T>
requires std::is_arithmetic_v<T>
void AppendValue(std::string& out, T value) {
  if constexpr (std::is_same_v<T, bool>)
    AppendJsonBool(out, value);
  else if constexpr (std::is_floating_point_v<T>)
    AppendJsonNumber(out, value);
  else if constexpr (std::is_signed_v<T>)
    AppendJsonInteger(out, static_cast<int64_t>(value));
  else
    AppendJsonInteger(out, static_cast<uint64_t>(value));
}
template <icq::THasFields T>
void AppendValue(std::string& out, const T& record);
template <class T>
void AppendValue(std::string& out, const std::vector<T>& items) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    AppendValue(out, items[i]);
  }
  out += ']';
}

// The members of an object being written, "name":value each; First: the
// object has none yet.
class TMembers {
 public:
  TMembers(std::string& out, bool first) : FOut(out), FFirst(first) {}
  template <class T>
  void Add(const char* name, const T& value) {
    if (!FFirst) FOut += ',';
    FFirst = false;
    AppendJsonString(FOut, name);
    FOut += ':';
    AppendValue(FOut, value);
  }

 private:
  std::string& FOut;
  bool FFirst;
};

template <icq::THasFields T>
void AppendValue(std::string& out, const T& record) {
  out += '{';
  TMembers members(out, true);
  ForEachField(record, [&](const char* name, const auto& value) { members.Add(name, value); });
  out += '}';
}

// Builds one event's line in a buffer kept between events, so that a busy
// stream of events allocates nothing per line.
class TLineBuilder {
 public:
  explicit TLineBuilder(TLineSink sink) : FSink(std::move(sink)) {}
  template <class TFill>
  void Emit(const char* event, const TFill& fill) {
    FLine.clear();
    FLine += "{\"event\":";
    AppendJsonString(FLine, event);
    TMembers members(FLine, false);
    fill(members);
    FLine += '}';
    FSink(FLine);
  }

 private:
  TLineSink FSink;
  std::string FLine;
};

}  // namespace

void BindEventPrinter(icq::TICQClient& c, bool dump, TLineSink sink) {
  auto builder = std::make_shared<TLineBuilder>(std::move(sink));

  icq::ForEachEvent(c, [&](const char* name, auto& event, const auto& names) {
    using TEvent = std::remove_reference_t<decltype(event)>;
    if constexpr (!icq::kAsksHandler<TEvent>) {
      event = [builder, name, names](const auto&... args) {
        builder->Emit(name, [&](TMembers& members) {
          icq::ForEachEventField(
              names,
              [&](const char* field, const auto& value) {
                // A byte view has no JSON form; the dump events print it below.
                if constexpr (!std::is_pointer_v<std::decay_t<decltype(value)>>)
                  members.Add(field, value);
              },
              args...);
        });
      };
    }
  });

  // Frames are printed only with Dump, as hex.
  c.OnPktParse = nullptr;
  if (dump)
    c.OnPktParse = [builder](const uint8_t* buf, uint32_t len, bool incoming) {
      builder->Emit("OnPktParse", [&](TMembers& members) {
        members.Add("Incoming", incoming);
        members.Add("Hex", Hex(buf, len));
      });
    };
  c.OnPktDirectParse = [builder, dump](const uint8_t* buf, uint32_t len, bool incoming,
                                       uint32_t uin) {
    if (!dump) return;
    builder->Emit("OnPktDirectParse", [&](TMembers& members) {
      members.Add("Incoming", incoming);
      members.Add("UIN", uin);
      members.Add("Hex", Hex(buf, len));
    });
  };
}

}  // namespace velmo::cli
