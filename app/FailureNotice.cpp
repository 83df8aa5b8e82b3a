// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FailureNotice.h"

#include "app/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
// QT_TRANSLATE_NOOP only marks these texts for the "Velmo" context; they are looked up later,
// where each widget is built, so a change of language needs a new notice.
const char* const kOpenSettings = QT_TRANSLATE_NOOP("Velmo", "&Xususiyyetler...");
const char* const kTryAgain = QT_TRANSLATE_NOOP("Velmo", "&Yeniden Cehd Et");
const char* const kDismiss = QT_TRANSLATE_NOOP("Velmo", "Bagla");
}  // namespace texts

TFailureNotice::TFailureNotice(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FailureNotice"));
  setFrameShape(QFrame::StyledPanel);
  // Without auto-fill the frame would not paint the Window colour set below, and the bar would not
  // stand apart from the main window.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 244, 206));
  p.setColor(QPalette::WindowText, QColor(90, 50, 0));
  setPalette(p);

  // The label and buttons are made without a parent; they become children of the notice once the
  // layout on `this` takes them in.
  FReason = new QLabel;
  FReason->setObjectName(QStringLiteral("lblReason"));
  FReason->setWordWrap(true);
  auto* dismiss = new QToolButton;
  dismiss->setObjectName(QStringLiteral("btnDismiss"));
  dismiss->setText(QStringLiteral("\u00d7"));
  dismiss->setToolTip(T(texts::kDismiss));
  dismiss->setAutoRaise(true);
  auto* settings = new QPushButton(T(texts::kOpenSettings));
  settings->setObjectName(QStringLiteral("btnSettings"));
  auto* retry = new QPushButton(T(texts::kTryAgain));
  retry->setObjectName(QStringLiteral("btnRetry"));

  auto* top = new QHBoxLayout;
  // Stretch 1 gives the reason all the spare width, so long texts wrap instead of pushing the
  // dismiss button out.
  top->addWidget(FReason, 1);
  top->addWidget(dismiss, 0, Qt::AlignTop);
  // The main window is narrow: the buttons wrap under each other.
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(settings);
  buttons->addWidget(retry);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addLayout(top);
  layout->addLayout(buttons);

  // Dismissing only hides the bar: the text stays, so Reason() still returns it afterwards.
  connect(dismiss, &QToolButton::clicked, this, &QWidget::hide);
  // Both leave the notice up: it goes when the session is up or the user
  // closes it.
  connect(settings, &QPushButton::clicked, this, &TFailureNotice::OpenSettings);
  connect(retry, &QPushButton::clicked, this, &TFailureNotice::TryAgain);
  // The bar starts hidden and appears only through ShowReason.
  hide();
}

// Called again while visible, this just swaps the text; the bar stays where it is.
void TFailureNotice::ShowReason(const QString& reason) {
  FReason->setText(reason);
  show();
}

QString TFailureNotice::Reason() const { return FReason->text(); }

}  // namespace velmo
