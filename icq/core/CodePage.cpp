#include "icq/core/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace icq {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kDefaultChar = '?';

// Both directions of one single-byte code page, built once through iconv so
// that conversions are table lookups.
struct TCodePageMap {
  std::string Name;
  std::array<char32_t, 256> ToUnicode{};
  std::vector<std::pair<char32_t, uint8_t>> FromUnicode;  // sorted, bytes >= 0x80

  char FromCodePoint(char32_t Cp) const {
    if (Cp < 0x80) return static_cast<char>(Cp);
    auto It = std::lower_bound(FromUnicode.begin(), FromUnicode.end(),
                               std::make_pair(Cp, uint8_t{0}));
    if (It != FromUnicode.end() && It->first == Cp) return static_cast<char>(It->second);
    return kDefaultChar;
  }
};

std::shared_ptr<const TCodePageMap> BuildMap(const std::string& Name) {
  iconv_t Cd = iconv_open("UCS-4BE", Name.c_str());
  if (Cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  auto Map = std::make_shared<TCodePageMap>();
  Map->Name = Name;
  bool Usable = true;
  for (int B = 0; B < 256 && Usable; ++B) {
    char In = static_cast<char>(B);
    unsigned char Out[8];
    char* InPtr = &In;
    char* OutPtr = reinterpret_cast<char*>(Out);
    size_t InLeft = 1, OutLeft = sizeof Out;
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    size_t Rc = iconv(Cd, &InPtr, &InLeft, &OutPtr, &OutLeft);
    if (Rc == static_cast<size_t>(-1) || sizeof Out - OutLeft != 4) {
      if (B < 0x80) Usable = false;  // not ASCII-compatible or multi-byte
      Map->ToUnicode[B] = kReplacement;
      continue;
    }
    char32_t Cp = (char32_t{Out[0]} << 24) | (char32_t{Out[1]} << 16) |
                  (char32_t{Out[2]} << 8) | Out[3];
    if (B < 0x80 && Cp != static_cast<char32_t>(B)) Usable = false;
    Map->ToUnicode[B] = Cp;
    if (B >= 0x80) Map->FromUnicode.emplace_back(Cp, static_cast<uint8_t>(B));
  }
  iconv_close(Cd);
  if (!Usable) return nullptr;
  std::sort(Map->FromUnicode.begin(), Map->FromUnicode.end());
  return Map;
}

std::mutex& SettingMutex() {
  static std::mutex M;
  return M;
}

// Latin-1 needs no conversion module, so it stands in when the system's
// iconv lacks Windows-1251.
std::shared_ptr<const TCodePageMap> Latin1Map() {
  auto Map = std::make_shared<TCodePageMap>();
  Map->Name = "ISO-8859-1";
  for (int B = 0; B < 256; ++B) {
    Map->ToUnicode[B] = static_cast<char32_t>(B);
    if (B >= 0x80) Map->FromUnicode.emplace_back(B, static_cast<uint8_t>(B));
  }
  return Map;
}

std::shared_ptr<const TCodePageMap>& CurrentMapSlot() {
  static std::shared_ptr<const TCodePageMap> Slot = [] {
    auto Map = BuildMap("CP1251");
    return Map ? Map : Latin1Map();
  }();
  return Slot;
}

std::shared_ptr<const TCodePageMap> CurrentMap() {
  std::lock_guard Lock(SettingMutex());
  return CurrentMapSlot();
}

void AppendUtf8(std::string& Out, char32_t Cp) {
  if (Cp < 0x80) {
    Out += static_cast<char>(Cp);
  } else if (Cp < 0x800) {
    Out += static_cast<char>(0xC0 | (Cp >> 6));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else if (Cp < 0x10000) {
    Out += static_cast<char>(0xE0 | (Cp >> 12));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Cp >> 18));
    Out += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Cp & 0x3F));
  }
}

// Total length of a sequence started by Lead (0xC0 and above).
size_t SequenceLength(uint8_t Lead) {
  if (Lead < 0xE0) return 2;
  if (Lead < 0xF0) return 3;
  if (Lead < 0xF8) return 4;
  if (Lead < 0xFC) return 5;
  return 6;
}

