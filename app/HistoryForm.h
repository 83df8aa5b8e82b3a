// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A contact's message history inside the program: the history file as it
// stands, newest at the bottom, with a search field (Enter finds the next
// match upwards, wrapping). One per contact; it follows new entries.

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace velmo {

class THistoryForm final : public QWidget {
  Q_OBJECT

 public:
  THistoryForm(const QString& dataDir, const QString& uin, const QString& nick);

  const QString& Uin() const { return FUin; }
  // Reads the file again and shows its end.
  void Reload();
  // Selects the next match of `text` above the current one; false when
  // the history holds none.
  bool FindNext(const QString& text);
  QTextBrowser* Text() const { return FText; }

 private:
  QString FDataDir;
  QString FUin;
  QTextBrowser* FText;
  QLineEdit* FSearch;
};

}  // namespace velmo
