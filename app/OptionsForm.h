#pragma once
// The settings window: a tree of pages on the left, the chosen page's
// controls on the right. It edits the settings record (and the wire code
// page of velmo.ini); Apply hands them to the main window and saves them.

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
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmo {

class TMainForm;
class TPasswordEdit;

class TOptionsForm final : public QWidget {
  Q_OBJECT

 public:
  // Tree nodes by position.
  enum TNode { N_CONTACTS, N_WINDOW, N_NETWORK, N_ICQ, N_STATUS, N_AUTOAWAY, N_STATUSMSGS };
  static constexpr int kMessageCount = 5;  // away, N/A, occupied, DND, free for chat

  explicit TOptionsForm(TMainForm& main);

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

  TMainForm& main_;
  QTreeWidget* TreeView_ = nullptr;
  QStackedWidget* pages_ = nullptr;

  QCheckBox* cbOnTop_ = nullptr;
  QLineEdit* edTitleText_ = nullptr;
  QCheckBox* cbHide_ = nullptr;
  QCheckBox* cbTransparent_ = nullptr;
  QSlider* tbTransparent_ = nullptr;
  QLabel* lblTransp_ = nullptr;
  QCheckBox* cbWaitInTray_ = nullptr;

  QComboBox* cbProxyType_ = nullptr;
  QLineEdit* edProxyHost_ = nullptr;
  QLineEdit* edProxyPort_ = nullptr;
  QCheckBox* cbProxyAuth_ = nullptr;
  QLineEdit* edProxyUserID_ = nullptr;
  TPasswordEdit* edProxyPass_ = nullptr;
  QCheckBox* cbProxyResolve_ = nullptr;
  QList<QWidget*> proxyControls_;  // disabled together without a proxy
  QComboBox* cbCodePage_ = nullptr;

  QLineEdit* edUIN_ = nullptr;
  TPasswordEdit* edPasswd_ = nullptr;
  QLineEdit* edICQServer_ = nullptr;
  QLineEdit* edICQPort_ = nullptr;
  QCheckBox* cbKeepAlive_ = nullptr;
  QLabel* lblICQChange_ = nullptr;

  QCheckBox* cbOnSaver_ = nullptr;
  QCheckBox* cbOnWLock_ = nullptr;
  QCheckBox* cbOnMouse_ = nullptr;
  QLineEdit* edAwayTime_ = nullptr;
  QCheckBox* cbSetNA_ = nullptr;
  QLineEdit* edNATime_ = nullptr;

  QComboBox* cbAwayMsgs_ = nullptr;
  QPlainTextEdit* mAwayMsg_ = nullptr;
  std::array<QString, kMessageCount> messages_;
};

}  // namespace velmo
