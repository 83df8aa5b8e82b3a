// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON line of every event as velmo-cli prints it: field names, their
// order and the text conversions are what scripts on the other end read.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/EventPrinter.h"
#include "cli/JsonText.h"
#include "icq/client/ICQClient.h"
#include "icq/net/EventLoop.h"

namespace {

// One parameterised case: a label for the test name, a callback that fires one client event, and
// the exact line that event must print.
struct TPrintCase {
  const char* Name;
  std::function<void(icq::TICQClient&)> Raise;
  const char* Line;
};

// gtest calls PrintTo to show a failing parameter; printing only Name keeps the std::function
// member out of the report.
void PrintTo(const TPrintCase& c, std::ostream* os) { *os << c.Name; }

class EventPrinter : public ::testing::TestWithParam<TPrintCase> {
 protected:
  // A fresh loop and client are built for every call, so no handler bound in an earlier case stays
  // attached. Nothing runs the loop, so the test relies on each line being passed to the
  // collecting callback while raise runs. The dump flag goes straight to BindEventPrinter.
  std::vector<std::string> Print(bool dump, const std::function<void(icq::TICQClient&)>& raise) {
    icq::TEventLoop loop;
    icq::TICQClient client(loop);
    std::vector<std::string> lines;
    velmo::cli::BindEventPrinter(client, dump, [&](const std::string& l) { lines.push_back(l); });
    raise(client);
    return lines;
  }
};

// Each case must print exactly one line, so an event that prints twice or not at all fails just as
// a wrong text does.
TEST_P(EventPrinter, PrintsOneLineWithTheEventsFields) {
  EXPECT_EQ(Print(false, GetParam().Raise), std::vector<std::string>{GetParam().Line});
}

// The expected line lists these values under their keys in the same order, so this initializer and
// the printed key order must agree. The Cyrillic first name checks that UTF-8 passes through
// unchanged inside a record.
const icq::TUserGeneralInfo kGeneral{"1111", "Nick", "Аня", "Last",   "e@x",    "Baku", "AB", "123",
                                     "456",  "St 1", "789", "AZ1000", "Turkey", 4,      true};

INSTANTIATE_TEST_SUITE_P(
    Events, EventPrinter,
    ::testing::Values(
        TPrintCase{"NoFields", [](auto& c) { c.OnLogin(); }, R"({"event":"OnLogin"})"},
        TPrintCase{"TextsAsTheEngineGivesThem",
                   [](auto& c) { c.OnMessageRecv("Привет 👋", "1111"); },
                   R"({"event":"OnMessageRecv","Msg":"Привет 👋","UIN":"1111"})"},
        TPrintCase{"QuotesAndControlCharactersEscaped",
                   [](auto& c) { c.OnMessageRecv("a\"b\\c\n\t\x01", "1"); },
                   R"({"event":"OnMessageRecv","Msg":"a\"b\\c\n\t\u0001","UIN":"1"})"},
        TPrintCase{"InvalidUtf8Replaced", [](auto& c) { c.OnMessageRecv("x\xFFy\xD0", "1"); },
                   R"({"event":"OnMessageRecv","Msg":"x�y�","UIN":"1"})"},
        TPrintCase{"DateAndTexts",
                   [](auto& c) { c.OnOfflineURLRecv(25569.5, "d", "http://a", "2222"); },
                   R"({"event":"OnOfflineURLRecv","DateTime":25569.5,"Description":"d",)"
                   R"("URL":"http://a","UIN":"2222"})"},
        TPrintCase{"BytesAsNumbers", [](auto& c) { c.OnAdvancedMsgAck("1111", 7, 2, "busy"); },
                   R"({"event":"OnAdvancedMsgAck","UIN":"1111","ID":7,"AcceptType":2,)"
                   R"("AcceptMsg":"busy"})"},
        TPrintCase{"RecordFieldsAtTopLevel", [](auto& c) { c.OnUserGeneralInfo(kGeneral); },
                   R"({"event":"OnUserGeneralInfo","UIN":"1111","NickName":"Nick",)"
                   R"("FirstName":"Аня","LastName":"Last","Email":"e@x","City":"Baku",)"
                   R"("State":"AB","Phone":"123","Fax":"456","Street":"St 1","Cellular":"789",)"
                   R"("Zip":"AZ1000","Country":"Turkey","TimeZone":4,"PublishEmail":true})"},
        TPrintCase{"OnlineInfo",
                   [](auto& c) {
                     // The positional values map onto the printed keys in order. The double
                     // 25569.0 must keep its ".0" in the output, and 25569.5 in the DateAndTexts
                     // case keeps its fraction too.
                     c.OnOnlineInfo({"1111", 5000, "10.0.0.1", "0.0.0.0", 25569.0, 3, 9, 11, 8, 6});
                   },
                   R"({"event":"OnOnlineInfo","UIN":"1111","Port":5000,"InternalIP":"10.0.0.1",)"
                   R"("ExternalIP":"0.0.0.0","OnlineTime":25569.0,"Idle":3,"ICQVersion":9,)"
                   R"("MirandaVersion":11,"ProtoVer":8,"UserCaps":6})"},
        TPrintCase{"ListOfTexts",
                   [](auto& c) {
                     // An empty second list must still print as [] rather than be left out.
                     c.OnUserInfoBackground("1111", {"a", "b"}, {});
                   },
                   R"({"event":"OnUserInfoBackground","UIN":"1111","Pasts":["a","b"],)"
                   R"("Affiliations":[]})"},
        TPrintCase{"ListOfRecords",
                   [](auto& c) {
                     // Inside a list of records, UIN is expected as the number 3333, not as the
                     // quoted text the message events use.
                     c.OnServerListRecv({{3333, "Ann", 0, 7, 1, "+994", false}});
                   },
                   R"({"event":"OnServerListRecv","SrvContactList":[{"UIN":3333,"Name":"Ann",)"
                   R"("ItemType":0,"ItemID":7,"GroupID":1,"SMSNumber":"+994",)"
                   R"("Authorized":false}]})"},
        TPrintCase{"NestedRecord",
                   [](auto& c) {
                     // The request record prints as one nested object under RequestRec rather than
                     // being spread into the top level.
                     c.OnFTRequest({1, 2, 3, 4444, "hol", "a.jpg", 1000, 5, 6});
                   },
                   R"({"event":"OnFTRequest","RequestRec":{"ReqType":1,"ID1":2,"ID2":3,)"
                   R"("UIN":4444,"Description":"hol","FileName":"a.jpg","FileSize":1000,)"
                   R"("Seq":5,"Port":6}})"},
        TPrintCase{"EnumerationByName", [](auto& c) { c.OnInfoChanged(icq::INFO_ABOUT, true); },
                   R"({"event":"OnInfoChanged","InfoType":"INFO_ABOUT","ChangedOk":true})"},
        TPrintCase{"ErrorTextLikeAnyOther", [](auto& c) { c.OnError(icq::ERR_LOGIN, "Ungültig"); },
                   R"({"event":"OnError","ErrorType":"ERR_LOGIN","ErrorMsg":"Ungültig"})"},
        TPrintCase{"ByteViewLeftOut",
                   [](auto& c) {
                     // Only DataLen and LastPacket are printed; the pointer to the bytes itself
                     // never appears in the line.
                     const uint8_t data[] = {1, 2};
                     c.OnFTFileData(4444, data, 2, true);
                   },
                   R"({"event":"OnFTFileData","UIN":4444,"DataLen":2,"LastPacket":true})"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Without dumping, neither frame event prints anything. With dumping, both print, with the bytes
// as lowercase hex with no separators, so 0x2a, 0x05 becomes "2a05".
TEST_F(EventPrinter, FramesArePrintedOnlyWhenDumping) {
  const uint8_t frame[] = {0x2a, 0x05};
  auto raise = [&](icq::TICQClient& c) {
    // OnPktParse is checked before the call because it may be left unbound when dump is false.
    // OnPktDirectParse is called with no check, so it must be bound either way and must then print
    // nothing.
    if (c.OnPktParse) c.OnPktParse(frame, 2, true);
    c.OnPktDirectParse(frame, 2, false, 3333);
  };
  EXPECT_TRUE(Print(false, raise).empty());
  EXPECT_EQ(Print(true, raise),
            (std::vector<std::string>{
                R"({"event":"OnPktParse","Incoming":true,"Hex":"2a05"})",
                R"({"event":"OnPktDirectParse","Incoming":false,"UIN":3333,"Hex":"2a05"})"}));
}

// Binding with dump on must still leave OnSendFileData empty, so another part of the program can
// bind it.
TEST_F(EventPrinter, LeavesTheDataRequestToOthers) {
  icq::TEventLoop loop;
  icq::TICQClient client(loop);
  velmo::cli::BindEventPrinter(client, true, [](const std::string&) {});
  EXPECT_FALSE(client.OnSendFileData);
}

}  // namespace

// Texts are scanned eight bytes at a time: a byte that needs escaping or is
// above ASCII is caught at every place in a word and in the tail after the
// last whole word, as the library writes it.
TEST(JsonText, EscapesWhereverTheByteStands) {
  // The odd bytes are: quote, backslash, newline, both ends of the control range, DEL, and the
  // lowest and highest bytes above ASCII.
  const char kOdd[] = {'"', '\\', '\n', '\x01', '\x1F', '\x7F', '\x80', '\xFF'};
  for (const char odd : kOdd)
    for (size_t at = 0; at < 19; ++at) {
      std::string text(19, ' ');
      text[at] = odd;
      std::string line;
      velmo::cli::AppendJsonString(line, text);
      // The reference is nlohmann's dump with no indent, no ASCII escaping and invalid UTF-8
      // replaced. A lone byte above ASCII is invalid UTF-8, so both sides must write the
      // replacement character. The unary plus prints a failing byte as a number.
      EXPECT_EQ(line,
                nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
          << "byte " << +static_cast<unsigned char>(odd) << " at " << at;
    }
}
