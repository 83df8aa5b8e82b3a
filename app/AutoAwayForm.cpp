// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AutoAwayForm.h"

#include "app/QtText.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kAwayCaption = QT_TRANSLATE_NOOP("Velmo", "%1: away-message");
const char* const kAdvancedCaption = QT_TRANSLATE_NOOP("Velmo", "%1: adv-away-message");
const char* const kClose = QT_TRANSLATE_NOOP("Velmo", "&Baüëà");
}  // namespace texts

// The title puts uin into the chosen caption's %1. The window is resized before centring so rect()
// has its final size when it is placed on the primary screen's available area. With no primary
// screen, the position is left to the window manager.
TAutoAwayForm::TAutoAwayForm(const QString& uin, const QString& message, bool advanced)
    : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("TAutoAwayForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(advanced ? texts::kAdvancedCaption : texts::kAwayCaption).arg(uin));
  FAwayMemo = new QPlainTextEdit(message);
  FAwayMemo->setObjectName(QStringLiteral("AwayMemo"));
  FAwayMemo->setReadOnly(true);
  FAwayMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* Button1 = new QPushButton(TA(texts::kClose));
  Button1->setObjectName(QStringLiteral("Button1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FAwayMemo, 1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, &QWidget::close);
  resize(280, 160);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

// The text is returned exactly as given, since the memo is read-only.
QString TAutoAwayForm::Message() const { return FAwayMemo->toPlainText(); }

}  // namespace velmo
