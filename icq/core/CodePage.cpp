// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace icq {

namespace {

constexpr char32_t kReplacement = kReplacementChar;
constexpr char kDefaultChar = '?';

// Both directions of one single-byte code page, built once through iconv so
// that conversions are table lookups.
struct TCodePageMap {
  std::string Name;
  std::array<char32_t, 256> ToUnicode{};
  std::vector<std::pair<char32_t, uint8_t>> FromUnicode;  // sorted, bytes >= 0x80

  char FromCodePoint(char32_t Cp) const {
    if (Cp < 0x80) return static_cast<char>(Cp);
    auto It =
        std::lower_bound(FromUnicode.begin(), FromUnicode.end(), std::make_pair(Cp, uint8_t{0}));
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
    char32_t Cp =
        (char32_t{Out[0]} << 24) | (char32_t{Out[1]} << 16) | (char32_t{Out[2]} << 8) | Out[3];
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

// The map of Name, or Latin-1 where iconv cannot give one.
std::shared_ptr<const TCodePageMap> MapOrLatin1(const std::string& Name) {
  auto Map = BuildMap(Name);
  return Map ? Map : Latin1Map();
}

// Every map set as the ANSI code page, kept for the life of the program so
// that readers may use the current one without a lock or a reference count
// while another thread sets the next; one per name, so they stay few.
std::vector<std::shared_ptr<const TCodePageMap>>& KeptMaps() {
  static std::vector<std::shared_ptr<const TCodePageMap>> Kept;
  return Kept;
}

std::atomic<const TCodePageMap*>& CurrentMapSlot() {
  static std::atomic<const TCodePageMap*> Slot = [] {
    auto Map = MapOrLatin1("CP1251");
    std::lock_guard Lock(SettingMutex());
    KeptMaps().push_back(Map);
    return Map.get();
  }();
  return Slot;
}

const TCodePageMap& CurrentMap() { return *CurrentMapSlot().load(std::memory_order_acquire); }

// Maps of code pages named by callers, built once each; an unknown name
// falls back to Latin-1.
std::shared_ptr<const TCodePageMap> NamedMap(const std::string& Name) {
  static std::map<std::string, std::shared_ptr<const TCodePageMap>> Built;
  std::lock_guard Lock(SettingMutex());
  auto& Slot = Built[Name];
  if (!Slot) Slot = MapOrLatin1(Name);
  return Slot;
}

// Replaces Out with the conversion of Text.
void DecodeAnsi(const TCodePageMap& Map, std::string_view Text, std::string& Out) {
  // Every map keeps ASCII as it is (BuildMap refuses others): runs of it are
  // copied whole, and an ASCII text is its own conversion.
  size_t Run = AsciiRunEnd(Text, 0);
  if (Run == Text.size()) {
    Out.assign(Text);
    return;
  }
  Out.clear();
  Out.reserve(Text.size() * 2);
  for (size_t Pos = 0;; ++Pos) {
    Out.append(Text, Pos, Run - Pos);
    if (Run == Text.size()) break;
    Pos = Run;
    AppendUtf8(Out, Map.ToUnicode[static_cast<unsigned char>(Text[Pos])]);
    Run = AsciiRunEnd(Text, Pos + 1);
  }
}

std::string DecodeAnsi(const TCodePageMap& Map, std::string_view Text) {
  std::string Out;
  DecodeAnsi(Map, Text, Out);
  return Out;
}

// Converts Text to the code page; every character the code page lacks and
// every byte that is not UTF-8 becomes "?". Returns whether all converted.
bool EncodeAnsi(const TCodePageMap& Map, std::string_view Text, std::string& Out) {
  bool Exact = true;
  Out.reserve(Text.size());
  for (size_t Pos = 0; Pos < Text.size();) {
    // ASCII stays as it is: runs of it are copied whole.
    const size_t Run = AsciiRunEnd(Text, Pos);
    Out.append(Text, Pos, Run - Pos);
    Pos = Run;
    if (Pos == Text.size()) break;
    char32_t Cp = DecodeUtf8Char(Text, Pos);
    char C = Cp == kNotUtf8 ? kDefaultChar : Map.FromCodePoint(Cp);
    if (C == kDefaultChar && Cp != static_cast<char32_t>(kDefaultChar)) Exact = false;
    Out += C;
  }
  return Exact;
}

constexpr TWireCodePage kWireCodePages[] = {
    {"Windows-1251", "CP1251"}, {"Windows-1254", "CP1254"}, {"Windows-1252", "CP1252"},
    {"Windows-1250", "CP1250"}, {"KOI8-R", "KOI8-R"},       {"ISO-8859-9", "ISO-8859-9"},
};

bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t I = 0; I < A.size(); ++I) {
    auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; };
    if (Lower(A[I]) != Lower(B[I])) return false;
  }
  return true;
}

}  // namespace

