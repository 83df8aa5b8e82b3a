// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NickOrder.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace velmo {
namespace {

// A key holds three levels of 16-bit weights (letters, accents, case), each
// ended by a zero, then the nick's own code points. Written big-endian, so
// that comparing bytes compares weights; no weight is zero.
using TWeights = QVarLengthArray<char16_t, 48>;

// Letters: spaces, then punctuation and symbols, digits, and a band per
// script in the language's order; anything else after, by code point.
constexpr char16_t kSpace = 0x0002;
constexpr char16_t kSymbol = 0x0003;
constexpr char16_t kDigit = 0x0010;
constexpr char16_t kBand = 0x1000;
constexpr char16_t kBandOther = kBand - 1;
constexpr char16_t kOtherScript = 0x7000;
enum TBandIndex { kLatinBand, kGreekBand, kCyrillicBand };

constexpr char16_t kNoAccent = 1;

constexpr char16_t kSmall = 1;
constexpr char16_t kCapital = 2;
// ß beside ss, æ beside ae, ς beside σ.
constexpr char16_t kSmallVariant = 3;
constexpr char16_t kCapitalVariant = 4;

constexpr std::u16string_view kLatinLetters = u"abcdđðeəfghħiıjklłmnŋoøœpqrstuvwxyzþ";
constexpr std::u16string_view kLatinAzLetters = u"abcçdđðeəfgğhħxıijkqlłmnŋoøœöprsştuüvyzwþ";
constexpr std::u16string_view kGreekLetters = u"αβγδεζηθικλμνξοπρστυφχψω";
constexpr std::u16string_view kCyrillicLetters =
    u"аәбвгғґдђеєжзѕиійјкқҝлљмнњоөпрстћуүұфхһцчҹџшщъыьэюя";

constexpr char32_t kAcute = 0x0301, kBreve = 0x0306, kDiaeresis = 0x0308, kDotAbove = 0x0307,
                   kCedilla = 0x0327;

bool IsMark(char32_t cp) {
  switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
  }
}

// The usual accents in the order readers expect them; the rest after, by
// code point.
char16_t AccentWeight(char32_t mark) {
  static constexpr char32_t kKnown[] = {kAcute,   0x0300,     kBreve, 0x0302, 0x030C,
                                        0x030A,   kDiaeresis, 0x030B, 0x0303, kDotAbove,
                                        kCedilla, 0x0328,     0x0304};
  for (std::size_t i = 0; i < std::size(kKnown); ++i)
    if (kKnown[i] == mark) return static_cast<char16_t>(2 + i);
  return mark < 0xFFDF ? static_cast<char16_t>(0x20 + mark) : char16_t{0xFFFF};
}

void PutCodePoint(TWeights& weights, char16_t lead, char32_t cp) {
  weights << lead << static_cast<char16_t>(1 + (cp >> 15))
          << static_cast<char16_t>(1 + (cp & 0x7FFF));
}

// The marks after one base letter: those a letter takes as its own part are
// taken, the rest weigh as accents.
struct TMarks {
  const char32_t* Points;
  qsizetype Count;
  QVarLengthArray<bool, 8> Taken;

  // Takes `wanted` unless another mark of its class or none stands before it.
  bool Take(char32_t wanted) {
    const int wantedClass = QChar::combiningClass(wanted);
    for (qsizetype i = 0; i < Count; ++i) {
      if (Taken[i]) continue;
      if (Points[i] == wanted) return Taken[i] = true;
      const int blocking = QChar::combiningClass(Points[i]);
      if (blocking == 0 || blocking >= wantedClass) return false;
    }
    return false;
  }
};

void Put(TWeights& weights, const TWeights& level) {
  for (const char16_t w : level) weights << w;
  weights << char16_t{0};
}

// Trailing plain weights say nothing once the letters are equal: both
// sides then have one per letter, and only accents or capitals differ.
void PutTrimmed(TWeights& weights, const TWeights& level, char16_t plain) {
  qsizetype size = level.size();
  while (size > 0 && level[size - 1] == plain) --size;
  for (qsizetype i = 0; i < size; ++i) weights << level[i];
  weights << char16_t{0};
}

