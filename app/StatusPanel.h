// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's one-panel status bar: the own status icon and a text,
// wrapped over as many lines as it needs.

#include <QIcon>
#include <QWidget>

namespace velmo {

class TStatusPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit TStatusPanel(QWidget* parent = nullptr);

  void SetIcon(const QIcon& icon, int index);
  int IconIndex() const { return FIconIndex; }
  void SetText(const QString& text);
  QString Text() const { return FText; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  // Where the text is drawn, wrapped to the panel's width.
  QRect TextRect() const;

 signals:
  // A mouse button was released over the panel.
  void Released(Qt::MouseButton button, QPoint globalPos, QPoint localPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QIcon FIcon;
  int FIconIndex = -1;
  QString FText;
};

}  // namespace velmo
