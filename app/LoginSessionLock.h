// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether logind holds the user's session locked: its LockedHint property,
// or a Lock signal not yet followed by Unlock (sent by `loginctl
// lock-session` where no locker runs to set the hint). Desktops without the
// freedesktop screen-saver service still have this on the system bus.

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace velmo {

class TLoginSessionLock final : public QObject {
  Q_OBJECT

 public:
  // An empty address means the system bus. Nothing is asked before the
  // first Locked(): a user who never wants away-on-lock pays nothing.
  explicit TLoginSessionLock(QString busAddress = {});
  ~TLoginSessionLock() override;

  bool Locked();

 private slots:
  void OnLock();
  void OnUnlock();

 private:
  bool Attach();
  bool AskLockedHint();

  QString FBusAddress;
  QString FConnectionName;
  QString FSessionPath;
  bool FAttachTried = false;
  bool FLockSignalled = false;
};

}  // namespace velmo
