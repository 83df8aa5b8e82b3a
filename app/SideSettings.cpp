// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SideSettings.h"

#include <QFile>

namespace velmo {
namespace {

constexpr char kDefaultCodePage[] = "CP1251";

QString NickKey(std::uint32_t uin) { return QStringLiteral("Nicks/%1").arg(uin); }

}  // namespace

QString SideSettingsFilePath(const QString& dataDir) {
  return dataDir + QStringLiteral("/velmo.ini");
}

TSideSettings::TSideSettings(const QString& dataDir)
    : FPath(SideSettingsFilePath(dataDir)),
      FIni(std::make_unique<QSettings>(FPath, QSettings::IniFormat)) {}

TSideSettings::~TSideSettings() = default;

QString TSideSettings::Nick(std::uint32_t uin) const {
  return FIni->value(NickKey(uin)).toString();
}

void TSideSettings::SetNick(std::uint32_t uin, const QString& nick) {
  FIni->setValue(NickKey(uin), nick);
}

void TSideSettings::RemoveNick(std::uint32_t uin) { FIni->remove(NickKey(uin)); }

QString TSideSettings::WireCodePage() const {
  return FIni->value(QStringLiteral("Network/CodePage"), QString::fromLatin1(kDefaultCodePage))
      .toString();
}

void TSideSettings::SetWireCodePage(const QString& codePage) {
  FIni->setValue(QStringLiteral("Network/CodePage"), codePage);
}

bool TSideSettings::NotificationsEnabled() const {
  return FIni->value(QStringLiteral("Notifications/Enabled"), true).toBool();
}

void TSideSettings::SetNotificationsEnabled(bool enabled) {
  FIni->setValue(QStringLiteral("Notifications/Enabled"), enabled);
}

bool TSideSettings::IncomingWaitsInTray() const {
  return FIni->value(QStringLiteral("Messages/WaitInTray"), false).toBool();
}

void TSideSettings::SetIncomingWaitsInTray(bool wait) {
  FIni->setValue(QStringLiteral("Messages/WaitInTray"), wait);
}

bool TSideSettings::ConversationWindows() const {
  return FIni->value(QStringLiteral("Messages/Conversation"), false).toBool();
}

void TSideSettings::SetConversationWindows(bool on) {
  FIni->setValue(QStringLiteral("Messages/Conversation"), on);
}

bool TSideSettings::DirectConnections() const {
  return FIni->value(QStringLiteral("Direct/Listen"), true).toBool();
}

void TSideSettings::SetDirectConnections(bool on) {
  FIni->setValue(QStringLiteral("Direct/Listen"), on);
}

std::uint16_t TSideSettings::DirectPort() const {
  bool ok = false;
  const uint port = FIni->value(QStringLiteral("Direct/Port"), 0).toUInt(&ok);
  return ok && port <= 65535 ? static_cast<std::uint16_t>(port) : 0;
}

void TSideSettings::SetDirectPort(std::uint16_t port) {
  FIni->setValue(QStringLiteral("Direct/Port"), port);
}

TFileStatus TSideSettings::Save() {
  // QSettings writes through a temporary file and renames it.
  FIni->sync();
  if (FIni->status() != QSettings::NoError)
    return TFileError{FPath, QStringLiteral("Cannot write the file")};
  QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return std::nullopt;
}

}  // namespace velmo
