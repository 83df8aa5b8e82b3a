// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmo {

TStatusPanel::TStatusPanel(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusPanel::SetIcon(const QIcon& icon, int index) {
  FIcon = icon;
  FIconIndex = index;
  update();
}

void TStatusPanel::SetText(const QString& text) {
  FText = text;
  setToolTip(text);  // the panel is narrow; an error text is longer
  update();
}

QSize TStatusPanel::sizeHint() const { return QSize(50, 20); }

void TStatusPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawPixmap(0, 2, FIcon.pixmap(16, 16));
  const QFontMetrics metrics(font());
  painter.drawText(20, 5 + metrics.ascent() - 2, FText);
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* event) {
  emit Released(event->button(), event->globalPosition().toPoint(), event->position().toPoint());
}

}  // namespace velmo
