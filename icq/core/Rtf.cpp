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
  explicit TRtfParser(std::string_view S) : S_(S) {}

  // True when the groups nest too deep to follow safely on the stack.
  bool TooDeep() const { return TooDeep_; }

  // Entered at the group's "{"; consumes up to and including its "}".
  std::string ParseGroup() {
    if (Depth_ >= kMaxRtfDepth) {
      TooDeep_ = true;
      P_ = S_.size();
      return {};
    }
    ++Depth_;
    std::string Out = ParseGroupBody();
    --Depth_;
    return Out;
  }

 private:
  std::string ParseGroupBody() {
    std::string Out;
    ++P_;
    while (P_ < S_.size()) {
      char C = S_[P_];
      if (C == '{') {
        Out += ParseGroup();
      } else if (C == '}') {
        ++P_;
        return Out;
      } else if (C == '\\') {
        if (!ParseEscape(Out)) return Out;  // the group was skipped to its end
      } else {
        Out += C;
        ++P_;
      }
    }
    return Out;
  }

  // At a backslash. Returns false when the rest of the group was skipped.
  bool ParseEscape(std::string& Out) {
    ++P_;
    if (P_ >= S_.size()) return true;
    char C = S_[P_];
    if (C == '\'') {
      const char Byte = static_cast<char>(HexValue(S_.substr(P_ + 1, 2)));
      Out += AnsiTextToUtf8(std::string_view(&Byte, 1));
      P_ = std::min(P_ + 3, S_.size());
    } else if (C == '*') {
      SkipRestOfGroup();
      return false;
    } else if (C == '~') {
      Out += ' ';
      ++P_;
    } else if (IsLower(C)) {
      ParseControlWord(Out);
    } else {
      Out += C;
      ++P_;
    }
    return true;
  }

  void SkipRestOfGroup() {
    int Depth = 0;
    bool Escaped = false;
    for (++P_; P_ < S_.size(); ++P_) {
      char C = S_[P_];
      if (C == '\\') {
        Escaped = !Escaped;
        continue;
      }
      if (!Escaped && C == '{') ++Depth;
      if (!Escaped && C == '}' && Depth-- == 0) {
        ++P_;
        return;
      }
      Escaped = false;
    }
  }

  void ParseControlWord(std::string& Out) {
    size_t Start = P_;
    while (P_ < S_.size() && IsLower(S_[P_])) ++P_;
    std::string_view Name = S_.substr(Start, P_ - Start);
    size_t ParamStart = P_;
    if (P_ < S_.size() && S_[P_] == '-') ++P_;
    while (P_ < S_.size() && IsDigit(S_[P_])) ++P_;
    std::string_view Param = S_.substr(ParamStart, P_ - ParamStart);

    if (P_ < S_.size() && S_[P_] == '{') ParseGroup();  // glued group: dropped

    std::string_view Trailing;
    if (P_ < S_.size() && S_[P_] != '\\' && S_[P_] != '{' && S_[P_] != '}' && !IsLower(S_[P_])) {
      size_t TextStart = ++P_;  // the delimiter is consumed
      while (P_ < S_.size() && S_[P_] != '\\' && S_[P_] != '{' && S_[P_] != '}') ++P_;
      Trailing = S_.substr(TextStart, P_ - TextStart);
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
        !Trailing.empty() && Trailing.back() == ';' && P_ < S_.size() && S_[P_] == '}';
    if (!TableEntry) Out += Trailing;
  }

  // RTF writes code points as signed 16-bit numbers, and characters past
  // U+FFFF as two words holding a surrogate pair.
  void AppendUnicodeChar(std::string& Out, std::string_view Param) {
    bool HasDigits = !Param.empty() && IsDigit(Param.back());
    int64_t Cp = HasDigits ? DecimalValue(Param) : 0;
    if (Cp < 0) Cp += 0x10000;
    const char32_t High = PendingHigh_;
    PendingHigh_ = 0;
    if (Cp >= 0xDC00 && Cp <= 0xDFFF && High != 0) {
      AppendUtf8(Out, 0x10000 + ((High - 0xD800) << 10) + (Cp - 0xDC00));
      return;
    }
    if (High != 0) AppendUtf8(Out, kReplacementChar);
    if (Cp >= 0xD800 && Cp <= 0xDBFF) {
      PendingHigh_ = static_cast<char32_t>(Cp);
    } else if (Cp <= 0 || Cp > 0x10FFFF || (Cp >= 0xDC00 && Cp <= 0xDFFF)) {
      Out += '?';
    } else {
      AppendUtf8(Out, static_cast<char32_t>(Cp));
    }
  }

  std::string_view S_;
  size_t P_ = 0;
  int Depth_ = 0;
  bool TooDeep_ = false;
  char32_t PendingHigh_ = 0;  // a high surrogate waiting for its low half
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
