/*
 * A parentless top-level window showing one notice as wrapped plain text, above a centred button
 * that closes it. Qt::WA_DeleteOnClose frees it on close, and Text() returns the notice it was
 * built with.
 */
#include "app/NoticeForm.h"

#include "app/AzCaption.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = "Velmo";
const char* const kClose = "&Baüla";
}  // namespace texts

TNoticeForm::TNoticeForm(const QString& text) : QWidget(nullptr, Qt::Window), text_(text) {
  setObjectName(QStringLiteral("TNoticeForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(texts::kCaption));
  auto* label = new QLabel(text_);
  label->setObjectName(QStringLiteral("lblText"));
  // Plain text, so any markup in the notice is shown as typed rather than rendered.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  auto* close = new QPushButton(AzCaption(texts::kClose));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label, 1);
  layout->addWidget(close, 0, Qt::AlignHCenter);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace velmo
