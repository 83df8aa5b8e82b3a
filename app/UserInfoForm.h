// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything known about one UIN: the connection details of its contact
// row with a live ping, and the directory details the network sends on
// request, on six pages. One window per UIN; it fills itself from the
// client's information events for its UIN.

#include "icq/client/ClientEvents.h"
#include "icq/net/Pinger.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace velmo {

class TInfoLabel;
class TReplyDeadline;
class TSession;
class TWindowDirector;
class TQtMainThread;

class TUserInfoForm final : public QWidget {
  Q_OBJECT

 public:
  // Information events a refresh waits for.
  static constexpr int kInfoReplies = 6;

  TUserInfoForm(TWindowDirector& windows, const QString& uin);
  ~TUserInfoForm() override;

  const QString& Uin() const { return FUin; }
  // The ICQ page from the contact's row.
  void ShowContactRow(const QListWidgetItem& row, bool loggedIn);
  // The user's own details: a link to change them on the network's site.
  void ShowMyDetailsLink();
  // The refresh button works only while logged in.
  void SetOnline(bool online);
  bool Refreshing() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreatePages();
  QWidget* CreateICQPage();

  void btnUpdateClick();
  void TimerAnimTimer();
  void LocalTimeTimerTimer();
  void TimerPingTimer();
  void PingDone(const icq::TPingResult& result);
  // One of the six replies arrived: the refresh ends with the sixth.
  void CountReply();
  void ReplyOverdue();

  void UserGeneralInfo(const icq::TUserGeneralInfo& info);
  void UserInfoMore(const icq::TUserInfoMore& info);
  void UserInfoAbout(const std::string& uin, const std::string& about);
  void UserWorkInfo(const icq::TUserWorkInfo& info);
  void UserInfoInterests(const std::string& uin, const std::vector<std::string>& interests);
  void UserInfoBackground(const std::string& uin, const std::vector<std::string>& pasts,
                          const std::vector<std::string>& affiliations);
  bool Mine(const std::string& uin) const;

  void OpenLink(const TInfoLabel* label, bool asMail);

  TWindowDirector& FWindows;
  TSession& FSession;
  QString FUin;
  QString FExternalIP;
  // Kept per window, so that windows refreshing at once do not disturb
  // each other.
  int FReplies = 0;
  int FLastTimeZone = 0;
  int FAnimStep = 0;
  bool FShownOnce = false;
  bool FPingSupported = false;

  QTabWidget* FPgUserInfo = nullptr;
  // ICQ page.
  TInfoLabel* FUINLabel = nullptr;
  TInfoLabel* FExtIPLabel = nullptr;
  TInfoLabel* FIntIPLabel = nullptr;
  TInfoLabel* FPortLabel = nullptr;
  TInfoLabel* FIcqVerLabel = nullptr;
  TInfoLabel* FMiraVerLabel = nullptr;
  TInfoLabel* FOnlineSinceLabel = nullptr;
  QLabel* FStPing = nullptr;
  QLabel* FLbIdle = nullptr;
  TInfoLabel* FLblMyDetailsURL = nullptr;
  // Info page.
  TInfoLabel* FNickNameLabel = nullptr;
  TInfoLabel* FFirstNameLabel = nullptr;
  TInfoLabel* FLastNameLabel = nullptr;
  TInfoLabel* FEmailLabel = nullptr;
  TInfoLabel* FAgeLabel = nullptr;
  TInfoLabel* FGenderLabel = nullptr;
  TInfoLabel* FDayOfBirthLabel = nullptr;
  TInfoLabel* FCellularLabel = nullptr;
  TInfoLabel* FHomePageLabel = nullptr;
  // Address page.
  TInfoLabel* FLanguage1Label = nullptr;
  TInfoLabel* FLanguage2Label = nullptr;
  TInfoLabel* FLanguage3Label = nullptr;
  TInfoLabel* FStreetLabel = nullptr;
  TInfoLabel* FCityLabel = nullptr;
  TInfoLabel* FStateLabel = nullptr;
  TInfoLabel* FCountryLabel = nullptr;
  TInfoLabel* FZipLabel = nullptr;
  TInfoLabel* FTimeZoneLabel = nullptr;
  TInfoLabel* FLocalTimeLabel = nullptr;
  // Work page.
  TInfoLabel* FWCityLabel = nullptr;
  TInfoLabel* FWStateLabel = nullptr;
  TInfoLabel* FWPhoneLabel = nullptr;
  TInfoLabel* FWFaxLabel = nullptr;
  TInfoLabel* FWAddressLabel = nullptr;
  TInfoLabel* FWZipLabel = nullptr;
  TInfoLabel* FWCountryLabel = nullptr;
  TInfoLabel* FWCompanyLabel = nullptr;
  TInfoLabel* FWDepartmentLabel = nullptr;
  TInfoLabel* FWPositionLabel = nullptr;
  TInfoLabel* FWOccupationLabel = nullptr;
  TInfoLabel* FWHomePageLabel = nullptr;
  // Interests and notes pages.
  QTreeWidget* FPastsListView = nullptr;
  QTreeWidget* FInterestsView = nullptr;
  QPlainTextEdit* FAboutMemo = nullptr;
  QTreeWidget* FAffiliationsListView = nullptr;

  QPushButton* FBtnUpdate = nullptr;
  QLabel* FLblAnim = nullptr;
  QTimer* FLocalTimer = nullptr;
  QTimer* FTimerPing = nullptr;
  QTimer* FTimerAnim = nullptr;
  TReplyDeadline* FDeadline = nullptr;

  // The ping's result comes back through this window's own hand-off.
  TQtMainThread* FPingHandOff = nullptr;
  std::unique_ptr<icq::TPinger> FPinger;
};

}  // namespace velmo
