// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContactGroups.h"

#include "app/TextBridge.h"

namespace velmo {

// The fallback is the one group until a source names others, so DefaultGroup's first() never meets
// an empty list.
TContactGroups::TContactGroups(const QString& fallback) { FNames << fallback; }

TContactGroups TContactGroups::FromRoster(const icq::TServerRoster& roster,
                                          const QString& fallback) {
  TContactGroups groups(fallback);
  QStringList names;
  for (const icq::TRosterGroup& group : roster.Groups) {
    const QString name = FromUtf8(group.Name);
    // A duplicate name in the roster keeps only its first place in order.
    if (!names.contains(name)) names << name;
  }
  // A roster without groups keeps the fallback as its only group.
  if (!names.isEmpty()) groups.FNames = names;
  for (const icq::TRosterContact& contact : roster.Contacts)
    groups.FMembers.insert(QString::fromStdString(contact.UIN), FromUtf8(contact.Group));
  return groups;
}

TContactGroups TContactGroups::FromLocal(const QStringList& names, const QStringList& members,
                                         const QString& fallback) {
  TContactGroups groups(fallback);
  QStringList kept;
  for (const QString& name : names)
    if (!name.isEmpty() && !kept.contains(name)) kept << name;
  if (!kept.isEmpty()) groups.FNames = kept;
  for (const QString& entry : members) {
    // The UIN holds no colon; the name may.
    const qsizetype colon = entry.indexOf(u':');
    if (colon > 0) groups.FMembers.insert(entry.left(colon), entry.mid(colon + 1));
  }
  return groups;
}

QStringList TContactGroups::LocalMembers() const {
  QStringList entries;
  for (auto it = FMembers.cbegin(); it != FMembers.cend(); ++it)
    if (Has(it.value())) entries << it.key() + u':' + it.value();
  entries.sort();
  return entries;
}

QString TContactGroups::GroupOf(const QString& uin) const {
  const auto found = FMembers.constFind(uin);
  return found != FMembers.cend() && Has(*found) ? *found : DefaultGroup();
}

QStringList TContactGroups::MembersOf(const QString& name) const {
  QStringList uins;
  for (auto it = FMembers.cbegin(); it != FMembers.cend(); ++it)
    if (it.value() == name) uins << it.key();
  return uins;
}

QString TContactGroups::HeirOf(const QString& name) const {
  for (const QString& other : FNames)
    if (other != name) return other;
  return {};
}

bool TContactGroups::Add(const QString& name) {
  if (name.isEmpty() || Has(name)) return false;
  FNames << name;
  return true;
}

bool TContactGroups::Rename(const QString& name, const QString& newName) {
  const qsizetype at = FNames.indexOf(name);
  // Renaming a group to its own name is refused too, because Has(newName) is then true.
  if (at < 0 || newName.isEmpty() || Has(newName)) return false;
  FNames[at] = newName;
  for (QString& group : FMembers)
    if (group == name) group = newName;
  return true;
}

bool TContactGroups::Remove(const QString& name) {
  const QString heir = HeirOf(name);
  if (!Has(name) || heir.isEmpty()) return false;
  // Members are moved before the name is dropped, so no member is left pointing at a missing
  // group.
  for (QString& group : FMembers)
    if (group == name) group = heir;
  FNames.removeAll(name);
  return true;
}

bool TContactGroups::Move(const QString& uin, const QString& group) {
  if (!Has(group)) return false;
  // Replaces any earlier group of the contact; a UIN not yet known is added.
  FMembers.insert(uin, group);
  return true;
}

}  // namespace velmo
