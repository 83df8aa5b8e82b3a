// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contact list's groups: their names in order and which group each
// contact is in. A contact named nowhere, or in a group that is gone, is
// in the first group; there is always at least one.

#include "icq/client/StoredListTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace velmo {

class TContactGroups {
 public:
  // `fallback` names the one group of a list that has none.
  explicit TContactGroups(const QString& fallback = QString());

  // The server-stored list's groups and members.
  static TContactGroups FromRoster(const icq::TServerRoster& roster, const QString& fallback);
  // The local groups as velmo.ini keeps them ("UIN:name" members).
  static TContactGroups FromLocal(const QStringList& names, const QStringList& members,
                                  const QString& fallback);
  QStringList LocalMembers() const;

  const QStringList& Names() const { return FNames; }
  const QString& DefaultGroup() const { return FNames.first(); }
  bool Has(const QString& name) const { return FNames.contains(name); }
  QString GroupOf(const QString& uin) const;
  // The contacts named in `name` (those only in it by default are not).
  QStringList MembersOf(const QString& name) const;
  // Where the contacts of `name` go when it is removed; empty when it is
  // the only group.
  QString HeirOf(const QString& name) const;

  // Local edits; false when refused (an empty or taken name, a group that
  // is not there, the last group).
  bool Add(const QString& name);
  bool Rename(const QString& name, const QString& newName);
  // Its contacts go to HeirOf(name) first.
  bool Remove(const QString& name);
  bool Move(const QString& uin, const QString& group);
  // False when it was named in no group.
  bool Forget(const QString& uin) { return FMembers.remove(uin) > 0; }

 private:
  QStringList FNames;
  QHash<QString, QString> FMembers;
};

}  // namespace velmo
