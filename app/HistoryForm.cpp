#include "app/HistoryForm.h"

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
const char* const kCaption = "Arxiv: %1 (%2)";
const char* const kSearch = "&Axtar:";
}  // namespace texts

THistoryForm::THistoryForm(const QString& dataDir, const QString& uin, const QString& nick)
    : QWidget(nullptr, Qt::Window), dataDir_(dataDir), uin_(uin) {
  setObjectName(QStringLiteral("THistoryForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(MessageIcon());
  setWindowTitle(QString::fromUtf8(texts::kCaption).arg(nick, uin));
  text_ = new QTextBrowser;
  text_->setObjectName(QStringLiteral("HistoryText"));
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("edSearch"));
  search_->setClearButtonEnabled(true);
  auto* searchRow = new QFormLayout;
  searchRow->addRow(QString::fromUtf8(texts::kSearch), search_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(searchRow);
  connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(search_->text()); });
  Reload();
  resize(480, 420);
  search_->setFocus();
}

void THistoryForm::Reload() {
  QFile file(HistoryFilePath(dataDir_, uin_));
  text_->setPlainText(
      file.open(QIODevice::ReadOnly)
          ? QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
          : QString());
  text_->moveCursor(QTextCursor::End);
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

bool THistoryForm::FindNext(const QString& text) {
  if (text.isEmpty()) return false;
  if (text_->find(text, QTextDocument::FindBackward)) return true;
  // Past the top: start again from the newest entry.
  text_->moveCursor(QTextCursor::End);
  return text_->find(text, QTextDocument::FindBackward);
}

}  // namespace velmo
