// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read or write of TPasswordStore in KDE's wallet (kwalletd), where
// earlier versions kept the password on KDE desktops.

#include "app/BusJob.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace velmo {

class TWalletJob final : public TBusJob {
  Q_OBJECT

 public:
  // Whether the desktop is KDE's, whose wallet holds the password.
  static bool OnKde();

  TWalletJob(QObject* owner, TFail fail);

  // Finds kwalletd and opens the network wallet. `then(false)`: no kwalletd
  // answers; a wallet that refuses to open fails the job.
  void Open(std::function<void(bool found)> then);
  // Calls `method` on the open wallet: the handle goes before `args`, the
  // application's name after them.
  void CallWallet(const QString& method, QList<QVariant> args, TReply then);

 protected:
  // Closes the wallet for this application.
  void Release() override;

 private:
  void TryDaemon(int index, std::function<void(bool)> then);

  QString FPath;
  int FHandle = -1;
};

}  // namespace velmo
