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
class TMainForm;
class TQtMainThread;

class TUserInfoForm final : public QWidget {
  Q_OBJECT

 public:
  // Information events a refresh waits for.
  static constexpr int kInfoReplies = 6;

  TUserInfoForm(TMainForm& main, const QString& uin);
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

  void UserGeneralInfo(const icq::TUserGeneralInfo& info);
  void UserInfoMore(const icq::TUserInfoMore& info);
  void UserInfoAbout(const std::string& uin, const std::string& about);
  void UserWorkInfo(const icq::TUserWorkInfo& info);
  void UserInfoInterests(const std::string& uin, const std::vector<std::string>& interests);
  void UserInfoBackground(const std::string& uin, const std::vector<std::string>& pasts,
                          const std::vector<std::string>& affiliations);
  bool Mine(const std::string& uin) const;

  void OpenLink(const TInfoLabel* label, bool asMail);

  TMainForm& FMain;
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
  TInfoLabel* UINLabel_ = nullptr;
  TInfoLabel* ExtIPLabel_ = nullptr;
  TInfoLabel* IntIPLabel_ = nullptr;
  TInfoLabel* PortLabel_ = nullptr;
  TInfoLabel* IcqVerLabel_ = nullptr;
  TInfoLabel* MiraVerLabel_ = nullptr;
  TInfoLabel* OnlineSinceLabel_ = nullptr;
  QLabel* FStPing = nullptr;
  QLabel* FLbIdle = nullptr;
  TInfoLabel* FLblMyDetailsURL = nullptr;
  // Info page.
  TInfoLabel* NickNameLabel_ = nullptr;
  TInfoLabel* FirstNameLabel_ = nullptr;
  TInfoLabel* LastNameLabel_ = nullptr;
  TInfoLabel* EmailLabel_ = nullptr;
  TInfoLabel* AgeLabel_ = nullptr;
  TInfoLabel* GenderLabel_ = nullptr;
  TInfoLabel* DayOfBirthLabel_ = nullptr;
  TInfoLabel* CellularLabel_ = nullptr;
  TInfoLabel* HomePageLabel_ = nullptr;
  // Address page.
  TInfoLabel* Language1Label_ = nullptr;
  TInfoLabel* Language2Label_ = nullptr;
  TInfoLabel* Language3Label_ = nullptr;
  TInfoLabel* StreetLabel_ = nullptr;
  TInfoLabel* CityLabel_ = nullptr;
  TInfoLabel* StateLabel_ = nullptr;
  TInfoLabel* CountryLabel_ = nullptr;
  TInfoLabel* ZipLabel_ = nullptr;
  TInfoLabel* TimeZoneLabel_ = nullptr;
  TInfoLabel* LocalTimeLabel_ = nullptr;
  // Work page.
  TInfoLabel* WCityLabel_ = nullptr;
  TInfoLabel* WStateLabel_ = nullptr;
  TInfoLabel* WPhoneLabel_ = nullptr;
  TInfoLabel* WFaxLabel_ = nullptr;
  TInfoLabel* WAddressLabel_ = nullptr;
  TInfoLabel* WZipLabel_ = nullptr;
  TInfoLabel* WCountryLabel_ = nullptr;
  TInfoLabel* WCompanyLabel_ = nullptr;
  TInfoLabel* WDepartmentLabel_ = nullptr;
  TInfoLabel* WPositionLabel_ = nullptr;
  TInfoLabel* WOccupationLabel_ = nullptr;
  TInfoLabel* WHomePageLabel_ = nullptr;
  // Interests and notes pages.
  QTreeWidget* PastsListView_ = nullptr;
  QTreeWidget* InterestsView_ = nullptr;
  QPlainTextEdit* AboutMemo_ = nullptr;
  QTreeWidget* AffiliationsListView_ = nullptr;

  QPushButton* FBtnUpdate = nullptr;
  QLabel* FLblAnim = nullptr;
  QTimer* LocalTimer_ = nullptr;
  QTimer* TimerPing_ = nullptr;
  QTimer* TimerAnim_ = nullptr;

  // The ping's result comes back through this window's own hand-off.
  TQtMainThread* FPingHandOff = nullptr;
  std::unique_ptr<icq::TPinger> FPinger;
};

}  // namespace velmo
