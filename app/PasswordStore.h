// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The account password in the desktop's secret service (service "velmo",
// one entry per UIN) where one runs. Every call is asynchronous: the answer
// comes on the main thread's event loop, never by blocking it.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace velmo {

class TPasswordStore final : public QObject {
  Q_OBJECT

 public:
  // The password of `uin`; nullopt when the service has none for it or
  // no service answers (`serviceRuns` tells which).
  using TReadDone = std::function<void(std::optional<QString> password, bool serviceRuns)>;
  // Whether the service now holds the password.
  using TWriteDone = std::function<void(bool stored)>;

  explicit TPasswordStore(QObject* parent = nullptr) : QObject(parent) {}

  void Read(std::uint32_t uin, TReadDone done);
  void Write(std::uint32_t uin, const QString& password, TWriteDone done);
};

}  // namespace velmo
