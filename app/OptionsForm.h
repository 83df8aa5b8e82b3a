// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window: a tree of pages on the left, the chosen page's
// controls on the right. It edits the settings record (and the wire code
// page of velmo.ini); Apply hands them to the session, which applies and
// stores them.

#include "app/SettingsRec.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmo {

class TSession;
class TPasswordEdit;

class TOptionsForm final : public QWidget {
  Q_OBJECT

 public:
  // Tree nodes by position.
  enum TNode { N_CONTACTS, N_WINDOW, N_NETWORK, N_ICQ, N_STATUS, N_AUTOAWAY, N_STATUSMSGS };
  static constexpr int kMessageCount = 5;  // away, N/A, occupied, DND, free for chat

  explicit TOptionsForm(TSession& session);

  void AssignSettings(const TSettingsRec& rec);
  // The ICQ page with the cursor in the UIN field, for a user without an
  // account.
  void ShowAccountPage();
  // Fills in an account just registered.
  void SetAccount(const QString& uin, const QString& password);
  // The record the controls describe, numbers checked by their rules.
  TSettingsRec SettingsFromControls() const;
  QString ChosenCodePage() const;

 signals:
  // OK was pressed and the settings applied; the window closes next.
  void Confirmed();
  // The user asks to register a new UIN with the connection typed here.
  void RegisterRequested(const TSettingsRec& connection);

 private:
  QWidget* WindowPage();
  QWidget* NetworkPage();
  QWidget* ICQPage();
  QWidget* AutoAwayPage();
  QWidget* StatusMsgsPage();
  QWidget* EmptyPage();

  void TreeViewChange(QTreeWidgetItem* node);
  void btnOKClick();
  void btnApplyClick();
  void btnResetClick();
  void cbTransparentClick();
  void tbTransparentChange();
  void cbProxyTypeChange();
  void cbOnMouseClick();
  void cbSetNAClick();
  void cbAwayMsgsChange();
  void mAwayMsgChange();
  void ICQFieldChange();
  // Writes or removes the autostart entry when the box changed; a failure
  // is told and the box shows the entry as it is.
  void ApplyAutostart();

  TSession& FSession;
  QTreeWidget* FTreeView = nullptr;
  QStackedWidget* FPages = nullptr;

  QCheckBox* FCbOnTop = nullptr;
  QLineEdit* FEdTitleText = nullptr;
  QCheckBox* FCbHide = nullptr;
  QCheckBox* FCbAutostart = nullptr;  // the autostart entry, not settings.dat
  QCheckBox* FCbTransparent = nullptr;
  QSlider* FTbTransparent = nullptr;
  QLabel* FLblTransp = nullptr;
  QCheckBox* FCbWaitInTray = nullptr;
  QCheckBox* FCbConversation = nullptr;
  QCheckBox* FCbAskStatusMsg = nullptr;
  QSpinBox* FSeMessageWindows = nullptr;
  QCheckBox* FCbOnlyContacts = nullptr;
  QCheckBox* FCbSendTyping = nullptr;
  QComboBox* FCbLanguage = nullptr;  // General/Language of velmo.ini

  QComboBox* FCbProxyType = nullptr;
  QLineEdit* FEdProxyHost = nullptr;
  QLineEdit* FEdProxyPort = nullptr;
  QCheckBox* FCbProxyAuth = nullptr;
  QLineEdit* FEdProxyUserID = nullptr;
  TPasswordEdit* FEdProxyPass = nullptr;
  QCheckBox* FCbProxyResolve = nullptr;
  QList<QWidget*> FProxyControls;  // disabled together without a proxy
  QComboBox* FCbCodePage = nullptr;
  // Direct connections (velmo.ini): listen or not, and on which port.
  QCheckBox* FCbDirect = nullptr;
  QLineEdit* FEdDirectPort = nullptr;

  QLineEdit* FEdUIN = nullptr;
  TPasswordEdit* FEdPasswd = nullptr;
  QLineEdit* FEdICQServer = nullptr;
  QLineEdit* FEdICQPort = nullptr;
  QCheckBox* FCbKeepAlive = nullptr;
  QLabel* FLblICQChange = nullptr;

  QCheckBox* FCbOnSaver = nullptr;
  QCheckBox* FCbOnWLock = nullptr;
  QCheckBox* FCbOnMouse = nullptr;
  QLineEdit* FEdAwayTime = nullptr;
  QCheckBox* FCbSetNA = nullptr;
  QLineEdit* FEdNATime = nullptr;

  QComboBox* FCbAwayMsgs = nullptr;
  QPlainTextEdit* FMAwayMsg = nullptr;
  std::array<QString, kMessageCount> FMessages;
};

}  // namespace velmo
