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
      // The character after a group glued to a control word is its delimiter.
      {"{\\rtf1{\\fonttbl{\\f0 Arial;}}Hello}", "ello"},
      {"{\\rtf1 \\'e9}", "\xE9"},
      {"{\\rtf1 \\'C9}", "\xC9"},
      {"{\\rtf1 \\u1072?}", "\xE0"},
      {"{\\rtf1 \\u8364?}", "?"},
      {"{\\rtf1 \\u?}", "?"},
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
  EXPECT_EQ(RtfToText(Doc),
            "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!\r\nsecond\tline\r\n");
}

TEST(RtfToText, DeepNestingIsNotFollowed) {
  // Balanced by the brace check, but "\'}}" eats closing braces while parsing.
  std::string Deep = "{\\rtf1 ";
  for (int I = 0; I < 5000; ++I) Deep += "{{\\'}}";
  Deep += "}";
  EXPECT_EQ(RtfToText(Deep), Deep);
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
  const std::string Ansi = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9";  // Привет, мир! Ёё №
  const std::string Utf8 = "Привет, мир! Ёё №";
  EXPECT_EQ(AnsiTextToUtf8(Ansi), Utf8);
  EXPECT_EQ(Utf8TextToAnsi(Utf8), Ansi);
  std::string AllBytes;
  for (int B = 1; B < 256; ++B)
    if (B != 0x98) AllBytes += static_cast<char>(B);  // 0x98 is unassigned
  EXPECT_EQ(Utf8TextToAnsi(AnsiTextToUtf8(AllBytes)), AllBytes);
  EXPECT_EQ(AnsiTextToUtf8("\x98"), "\xEF\xBF\xBD");
}

TEST_F(CodePageTest, Utf8ToAnsiOddInput) {
  const std::pair<std::string, std::string> Cases[] = {
      {"\xC3\xA9", "?"},                    // é has no Windows-1251 letter
      {"\xA9", "\xA9"},                     // stray continuation byte passes
      {"ab\xC3", "ab"},                     // cut sequence dropped
      {"ab\xE2\x82", "ab"},
      {"\xC3\x41z", "?Az"},                 // malformed sequence
      {"\xC0\xAF", "??"},                   // overlong
      {"\xED\xA0\x80", "???"},              // surrogate
      {"\xF0\x9F\x98\x80!", "?!"},          // outside the code page
      {"\xF8\x88\x80\x80\x80x", "?????x"},  // five-byte form
      {"\xE2\x84\x96", "\xB9"},             // №
  };
  for (const auto& [Utf8, Ansi] : Cases)
    EXPECT_EQ(Utf8TextToAnsi(Utf8), Ansi) << testhex::Hex(Utf8);
}

TEST_F(CodePageTest, AnsiToUtf8ConvertsWhole) {
  // Every byte a three-byte character: more than 2 * length + 4 bytes.
  std::string Ansi(1000, '\x88');  // euro sign in Windows-1251
  std::string Utf8 = AnsiTextToUtf8(Ansi);
  ASSERT_EQ(Utf8.size(), 3000u);
  EXPECT_EQ(Utf8.substr(0, 3), "€");
}

TEST_F(CodePageTest, Ucs2BigEndian) {
  EXPECT_EQ(Ucs2BeTextToAnsi(Bytes("04 1F 04 40 00 21")), "\xCF\xF0!");
  EXPECT_EQ(Ucs2BeTextToAnsi(Bytes("00 41 00")), "A");             // odd byte dropped
  EXPECT_EQ(Ucs2BeTextToAnsi(Bytes("D8 3D DE 00 00 42")), "?B");  // surrogate pair
  EXPECT_EQ(Ucs2BeTextToAnsi(Bytes("DE 00")), "?");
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
  EXPECT_EQ(XmlTagText("a", "x</a>"), "");          // no opening tag
  EXPECT_EQ(XmlTagText("a", "<a>open only"), "");   // no closing tag
  EXPECT_EQ(XmlTagText("a", "</a><a>x</a>"), "");   // closing tag first
  EXPECT_EQ(XmlTagText("q", "<q>&quot;&apos;&amp;amp;&bogus;</q>"), "\"'&amp;&bogus;");
}

TEST(XmlEscape, EscapesMarkup) { EXPECT_EQ(XmlEscape("a<b & c>"), "a&lt;b &amp; c&gt;"); }

TEST(ParseContactList, PairsOfUinAndNick) {
  const std::pair<std::string, std::vector<std::string>> Cases[] = {
      {"2\xFE" "111\xFE" "Ann\xFE" "222\xFE" "Bob\xFE", {"111=Ann", "222=Bob"}},
      {"2\xFE" "111\xFE\xFE" "222\xFE" "Bob\xFE", {"222=Bob"}},  // empty nick skipped
      {"1\xFE" "111\xFE" "Ann", {"111=Ann"}},  // last separator missing
      {"1\xFE", {}},
      {"1\xFE" "1", {}},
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