struct TLevels {
  TWeights Letters;
  TWeights Accents;
  TWeights Cases;

  void Add(char16_t letter, char16_t caseWeight) {
    Letters << letter;
    Accents << kNoAccent;
    Cases << caseWeight;
  }
  void AddCodePoint(char16_t lead, char32_t cp, char16_t caseWeight = kSmall) {
    PutCodePoint(Letters, lead, cp);
    Accents << kNoAccent;
    Cases << caseWeight;
  }
};

// A letter of an alphabet we know, at its place in `alphabet` (small
// letters) within `band`; one of the script outside it goes at the band's
// end.
void AddLetter(TLevels& levels, TMarks& marks, char32_t cp, QChar::Script script, bool azerbaijani,
               char16_t band) {
  const bool capital = QChar::isUpper(cp) || QChar::isTitleCase(cp);
  char32_t small = QChar::toLower(cp);
  char16_t caseWeight = capital ? kCapital : kSmall;
  std::u16string_view alphabet;
  if (script == QChar::Script_Latin) {
    alphabet = azerbaijani ? kLatinAzLetters : kLatinLetters;
    if (azerbaijani) {
      // I and ı, İ and i are the case pairs; ç ğ ö ş ü are letters.
      if (cp == U'I')
        small = marks.Take(kDotAbove) ? U'i' : U'ı';
      else if (small == U'c' && marks.Take(kCedilla))
        small = U'ç';
      else if (small == U'g' && marks.Take(kBreve))
        small = U'ğ';
      else if (small == U'o' && marks.Take(kDiaeresis))
        small = U'ö';
      else if (small == U's' && marks.Take(kCedilla))
        small = U'ş';
      else if (small == U'u' && marks.Take(kDiaeresis))
        small = U'ü';
    }
    if (small == U'ß' || small == U'æ') {
      const char16_t variant = capital ? kCapitalVariant : kSmallVariant;
      const bool sharpS = small == U'ß';
      levels.Add(static_cast<char16_t>(band + 1 + alphabet.find(sharpS ? u's' : u'a')), variant);
      levels.Add(static_cast<char16_t>(band + 1 + alphabet.find(sharpS ? u's' : u'e')), variant);
      return;
    }
  } else if (script == QChar::Script_Greek) {
    alphabet = kGreekLetters;
    if (small == U'ς') {
      small = U'σ';
      caseWeight = kSmallVariant;
    }
  } else {
    alphabet = kCyrillicLetters;
    if (small == U'и' && marks.Take(kBreve)) small = U'й';
  }
  const std::size_t index =
      small <= 0xFFFF ? alphabet.find(static_cast<char16_t>(small)) : std::u16string_view::npos;
  if (index == std::u16string_view::npos)
    levels.AddCodePoint(static_cast<char16_t>(band + kBandOther), small, caseWeight);
  else
    levels.Add(static_cast<char16_t>(band + 1 + index), caseWeight);
}

// One letter, digit, space or symbol with the marks after it.
void AddBase(TLevels& levels, TMarks& marks, char32_t cp, bool azerbaijani,
             const std::array<char16_t, 3>& bands) {
  const QChar::Category category = QChar::category(cp);
  const QChar::Script script = QChar::script(cp);
  if (QChar::isSpace(cp)) {
    levels.Add(kSpace, kSmall);
  } else if (category == QChar::Number_DecimalDigit) {
    levels.Add(static_cast<char16_t>(kDigit + QChar::digitValue(cp)), kSmall);
  } else if (category == QChar::Other_Control || category == QChar::Other_Format) {
    // Invisible: only the code points tell such nicks apart.
  } else if (QChar::isLetter(cp) && script == QChar::Script_Latin) {
    AddLetter(levels, marks, cp, script, azerbaijani, bands[kLatinBand]);
  } else if (QChar::isLetter(cp) && script == QChar::Script_Greek) {
    AddLetter(levels, marks, cp, script, azerbaijani, bands[kGreekBand]);
  } else if (QChar::isLetter(cp) && script == QChar::Script_Cyrillic) {
    AddLetter(levels, marks, cp, script, azerbaijani, bands[kCyrillicBand]);
  } else if (QChar::isLetter(cp)) {
    // Other scripts by code point, their marks included.
    levels.AddCodePoint(kOtherScript, cp);
    for (qsizetype m = 0; m < marks.Count; ++m) {
      levels.AddCodePoint(kOtherScript, marks.Points[m]);
      marks.Taken[m] = true;
    }
  } else {
    levels.AddCodePoint(kSymbol, cp);
  }
}

}  // namespace

