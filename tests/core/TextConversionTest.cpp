// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HexBytes.h"
#include "icq/core/CodePage.h"
#include "icq/core/Rtf.h"
#include "icq/core/TextFormat.h"

namespace icq {
namespace {

using testhex::Bytes;

TEST(RtfToText, SmallDocuments) {
  const std::pair<std::string, std::string> Cases[] = {
      {"plain text", "plain text"},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Hello\\par World}", "Hello\r\nWorld"},
      // Only a blank delimits a control word: what else follows it is text.
      {"{\\rtf1{\\fonttbl{\\f0 Arial;}}Hello}", "Hello"},
      {"{\\rtf1\\par.Done}", "\r\n.Done"},
      {"{\\rtf1\\ansi\\b Привет\\b0\\parМир}", "Привет\r\nМир"},
      {"{\\rtf1 a\\tab-b\\line\\line  c}", "a\t-b\r\n\r\n c"},
      {"{\\rtf1 a\\par{\\b bold}}", "a\r\nbold"},  // a group glued to a word is text
      {"{\\rtf1{\\colortbl ;\\red0\\green0\\blue255;}{\\info{\\title T}}x}", "x"},
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}x}", "x"},
      // Bytes in the code page (Windows-1251), characters as they are.
      {"{\\rtf1 \\'e9}", "й"},
      {"{\\rtf1 \\'C9}", "Й"},
      {"{\\rtf1 \\u1072?}", "а"},
      {"{\\rtf1 \\u8364?}", "€"},
      {"{\\rtf1 \\u601?\\u-190?}", "əｂ"},     // negative: past 32767
      {"{\\rtf1 \\u55357?\\u56395?!}", "👋!"},  // a surrogate pair
      {"{\\rtf1 \\u55357?\\u97?}",
       "\xEF\xBF\xBD"
       "a"},
      {"{\\rtf1 \\u55357?\\b\\u56395?}", "👋"},            // a word between the halves
      {"{\\rtf1 \\u55357?x\\u55357?}", "\uFFFDx\uFFFD"},  // a half alone, in place
      {"{\\rtf1 \\u?\\u0?}", "??"},
      // The fallback after "\uN" is one character, or as many as "\ucN" says.
      {"{\\rtf1 \\u1084\\'ec!}", "м!"},
      {"{\\rtf1 \\u1084 ?!}", "м!"},
      {"{\\rtf1 \\u1084м!}", "м!"},
      {"{\\rtf1\\uc2 \\u1084?\?!{\\uc0 \\u1084!}\\u1084?\?}", "м!м!м"},
      // A cut escape takes only hex digits, never half a character.
      {"{\\rtf1 \\'aМ}", "\nМ"},
      {"{\\rtf1 \\'М}", "М"},
      {"{\\rtf1 a\\~b}", "a b"},
      {"{\\rtf1 a\\tab b}", "a\tb"},
      {"{\\rtf1 a\\line b}", "a\r\nb"},
      {"{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
      {"{\\rtf1 a{\\*\\generator Riched20 {x}}b}", "ab"},
      {"{\\rtf1 a{\\*\\dest \\} still skipped}b}", "ab"},
      {"{\\rtf1 a\r\nb}", "ab"},
      {"{\\rtf1 \\'e}", "\x0E"},  // cut escape at the end of the text
  };
  for (const auto& [Rtf, Plain] : Cases) EXPECT_EQ(RtfToText(Rtf), Plain) << Rtf;
}

TEST(RtfToText, UnbalancedTextIsReturnedAsGiven) {
  const std::string Unbalanced = "{\\rtf1 {open\r\n text}";
  EXPECT_EQ(RtfToText(Unbalanced), Unbalanced);
  EXPECT_EQ(RtfToText("{\\rtf1 x}}{"), "{\\rtf1 x}}{");
}

TEST(RtfToText, RealWorldDocument) {
  const std::string Doc =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Tahoma;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Msftedit 5.41.15.1507;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 "
      "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, \\u1084?\\u1080?\\u1088?!\\par\r\n"
      "\\cf2\\f1 second\\tab line\\cf0\\par\r\n}\r\n";
  EXPECT_EQ(RtfToText(Doc), "Привет, мир!\r\nsecond\tline\r\n");
}

