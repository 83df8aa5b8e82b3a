// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per data directory, so that two copies never share an
// account and its files. The first start listens on a local socket named
// from the directory; a later start hands its command line and its launch
// feedback to it and ends.

#include "app/LaunchFeedback.h"

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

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
  bool HandOver(QLocalSocket& socket, const QStringList& arguments,
                const TLaunchFeedback& feedback);
  void Accept();

  QString FServerName;
  QLocalServer FServer;
};

}  // namespace velmo
