// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InfoLabel.h"

#include <QMouseEvent>

namespace velmo {

TInfoLabel::TInfoLabel(QWidget* parent) : QLabel(parent) {
  // Values are shown as they came, never as markup from the network.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetInfo(false, QString());
}

void TInfoLabel::SetInfo(bool hasValue, const QString& text, bool asLink,
                         const QString& placeholder) {
  FLink = hasValue && asLink;
  setText(hasValue ? text : placeholder);
  setEnabled(hasValue);
  QFont f = font();
  f.setUnderline(FLink);
  setFont(f);
  if (FLink) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(kLinkColor));
    setPalette(p);
  } else {
    setPalette(QPalette());  // the window's text colour again
  }
  if (FLink) {
    setVisible(true);
    setCursor(Qt::PointingHandCursor);
    // A selectable label would swallow the click.
    setTextInteractionFlags(Qt::NoTextInteraction);
  } else {
    unsetCursor();
    setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
}

void TInfoLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (FLink && isEnabled() && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace velmo
