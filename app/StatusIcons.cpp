// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusIcons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <utility>

namespace velmo {

TStatusIcon StatusIconIndex(std::uint32_t normalizedStatus) {
  switch (normalizedStatus) {
    case 0x00: return ICON_ONLINE;
    case 0x01: return ICON_AWAY;
    case 0x13: return ICON_DND;
    case 0x05: return ICON_NA;
    case 0x100: return ICON_INVISIBLE;
    case 0x11: return ICON_OCCUPIED;
    case 0x20: return ICON_FFC;
    default: return ICON_OFFLINE;
  }
}

QIcon ConnectingIcon(const QIcon& offline) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(0.45);
  painter.drawPixmap(0, 0, offline.pixmap(16, 16));
  painter.setOpacity(1.0);
  painter.setPen(QPen(QColor(120, 70, 0), 0.8));
  painter.setBrush(QColor(255, 170, 0));
  for (int i = 0; i < 3; ++i) painter.drawEllipse(QRectF(1.5 + i * 4.8, 11.5, 3.6, 3.6));
  return QIcon(pixmap);
}

QString StatusIconFilePath(const QString& executableDir) {
  return executableDir + QStringLiteral("/Icons/icons.rcc");
}

QString FindStatusIconFile(const QString& executableDir) {
  const QString beside = StatusIconFilePath(executableDir);
  if (QFileInfo::exists(beside)) return beside;
  // Relative to bin/ as installed, so that the prefix may move.
  const QString installed =
      StatusIconFilePath(executableDir + QStringLiteral("/" VELMO_INSTALLED_DATA_FROM_BIN));
  return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : beside;
}

namespace {

// PNG first, as the icons are drawn: a guess at the format, also one told
// which to expect, loads every image plugin installed to ask it. An icon
// file of another format still loads, by its content.
QPixmap ReadIcon(const QString& path) {
  QImageReader png(path, "png");
  png.setAutoDetectImageFormat(false);
  QImage image = png.read();
  if (image.isNull()) image = QImageReader(path).read();
  return QPixmap::fromImage(std::move(image));
}

}  // namespace

bool StatusIconsBesideExecutable(const QString& executableDir) {
  return QFileInfo::exists(StatusIconFilePath(executableDir));
}

TFileStatus LoadStatusIcons(const QString& iconFilePath, QList<QIcon>& icons) {
  icons.clear();
  // A private root keeps these names apart from any other resources.
  const QString root = QStringLiteral("/velmo-status-icons");
  if (!QResource::registerResource(iconFilePath, root))
    return TFileError{iconFilePath,
                      QCoreApplication::translate("Velmo", "Not a readable icon file")};
  QList<QIcon> loaded;
  for (const int number : kStatusIconNumbers) {
    // Pixmaps are copied out, so the file can be released right away.
    const QPixmap pixmap = ReadIcon(QStringLiteral(":%1/%2").arg(root).arg(number));
    if (pixmap.isNull()) break;
    loaded.append(QIcon(pixmap));
  }
  QResource::unregisterResource(iconFilePath, root);
  if (loaded.size() != static_cast<qsizetype>(kStatusIconNumbers.size()))
    return TFileError{iconFilePath, QCoreApplication::translate("Velmo", "Icon #%1 is missing")
                                        .arg(kStatusIconNumbers[loaded.size()])};
  icons = std::move(loaded);
  return std::nullopt;
}

}  // namespace velmo
