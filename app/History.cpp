#include "app/History.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace velmo {
namespace {

bool IsUinText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

QString HistoryFilePath(const QString& dataDir, const QString& uinText) {
  return QStringLiteral("%1/History/%2.txt").arg(dataDir, uinText);
}

TFileStatus AppendHistory(const QString& dataDir, const QString& uinText,
                          const QString& messageText, THistoryDirection direction,
                          const QString& nick, const QString& dateText) {
  QFile file(HistoryFilePath(dataDir, uinText));
  if (!IsUinText(uinText))
    return TFileError{file.fileName(), QStringLiteral("Not a UIN: \"%1\"").arg(uinText)};
  const QString historyDir = dataDir + QStringLiteral("/History");
  if (!QDir().mkpath(historyDir))
    return TFileError{historyDir, QStringLiteral("Cannot create the directory")};

  const QString header = direction == THistoryDirection::Incoming
                             ? QStringLiteral("Kimden: %1 (%2) [%3]")
                             : QStringLiteral("Kime: %1 (%2) [%3]");
  const QString eol = QStringLiteral("\r\n");
  const QString entry =
      header.arg(nick, uinText, dateText) + eol + QString(41, u'-') + eol + messageText + eol + eol;
  const QByteArray bytes = entry.toUtf8();

  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
      !file.flush())
    return TFileError{file.fileName(), file.errorString()};
  return std::nullopt;
}

}  // namespace velmo