TEST(RtfToText, DeepNestingIsNotFollowed) {
  // A cut "\'" takes no braces, so the parse nests as the brace check
  // counted: these many groups stay two deep.
  std::string Shallow = "{\\rtf1 ";
  for (int I = 0; I < 5000; ++I) Shallow += "{{\\'}}";
  Shallow += "}";
  EXPECT_EQ(RtfToText(Shallow), "");
  std::string Nested = "{\\rtf1 " + std::string(300, '{') + "x" + std::string(300, '}') + "}";
  EXPECT_EQ(RtfToText(Nested), Nested);
  std::string Fine = "{\\rtf1 " + std::string(100, '{') + "x" + std::string(100, '}') + "}";
  EXPECT_EQ(RtfToText(Fine), "x");
}

class CodePageTest : public ::testing::Test {
 protected:
  void TearDown() override { ASSERT_TRUE(SetAnsiCodePage("CP1251")); }
};

TEST_F(CodePageTest, DefaultIsWindows1251) {
  EXPECT_EQ(AnsiCodePage(), "CP1251");
  EXPECT_EQ(AnsiCodePageNumber(), 1251u);
}

TEST_F(CodePageTest, CyrillicRoundTrips) {
  const std::string Ansi =
      "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9";  // Привет, мир! Ёё №
  const std::string Utf8 = "Привет, мир! Ёё №";
  EXPECT_EQ(AnsiTextToUtf8(Ansi), Utf8);
  EXPECT_EQ(Utf8TextToAnsi(Utf8), Ansi);
  std::string AllBytes;
  for (int B = 1; B < 256; ++B)
    if (B != 0x98) AllBytes += static_cast<char>(B);  // 0x98 is unassigned
  EXPECT_EQ(Utf8TextToAnsi(AnsiTextToUtf8(AllBytes)), AllBytes);
  EXPECT_EQ(AnsiTextToUtf8("\x98"), "\xEF\xBF\xBD");
}

TEST_F(CodePageTest, AnsiToUtf8ConvertsWhole) {
  // Every byte a three-byte character: more than 2 * length + 4 bytes.
  std::string Ansi(1000, '\x88');  // euro sign in Windows-1251
  std::string Utf8 = AnsiTextToUtf8(Ansi);
  ASSERT_EQ(Utf8.size(), 3000u);
  EXPECT_EQ(Utf8.substr(0, 3), "€");
}

// ASCII is scanned eight bytes at a time: a letter at any place of a
// longer run, on either side of a word's edge, is still found and converted.
TEST_F(CodePageTest, ALetterAnywhereInAnAsciiRunIsConverted) {
  for (size_t Length = 1; Length <= 20; ++Length) {
    for (size_t At = 0; At < Length; ++At) {
      std::string Ansi(Length, 'a'), Utf8;
      Ansi[At] = '\xE9';  // й in Windows-1251
      Utf8 = std::string(At, 'a') + "й" + std::string(Length - At - 1, 'a');
      SCOPED_TRACE(Utf8);
      EXPECT_EQ(AsciiRunEnd(Ansi), At);
      EXPECT_EQ(AnsiTextToUtf8(Ansi), Utf8);
      EXPECT_EQ(Utf8TextToAnsi(Utf8), Ansi);
    }
    EXPECT_EQ(AsciiRunEnd(std::string(Length, 'a')), Length);
  }
}

// Text on its way out (UTF-8 to a channel-1 character set, and to the code
// page of packets without one) and back in.
struct TWireTextCase {
  const char* Label;
  const char* CodePage;
  std::string Utf8;
  uint16_t CharSet;          // the message's character set going out
  std::string Wire;          // its bytes going out; read back in they give Utf8
  std::string CodePageText;  // Utf8TextToAnsi
};