TNickOrder::TNickOrder(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Azerbaijani:
      FAzerbaijani = true;
      FBands[kLatinBand] = kBand;
      FBands[kCyrillicBand] = 2 * kBand;
      FBands[kGreekBand] = 3 * kBand;
      break;
    case QLocale::Russian:
      // Readers of Cyrillic look for their own names first.
      FBands[kCyrillicBand] = kBand;
      FBands[kLatinBand] = 2 * kBand;
      FBands[kGreekBand] = 3 * kBand;
      break;
    default:
      FBands[kLatinBand] = kBand;
      FBands[kGreekBand] = 2 * kBand;
      FBands[kCyrillicBand] = 3 * kBand;
      break;
  }
  // Most nicks are plain ASCII: their letters, digits and spaces weigh one
  // step each, looked up here.
  for (char32_t cp = 0; cp < FAscii.size(); ++cp) {
    TLevels levels;
    TMarks marks{nullptr, 0, {}};
    AddBase(levels, marks, cp, FAzerbaijani, FBands);
    FAscii[cp] = levels.Letters.size() == 1 ? levels.Letters[0] : char16_t{0};
  }
}

const TNickOrder& TNickOrder::ForWindows() {
  static const TNickOrder order{QLocale()};
  return order;
}

TNickKey TNickOrder::Key(const QString& nick) const {
  bool ascii = true;
  for (const QChar c : nick) ascii = ascii && c.unicode() < 0x80;
  // Accents apart from their letters; ASCII is that already.
  const QString text = ascii ? nick : nick.normalized(QString::NormalizationForm_D);

  QVarLengthArray<char32_t, 48> points;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      points << QChar::surrogateToUcs4(c, text[i + 1]);
      ++i;
    } else {
      points << c.unicode();
    }
  }

  TLevels levels;
  for (qsizetype i = 0; i < points.size();) {
    const char32_t cp = points[i];
    if (IsMark(cp)) {
      // Nothing to stand on: an accent alone.
      levels.Accents << AccentWeight(cp);
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    while (end < points.size() && IsMark(points[end])) ++end;
    if (cp < FAscii.size() && FAscii[cp] && end == i + 1) {
      levels.Add(FAscii[cp], cp >= U'A' && cp <= U'Z' ? kCapital : kSmall);
      ++i;
      continue;
    }
    TMarks marks{points.data() + i + 1, end - i - 1, {}};
    marks.Taken.resize(marks.Count);
    std::fill(marks.Taken.begin(), marks.Taken.end(), false);

    AddBase(levels, marks, cp, FAzerbaijani, FBands);
    for (qsizetype m = 0; m < marks.Count; ++m)
      if (!marks.Taken[m]) levels.Accents << AccentWeight(marks.Points[m]);
    i = end;
  }

  TWeights weights;
  Put(weights, levels.Letters);
  PutTrimmed(weights, levels.Accents, kNoAccent);
  PutTrimmed(weights, levels.Cases, kSmall);
  // Code point order, also past the surrogates.
  for (const QChar c : nick) {
    const char16_t unit = c.unicode();
    weights << static_cast<char16_t>(unit >= 0xE000   ? unit - 0x800
                                     : unit >= 0xD800 ? unit + 0x2000
                                                      : unit);
  }

  TNickKey key;
  key.FBytes.resize(static_cast<std::size_t>(weights.size()) * 2);
  for (qsizetype i = 0; i < weights.size(); ++i) {
    key.FBytes[static_cast<std::size_t>(2 * i)] = static_cast<char>(weights[i] >> 8);
    key.FBytes[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(weights[i] & 0xFF);
  }
  return key;
}

}  // namespace velmo
