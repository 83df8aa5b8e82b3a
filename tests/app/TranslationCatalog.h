// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of a shipped .ts file, read as XML, for the tests of the
// translations.

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace apptest {

struct TTsMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "" when finished, else "unfinished", "obsolete", "vanished"
};

struct TTsFile {
  QString Language;  // the TS element's "language" attribute
  QList<TTsMessage> Messages;
  QString Error;  // empty when the file was read whole
};

// <byte value="xd"/> stands for a control character inside a text.
inline QString ReadTsText(QXmlStreamReader& xml) {
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == u"byte") {
      text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
    } else if (xml.isEndElement() && xml.name() != u"byte") {
      break;
    }
  }
  return text;
}

inline TTsFile ReadTsFile(const QString& path) {
  TTsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.Error = path + ": " + file.errorString();
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  TTsMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"TS") {
      ts.Language = xml.attributes().value("language").toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      message = TTsMessage{context, {}, {}, {}};
    } else if (name == u"source") {
      message.Source = ReadTsText(xml);
    } else if (name == u"translation") {
      message.Type = xml.attributes().value("type").toString();
      message.Translation = ReadTsText(xml);
      ts.Messages << message;
    }
  }
  if (xml.hasError()) ts.Error = path + ": " + xml.errorString();
  return ts;
}

inline QString TsPath(const QString& language) {
  return QStringLiteral(VELMO_TS_DIR "/velmo_%1.ts").arg(language);
}

}  // namespace apptest
