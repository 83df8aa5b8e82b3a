// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window against the loopback server: the rules of its
// fields, Apply while signed on, and a newcomer's first start.

#include "FileFixtures.h"
#include "MainFormFixture.h"
#include "app/Autostart.h"
#include "app/OptionsForm.h"
#include "app/SideSettings.h"
#include "icq/core/CodePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace apptest;
using namespace velmo;
using oscartest::ServerRole;

namespace {

// Fires the "options" action and returns the settings window only when exactly one is open; with
// none or several it returns null, so callers QVERIFY the result before using it.
TOptionsForm* OpenOptions(TMainFormFixture& f) {
  f.Trigger("options");
  const QList<TOptionsForm*> windows = OpenWindows<TOptionsForm>();
  return windows.size() == 1 ? windows.first() : nullptr;
}

// LoadSettings returns nonzero on failure, so an unreadable settings.dat stops the whole run here
// instead of comparing against an empty record.
TSettingsRec Stored(TMainFormFixture& f) {
  TSettingsRec rec;
  if (LoadSettings(f.Dir.path(), rec)) qFatal("settings.dat unreadable");
  return rec;
}

// A spin box's own edit: its number is the spin box's.
bool InSpinBox(const QLineEdit* edit) { return qobject_cast<QSpinBox*>(edit->parentWidget()); }

// What each box of the window shows, by the box's name; the status
// messages by their entry. Switching entries leaves the stored texts alone.
QMap<QString, QString> Shown(TOptionsForm* options) {
  QMap<QString, QString> shown;
  // Boxes without an object name cannot be keys of the map, so they are left out here and in every
  // loop below.
  const auto named = [](const QObject* box) { return !box->objectName().isEmpty(); };
  for (const QCheckBox* box : options->findChildren<QCheckBox*>())
    if (named(box)) shown[box->objectName()] = box->isChecked() ? "on" : "off";
  for (const QLineEdit* edit : options->findChildren<QLineEdit*>())
    if (named(edit) && !InSpinBox(edit)) shown[edit->objectName()] = edit->text();
  for (const QSpinBox* box : options->findChildren<QSpinBox*>())
    if (named(box)) shown[box->objectName()] = QString::number(box->value());
  for (const QSlider* slider : options->findChildren<QSlider*>())
    if (named(slider)) shown[slider->objectName()] = QString::number(slider->value());
  // The status-kind combo is kept out of the combo loop because each of its entries becomes a key
  // of its own below.
  auto* kinds = Widget<QComboBox>(options, "cbAwayMsgs");
  for (const QComboBox* box : options->findChildren<QComboBox*>())
    if (named(box) && box != kinds) shown[box->objectName()] = box->currentText();
  auto* memo = Widget<QPlainTextEdit>(options, "mAwayMsg");
  // Each entry is selected in turn and the memo is read, e.g. entries "Away" and "N/A" give the
  // keys "message Away" and "message N/A".
  for (int i = 0; i < kinds->count(); ++i) {
    kinds->setCurrentIndex(i);
    shown["message " + kinds->itemText(i)] = memo->toPlainText();
  }
  // The window is left on the first entry, whatever was selected before the call.
  kinds->setCurrentIndex(0);
  return shown;
}

// Gives every box a value of its own, none of them a default.
void FillEveryBox(TOptionsForm* options) {
  // Counts the named text edits so each one gets a different value.
  int n = 0;
  auto* kinds = Widget<QComboBox>(options, "cbAwayMsgs");
  for (QComboBox* box : options->findChildren<QComboBox*>())
    if (box != kinds)
      box->setCurrentIndex(box->count() - 1 - (box->currentIndex() == box->count() - 1));
  // Flipping every check box guarantees that each one differs from what was loaded.
  for (QCheckBox* box : options->findChildren<QCheckBox*>()) box->setChecked(!box->isChecked());
  for (QLineEdit* edit : options->findChildren<QLineEdit*>()) {
    if (edit->objectName().isEmpty() || InSpinBox(edit)) continue;
    ++n;
    // Letters Windows-1251 lacks: settings.dat cannot hold them alone.
    edit->setText(edit->validator() ? QString::number(200 + n) : "əŞğİ box" + QString::number(n));
  }
  for (QSlider* slider : options->findChildren<QSlider*>()) slider->setValue(37);
  for (QSpinBox* box : options->findChildren<QSpinBox*>())
    box->setValue(box->value() == box->minimum() + 3 ? box->minimum() + 4 : box->minimum() + 3);
  auto* memo = Widget<QPlainTextEdit>(options, "mAwayMsg");
  // Each status entry gets its own two-line text carrying its index, so a stored text cannot be
  // mistaken for another entry's.
  for (int i = 0; i < kinds->count(); ++i) {
    kinds->setCurrentIndex(i);
    memo->setPlainText("Mən çay içirəm " + QString::number(i) + "\nəƏşŞçÇğĞıİöÖüÜ");
  }
}

// Maps the field names used in the data table to members of the settings record; an unknown name
// aborts the run, so a mistyped row cannot pass silently.
qulonglong Field(const TSettingsRec& rec, const QString& name) {
  if (name == "ProxyPort") return rec.Connection.Proxy.ProxyPort;
  if (name == "UIN") return rec.Account.UIN;
  if (name == "ICQPort") return rec.Connection.ICQPort;
  if (name == "AwayMinutes") return rec.Away.AwayMinutes;
  if (name == "NAMinutes") return rec.Away.NAMinutes;
  qFatal("unknown field");
}

}  // namespace

