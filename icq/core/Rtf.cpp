// SPDX-License-Identifier: GPL-3.0-or-later
#include "icq/core/Rtf.h"

#include <algorithm>
#include <iterator>

#include "icq/core/CodePage.h"
#include "icq/core/TextFormat.h"
#include "icq/core/Unicode.h"

namespace icq {

namespace {

bool IsLower(char C) { return C >= 'a' && C <= 'z'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexDigit(char C) { return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }

// Groups that hold no text of the message: tables, document information
// and embedded pictures or objects.
bool IsSkippedDestination(std::string_view Name) {
  static constexpr std::string_view kDestinations[] = {
      "fonttbl",   "colortbl",          "stylesheet", "info",   "pict",   "object",
      "listtable", "listoverridetable", "filetbl",    "revtbl", "rsidtbl"};
  return std::find(std::begin(kDestinations), std::end(kDestinations), Name) !=
         std::end(kDestinations);
}

// How many fallback characters follow "\uN" ("\ucN"); more is not sensible.
constexpr int64_t kMaxFallback = 8;

// A backslash escapes the next character; two backslashes cancel out.
bool BracesBalanced(std::string_view S) {
  int Depth = 0;
  bool Escaped = false;
  for (char C : S) {
    if (C == '\\') {
      Escaped = !Escaped;
      continue;
    }
    if (!Escaped) {
      if (C == '{') ++Depth;
      if (C == '}' && --Depth < 0) return false;
    }
    Escaped = false;
  }
  return Depth == 0;
}

class TRtfParser {
 public:
  explicit TRtfParser(std::string_view S) : FS(S) {}

  // A high surrogate left waiting at the end of the text.
  void Finish(std::string& Out) { Put(Out, {}); }

  // True when the groups nest too deep to follow safely on the stack.
  bool TooDeep() const { return FTooDeep; }

  // Entered at the group's "{"; consumes up to and including its "}".
  std::string ParseGroup() {
    if (FDepth >= kMaxRtfDepth) {
      FTooDeep = true;
      FP = FS.size();
      return {};
    }
    ++FDepth;
    const int64_t OuterFallback = FFallbackCount;  // "\ucN" holds for its group
    std::string Out = ParseGroupBody();
    FFallbackCount = OuterFallback;
    --FDepth;
    return Out;
  }

 private:
  std::string ParseGroupBody() {
    std::string Out;
    ++FP;
    while (FP < FS.size()) {
      char C = FS[FP];
      if (C == '{') {
        Out += ParseGroup();
      } else if (C == '}') {
        ++FP;
        return Out;
      } else if (C == '\\') {
        if (!ParseEscape(Out)) return Out;  // the group was skipped to its end
      } else {
        Put(Out, std::string_view(&C, 1));
        ++FP;
      }
    }
    return Out;
  }

  // At a backslash. Returns false when the rest of the group was skipped.
  bool ParseEscape(std::string& Out) {
    ++FP;
    if (FP >= FS.size()) return true;
    char C = FS[FP];
    if (C == '\'') {
      ++FP;
      AppendHexByte(Out);
    } else if (C == '*') {
      ++FP;
      SkipRestOfGroup();
      return false;
    } else if (C == '~') {
      Put(Out, " ");
      ++FP;
    } else if (IsLower(C)) {
      return ParseControlWord(Out);
    } else {
      Put(Out, std::string_view(&C, 1));
      ++FP;
    }
    return true;
  }

  // After "\'": up to two hex digits. Only digits are taken, so that a cut
  // escape cannot swallow part of a multi-byte character after it.
  void AppendHexByte(std::string& Out) {
    size_t End = FP;
    while (End < FS.size() && End < FP + 2 && IsHexDigit(FS[End])) ++End;
    if (End == FP) return;
    const char Byte = static_cast<char>(HexValue(FS.substr(FP, End - FP)));
    Put(Out, AnsiTextToUtf8(std::string_view(&Byte, 1)));
    FP = End;
  }

  // From FP past the closing brace of the group being parsed.
  void SkipRestOfGroup() {
    int Depth = 0;
    bool Escaped = false;
    for (; FP < FS.size(); ++FP) {
      char C = FS[FP];
      if (C == '\\') {
        Escaped = !Escaped;
        continue;
      }
      if (!Escaped && C == '{') ++Depth;
      if (!Escaped && C == '}' && Depth-- == 0) {
        ++FP;
        return;
      }
      Escaped = false;
    }
  }

  // Returns false when the word was a destination whose group was skipped.
  bool ParseControlWord(std::string& Out) {
    size_t Start = FP;
    while (FP < FS.size() && IsLower(FS[FP])) ++FP;
    std::string_view Name = FS.substr(Start, FP - Start);
    size_t ParamStart = FP;
    if (FP + 1 < FS.size() && FS[FP] == '-' && IsDigit(FS[FP + 1])) ++FP;
    while (FP < FS.size() && IsDigit(FS[FP])) ++FP;
    std::string_view Param = FS.substr(ParamStart, FP - ParamStart);
    // Only a blank delimits a word; any other character is text.
    if (FP < FS.size() && FS[FP] == ' ') ++FP;

    if (IsSkippedDestination(Name)) {
      SkipRestOfGroup();
      return false;
    }
    if (Name == "par" || Name == "line") {
      Put(Out, "\r\n");
    } else if (Name == "tab") {
      Put(Out, "\t");
    } else if (Name == "u") {
      AppendUnicodeChar(Out, Param);
      SkipFallback();
    } else if (Name == "uc") {
      FFallbackCount = std::clamp<int64_t>(DecimalValue(Param), 0, kMaxFallback);
    }

    // Font and style table entries end with ";" right before their "}".
    size_t TextEnd = FP;
    while (TextEnd < FS.size() && FS[TextEnd] != '\\' && FS[TextEnd] != '{' && FS[TextEnd] != '}')
      ++TextEnd;
    if (TextEnd > FP && FS[TextEnd - 1] == ';' && TextEnd < FS.size() && FS[TextEnd] == '}')
      FP = TextEnd;
    return true;
  }

  // The characters a reader without Unicode shows instead of "\uN": each is
  // one "\'hh" escape or one character, whole.
  void SkipFallback() {
    for (int64_t I = 0; I < FFallbackCount && FP < FS.size(); ++I) {
      const char C = FS[FP];
      if (C == '{' || C == '}') return;
      if (C == '\\') {
        if (FP + 1 >= FS.size() || FS[FP + 1] != '\'') return;
        FP += 2;
        for (int Digit = 0; Digit < 2 && FP < FS.size() && IsHexDigit(FS[FP]); ++Digit) ++FP;
        continue;
      }
      size_t Pos = FP;
      DecodeUtf8Char(FS, Pos);
      FP = Pos;
    }
  }

  // Text after a high surrogate that is still waiting for its low half
  // shows that half is missing.
  void Put(std::string& Out, std::string_view Text) {
    if (FPendingHigh != 0) AppendUtf8(Out, kReplacementChar);
    FPendingHigh = 0;
    Out += Text;
  }

  // RTF writes code points as signed 16-bit numbers, and characters past
  // U+FFFF as two words holding a surrogate pair.
  void AppendUnicodeChar(std::string& Out, std::string_view Param) {
    bool HasDigits = !Param.empty() && IsDigit(Param.back());
    int64_t Cp = HasDigits ? DecimalValue(Param) : 0;
    if (Cp < 0) Cp += 0x10000;
    const char32_t High = FPendingHigh;
    FPendingHigh = 0;
    if (Cp >= 0xDC00 && Cp <= 0xDFFF && High != 0) {
      AppendUtf8(Out, 0x10000 + ((High - 0xD800) << 10) + (Cp - 0xDC00));
      return;
    }
    if (High != 0) AppendUtf8(Out, kReplacementChar);
    if (Cp >= 0xD800 && Cp <= 0xDBFF) {
      FPendingHigh = static_cast<char32_t>(Cp);
    } else if (Cp <= 0 || Cp > 0x10FFFF || (Cp >= 0xDC00 && Cp <= 0xDFFF)) {
      Out += '?';
    } else {
      AppendUtf8(Out, static_cast<char32_t>(Cp));
    }
  }

  std::string_view FS;
  size_t FP = 0;
  int FDepth = 0;
  bool FTooDeep = false;
  char32_t FPendingHigh = 0;  // a high surrogate waiting for its low half
  int64_t FFallbackCount = 1;
};

}  // namespace

std::string RtfToText(std::string_view Text) {
  if (Text.substr(0, 5) != "{\\rtf") return std::string(Text);
  std::string Prepared;
  Prepared.reserve(Text.size());
  for (char C : Text)
    if (C != '\r' && C != '\n') Prepared += C;
  if (!BracesBalanced(Prepared)) return std::string(Text);
  TRtfParser Parser(Prepared);
  std::string Plain = Parser.ParseGroup();
  Parser.Finish(Plain);
  return Parser.TooDeep() ? std::string(Text) : Plain;
}

}  // namespace icq