TEST_F(CodePageTest, TextInAndOutOfEveryCharacterSet) {
  const std::string Bad = "\xEF\xBF\xBD";  // U+FFFD
  const TWireTextCase Cases[] = {
      {"ascii", "CP1251", "Hi!", 0, "Hi!", "Hi!"},
      {"russian", "CP1251", "Привет, мир", 0, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0",
       "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0"},
      {"azerbaijani", "CP1251", "Şəki, ağ", 2,
       Bytes("01 5E 02 59 00 6B 00 69 00 2C 00 20 00 61 01 1F"), "??ki, a?"},
      {"turkish", "CP1251", "Işık", 2, Bytes("00 49 01 5F 01 31 00 6B"), "I??k"},
      {"turkish in Windows-1254", "CP1254", "Işık çay", 0,
       "I\xFE\xFDk \xE7"
       "ay",
       "I\xFE\xFDk \xE7"
       "ay"},
      {"russian in KOI8-R", "KOI8-R", "Мир", 0, "\xED\xC9\xD2", "\xED\xC9\xD2"},
      {"emoji: a surrogate pair", "CP1251", "Hi 👋", 2, Bytes("00 48 00 69 00 20 D8 3D DC 4B"),
       "Hi ?"},
      {"question mark stays exact", "CP1251", "?", 0, "?", "?"},
  };
  for (const TWireTextCase& C : Cases) {
    SCOPED_TRACE(C.Label);
    ASSERT_TRUE(SetAnsiCodePage(C.CodePage));
    TCharSetText Out = Utf8ToCharSetText(C.Utf8);
    EXPECT_EQ(Out.CharSet, C.CharSet);
    EXPECT_EQ(testhex::Hex(Out.Bytes), testhex::Hex(C.Wire));
    EXPECT_EQ(CharSetTextToUtf8(C.CharSet, C.Wire), C.Utf8);
    EXPECT_EQ(Utf8TextToAnsi(C.Utf8), C.CodePageText);
  }
  ASSERT_TRUE(SetAnsiCodePage("CP1251"));

  // Received bytes in every character set, odd ones included.
  const struct {
    uint16_t CharSet;
    std::string Wire;
    std::string Utf8;
  } Incoming[] = {
      {3, "\xCF\xF0\xE8", "При"},
      {0,
       "a\x98"
       "b",
       "a" + Bad + "b"},                     // undefined in Windows-1251
      {2, Bytes("D8 3D 00 41"), Bad + "A"},  // unpaired high surrogate
      {2, Bytes("DC 4B 00 41"), Bad + "A"},  // lone low surrogate
      // The ends of the surrogate ranges pair as well as their middles.
      {2, Bytes("D8 3D DF FF 00 41"),
       "\xF0\x9F\x9F\xBF"
       "A"},                                          // U+1F7FF
      {2, Bytes("DB FF DF FF"), "\xF4\x8F\xBF\xBF"},  // U+10FFFF
      {2, Bytes("D8 00 DC 00"), "\xF0\x90\x80\x80"},  // U+10000
      {2, Bytes("00 41 00"), "A" + Bad},              // odd byte
      {0xFFFF, "d\xC3\xBCnya \xC9\x99", "dünya ə"},   // other sets: UTF-8 as it is
      {1, "\xCF\xF0\xE8", "При"},                     // ... or else the code page
  };
  for (const auto& C : Incoming)
    EXPECT_EQ(CharSetTextToUtf8(C.CharSet, C.Wire), C.Utf8)
        << C.CharSet << " " << testhex::Hex(C.Wire);

  // Bytes that are not UTF-8 going out: "?" in the code page, U+FFFD in UCS-2.
  const std::pair<std::string, std::string> NotUtf8[] = {
      {"a\xFF"
       "b",
       "a?b"},
      {"ab\xC3", "ab?"},
      {"\xC0\xAF", "??"},
      {"\xED\xA0\x80", "???"},
      {"\xA9", "?"},
  };
  for (const auto& [Utf8, Ansi] : NotUtf8) {
    EXPECT_EQ(Utf8TextToAnsi(Utf8), Ansi) << testhex::Hex(Utf8);
    EXPECT_FALSE(Utf8TextToAnsiExactly(Utf8)) << testhex::Hex(Utf8);
  }
  EXPECT_EQ(testhex::Hex(Utf8ToCharSetText("a\xFF").Bytes), testhex::Hex(Bytes("00 61 FF FD")));
  EXPECT_EQ(ValidUtf8("ə\xFFx\xE2\x82"), "ə" + Bad + "x" + Bad + Bad);
  EXPECT_EQ(ValidUtf8("Şəki 👋"), "Şəki 👋");
}

