// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the contact list's groups: opening and closing them, making,
// renaming and removing them, moving contacts between them, and hiding
// offline contacts.

#include "app/ContactRows.h"
#include "app/GroupRow.h"
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "app/Session.h"
#include "app/SideSettings.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

namespace velmo {

void TMainForm::CreateGroupMenus() {
  // Adds a captioned action with an object name to a menu and connects its triggered signal to a
  // member slot of this window.
  auto item = [this](QMenu* menu, const char* name, const QString& caption, auto&& slot) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromUtf8(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  FMoveMenu = FPopupListMenu->addMenu(tr("Qrupa köçür"));
  FMoveMenu->setObjectName(QStringLiteral("MoveToGroup1"));
  // Filled each time it opens, so it lists the groups as they are at that moment.
  connect(FMoveMenu, &QMenu::aboutToShow, this, &TMainForm::FillMoveMenu);

  FPopupGroupMenu = new QMenu(this);
  FPopupGroupMenu->setObjectName(QStringLiteral("popupGroupMenu"));
  item(FPopupGroupMenu, "NewGroup1", tr("Yeni qrup..."), &TMainForm::NewGroupClick);
  item(FPopupGroupMenu, "RenameGroup1", tr("Qrupun adını dəyiş..."), &TMainForm::RenameGroupClick);
  item(FPopupGroupMenu, "RemoveGroup1", tr("Qrupu sil"), &TMainForm::RemoveGroupClick);
  item(FPopupEmptyListMenu, "NewGroup2", tr("Yeni qrup..."), &TMainForm::NewGroupClick);

  QAction* hide = new QAction(tr("Oflayn kontaktları gizlət"), this);
  hide->setObjectName(QStringLiteral("HideOffline1"));
  hide->setCheckable(true);
  // Checked before the toggled connection exists, so start-up neither calls HideOfflineClick nor
  // saves; the list is set to the same value at the end.
  hide->setChecked(FSession.Side().HideOffline());
  connect(hide, &QAction::toggled, this, &TMainForm::HideOfflineClick);
  // value(4) is null when the menu has fewer than five actions, and inserting before null appends
  // the action at the end.
  QAction* before = FPopupMenu->actions().value(4);  // after the contact items
  FPopupMenu->insertAction(before, hide);
  QAction* newGroup = new QAction(tr("Yeni qrup..."), this);
  newGroup->setObjectName(QStringLiteral("NewGroup3"));
  connect(newGroup, &QAction::triggered, this, &TMainForm::NewGroupClick);
  // The new-group entry goes directly above the hide-offline one.
  FPopupMenu->insertAction(hide, newGroup);
  FListView1->Grouped().SetHideOffline(hide->isChecked());

  // A click on a header opens or closes its group.
  connect(FListView1, &QListWidget::itemClicked, this, &TMainForm::ToggleGroup);
  // A row dropped on a group goes through the same checks as the move menu.
  connect(FListView1, &TContactListView::ContactDropped, this, &TMainForm::MoveContactTo);
}

void TMainForm::LayOutGroups() {
  const TContactGroups& groups = FSession.Groups();
  // Rebuilds the list from the session's group names, each UIN's group and the collapsed names
  // kept in the side settings.
  FListView1->Grouped().SetGroups(
      groups.Names(), [&groups](const QString& uin) { return groups.GroupOf(uin); },
      FSession.Side().CollapsedGroups());
}

void TMainForm::ToggleGroup(QListWidgetItem* item) {
  TGroupRow* header = AsGroupRow(item);
  // Contact rows are not headers, so clicks on them are ignored here.
  if (!header) return;
  TGroupedRows& grouped = FListView1->Grouped();
  grouped.SetCollapsed(header, !header->Collapsed());
  // The groups of the other list (server or local) stay as they were.
  QStringList collapsed = FSession.Side().CollapsedGroups();
  // Removing before re-adding keeps each name at most once in the saved list.
  collapsed.removeAll(header->Name());
  if (header->Collapsed()) collapsed << header->Name();
  FSession.Side().SetCollapsedGroups(collapsed);
  // Saved on every toggle; a failed write is shown, but the group stays as toggled.
  if (const TFileStatus error = FSession.Side().Save()) ShowFileError(this, *error);
}

void TMainForm::HideOfflineClick(bool hide) {
  FListView1->Grouped().SetHideOffline(hide);
  FSession.Side().SetHideOffline(hide);
  if (const TFileStatus error = FSession.Side().Save()) ShowFileError(this, *error);
}

void TMainForm::GroupEditRefused() {
  // Only a refusal while the groups are server-stored and signed out is explained; other refusals
  // pass silently.
  if (FSession.GroupsOnServer() && !FSession.LoggedIn()) ShowOfflineRefused();
}

void TMainForm::AskGroupName(const QString& title, const QString& name,
                             std::function<void(const QString&)> done) {
  auto* dialog = new QInputDialog(this);
  dialog->setObjectName(QStringLiteral("GroupNameDialog"));
  // The dialog does not block and deletes itself on close; done runs only from textValueSelected,
  // which fires when the user accepts.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  dialog->setLabelText(tr("Qrupun adı:"));
  dialog->setTextValue(name);
  connect(dialog, &QInputDialog::textValueSelected, this,
          [this, done = std::move(done)](const QString& text) {
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty()) return;
            // Names are trimmed and blank ones ignored. A taken name gets a message, and so does
            // keeping a group's own name when renaming.
            if (FSession.Groups().Has(trimmed)) {
              ShowMessageBox(this, tr("Qrup"), tr("«%1» adlı qrup artıq var.").arg(trimmed));
              return;
            }
            done(trimmed);
          });
  dialog->open();
}

void TMainForm::NewGroupClick() {
  AskGroupName(tr("Yeni qrup"), QString(), [this](const QString& name) {
    if (!FSession.AddGroup(name)) GroupEditRefused();
  });
}

void TMainForm::RenameGroupClick() {
  // A copy is taken now, since the group menu may be opened on another header before the dialog
  // answers.
  const QString old = FMenuGroup;
  if (!FSession.Groups().Has(old)) return;
  AskGroupName(tr("Qrupun adını dəyiş"), old, [this, old](const QString& name) {
    if (!FSession.RenameGroup(old, name)) GroupEditRefused();
  });
}

// Asked first; the contacts stay on the list in the group that takes them.
void TMainForm::RemoveGroupClick() {
  const QString name = FMenuGroup;
  const TContactGroups& groups = FSession.Groups();
  if (!groups.Has(name)) return;
  const QString heir = groups.HeirOf(name);
  // HeirOf gives no name when no other group could take the contacts, as with the last group.
  if (heir.isEmpty()) {
    ShowMessageBox(this, tr("Qrupu sil"), tr("Sonuncu qrup silinə bilməz."));
    return;
  }
  // Nothing is removed unless the user answers yes.
  if (!AskYesNo(
          this, tr("Qrupu sil"),
          tr("«%1» qrupu silinsin? İçindəki kontaktlar «%2» qrupuna keçəcək.").arg(name, heir)))
    return;
  if (!FSession.RemoveGroup(name)) GroupEditRefused();
}

void TMainForm::FillMoveMenu() {
  // Last opening's actions are cleared first; with no selected row the submenu stays empty.
  FMoveMenu->clear();
  const QListWidgetItem* row = SelectedRow();
  if (!row) return;
  const QString uin = RowUin(*row);
  const QString current = FSession.Groups().GroupOf(uin);
  for (const QString& name : FSession.Groups().Names()) {
    QAction* a = FMoveMenu->addAction(name);
    a->setCheckable(true);
    a->setChecked(name == current);
    // The current group is checked and disabled, so it cannot be chosen as a move target.
    a->setEnabled(name != current);
    connect(a, &QAction::triggered, this, [this, uin, name] { MoveContactTo(uin, name); });
  }
}

void TMainForm::MoveContactTo(const QString& uinText, const QString& group) {
  // Drops of an unlisted UIN, or into its own group, do nothing.
  if (!FListView1->FindRow(uinText) || FSession.Groups().GroupOf(uinText) == group) return;
  if (!FSession.MoveContact(uinText.toUInt(), group)) GroupEditRefused();
}

}  // namespace velmo