size_t AsciiRunEnd(std::string_view Text, size_t From) {
  const auto AsciiWordAt = [&](size_t At) {
    uint64_t Word;
    std::memcpy(&Word, Text.data() + At, 8);
    return (Word & 0x8080808080808080ull) == 0;
  };
  size_t Pos = From;
  if (Pos <= Text.size() && Text.size() - Pos >= 8) {
    while (Pos + 8 <= Text.size() && AsciiWordAt(Pos)) Pos += 8;
    // The tail as the last eight bytes, overlapping what was seen.
    if (Pos + 8 > Text.size() && AsciiWordAt(Text.size() - 8)) return Text.size();
  }
  while (Pos < Text.size() && static_cast<unsigned char>(Text[Pos]) < 0x80) ++Pos;
  return Pos;
}

bool SetAnsiCodePage(const std::string& Name) {
  auto& Slot = CurrentMapSlot();
  std::lock_guard Lock(SettingMutex());
  auto& Kept = KeptMaps();
  auto Found =
      std::find_if(Kept.begin(), Kept.end(), [&](const auto& M) { return M->Name == Name; });
  if (Found == Kept.end()) {
    auto Map = BuildMap(Name);
    if (!Map) return false;
    Found = Kept.insert(Kept.end(), std::move(Map));
  }
  Slot.store(Found->get(), std::memory_order_release);
  return true;
}

std::string AnsiCodePage() { return CurrentMap().Name; }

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

std::span<const TWireCodePage> WireCodePages() { return kWireCodePages; }

std::string WireCodePageName(std::string_view CaptionOrName) {
  for (const TWireCodePage& Page : kWireCodePages)
    if (SameNameIgnoringCase(CaptionOrName, Page.Caption) ||
        SameNameIgnoringCase(CaptionOrName, Page.Name))
      return std::string(Page.Name);
  return {};
}

std::string AnsiTextToUtf8(std::string_view Text) { return DecodeAnsi(CurrentMap(), Text); }

std::string Utf8TextToAnsi(std::string_view Text) {
  std::string Out;
  EncodeAnsi(CurrentMap(), Text, Out);
  return Out;
}

std::string CodePageTextToUtf8(const std::string& CodePage, std::string_view Text) {
  return DecodeAnsi(*NamedMap(CodePage), Text);
}

std::string Utf8TextToCodePage(const std::string& CodePage, std::string_view Text) {
  std::string Out;
  EncodeAnsi(*NamedMap(CodePage), Text, Out);
  return Out;
}

std::optional<std::string> Utf8TextToAnsiExactly(std::string_view Text) {
  std::string Out;
  if (!EncodeAnsi(CurrentMap(), Text, Out)) return std::nullopt;
  return Out;
}

std::string FreeTextToUtf8(std::string_view Bytes) {
  return IsValidUtf8(Bytes) ? std::string(Bytes) : AnsiTextToUtf8(Bytes);
}

std::string Utf8ToFreeText(std::string_view Text) {
  if (auto Ansi = Utf8TextToAnsiExactly(Text)) return std::move(*Ansi);
  return ValidUtf8(Text);
}

std::string CharSetTextToUtf8(uint16_t CharSet, std::string_view Text) {
  std::string Out;
  CharSetTextToUtf8(CharSet, Text, Out);
  return Out;
}

void CharSetTextToUtf8(uint16_t CharSet, std::string_view Text, std::string& Out) {
  // ASCII reads the same in every set but UCS-2, and needs no map.
  if (CharSet != kCharSetUcs2Be && AsciiRunEnd(Text) == Text.size()) {
    Out.assign(Text);
    return;
  }
  switch (CharSet) {
    case kCharSetAscii:
    case kCharSetLocal: DecodeAnsi(CurrentMap(), Text, Out); return;
    case kCharSetUcs2Be: Out = Ucs2BeTextToUtf8(Text); return;
    default:
      // Unnamed sets: some clients put UTF-8 here, others their code page.
      if (IsValidUtf8(Text))
        Out.assign(Text);
      else
        DecodeAnsi(CurrentMap(), Text, Out);
  }
}

TCharSetText Utf8ToCharSetText(std::string_view Text) {
  if (auto Ansi = Utf8TextToAnsiExactly(Text)) return {kCharSetAscii, std::move(*Ansi)};
  return {kCharSetUcs2Be, Utf8TextToUcs2Be(Text)};
}

}  // namespace icq
