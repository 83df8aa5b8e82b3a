// SPDX-License-Identifier: GPL-3.0-or-later
// Message, URL, SMS and status-message windows opened by engine events and
// menu items, with their history entries, keys and refusals.

#include "MainFormFixture.h"
#include "app/AutoAwayForm.h"
#include "app/DateTimeText.h"
#include "app/History.h"
#include "app/RecvMsgForm.h"
#include "app/SendMsgForm.h"
#include "app/SmsForms.h"
#include "app/UrlForms.h"
#include "app/UserRegForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace apptest;
using namespace velmo;
using oscartest::Bytes;
using oscartest::ServerRole;

namespace {

// Forty dashes plus one; history writes this line between an entry's header and its text, and
// several tests match whole history strings against it.
const QString kRule(41, u'-');

// SRV_RECVMSG on channel 1 with a plain text in a character set.
Bytes PlainMessage(const std::string& uin, const std::string& text, std::uint8_t charSet = 0) {
  // The UIN's length fits in one byte, so this builder only suits UINs shorter than 256 bytes.
  Bytes body = {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, static_cast<std::uint8_t>(uin.size())};
  body.insert(body.end(), uin.begin(), uin.end());
  body.insert(body.end(), {0, 0, 0, 0});  // warning level, no user TLVs
  Bytes inner = {0x05, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01};
  // The fragment length counts the four bytes after it as well as the text: "Salam" gives 5 + 4 =
  // 9, written high byte first as 0x00 0x09.
  const auto fragment = static_cast<std::uint16_t>(text.size() + 4);
  // The character set is the second of those four bytes, so charSet 2 yields the "00 02 00 00"
  // prefix that the UCS-2 test searches for in the sent frame.
  inner.insert(inner.end(),
               {std::uint8_t(fragment >> 8), std::uint8_t(fragment), 0, charSet, 0, 0});
  inner.insert(inner.end(), text.begin(), text.end());
  const Bytes tlv = oscartest::tlv(2, inner);
  body.insert(body.end(), tlv.begin(), tlv.end());
  return body;
}

// Returns null when no window or more than one is open, so QVERIFY on the result also proves that
// an event opened no duplicate window.
template <class TWindow>
TWindow* OnlyWindow() {
  const QList<TWindow*> windows = OpenWindows<TWindow>();
  return windows.size() == 1 ? windows.first() : nullptr;
}

// Finds a child by object name and type; a misspelt name or wrong type gives null, so a later call
// on it crashes the test.
template <class TWidget>
TWidget* Child(QWidget* window, const char* name) {
  return window->findChild<TWidget*>(QString::fromUtf8(name));
}

}  // namespace

