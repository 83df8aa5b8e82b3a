// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnreadBadge.h"

#include "app/MessageWindow.h"

#include <QPainter>

namespace velmo {

QIcon UnreadBadge(const QIcon& status, int count) {
  constexpr int kSize = 32;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPixmap(0, 0, status.pixmap(20, 20));
  painter.drawPixmap(8, 10, MessageIcon().pixmap(24, 24));
  const QRectF dot(17, 0, 15, 15);
  painter.setPen(QPen(Qt::white, 1.5));
  painter.setBrush(QColor(214, 32, 32));
  painter.drawEllipse(dot);
  QFont font = painter.font();
  font.setPixelSize(count > 9 ? 8 : 11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(dot, Qt::AlignCenter,
                   count > 99 ? QStringLiteral("99") : QString::number(count));
  return QIcon(pixmap);
}

}  // namespace velmo
