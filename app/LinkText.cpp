// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LinkText.h"

#include <QRegularExpression>

namespace velmo {
namespace {

const QRegularExpression& LinkPattern() {
  static const QRegularExpression pattern(
      QStringLiteral(R"((?:(?:https?|ftp)://|mailto:|www\.)[^\s<>"]+[^\s<>".,;:!?)\]'])"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

// Text is escaped before breaks are added, so the <br> tags survive. CRLF is replaced first so
// that it gives one break, not two.
QString EscapedWithBreaks(const QString& text) {
  QString html = text.toHtmlEscaped();
  html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
  return html;
}

}  // namespace

QString LinkifiedHtml(const QString& text) {
  QString html;
  qsizetype done = 0;
  auto matches = LinkPattern().globalMatch(text);
  while (matches.hasNext()) {
    const auto match = matches.next();
    html += EscapedWithBreaks(text.mid(done, match.capturedStart() - done));
    const QString link = match.captured();
    const QString href = link.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
                             ? QStringLiteral("http://") + link
                             : link;
    html += QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), link.toHtmlEscaped());
    done = match.capturedEnd();
  }
  html += EscapedWithBreaks(text.mid(done));
  return html;
}

std::optional<QUrl> WebAddress(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  QUrl url(trimmed, QUrl::TolerantMode);
  if (url.scheme().isEmpty()) url = QUrl(QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
  const QString scheme = url.scheme().toLower();
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                   scheme == QLatin1String("ftp");
  if (!url.isValid() || !(web || scheme == QLatin1String("mailto"))) return std::nullopt;
  if (web && url.host().isEmpty()) return std::nullopt;
  return url;
}

}  // namespace velmo