class TestMessageWindows : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function; closing every delete-on-close top-level window
  // keeps one test's windows from being counted by OnlyWindow in the next.
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
  }

  // A contact's caption shows nick and UIN; a stranger, or a contact whose nick equals the UIN,
  // shows the UIN alone; the stored row takes the offline path with a fixed send time.
  void receivedMessageOpensWindowAndWritesHistory_data() {
    QTest::addColumn<QString>("uin");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("nick");
    QTest::newRow("contact") << "1111" << false << "Mesaj: Aysel (1111)"
                             << "Aysel";
    QTest::newRow("not in the list") << "7777" << false << "Mesaj: 7777"
                                     << "7777";
    QTest::newRow("nick is the UIN") << "3333" << false << "Mesaj: 3333"
                                     << "3333";
    QTest::newRow("stored message") << "1111" << true << "Mesaj: Aysel (1111)"
                                    << "Aysel";
  }
  void receivedMessageOpensWindowAndWritesHistory() {
    QFETCH(QString, uin);
    QFETCH(bool, stored);
    QFETCH(QString, caption);
    QFETCH(QString, nick);
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}, {3333, "3333"}});
    f.Start();
    const std::string text = "Salam! Bax: www.example.org\r\nsag ol";
    // The expected date is built below from this value through UtcToLocal and FormatOnlineTime, so
    // the row holds in any time zone.
    const double sent = 38000.5;  // UTC
    if (stored)
      f.Session->Client().OnOfflineMsgRecv(sent, text, uin.toStdString());
    else
      f.Session->Client().OnMessageRecv(text, uin.toStdString());

    auto* window = OnlyWindow<TRecvMsgForm>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    auto* body = Child<QTextBrowser>(window, "RichEdit1");
    // The CRLF in the text shows as a single newline.
    QCOMPARE(body->toPlainText(), QString("Salam! Bax: www.example.org\nsag ol"));
    // A bare www address is made into an http link.
    QVERIFY(body->toHtml().contains("href=\"http://www.example.org\""));
    // A live message is kept with the time it arrived.
    QString history = f.HistoryText(uin.toUtf8().constData());
    // A live message's arrival time cannot be known beforehand, so any bracket holding an h:mm:ss
    // time, such as one containing "14:05:09", becomes "[now]"; stored messages must show their
    // exact send time.
    if (!stored)
      history.replace(QRegularExpression("\\[[^\\]\\n]*\\d:\\d\\d:\\d\\d[^\\]\\n]*\\]"), "[now]");
    const QString date = stored ? FormatOnlineTime(UtcToLocal(sent)) : QString("now");
    // One entry: header line with nick, UIN and time, the rule, the text with CRLF endings, then a
    // blank line.
    QCOMPARE(history, QString("Kimden: %1 (%2) [%3]\r\n").arg(nick, uin, date) + kRule +
                          "\r\nSalam! Bax: www.example.org\r\nsag ol\r\n\r\n");
  }

  void messageFromTheServerOpensWindow() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    QVERIFY(f.Server->push(
        ServerRole::Messaging,
        {oscartest::ServerAction::snac(snac::SRV_RECVMSG, PlainMessage("1111", "Salam"))}));
    // The message travels through the fake server and the network code, so this waits up to ten
    // seconds instead of checking at once.
    QTRY_VERIFY_WITH_TIMEOUT(OnlyWindow<TRecvMsgForm>(), 10000);
    QCOMPARE(OnlyWindow<TRecvMsgForm>()->windowTitle(), QString("Mesaj: Aysel (1111)"));
    // Only the first ten characters of the formatted current time are compared, leaving out the
    // part that changes between arrival and check.
    QVERIFY(f.HistoryText("1111").startsWith("Kimden: Aysel (1111) [" +
                                             FormatOnlineTime(NowLocalDays()).left(10)));
  }

  void sendWindowSendsAndWritesHistory() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    f.Select("1111");
    f.Trigger("Message1");
    auto* window = OnlyWindow<TSendMsgForm>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Mesaj"));
    auto* edit = Child<QPlainTextEdit>(window, "RichEdit1");
    auto* send = Child<QPushButton>(window, "btnSend");
    QCOMPARE(send->text(), QString::fromUtf8("&Göndər"));
    QVERIFY(!send->isEnabled());
    // With an empty edit both the button and Ctrl+Return do nothing, and the window stays.
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);  // empty: nothing
    QVERIFY(window->isVisible());

    // Typed; letters beyond Latin-1 are pasted.
    QTest::keyClicks(edit, "Nec");
    edit->insertPlainText(QString::fromUtf8("əsən?"));
    // "Nec" is three letters and "əsən?" five, so the counter reads 8.
    QCOMPARE(Child<QLabel>(window, "LabelNoChar")->text(), QString::fromUtf8("Hərf(lər): 8"));
    QVERIFY(send->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(OpenWindows<TSendMsgForm>().isEmpty());

    const QString history = f.HistoryText("1111");
    // Only the start and end are checked because the time in the header varies.
    QVERIFY2(history.startsWith("Kime: Aysel (1111) [") &&
                 history.endsWith(kRule + QString::fromUtf8("\r\nNecəsən?\r\n\r\n")),
             qPrintable(history));
    // The history is written at once, but the frame reaches the server later, hence the retry.
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::snac(snac::CLI_SENDMSG)), 10000);
  }

  // Letters Windows-1251 lacks go out as UCS-2 and come back whole, in the
  // windows and in the history.
  void azerbaijaniTextSentAndReceivedWhole() {
    const QString text = QString::fromUtf8("Salam, dünya! Şəki, ağ gözəl, ılıq çay — Привет 👋");
    // The expected wire form, written as toHex writes it, so it can be searched for in the sent
    // frame's hex and turned back into bytes for the incoming message.
    const std::string ucs2 =
        "00 53 00 61 00 6c 00 61 00 6d 00 2c 00 20 00 64 00 fc 00 6e 00 79 00 61 00 21 00 20 "
        "01 5e 02 59 00 6b 00 69 00 2c 00 20 00 61 01 1f 00 20 00 67 00 f6 00 7a 02 59 00 6c "
        "00 2c 00 20 01 31 00 6c 01 31 00 71 00 20 00 e7 00 61 00 79 00 20 20 14 00 20 04 1f "
        "04 40 04 38 04 32 04 35 04 42 00 20 d8 3d dc 4b";
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    f.Select("1111");
    f.Trigger("Message1");
    auto* window = OnlyWindow<TSendMsgForm>();
    QVERIFY(window);
    Child<QPlainTextEdit>(window, "RichEdit1")->insertPlainText(text);
    QTest::mouseClick(Child<QPushButton>(window, "btnSend"), Qt::LeftButton);
    QTRY_VERIFY(OpenWindows<TSendMsgForm>().isEmpty());
    QVERIFY(f.HistoryText("1111").endsWith(kRule + "\r\n" + text + "\r\n\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(f.SentFrame(oscartest::FrameMatch::snac(snac::CLI_SENDMSG)), 10000);
    // A zero timeout is enough because the retry above already saw the frame arrive.
    const auto sent = f.Server->waitForFrame(ServerRole::Messaging,
                                             oscartest::FrameMatch::snac(snac::CLI_SENDMSG),
                                             std::chrono::milliseconds(0));
    QVERIFY(sent);
    const std::string wire = oscartest::toHex(sent->snacData());
    QVERIFY2(wire.find("00 02 00 00 " + ucs2) != std::string::npos, wire.c_str());  // set 2

    QVERIFY(f.Server->push(
        ServerRole::Messaging,
        {oscartest::ServerAction::snac(
            snac::SRV_RECVMSG,
            PlainMessage("1111", oscartest::bytesText(oscartest::hexBytes(ucs2)), 2))}));
    QTRY_VERIFY_WITH_TIMEOUT(OnlyWindow<TRecvMsgForm>(), 10000);
    QCOMPARE(Child<QTextBrowser>(OnlyWindow<TRecvMsgForm>(), "RichEdit1")->toPlainText(), text);
    QVERIFY(f.HistoryText("1111").endsWith(kRule + "\r\n" + text + "\r\n\r\n"));
  }

  // A sent address is kept like a sent message.
  void sentUrlIsKept() {
    TMainFormFixture f;
    f.WriteAccount();
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Login();
    f.Select("1111");
    f.Trigger("WebPageAddressURL1");
    auto* url = OnlyWindow<TSendURLForm>();
    QVERIFY(url);
    QTest::keyClicks(Child<QPlainTextEdit>(url, "EditURL"), "http://a.b");
    QTest::keyClicks(Child<QPlainTextEdit>(url, "memoURLDscrb"), "bax");
    Child<QPushButton>(url, "btnSend")->click();
    QTRY_VERIFY(OpenWindows<TSendURLForm>().isEmpty());
    const std::vector<THistoryEntry> kept = ReadRecentHistory(f.Dir.path(), "1111", 10);
    // Exactly one entry: the address and its description are kept together, joined by a newline.
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].Direction, THistoryDirection::Outgoing);
    QCOMPARE(kept[0].Nick, QString("Aysel"));
    QCOMPARE(kept[0].Text, QString("http://a.b\nbax"));
  }

  void sendingWhileOfflineIsRefusedAndKeepsTheWindow() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Select("1111");
    f.Trigger("Message1");
    auto* window = OnlyWindow<TSendMsgForm>();
    QVERIFY(window);
    QTest::keyClicks(Child<QPlainTextEdit>(window, "RichEdit1"), "x");
    Child<QPushButton>(window, "btnSend")->click();
    // The fixture records each message box as "title|text"; offline, the window stays open with
    // its text.
    QCOMPARE(f.Boxes.Seen, QStringList("Error!|Offline statusda bu emeliyyat alinmir."));
    QVERIFY(window->isVisible());
    // A refused send writes nothing to history.
    QCOMPARE(f.HistoryText("1111"), QString());

    f.Trigger("WebPageAddressURL1");
    auto* url = OnlyWindow<TSendURLForm>();
    QVERIFY(url);
    QTest::keyClicks(Child<QPlainTextEdit>(url, "EditURL"), "http://a.b");
    Child<QPushButton>(url, "btnSend")->click();
    f.Trigger("sendsms");
    auto* sms = OnlyWindow<TSendSMSForm>();
    QVERIFY(sms);
    QTest::keyClicks(Child<QPlainTextEdit>(sms, "memoSMSText"), "hi");
    // The counter counts typed characters: "hi" gives 2.
    QCOMPARE(Child<QLabel>(sms, "lblCouter")->text(), QString("2 character(s)"));
    Child<QPushButton>(sms, "btnSend")->click();
    // The first refusal is skipped; the URL window uses the same text under a different title, and
    // the SMS window words it in English.
    QCOMPARE(f.Boxes.Seen.mid(1),
             QStringList({"Error|Offline statusda bu emeliyyat alinmir.",
                          "Error|You cannot perform this action when you are offline."}));
  }

  void replyOpensSendWindowNamingTheContact() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Session->Client().OnMessageRecv("Salam", "1111");
    auto* received = OnlyWindow<TRecvMsgForm>();
    QVERIFY(received);
    // Escape closes a received window.
    QTest::keyClick(received, Qt::Key_Escape);
    QTRY_VERIFY(OpenWindows<TRecvMsgForm>().isEmpty());

    f.Session->Client().OnMessageRecv("Salam", "1111");
    // Reply closes the received window and opens a send window titled with nick, UIN and "Yaz".
    Child<QPushButton>(OnlyWindow<TRecvMsgForm>(), "btnReply")->click();
    QTRY_VERIFY(OpenWindows<TRecvMsgForm>().isEmpty());
    auto* reply = OnlyWindow<TSendMsgForm>();
    QVERIFY(reply);
    QCOMPARE(reply->windowTitle(), QString("Aysel (1111) Yaz"));
  }

  // The two buttons sit as a pair around the middle at every width.
  void buttonsStayCentred() {
    TMainFormFixture f;
    f.Start();
    f.Session->Client().OnMessageRecv("Salam", "1111");
    auto* window = OnlyWindow<TRecvMsgForm>();
    for (int width : {300, 520}) {
      window->resize(width, 240);
      // Lets the resize reach the layout before positions are read.
      QApplication::processEvents();
      auto* left = Child<QPushButton>(window, "btnReply");
      auto* right = Child<QPushButton>(window, "btnClose");
      const int half = left->parentWidget()->width() / 2;
      // The left button ends 8 pixels before the middle and the right one starts 8 after it: in a
      // parent 300 wide, half is 150 and the right button sits at 158.
      QCOMPARE(left->x(), half - left->width() - 8);
      QCOMPARE(right->x(), half + 8);
    }
  }

  void receivedUrlAndSmsWindows() {
    TMainFormFixture f;
    f.WriteContacts({{1111, "Aysel"}});
    f.Start();
    f.Session->Client().OnURLRecv("Bax", "http://example.org/", "1111");
    auto* url = OnlyWindow<TRecvURLForm>();
    QVERIFY(url);
    QCOMPARE(url->windowTitle(), QString("URL: Aysel (1111)"));
    QCOMPARE(Child<QPlainTextEdit>(url, "EditURL")->toPlainText(), QString("http://example.org/"));
    // Kept like a message, the address first.
    const std::vector<THistoryEntry> kept = ReadRecentHistory(f.Dir.path(), "1111", 10);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].Direction, THistoryDirection::Incoming);
    QCOMPARE(kept[0].Text, QString("http://example.org/\nBax"));

    // Arguments run source, phone, time, text; the window shows source and text but not the time.
    f.Session->Client().OnSMSReply("Azercell", "+994501234567", "10:00", "Salam");
    auto* sms = OnlyWindow<TRecvSMSForm>();
    QVERIFY(sms);
    QCOMPARE(Child<QLineEdit>(sms, "editPhone")->text(), QString("+994501234567"));
    QCOMPARE(Child<QPlainTextEdit>(sms, "memoSMSText")->toPlainText(),
             QString("Qaynaq: Azercell\n\nText: Salam"));
  }

  void smsResultsAndStatusMessagesOpenNotices() {
    TMainFormFixture f;
    f.Start();
    f.Session->Client().OnSMSAck("Src", "Net", "42", false);
    f.Session->Client().OnSMSRefused();
    const QList<TUserRegForm*> notices = OpenWindows<TUserRegForm>();
    QCOMPARE(notices.size(), 2);
    // The order of the open windows is not fixed, so the texts are sorted before comparing.
    QStringList texts = {notices[0]->Text(), notices[1]->Text()};
    texts.sort();
    QCOMPARE(texts,
             QStringList({"SMS catdirilmadi. Sebeb: Sehv nomer ola biler...",
                          "SMS mobil telefonun bazasina gonderidi\r\nQaynaq: Src\r\nShebeke: "
                          "Net\r\nID: 42\r\nve catdirilmadi!"}));

    f.Session->Client().OnAutoMsgResponse("1111", 5, 0xE8, "Yoxam");
    f.Session->Client().OnAdvancedMsgAck("2222", 6, 0, "Meshgulam");
    QStringList captions;
    // Each window is identified as caption=message and sorted, so the two notices can be matched
    // whatever order they opened in.
    for (TAutoAwayForm* w : OpenWindows<TAutoAwayForm>())
      captions << w->windowTitle() + "=" + w->Message();
    captions.sort();
    QCOMPARE(captions,
             QStringList({"1111: away-message=Yoxam", "2222: adv-away-message=Meshgulam"}));
  }

  // A history file that cannot be written is named to the user; the
  // message is still shown.
  void historyFailureNamesTheFile() {
    TMainFormFixture f;
    f.Start();
    // A plain empty file takes the History path, so history cannot be written under it.
    QFile blocker(f.Dir.path() + "/History");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.Session->Client().OnMessageRecv("Salam", "1111");
    QVERIFY(OnlyWindow<TRecvMsgForm>());
    // Exactly one error box, naming that path, and the message window still opens.
    QCOMPARE(f.Boxes.Seen.size(), 1);
    QVERIFY2(
        f.Boxes.Seen[0].startsWith("Error|") && f.Boxes.Seen[0].contains(f.Dir.path() + "/History"),
        qPrintable(f.Boxes.Seen[0]));
  }
};

QTEST_MAIN(TestMessageWindows)
#include "tst_message_windows.moc"