// Decodes one complete sequence; whatever is malformed in it becomes "?" per
// offending byte while the well-formed rest still converts.
void AppendSequence(std::string& Out, const TCodePageMap& Map, const uint8_t* S, size_t N) {
  size_t I = 0;
  while (I < N) {
    uint8_t Lead = S[I];
    if (Lead < 0x80) {
      Out += static_cast<char>(Lead);
      ++I;
      continue;
    }
    size_t Need = Lead >= 0xC0 && Lead < 0xF8 ? SequenceLength(Lead) : 0;
    bool Valid = Need != 0 && I + Need <= N;
    char32_t Cp = Valid ? (Lead & (0x7F >> Need)) : 0;
    for (size_t K = 1; Valid && K < Need; ++K) {
      if ((S[I + K] & 0xC0) != 0x80) Valid = false;
      Cp = (Cp << 6) | (S[I + K] & 0x3F);
    }
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Valid && (Cp < kMinForLength[Need] || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF)))
      Valid = false;
    if (!Valid) {
      Out += kDefaultChar;
      ++I;
      continue;
    }
    Out += Map.FromCodePoint(Cp);
    I += Need;
  }
}

}  // namespace

bool SetAnsiCodePage(const std::string& Name) {
  auto Map = BuildMap(Name);
  if (!Map) return false;
  std::lock_guard Lock(SettingMutex());
  CurrentMapSlot() = std::move(Map);
  return true;
}

std::string AnsiCodePage() { return CurrentMap()->Name; }

unsigned AnsiCodePageNumber() {
  std::string Name = AnsiCodePage();
  size_t End = Name.size();
  while (End > 0 && !(Name[End - 1] >= '0' && Name[End - 1] <= '9')) --End;
  size_t Begin = End;
  while (Begin > 0 && Name[Begin - 1] >= '0' && Name[Begin - 1] <= '9') --Begin;
  unsigned Number = 0;
  for (size_t I = Begin; I < End && I < Begin + 9; ++I) Number = Number * 10 + (Name[I] - '0');
  return Number;
}

std::string AnsiTextToUtf8(std::string_view Text) {
  auto Map = CurrentMap();
  std::string Out;
  Out.reserve(Text.size() * 3);
  for (unsigned char C : Text) AppendUtf8(Out, Map->ToUnicode[C]);
  return Out;
}

std::string Utf8TextToAnsi(std::string_view Text) {
  auto Map = CurrentMap();
  std::string Out;
  Out.reserve(Text.size());
  const auto* S = reinterpret_cast<const uint8_t*>(Text.data());
  size_t I = 0;
  while (I < Text.size()) {
    uint8_t B = S[I];
    if (B < 0xC0) {  // ASCII, or a stray continuation byte kept as it is
      Out += static_cast<char>(B);
      ++I;
      continue;
    }
    size_t N = SequenceLength(B);
    if (I + N > Text.size()) break;  // cut off by the end of the text
    AppendSequence(Out, *Map, S + I, N);
    I += N;
  }
  return Out;
}

std::string Ucs2BeTextToAnsi(std::string_view Text) {
  auto Map = CurrentMap();
  std::string Out;
  Out.reserve(Text.size() / 2);
  const auto* S = reinterpret_cast<const uint8_t*>(Text.data());
  for (size_t I = 0; I + 1 < Text.size(); I += 2) {
    char32_t Unit = (char32_t{S[I]} << 8) | S[I + 1];
    bool HighSurrogate = Unit >= 0xD800 && Unit <= 0xDBFF;
    if (HighSurrogate && I + 3 < Text.size()) {
      char32_t Next = (char32_t{S[I + 2]} << 8) | S[I + 3];
      if (Next >= 0xDC00 && Next <= 0xDFFF) I += 2;  // one character, one "?"
    }
    Out += (Unit >= 0xD800 && Unit <= 0xDFFF) ? kDefaultChar : Map->FromCodePoint(Unit);
  }
  return Out;
}

}  // namespace icq
