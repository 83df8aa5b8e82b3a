// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RequestProgress.h"

#include "app/QtText.h"
#include "app/ReplyDeadline.h"

namespace velmo {
namespace texts {
const char* const kNoAnswer =
    QT_TRANSLATE_NOOP("Velmo", "Server cavab vermədi. Yenidən cəhd edin.");
}  // namespace texts

// The label stays hidden until the first Begin. Plain text keeps the status texts from being read
// as markup.
TRequestProgress::TRequestProgress() : FDeadline(new TReplyDeadline(this)) {
  setObjectName(QStringLiteral("lblProgress"));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  hide();
  // The line is rewritten before Overdue is emitted, so handlers find it already saying that no
  // answer came.
  connect(FDeadline, &TReplyDeadline::Expired, this, [this] {
    End(T(texts::kNoAnswer));
    emit Overdue();
  });
}

void TRequestProgress::Begin(const QString& waiting) {
  setText(waiting);
  show();
  FDeadline->Start();
}

// Stopping first keeps a late expiry from replacing the outcome, and Waiting() turns false.
void TRequestProgress::End(const QString& outcome) {
  FDeadline->Stop();
  setText(outcome);
  show();
}

bool TRequestProgress::Waiting() const { return FDeadline->Waiting(); }

}  // namespace velmo
