#include "cli/EventPrinter.h"

#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "icq/client/ClientEventList.h"
#include "icq/client/ICQClient.h"

namespace velmo::cli {

using json = nlohmann::ordered_json;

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
json ToJson(const std::string& text) { return text; }
json ToJson(icq::TErrorType type) { return icq::ErrorTypeName(type); }
json ToJson(icq::TInfoType type) { return icq::InfoTypeName(type); }
template <class T>
requires std::is_arithmetic_v<T> json ToJson(T value) { return value; }
template <icq::THasFields T>
json ToJson(const T& record);
template <class T>
json ToJson(const std::vector<T>& items) {
  json out = json::array();
  for (const auto& item : items) out.push_back(ToJson(item));
  return out;
}
template <icq::THasFields T>
json ToJson(const T& record) {
  json out = json::object();
  ForEachField(record, [&](const char* name, const auto& value) { out[name] = ToJson(value); });
  return out;
}

}  // namespace

void BindEventPrinter(icq::TICQClient& c, bool dump, TLineSink sink) {
  auto emit = [sink](const char* name, json fields = json::object()) {
    json line = {{"event", name}};
    line.update(fields);
    sink(line.dump(-1, ' ', false, json::error_handler_t::replace));
  };

  icq::ForEachEvent(c, [&](const char* name, auto& event, const auto& names) {
    using TEvent = std::remove_reference_t<decltype(event)>;
    if constexpr (!icq::kAsksHandler<TEvent>) {
      event = [emit, name, names](const auto&... args) {
        json fields = json::object();
        icq::ForEachEventField(
            names,
            [&](const char* field, const auto& value) {
              // A byte view has no JSON form; the dump events print it below.
              if constexpr (!std::is_pointer_v<std::decay_t<decltype(value)>>)
                fields[field] = ToJson(value);
            },
            args...);
        emit(name, std::move(fields));
      };
    }
  });

  // Frames are printed only with Dump, as hex.
  c.OnPktParse = nullptr;
  if (dump)
    c.OnPktParse = [emit](const uint8_t* buf, uint32_t len, bool incoming) {
      emit("OnPktParse", {{"Incoming", incoming}, {"Hex", Hex(buf, len)}});
    };
  c.OnPktDirectParse = [emit, dump](const uint8_t* buf, uint32_t len, bool incoming, uint32_t uin) {
    if (dump)
      emit("OnPktDirectParse", {{"Incoming", incoming}, {"UIN", uin}, {"Hex", Hex(buf, len)}});
  };
}

}  // namespace velmo::cli
