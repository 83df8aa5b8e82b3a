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
    : path_(SideSettingsFilePath(dataDir)),
      ini_(std::make_unique<QSettings>(path_, QSettings::IniFormat)) {}

TSideSettings::~TSideSettings() = default;

QString TSideSettings::Nick(std::uint32_t uin) const {
  return ini_->value(NickKey(uin)).toString();
}

void TSideSettings::SetNick(std::uint32_t uin, const QString& nick) {
  ini_->setValue(NickKey(uin), nick);
}

void TSideSettings::RemoveNick(std::uint32_t uin) { ini_->remove(NickKey(uin)); }

QString TSideSettings::WireCodePage() const {
  return ini_->value(QStringLiteral("Network/CodePage"), QString::fromLatin1(kDefaultCodePage))
      .toString();
}

void TSideSettings::SetWireCodePage(const QString& codePage) {
  ini_->setValue(QStringLiteral("Network/CodePage"), codePage);
}

bool TSideSettings::NotificationsEnabled() const {
  return ini_->value(QStringLiteral("Notifications/Enabled"), true).toBool();
}

void TSideSettings::SetNotificationsEnabled(bool enabled) {
  ini_->setValue(QStringLiteral("Notifications/Enabled"), enabled);
}

bool TSideSettings::IncomingWaitsInTray() const {
  return ini_->value(QStringLiteral("Messages/WaitInTray"), false).toBool();
}

void TSideSettings::SetIncomingWaitsInTray(bool wait) {
  ini_->setValue(QStringLiteral("Messages/WaitInTray"), wait);
}

TFileStatus TSideSettings::Save() {
  // QSettings writes through a temporary file and renames it.
  ini_->sync();
  if (ini_->status() != QSettings::NoError)
    return TFileError{path_, QStringLiteral("Cannot write the file")};
  QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return std::nullopt;
}

}  // namespace velmo