// Runs every scenario against the main form fixture, with a private config directory standing in
// for the user's.
class TestOptionsForm : public QObject {
  Q_OBJECT

  // The autostart entry goes here, never into the user's own directory.
  QTemporaryDir FConfig;

 private slots:
  void initTestCase() {
    QVERIFY(FConfig.isValid());
    // Pointing XDG_CONFIG_HOME at the temporary directory makes AutostartEntryPath resolve inside
    // it for the whole run.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
  }

  // Runs before each test. Wiping and recreating the config directory removes what earlier tests
  // left behind, such as the plain file that startWithTheDesktopTellsWhyItFailed puts where the
  // autostart directory belongs.
  void init() {
    QFile::remove(AutostartEntryPath());
    QDir(FConfig.path()).removeRecursively();
    QVERIFY(QDir().mkpath(FConfig.path()));
  }

  // Each row names an edit, the text typed, the record field and the value expected in
  // settings.dat. Out-of-range or empty input stores the field's default (70000 gives 1080),
  // letters are refused while typing ("12ab-3" keeps 123), and an eleventh digit is cut.
  void numberFieldsFallBackToTheirDefaults_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qulonglong>("stored");
    QTest::newRow("proxy port too large") << "edProxyPort"
                                          << "70000"
                                          << "ProxyPort" << 1080ull;
    QTest::newRow("proxy port empty") << "edProxyPort"
                                      << ""
                                      << "ProxyPort" << 1080ull;
    QTest::newRow("proxy port") << "edProxyPort"
                                << "3128"
                                << "ProxyPort" << 3128ull;
    QTest::newRow("UIN past 32 bits") << "edUIN"
                                      << "4294967296"
                                      << "UIN" << 0ull;
    QTest::newRow("largest UIN") << "edUIN"
                                 << "4294967295"
                                 << "UIN" << 4294967295ull;
    QTest::newRow("UIN letters refused") << "edUIN"
                                         << "12ab-3"
                                         << "UIN" << 123ull;
    QTest::newRow("UIN eleven digits cut") << "edUIN"
                                           << "12345678901"
                                           << "UIN" << 1234567890ull;
    QTest::newRow("ICQ port too large") << "edICQPort"
                                        << "65536"
                                        << "ICQPort" << 5190ull;
    QTest::newRow("ICQ port") << "edICQPort"
                              << "443"
                              << "ICQPort" << 443ull;
    QTest::newRow("away minutes empty") << "edAwayTime"
                                        << ""
                                        << "AwayMinutes" << 5ull;
    QTest::newRow("away minutes") << "edAwayTime"
                                  << "12"
                                  << "AwayMinutes" << 12ull;
    QTest::newRow("N/A minutes empty") << "edNATime"
                                       << ""
                                       << "NAMinutes" << 20ull;
    QTest::newRow("N/A minutes") << "edNATime"
                                 << "9999"
                                 << "NAMinutes" << 9999ull;
  }

  void numberFieldsFallBackToTheirDefaults() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(qulonglong, stored);
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    // SOCKS4 is chosen so the proxy fields are enabled; with no proxy they are greyed, as
    // controlsFollowTheirSwitches checks.
    Widget<QComboBox>(options, "cbProxyType")->setCurrentText("SOCKS4");
    Type(options, edit.toUtf8().constData(), typed);
    Click(options, "btnApply");
    QCOMPARE(Field(Stored(f), field), stored);
    QVERIFY(options->isVisible());  // Apply keeps the window
  }

  void controlsFollowTheirSwitches() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    auto* proxy = Widget<QComboBox>(options, "cbProxyType");
    // With no proxy chosen, the host field starts disabled; choosing SOCKS5 must enable all four
    // proxy fields.
    QCOMPARE(proxy->currentText(), QString("Proxy olmasin"));
    QVERIFY(!Widget<QLineEdit>(options, "edProxyHost")->isEnabled());
    proxy->setCurrentText("SOCKS5");
    for (const char* name : {"edProxyHost", "edProxyPort", "edProxyUserID", "edProxyPass"})
      QVERIFY2(Widget<QLineEdit>(options, name)->isEnabled(), name);

    auto* autoAway = Widget<QCheckBox>(options, "cbOnMouse");
    QVERIFY(Widget<QLineEdit>(options, "edAwayTime")->isEnabled());
    autoAway->setChecked(false);
    QVERIFY(!Widget<QLineEdit>(options, "edAwayTime")->isEnabled());
    Widget<QCheckBox>(options, "cbSetNA")->setChecked(false);
    QVERIFY(!Widget<QLineEdit>(options, "edNATime")->isEnabled());

    // Direct connections: on by default, any port; off greys the port.
    auto* direct = Widget<QCheckBox>(options, "cbDirect");
    QVERIFY(direct->isChecked());
    QCOMPARE(Widget<QLineEdit>(options, "edDirectPort")->text(), QString("0"));
    direct->setChecked(false);
    QVERIFY(!Widget<QLineEdit>(options, "edDirectPort")->isEnabled());
    // Unticking the box alone leaves the client unchanged; the change reaches it only after OK.
    QVERIFY(!f.Session->Client().DisableDirectConnections);

    // Connection fields warn that they wait for the next sign-on.
    auto* warning = Widget<QLabel>(options, "lblICQChange");
    QVERIFY(!warning->isVisible());
    // Reset puts the server and port back to login.icq.com:5190, and the warning appears because
    // connection fields changed.
    Click(options, "btnReset");
    QVERIFY(warning->isVisible());
    QCOMPARE(Widget<QLineEdit>(options, "edICQServer")->text(), QString("login.icq.com"));
    QCOMPARE(Widget<QLineEdit>(options, "edICQPort")->text(), QString("5190"));

    Click(options, "btnOK");
    const TSettingsRec rec = Stored(f);
    QCOMPARE(rec.Connection.Proxy.ProxyType, icq::P_SOCKS5);
    QVERIFY(!rec.Away.AutoAway);
    QVERIFY(!rec.Away.AutoNA);
    QCOMPARE(rec.Connection.ICQServer, std::string("login.icq.com"));
    // Direct connections are kept in the side settings file, not in settings.dat.
    QVERIFY(!TSideSettings(f.Dir.path()).DirectConnections());
    QVERIFY(f.Session->Client().DisableDirectConnections);
    // The window closes asynchronously after OK, hence the retrying check.
    QTRY_VERIFY(OpenWindows<TOptionsForm>().isEmpty());
  }

  // Every box goes into the files and comes back in the window of the
  // next start, unchanged.
  void everyBoxIsStoredAndLoadedBack() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    const QMap<QString, QString> before = Shown(options);
    FillEveryBox(options);
    const QMap<QString, QString> filled = Shown(options);
    // Every key must differ from its value before filling, which proves FillEveryBox reached each
    // box.
    for (auto it = filled.begin(); it != filled.end(); ++it)
      QVERIFY2(before.value(it.key()) != it.value(), qPrintable(it.key()));
    Click(options, "btnOK");
    QTRY_VERIFY(OpenWindows<TOptionsForm>().isEmpty());

    // Stopping and starting again reloads the window from the files alone.
    f.Stop();
    f.Start();
    options = OpenOptions(f);
    QVERIFY(options);
    const QMap<QString, QString> reopened = Shown(options);
    // The same keys must come back, so no box appears or disappears after the reload.
    QCOMPARE(reopened.keys(), filled.keys());
    for (auto it = filled.begin(); it != filled.end(); ++it)
      QVERIFY2(reopened.value(it.key()) == it.value(),
               qPrintable(it.key() + ": " + reopened.value(it.key()) + " != " + it.value()));
    f.Stop();
    // Filling every box changes the code page combo, and OK applies it to the process-wide ANSI
    // code page; restoring CP1251 keeps later tests on their expected default.
    icq::SetAnsiCodePage("CP1251");
  }

  // The box is the autostart entry itself; settings.dat keeps its bytes.
  void startWithTheDesktopWritesAndRemovesTheEntry() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    // A byte snapshot taken before both rounds shows that toggling autostart never rewrites
    // settings.dat.
    const QByteArray settings = fixtures::ReadAll(SettingsFilePath(f.Dir.path()));
    // The first round ticks the box, which starts unticked; the second unticks it again, removing
    // the entry.
    for (const bool on : {true, false}) {
      TOptionsForm* options = OpenOptions(f);
      QVERIFY(options);
      auto* box = Widget<QCheckBox>(options, "cbAutostart");
      QCOMPARE(box->isChecked(), !on);
      box->setChecked(on);
      // The guarded pointer turns null when the window is destroyed, which tells this round apart
      // from the next one.
      const QPointer<TOptionsForm> closing(options);
      Click(options, "btnOK");
      QTRY_VERIFY(!closing);  // the next round loads a new window
      QCOMPARE(IsAutostartEnabled(), on);
      QCOMPARE(QFile::exists(AutostartEntryPath()), on);
      if (on) {
        QFile entry(AutostartEntryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains(
            "\nExec=" + DesktopExecValue(QCoreApplication::applicationFilePath()).toUtf8() + "\n"));
      }
      QCOMPARE(fixtures::ReadAll(SettingsFilePath(f.Dir.path())), settings);
    }
    // Neither round may raise a message box.
    QVERIFY(f.Boxes.Seen.isEmpty());
  }

  void startWithTheDesktopTellsWhyItFailed() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    // A file where the autostart directory belongs.
    QVERIFY(fixtures::WriteAll(FConfig.path() + "/autostart", "x"));
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    auto* box = Widget<QCheckBox>(options, "cbAutostart");
    box->setChecked(true);
    Click(options, "btnApply");
    // Apply reports the failure in exactly one error box that names the path, unticks the box
    // again and leaves autostart off.
    QCOMPARE(f.Boxes.Seen.size(), 1);
    QVERIFY2(f.Boxes.Seen.first().startsWith("Error!|Sistemle birge baslama deyisdirilmedi:\n" +
                                             FConfig.path() + "/autostart"),
             qPrintable(f.Boxes.Seen.first()));
    QVERIFY(!box->isChecked());
    QVERIFY(!IsAutostartEnabled());
  }

  void cancelKeepsTheStoredSettings() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    const TSettingsRec before = Stored(f);
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    Type(options, "edUIN", "2000");
    Type(options, "edTitleText", "Yeni");
    Click(options, "btnCancel");
    QTRY_VERIFY(OpenWindows<TOptionsForm>().isEmpty());
    // Cancel leaves the stored record and the live client UIN of 1000 as they were.
    QCOMPARE(Stored(f), before);
    QCOMPARE(f.Session->Client().UIN, 1000u);
  }

  void statusMessagesKeepTheirEditsAcrossEntries() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    auto* kind = Widget<QComboBox>(options, "cbAwayMsgs");
    auto* memo = Widget<QPlainTextEdit>(options, "mAwayMsg");
    // The memo opens on the Away entry with its default text.
    QCOMPARE(memo->toPlainText(), QString("Man %time% away statusundayam!"));
    memo->setPlainText("Nahardayam");
    kind->setCurrentText("N/A");
    QCOMPARE(memo->toPlainText(),
             QString("Man yerimde deyilem!\n\nN/A statusundayam: %time% %date%"));
    memo->setPlainText("Gelirem\nbir azdan");
    kind->setCurrentText("Away");
    QCOMPARE(memo->toPlainText(), QString("Nahardayam"));
    memo->moveCursor(QTextCursor::End);
    // After the 10 characters of "Nahardayam", only 90 of the 120 typed x's fit, so the memo holds
    // 100 characters and stores "Nahardayam" plus 90 x's.
    QTest::keyClicks(memo, QString(120, 'x'));
    QCOMPARE(memo->toPlainText().size(), 100);
    Click(options, "btnApply");
    const TSettingsRec rec = Stored(f);
    QCOMPARE(rec.Messages.Away, "Nahardayam" + std::string(90, 'x'));
    // The newline typed in the memo is stored as CRLF.
    QCOMPARE(rec.Messages.NA, std::string("Gelirem\r\nbir azdan"));
    QCOMPARE(rec.Messages.DND, std::string("Narahat Etmayin!"));
    // Apply also hands the new messages to the running session, not only to the file.
    QCOMPARE(f.Session->Settings().Messages.NA, rec.Messages.NA);
  }

  void applyWhileSignedOnWaitsForTheNextSignOn() {
    TMainFormFixture f;
    f.WriteAccount(1000);
    f.Start();
    f.Login();
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    Type(options, "edUIN", "2000");
    // A changed UIN shows the wait-for-next-sign-on warning.
    QVERIFY(Widget<QLabel>(options, "lblICQChange")->isVisible());
    Click(options, "btnApply");
    QCOMPARE(Stored(f).Account.UIN, 2000u);
    QCOMPARE(Stored(f).Account.LastStatus, 0);
    // The signed-on client keeps UIN 1000 after Apply; only going offline through "Offline2" takes
    // up 2000, which happens asynchronously.
    QCOMPARE(f.Session->Client().UIN, 1000u);
    QVERIFY(f.Session->Client().LoggedIn());
    f.Trigger("Offline2");
    QTRY_COMPARE(f.Session->Client().UIN, 2000u);
  }

  void wireCodePageIsChosenHereAndTakenAtSignOn() {
    TMainFormFixture f;
    f.WriteAccount();
    f.Start();
    QCOMPARE(icq::AnsiCodePage(), std::string("CP1251"));
    TOptionsForm* options = OpenOptions(f);
    QVERIFY(options);
    auto* codePage = Widget<QComboBox>(options, "cbCodePage");
    QCOMPARE(codePage->currentText(), QString("Windows-1251"));
    // Six code pages are offered, and Windows-1251 is preselected to match the process default.
    QCOMPARE(codePage->count(), 6);
    codePage->setCurrentText("KOI8-R");
    Click(options, "btnOK");
    QCOMPARE(TSideSettings(f.Dir.path()).WireCodePage(), QString("KOI8-R"));
    // OK switches the process-wide code page at once; the test restores CP1251 afterwards for the
    // tests that follow.
    QCOMPARE(icq::AnsiCodePage(), std::string("KOI8-R"));
    f.Stop();
    icq::SetAnsiCodePage("CP1251");
  }

  void newcomersFirstStartSignsOnThroughTheSettingsWindow() {
    // With no settings the window opens by itself on the ICQ page, with the UIN field focused for
    // typing.
    TMainFormFixture f;  // no settings.dat at all
    f.Start();
    QTRY_COMPARE(OpenWindows<TOptionsForm>().size(), 1);
    TOptionsForm* options = OpenWindows<TOptionsForm>().first();
    QVERIFY(Widget<QWidget>(options, "ICQ")->isVisible());
    QCOMPARE(options->focusWidget(), Widget<QWidget>(options, "edUIN"));
    QTest::keyClicks(options->focusWidget(), "1000");
    Type(options, "edPasswd", "secret");
    Type(options, "edICQServer", "127.0.0.1");
    // The port of the loopback login server replaces the default, so sign-on reaches the test
    // server.
    Type(options, "edICQPort", QString::number(f.Server->loginPort()));
    Click(options, "btnOK");

    // Waits for the channel-1 sign-on frame, whose TLV 1 must carry the typed UIN as text.
    const auto ident = f.AwaitFrame(ServerRole::Login, oscartest::FrameMatch::channel(1));
    QVERIFY(ident);
    QVERIFY(ident->signOnTlv(1) == oscartest::textBytes("1000"));
    // Sign-on runs a full login exchange, so the timeout is raised to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(f.Session->Client().LoggedIn(), 10000);
    QCOMPARE(f.Form->PanelText(), QString("Online"));
    QCOMPARE(Stored(f).Account.LastStatus, 0);  // and it signs on by itself next time
    QCOMPARE(Stored(f).Account.Password, std::string("secret"));
    QVERIFY(f.Boxes.Seen.isEmpty());
  }
};

QTEST_MAIN(TestOptionsForm)
#include "tst_options_form.moc"