// Texts without a character set: UTF-8 when the bytes are UTF-8, else the
// code page; going out, the code page when it holds the text, else UTF-8.
TEST_F(CodePageTest, FreeTextsEitherWay) {
  const struct {
    const char* Label;
    const char* CodePage;
    std::string Wire;
    std::string Utf8;
  } In[] = {
      {"ascii", "CP1251", "Shahla 1", "Shahla 1"},
      {"utf-8 from a newer server", "CP1251", "\xC5\x9E\xC9\x99hla", "Şəhla"},
      {"utf-8 cyrillic", "CP1251", "\xD0\x9C\xD0\xB8\xD1\x80", "Мир"},
      {"code page", "CP1251", "\xCC\xE8\xF0", "Мир"},
      {"code page with a byte UTF-8 never has", "CP1254",
       "\xDE\xFEk \xE7"
       "ay",
       "Şşk çay"},
      {"utf-8 cut short is the code page", "CP1251", "\xD0\x9C\xD0", "РњР"},
      {"empty", "CP1251", "", ""},
  };
  for (const auto& C : In) {
    SCOPED_TRACE(C.Label);
    ASSERT_TRUE(SetAnsiCodePage(C.CodePage));
    EXPECT_EQ(FreeTextToUtf8(C.Wire), C.Utf8);
  }
  const struct {
    const char* Label;
    const char* CodePage;
    std::string Utf8;
    std::string Wire;
  } Out[] = {
      {"ascii", "CP1251", "Shahla", "Shahla"},
      {"fits the code page", "CP1251", "Мир", "\xCC\xE8\xF0"},
      {"fits Windows-1254", "CP1254", "Şık", "\xDE\xFDk"},
      {"does not fit: UTF-8", "CP1251", "Şəhla", "\xC5\x9E\xC9\x99hla"},
      {"one letter short in Windows-1254: UTF-8", "CP1254", "Şəhla", "\xC5\x9E\xC9\x99hla"},
      {"a question mark fits", "CP1251", "kim?", "kim?"},
      {"bytes that are not UTF-8 go as U+FFFD", "CP1251", "a\xFF", "a\xEF\xBF\xBD"},
  };
  for (const auto& C : Out) {
    SCOPED_TRACE(C.Label);
    ASSERT_TRUE(SetAnsiCodePage(C.CodePage));
    EXPECT_EQ(testhex::Hex(Utf8ToFreeText(C.Utf8)), testhex::Hex(C.Wire));
    // What goes out comes back as it was sent.
    if (IsValidUtf8(C.Utf8)) {
      EXPECT_EQ(FreeTextToUtf8(Utf8ToFreeText(C.Utf8)), C.Utf8);
    }
  }
}

TEST_F(CodePageTest, WireCodePageList) {
  ASSERT_EQ(WireCodePages().size(), 6u);
  EXPECT_EQ(WireCodePages()[0].Name, "CP1251");
  for (const TWireCodePage& Page : WireCodePages()) {
    EXPECT_EQ(WireCodePageName(Page.Caption), Page.Name);
    EXPECT_TRUE(SetAnsiCodePage(std::string(Page.Name))) << Page.Name;
  }
  EXPECT_EQ(WireCodePageName("windows-1254"), "CP1254");
  EXPECT_EQ(WireCodePageName("koi8-r"), "KOI8-R");
  EXPECT_EQ(WireCodePageName("UTF-8"), "");
}

TEST_F(CodePageTest, SettingIsEngineWide) {
  ASSERT_TRUE(SetAnsiCodePage("CP1252"));
  EXPECT_EQ(AnsiCodePageNumber(), 1252u);
  EXPECT_EQ(Utf8TextToAnsi("\xC3\xA9"), "\xE9");
  EXPECT_EQ(AnsiTextToUtf8("\xE9"), "\xC3\xA9");
  EXPECT_FALSE(SetAnsiCodePage("NO-SUCH-CODEPAGE"));
  EXPECT_FALSE(SetAnsiCodePage("UTF-16"));  // not single-byte
  EXPECT_EQ(AnsiCodePage(), "CP1252");
}

