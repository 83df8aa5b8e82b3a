// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/History.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace velmo {
namespace {

bool IsUinText(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

const char* const kIncomingHeader = "Kimden: %1 (%2) [%3]";
const char* const kOutgoingHeader = "Kime: %1 (%2) [%3]";
const QString kRule(41, u'-');
// Enough for far more entries than a window shows.
constexpr qint64 kRecentBytes = 256 * 1024;

// The tail of the file from its first whole line on.
QString ReadTail(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 start = std::max<qint64>(0, file.size() - kRecentBytes);
  if (!file.seek(start)) return {};
  QByteArray bytes = file.readAll();
  if (start > 0) bytes.remove(0, bytes.indexOf('\n') + 1);
  return QString::fromUtf8(bytes);
}

// An entry starts where a header line is followed by the rule, at the
// start of the text or after the empty line that ends every entry. A quoted
// entry inside a message therefore stays in it, unless the message puts an
// empty line right before it: the file gives no way to tell that one apart.
std::vector<THistoryEntry> ParseHistory(const QString& text, const QString& uinText) {
  const QRegularExpression header(
      QStringLiteral("^(Kimden|Kime): (.*) \\(%1\\) \\[(.*)\\]$").arg(uinText));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);

  std::vector<THistoryEntry> entries;
  QStringList body;
  const auto finish = [&] {
    if (entries.empty()) return;
    // The empty line that ends every entry.
    if (!body.isEmpty() && body.last().isEmpty()) body.removeLast();
    entries.back().Text = body.join(u'\n');
    body.clear();
  };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool entryMayStart = i == 0 || lines[i - 1].isEmpty();
    const QRegularExpressionMatch match =
        entryMayStart && i + 1 < lines.size() && lines[i + 1] == kRule ? header.match(lines[i])
                                                                       : QRegularExpressionMatch();
    if (!match.hasMatch()) {
      if (!entries.empty()) body << lines[i];
      continue;
    }
    finish();
    entries.push_back({match.captured(1) == QLatin1String("Kimden") ? THistoryDirection::Incoming
                                                                    : THistoryDirection::Outgoing,
                       match.captured(2), match.captured(3), QString()});
    ++i;
  }
  finish();
  return entries;
}

}  // namespace

QString HistoryFilePath(const QString& dataDir, const QString& uinText) {
  return QStringLiteral("%1/History/%2.txt").arg(dataDir, uinText);
}

TFileStatus AppendHistory(const QString& dataDir, const QString& uinText,
                          const QString& messageText, THistoryDirection direction,
                          const QString& nick, const QString& dateText) {
  const QString path = HistoryFilePath(dataDir, uinText);
  if (!IsUinText(uinText))
    return TFileError{path, QCoreApplication::translate("Velmo", "Not a UIN: \"%1\"").arg(uinText)};
  const QString historyDir = dataDir + QStringLiteral("/History");
  // Only the owner reads the history, whatever the umask.
  if (::mkdir(QFile::encodeName(historyDir).constData(), 0700) != 0) {
    if (errno != EEXIST) return FileErrorOf(historyDir, errno);
    if (!QFileInfo(historyDir).isDir()) return FileErrorOf(historyDir, ENOTDIR);
  }

  const QString header = QString::fromUtf8(
      direction == THistoryDirection::Incoming ? kIncomingHeader : kOutgoingHeader);
  const QString eol = QStringLiteral("\r\n");
  const QString entry =
      header.arg(nick, uinText, dateText) + eol + kRule + eol + messageText + eol + eol;
  return AppendWhole(path, entry.toUtf8());
}

QString UrlHistoryText(const QString& url, const QString& description) {
  return description.isEmpty() ? url : url + QStringLiteral("\r\n") + description;
}

TFileStatus AppendWhole(const QString& path, const QByteArray& bytes) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return FileErrorOf(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return FileErrorOf(path, error);
  }
  qsizetype done = 0;
  int error = WriteFully(fd, bytes, done);
  // A torn entry would swallow the header of the next one: back to the old
  // end, so the file holds whole entries only.
  if (error != 0 && done > 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, st.st_size) != 0)
    qWarning("Cannot cut %s back after a failed write", qUtf8Printable(path));
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return FileErrorOf(path, error);
  return std::nullopt;
}

std::vector<THistoryEntry> ReadRecentHistory(const QString& dataDir, const QString& uinText,
                                             int count) {
  if (!IsUinText(uinText) || count <= 0) return {};
  std::vector<THistoryEntry> entries =
      ParseHistory(ReadTail(HistoryFilePath(dataDir, uinText)), uinText);
  if (entries.size() > static_cast<std::size_t>(count))
    entries.erase(entries.begin(), entries.end() - count);
  return entries;
}

}  // namespace velmo
