// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Escape closes the secondary window it is pressed in (packet dump, SMS,
// status message, notices, ...), as the message windows always did. The
// main window, dialogs (which cancel on Escape themselves) and menus are
// left alone.

#include <QObject>

class QWidget;

namespace velmo {

class TEscapeCloses final : public QObject {
  Q_OBJECT

 public:
  // Watches every key press of the application; `main` is never closed.
  explicit TEscapeCloses(QWidget& main);
  ~TEscapeCloses() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& FMain;
};

}  // namespace velmo
