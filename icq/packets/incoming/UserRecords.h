// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of user details and search results as the meta service's
// replies carry them; the parsers fill them and the client's events hand
// them on as they are. ForEachField visits (name, value) in declaration
// order, as for every event record.

#include <cstdint>
#include <string>

namespace icq {

// OnUserGeneralInfo: the general details of a user. UIN, here and in the
// work and more records, is set by the client from the request.
struct TUserGeneralInfo {
  std::string UIN, NickName, FirstName, LastName, Email, City, State, Phone, Fax, Street, Cellular,
      Zip, Country;
  uint8_t TimeZone = 0;
  bool PublishEmail = false;
};

template <class TVisitor>
void ForEachField(const TUserGeneralInfo& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("NickName", r.NickName);
  v("FirstName", r.FirstName);
  v("LastName", r.LastName);
  v("Email", r.Email);
  v("City", r.City);
  v("State", r.State);
  v("Phone", r.Phone);
  v("Fax", r.Fax);
  v("Street", r.Street);
  v("Cellular", r.Cellular);
  v("Zip", r.Zip);
  v("Country", r.Country);
  v("TimeZone", r.TimeZone);
  v("PublishEmail", r.PublishEmail);
}

// OnUserWorkInfo: where a user works (directory reply).
struct TUserWorkInfo {
  std::string UIN, WCity, WState, WPhone, WFax, WAddress, WZip, WCountry, WCompany, WDepartment,
      WPosition, WOccupation, WHomePage;
};

template <class TVisitor>
void ForEachField(const TUserWorkInfo& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("WCity", r.WCity);
  v("WState", r.WState);
  v("WPhone", r.WPhone);
  v("WFax", r.WFax);
  v("WAddress", r.WAddress);
  v("WZip", r.WZip);
  v("WCountry", r.WCountry);
  v("WCompany", r.WCompany);
  v("WDepartment", r.WDepartment);
  v("WPosition", r.WPosition);
  v("WOccupation", r.WOccupation);
  v("WHomePage", r.WHomePage);
}

// OnUserInfoMore: age, gender, home page, birthday and languages.
struct TUserInfoMore {
  std::string UIN;
  uint16_t Age = 0;
  uint8_t Gender = 0;
  std::string HomePage;
  uint16_t BirthYear = 0;
  uint8_t BirthMonth = 0, BirthDay = 0;
  std::string Lang1, Lang2, Lang3;
};

template <class TVisitor>
void ForEachField(const TUserInfoMore& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("Age", r.Age);
  v("Gender", r.Gender);
  v("HomePage", r.HomePage);
  v("BirthYear", r.BirthYear);
  v("BirthMonth", r.BirthMonth);
  v("BirthDay", r.BirthDay);
  v("Lang1", r.Lang1);
  v("Lang2", r.Lang2);
  v("Lang3", r.Lang3);
}

// OnUserInfoShort: the short details; UserFound false leaves the texts empty.
struct TUserInfoShort {
  std::string UIN, NickName, FirstName, LastName, Email;
  bool UserFound = false;
  bool AuthRequired = false;
};

template <class TVisitor>
void ForEachField(const TUserInfoShort& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("NickName", r.NickName);
  v("FirstName", r.FirstName);
  v("LastName", r.LastName);
  v("Email", r.Email);
  v("UserFound", r.UserFound);
  v("AuthRequired", r.AuthRequired);
}

// OnUserFound: one search result (SearchComplete set by the client).
struct TUserFound {
  std::string UIN, Nick, FirstName, LastName, Email;
  uint16_t Status = 0;
  uint8_t Gender = 0;
  uint8_t Age = 0;
  bool SearchComplete = false;  // the last result of this search
  bool Authorize = false;
};

template <class TVisitor>
void ForEachField(const TUserFound& r, TVisitor&& v) {
  v("UIN", r.UIN);
  v("Nick", r.Nick);
  v("FirstName", r.FirstName);
  v("LastName", r.LastName);
  v("Email", r.Email);
  v("Status", r.Status);
  v("Gender", r.Gender);
  v("Age", r.Age);
  v("SearchComplete", r.SearchComplete);
  v("Authorize", r.Authorize);
}

}  // namespace icq
