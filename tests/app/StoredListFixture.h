// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window against the loopback server with its stored lists on:
// the items a server list starts with, and what it holds after edits.

#include "MainFormFixture.h"
#include "app/ContactsFile.h"

#include <map>

namespace apptest {

inline oscartest::StoredItem StoredGroup(std::string name, std::uint16_t id,
                                         std::vector<std::uint16_t> members) {
  oscartest::ByteWriter c8;
  for (const std::uint16_t m : members) c8.be16(m);
  return {std::move(name), id, 0, 1, oscartest::tlv(0x00C8, c8.take())};
}

inline oscartest::StoredItem StoredContact(std::string uin, std::uint16_t group, std::uint16_t id,
                                           std::string nick) {
  return {std::move(uin), group, id, 0,
          nick.empty() ? oscartest::Bytes{} : oscartest::tlvText(0x0131, nick)};
}

class TStoredListFixture : public TMainFormFixture {
 public:
  static constexpr std::uint32_t kOwnUin = 1000;

  TStoredListFixture() {
    Server->setStoredLists(true);
    WriteAccount(kOwnUin);
  }

  // contacts.dat as nicks by UIN.
  std::map<std::uint32_t, std::string> StoredContacts() {
    std::vector<velmo::TContactRec> records;
    if (velmo::LoadContacts(Dir.path(), records)) return {};
    std::map<std::uint32_t, std::string> nicks;
    for (const velmo::TContactRec& rec : records) nicks[rec.UIN] = rec.Nick;
    return nicks;
  }

  // The server's contacts of the own list, with the raw TLV block by UIN.
  std::map<std::string, oscartest::Bytes> ServerContacts() const {
    std::map<std::string, oscartest::Bytes> contacts;
    for (const oscartest::StoredItem& item : Server->storedList(kOwnUin))
      if (item.type == 0) contacts[item.name] = item.tlvs;
    return contacts;
  }

  QString Nick(const char* uin) {
    QListWidgetItem* row = Row(uin);
    return row ? velmo::SubItem(*row, velmo::SI_NICK) : QString();
  }
};

}  // namespace apptest
