#include "icq/core/Rtf.h"

#include <algorithm>

#include "icq/core/CodePage.h"
#include "icq/core/TextFormat.h"

namespace icq {

namespace {

bool IsLower(char C) { return C >= 'a' && C <= 'z'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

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
    std::string Out = ParseGroupBody();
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
        Out += C;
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
      const char Byte = static_cast<char>(HexValue(FS.substr(FP + 1, 2)));
      Out += AnsiTextToUtf8(std::string_view(&Byte, 1));
      FP = std::min(FP + 3, FS.size());
    } else if (C == '*') {
      SkipRestOfGroup();
      return false;
    } else if (C == '~') {
      Out += ' ';
      ++FP;
    } else if (IsLower(C)) {
      ParseControlWord(Out);
    } else {
      Out += C;
      ++FP;
    }
    return true;
  }

  void SkipRestOfGroup() {
    int Depth = 0;
    bool Escaped = false;
    for (++FP; FP < FS.size(); ++FP) {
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

  void ParseControlWord(std::string& Out) {
    size_t Start = FP;
    while (FP < FS.size() && IsLower(FS[FP])) ++FP;
    std::string_view Name = FS.substr(Start, FP - Start);
    size_t ParamStart = FP;
    if (FP < FS.size() && FS[FP] == '-') ++FP;
    while (FP < FS.size() && IsDigit(FS[FP])) ++FP;
    std::string_view Param = FS.substr(ParamStart, FP - ParamStart);

    if (FP < FS.size() && FS[FP] == '{') ParseGroup();  // glued group: dropped

    std::string_view Trailing;
    if (FP < FS.size() && FS[FP] != '\\' && FS[FP] != '{' && FS[FP] != '}' && !IsLower(FS[FP])) {
      size_t TextStart = ++FP;  // the delimiter is consumed
      while (FP < FS.size() && FS[FP] != '\\' && FS[FP] != '{' && FS[FP] != '}') ++FP;
      Trailing = FS.substr(TextStart, FP - TextStart);
    }

    if (Name == "par" || Name == "line") {
      Out += "\r\n";
    } else if (Name == "tab") {
      Out += '\t';
    } else if (Name == "u") {
      AppendUnicodeChar(Out, Param);
    } else if (Name == "colortbl") {
      Trailing = {};
    }
    // Font and style table entries end with ";" right before their "}".
    bool TableEntry =
        !Trailing.empty() && Trailing.back() == ';' && FP < FS.size() && FS[FP] == '}';
    if (!TableEntry) Out += Trailing;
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
  return Parser.TooDeep() ? std::string(Text) : Plain;
}

}  // namespace icq
