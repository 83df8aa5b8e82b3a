// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryForm.h"

#include "app/QtText.h"

#include "app/History.h"
#include "app/MessageWindow.h"

#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmo {
namespace texts {
const char* const kCaption = QT_TRANSLATE_NOOP("Velmo", "Arxiv: %1 (%2)");
const char* const kSearch = QT_TRANSLATE_NOOP("Velmo", "&Axtar:");
}  // namespace texts

// The form is a top-level window with no parent, and it deletes itself when closed. It loads the
// file before it sizes itself, and it puts focus in the search field so that typing and then Enter
// searches at once.
THistoryForm::THistoryForm(const QString& dataDir, const QString& uin, const QString& nick)
    : QWidget(nullptr, Qt::Window), FDataDir(dataDir), FUin(uin) {
  setObjectName(QStringLiteral("THistoryForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(MessageIcon());
  setWindowTitle(T(texts::kCaption).arg(nick, uin));
  FText = new QTextBrowser;
  FText->setObjectName(QStringLiteral("HistoryText"));
  FSearch = new QLineEdit;
  FSearch->setObjectName(QStringLiteral("edSearch"));
  FSearch->setClearButtonEnabled(true);
  auto* searchRow = new QFormLayout;
  searchRow->addRow(T(texts::kSearch), FSearch);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FText, 1);
  layout->addLayout(searchRow);
  // Enter searches for whatever the field holds at that moment; the bool that FindNext returns is
  // dropped here.
  connect(FSearch, &QLineEdit::returnPressed, this, [this] { FindNext(FSearch->text()); });
  Reload();
  resize(480, 420);
  FSearch->setFocus();
}

void THistoryForm::Reload() {
  // A history file that cannot be opened, such as one not yet written, shows as an empty text
  // rather than an error.
  QFile file(HistoryFilePath(FDataDir, FUin));
  FText->setPlainText(
      file.open(QIODevice::ReadOnly)
          ? QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
          : QString());
  // The cursor at the end is where the first backward search starts, and the scroll bar is pushed
  // to its maximum so the newest lines are in view.
  FText->moveCursor(QTextCursor::End);
  FText->verticalScrollBar()->setValue(FText->verticalScrollBar()->maximum());
}

// An empty text returns false and leaves the selection alone. If the target occurs only below the
// current match, the first search fails, the cursor jumps to the end, and the second search finds
// it. The result is false only when no occurrence exists, and the cursor is then left at the end.
bool THistoryForm::FindNext(const QString& text) {
  if (text.isEmpty()) return false;
  // find selects the match and moves the cursor onto it, so each further Enter starts above the
  // last match.
  if (FText->find(text, QTextDocument::FindBackward)) return true;
  // Past the top: start again from the newest entry.
  FText->moveCursor(QTextCursor::End);
  return FText->find(text, QTextDocument::FindBackward);
}

}  // namespace velmo
