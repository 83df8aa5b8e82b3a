// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

constexpr int kTextLeft = 20;  // right of the icon
constexpr int kMinHeight = 20;

// A failure's reason is longer than the narrow window: it wraps, at words
// where it can, and the panel grows to show all of it. Returns the height.
qreal LayOut(QTextLayout& layout, qreal width) {
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

}  // namespace

TStatusPanel::TStatusPanel(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TStatusPanel::SetIcon(const QIcon& icon, int index) {
  FIcon = icon;
  FIconIndex = index;
  update();
}

void TStatusPanel::SetText(const QString& text) {
  FText = text;
  setToolTip(text);
  updateGeometry();
  update();
}

QSize TStatusPanel::sizeHint() const { return QSize(50, heightForWidth(width())); }

bool TStatusPanel::hasHeightForWidth() const { return true; }

int TStatusPanel::heightForWidth(int width) const {
  QTextLayout layout(FText, font());
  const qreal needed = LayOut(layout, std::max(width - kTextLeft, 1));
  return std::max(kMinHeight, 3 + int(std::ceil(needed)) + 2);
}

QRect TStatusPanel::TextRect() const {
  return QRect(kTextLeft, 3, std::max(width() - kTextLeft, 1), height() - 3);
}

void TStatusPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawPixmap(0, 2, FIcon.pixmap(16, 16));
  QTextLayout layout(FText, font());
  LayOut(layout, TextRect().width());
  layout.draw(&painter, TextRect().topLeft());
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* event) {
  emit Released(event->button(), event->globalPosition().toPoint(), event->position().toPoint());
}

}  // namespace velmo
