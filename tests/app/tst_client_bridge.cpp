// SPDX-License-Identifier: GPL-3.0-or-later
// TClientBridge: every engine event reaches its Qt signal with the same
// values, and the bridge lets go of the client when it goes.

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <string>
#include <vector>

#include "app/ClientBridge.h"
#include "icq/client/ClientEventList.h"
#include "icq/net/EventLoop.h"

using velmo::TClientBridge;

namespace {

// Field by field, through the records' own walk.
template <class T>
std::vector<std::string> Fields(const T& record) {
  // Flattens a record into "name=value" strings through icq::ForEachField. Strings are used as
  // they are and other fields go through std::to_string, so two records compare equal field by
  // field without any operator== of their own.
  std::vector<std::string> out;
  icq::ForEachField(record, [&](const char* name, const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
      out.push_back(std::string(name) + "=" + value);
    else
      out.push_back(std::string(name) + "=" + std::to_string(value));
  });
  return out;
}

// Starting at methodOffset skips signals inherited from QObject, such as destroyed, so only the
// bridge's own signals are counted against the events.
QSet<QByteArray> SignalNames(const QMetaObject& meta) {
  QSet<QByteArray> names;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    if (meta.method(i).methodType() == QMetaMethod::Signal) names.insert(meta.method(i).name());
  return names;
}

}  // namespace

class TstClientBridge : public QObject {
  Q_OBJECT

 private slots:
  void bindsEveryEventToASignalOfItsName() {
    icq::TEventLoop loop;
    icq::TICQClient client(loop);
    const QSet<QByteArray> signalNames = SignalNames(TClientBridge::staticMetaObject);
    {
      TClientBridge bridge(client);
      int events = 0;
      icq::ForEachEvent(client, [&](const char* name, auto& event, const auto&) {
        ++events;
        // Constructing the bridge must have set a handler on every event.
        QVERIFY2(bool(event), name);
        // name + 2 drops the first two characters of the event's name, so "OnMessageRecv" must
        // match the signal MessageRecv.
        QVERIFY2(signalNames.contains(QByteArray(name + 2)), name);
      });
      // The signal count must also equal the number of events.
      QCOMPARE(signalNames.size(), events);
    }
    // Once the bridge's scope ends, every event handler must be cleared.
    icq::ForEachEvent(client, [&](const char* name, auto& event, const auto&) {
      QVERIFY2(!event, name);  // nothing left pointing at the destroyed bridge
    });
  }

  void recordEventCarriesEveryField() {
    icq::TEventLoop loop;
    icq::TICQClient client(loop);
    TClientBridge bridge(client);
    // The record ends with a number and a bool, so the to_string path of Fields is exercised as
    // well as the string path.
    const icq::TUserGeneralInfo sent{"1111", "Nick",  "First",  "Last", "e@x",
                                     "Baku", "AB",    "123",    "456",  "Street",
                                     "789",  "AZ100", "Turkey", 4,      true};
    std::vector<std::vector<std::string>> received;
    connect(&bridge, &TClientBridge::UserGeneralInfo, this,
            [&](const icq::TUserGeneralInfo& info) { received.push_back(Fields(info)); });
    client.OnUserGeneralInfo(sent);
    QCOMPARE(received, (std::vector<std::vector<std::string>>{Fields(sent)}));

    icq::TOnlineInfo online;
    online.UIN = "2222";
    online.ExternalIP = "10.0.0.7";
    // An unsigned value above the int range checks that the field arrives through the signal
    // unchanged.
    online.ICQVersion = 0xFFFFFF42;
    online.UserCaps = 6;
    std::vector<std::string> onlineFields;
    connect(&bridge, &TClientBridge::OnlineInfo, this,
            [&](const icq::TOnlineInfo& info) { onlineFields = Fields(info); });
    client.OnOnlineInfo(online);
    QCOMPARE(onlineFields, Fields(online));
  }

  void positionalEventsKeepTheirOrderAndLists() {
    icq::TEventLoop loop;
    icq::TICQClient client(loop);
    TClientBridge bridge(client);
    // Registering std::string lets QSignalSpy store the signal's arguments in QVariants and read
    // them back with value<std::string>().
    qRegisterMetaType<std::string>();
    QSignalSpy messages(&bridge, &TClientBridge::MessageRecv);
    QVERIFY(messages.isValid());
    client.OnMessageRecv("Salam", "1111");
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages[0][0].value<std::string>(), std::string("Salam"));
    QCOMPARE(messages[0][1].value<std::string>(), std::string("1111"));

    std::vector<std::string> pasts, affiliations;
    connect(&bridge, &TClientBridge::UserInfoBackground, this,
            [&](const std::string&, const std::vector<std::string>& p,
                const std::vector<std::string>& a) { pasts = p, affiliations = a; });
    client.OnUserInfoBackground("1111", {"School=x", "College=y"}, {"Club="});
    QCOMPARE(pasts, (std::vector<std::string>{"School=x", "College=y"}));
    QCOMPARE(affiliations, std::vector<std::string>{"Club="});

    QString error;
    connect(&bridge, &TClientBridge::Error, this,
            [&](icq::TErrorType type, const std::string& text) {
              error = QString("%1 %2").arg(icq::ErrorTypeName(type), QString::fromStdString(text));
            });
    client.OnError(icq::ERR_PROXY, "Proxy refused");
    QCOMPARE(error, QString("ERR_PROXY Proxy refused"));
  }

  // A handler that supplies data answers the raiser through the references.
  void outParametersReachTheRaiser() {
    icq::TEventLoop loop;
    icq::TICQClient client(loop);
    TClientBridge bridge(client);
    // Both objects live in the test's thread, so the automatic connection is direct. The lambda
    // therefore writes into the caller's buffer and references before OnSendFileData returns.
    connect(&bridge, &TClientBridge::SendFileData, this,
            [](uint32_t, uint8_t* data, uint32_t& length, bool& last) {
              data[0] = 0x42;
              length = 1;
              last = true;
            });
    uint8_t buffer[4] = {};
    uint32_t length = 4;
    bool last = false;
    client.OnSendFileData(1111, buffer, length, last);
    QCOMPARE(buffer[0], uint8_t(0x42));
    QCOMPARE(length, 1u);
    QVERIFY(last);
  }
};

QTEST_GUILESS_MAIN(TstClientBridge)
#include "tst_client_bridge.moc"
