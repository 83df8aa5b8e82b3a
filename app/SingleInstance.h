// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per data directory, so that two copies never share an
// account and its files. The first start listens on a local socket named
// from the directory; a later start hands its command line and its launch
// feedback to it and ends. Plain Unix sockets: the program needs no
// network library for this.

#include "app/LaunchFeedback.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QSocketNotifier;

namespace velmo {

enum class TInstanceStart {
  First,       // this copy runs and listens for later starts
  HandedOver,  // a running copy took the command line: end this one
  Failed,      // neither: run without the guard
};

class TSingleInstance final : public QObject {
  Q_OBJECT

 public:
  explicit TSingleInstance(const QString& dataDir, QObject* parent = nullptr);
  // Stops listening and removes the socket it listened on.
  ~TSingleInstance() override;

  // Needs a QCoreApplication. Blocks for a few seconds at most.
  TInstanceStart Start(const QStringList& arguments, const TLaunchFeedback& feedback = {});

  // The socket's path: in the user's runtime directory, named from a hash
  // of the canonical data directory.
  const QString& ServerName() const { return FServerName; }

 signals:
  // A later start's command line and launch feedback; the running copy
  // shows its main window with them (BringToFrontForLaunch).
  void CommandLineReceived(const QStringList& arguments, const velmo::TLaunchFeedback& feedback);

 private:
  bool Listen();
  void Accept();
  // Reads what a later start sent so far; answers once it is whole.
  void ReadFrom(int fd);
  void Drop(int fd);

  QString FServerName;
  int FListener = -1;
  std::unique_ptr<QSocketNotifier> FAccepting;
  struct TPeer {
    std::unique_ptr<QSocketNotifier> Reading;
    QByteArray Received;
  };
  // Later starts connected, by socket.
  std::map<int, TPeer> FPeers;
};

}  // namespace velmo