TEST(XmlTagText, TakesTheFirstElement) {
  const std::string Xml =
      "<ack><source>ICQ</source><text>first &amp; &lt;one&gt;</text><text>second</text>"
      "<empty></empty></ack>";
  EXPECT_EQ(XmlTagText("source", Xml), "ICQ");
  EXPECT_EQ(XmlTagText("text", Xml), "first & <one>");
  EXPECT_EQ(XmlTagText("empty", Xml), "");
  EXPECT_EQ(XmlTagText("missing", Xml), "");
  EXPECT_EQ(XmlTagText("a", "x</a>"), "");         // no opening tag
  EXPECT_EQ(XmlTagText("a", "<a>open only"), "");  // no closing tag
  EXPECT_EQ(XmlTagText("a", "</a><a>x</a>"), "");  // closing tag first
  EXPECT_EQ(XmlTagText("q", "<q>&quot;&apos;&amp;amp;&bogus;</q>"), "\"'&amp;&bogus;");
}

TEST(XmlEscape, EscapesMarkup) { EXPECT_EQ(XmlEscape("a<b & c>"), "a&lt;b &amp; c&gt;"); }

TEST(ParseContactList, PairsOfUinAndNick) {
  const std::pair<std::string, std::vector<std::string>> Cases[] = {
      {"2\xFE"
       "111\xFE"
       "Ann\xFE"
       "222\xFE"
       "Bob\xFE",
       {"111=Ann", "222=Bob"}},
      {"2\xFE"
       "111\xFE\xFE"
       "222\xFE"
       "Bob\xFE",
       {"222=Bob"}},  // empty nick skipped
      {"1\xFE"
       "111\xFE"
       "Ann",
       {"111=Ann"}},  // last separator missing
      {"1\xFE", {}},
      {"1\xFE"
       "1",
       {}},
      {"no separator", {}},
  };
  for (const auto& [Text, Expected] : Cases) {
    std::vector<std::string> List{"kept"};
    ParseContactList(Text, List);
    std::vector<std::string> Want{"kept"};
    Want.insert(Want.end(), Expected.begin(), Expected.end());
    EXPECT_EQ(List, Want) << testhex::Hex(Text);
  }
}

TEST(NameValueParts, SplitAtFirstEquals) {
  EXPECT_EQ(NamePart("111=Ann=B"), "111");
  EXPECT_EQ(ValuePart("111=Ann=B"), "Ann=B");
  EXPECT_EQ(NamePart("noequals"), "");
  EXPECT_EQ(ValuePart("noequals"), "");
  EXPECT_EQ(ValuePart("a="), "");
}

TEST(NumberTexts, DecimalAndHex) {
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(4294967295u), "4294967295");
  EXPECT_EQ(DecimalText(-42), "-42");
  EXPECT_EQ(DecimalValue("1072"), 1072);
  EXPECT_EQ(DecimalValue("-5"), -5);
  EXPECT_EQ(DecimalValue(""), 0);
  EXPECT_EQ(DecimalValue("99999999999999999999"), INT64_MAX);
  EXPECT_EQ(DecimalValue("-99999999999999999999"), INT64_MIN);
  EXPECT_EQ(HexText(0x0A, 2), "0a");
  EXPECT_EQ(HexText(0x1234ABCD, 4), "abcd");
  EXPECT_EQ(HexText(0xFF, 0), "");
  EXPECT_EQ(HexValue("e9"), 0xE9u);
  EXPECT_EQ(HexValue("E9"), 0xE9u);
  EXPECT_EQ(HexValue("1g"), 1u);
}

TEST(UtcTexts, FormatWithEnglishMonths) {
  const std::time_t Time = 1709251199;  // 2024-02-29 23:59:59 UTC
  EXPECT_EQ(UtcTimeText(Time), "23:59:59");
  EXPECT_EQ(UtcDateText(Time), "29 Feb 2024");
  EXPECT_EQ(UtcStampText(Time), "29 Feb 2024 23:59:59 GMT");
  EXPECT_EQ(UtcDateText(0), "01 Jan 1970");
  EXPECT_EQ(UtcStampText().size(), std::string("01 Jan 1970 00:00:00 GMT").size());
}

}  // namespace
}  // namespace icq
