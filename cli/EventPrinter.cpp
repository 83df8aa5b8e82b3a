// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/EventPrinter.h"

#include <array>
#include <memory>
#include <string_view>
#include <tuple>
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
  // Head: the line's start up to its first member, from EventHead.
  template <class TFill>
  void Emit(std::string_view head, const TFill& fill) {
    FLine.assign(head);
    fill(FLine);
    FLine += '}';
    FSink(FLine);
  }

 private:
  TLineSink FSink;
  std::string FLine;
};

// What every line of an event starts with, and the JSON of its parameters'
// names with their separators: the same for each line, so built once.
std::string EventHead(const char* event) {
  std::string head = "{\"event\":";
  AppendJsonString(head, event);
  return head;
}
template <size_t N>
std::array<std::string, N> MemberKeys(const std::array<const char*, N>& names) {
  std::array<std::string, N> keys;
  for (size_t i = 0; i < N; ++i) {
    keys[i] = ",";
    AppendJsonString(keys[i], names[i]);
    keys[i] += ':';
  }
  return keys;
}

// A byte view has no JSON form; the dump events print it on their own.
template <class T>
inline constexpr bool kPrinted = !std::is_pointer_v<std::decay_t<T>>;

}  // namespace

void BindEventPrinter(icq::TICQClient& c, bool dump, TLineSink sink) {
  auto builder = std::make_shared<TLineBuilder>(std::move(sink));

  icq::ForEachEvent(c, [&](const char* name, auto& event, const auto& names) {
    using TEvent = std::remove_reference_t<decltype(event)>;
    if constexpr (!icq::kAsksHandler<TEvent>) {
      event = [builder, head = EventHead(name), keys = MemberKeys(names),
               names](const auto&... args) {
        builder->Emit(head, [&](std::string& out) {
          if constexpr (std::tuple_size_v<std::decay_t<decltype(names)>> == 0) {
            // One record: its fields are the members.
            TMembers members(out, false);
            icq::ForEachEventField(
                names,
                [&](const char* field, const auto& value) {
                  if constexpr (kPrinted<decltype(value)>) members.Add(field, value);
                },
                args...);
          } else {
            size_t i = 0;
            const auto add = [&](const auto& value) {
              if constexpr (kPrinted<decltype(value)>) {
                out += keys[i];
                AppendValue(out, value);
              }
              ++i;
            };
            (add(args), ...);
          }
        });
      };
    }
  });

  // Frames are printed only with Dump, as hex.
  c.OnPktParse = nullptr;
  if (dump)
    c.OnPktParse = [builder, head = EventHead("OnPktParse")](const uint8_t* buf, uint32_t len,
                                                             bool incoming) {
      builder->Emit(head, [&](std::string& out) {
        TMembers members(out, false);
        members.Add("Incoming", incoming);
        members.Add("Hex", Hex(buf, len));
      });
    };
  c.OnPktDirectParse = [builder, dump, head = EventHead("OnPktDirectParse")](
                           const uint8_t* buf, uint32_t len, bool incoming, uint32_t uin) {
    if (!dump) return;
    builder->Emit(head, [&](std::string& out) {
      TMembers members(out, false);
      members.Add("Incoming", incoming);
      members.Add("UIN", uin);
      members.Add("Hex", Hex(buf, len));
    });
  };
}

}  // namespace velmo::cli
