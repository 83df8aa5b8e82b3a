// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: draws the eight 16x16 status icons as PNG files and the
// resource list that rcc turns into "Icons/icons.rcc", and the application
// icon (the online drawing) as "velmo-<size>.png" and, scalable, as
// "velmo.svg" for the icon theme.
//   DrawStatusIcons <output dir> [<app icon size>...]

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

enum class TBadge { None, Bar, Hollow, Dot };

struct TIconDrawing {
  int Number;  // resource number
  QColor Petals;
  QColor Centre;
  TBadge Badge;
};

// In the order of the icon list: online, away, DND, N/A, invisible,
// offline, occupied, free for chat.
const TIconDrawing kDrawings[] = {
    {104, QColor(40, 170, 40), QColor(250, 220, 40), TBadge::None},
    {128, QColor(235, 200, 30), QColor(120, 90, 20), TBadge::None},
    {158, QColor(200, 30, 30), QColor(255, 255, 255), TBadge::Bar},
    {131, QColor(240, 130, 20), QColor(120, 60, 10), TBadge::None},
    {130, QColor(150, 150, 150), QColor(255, 255, 255), TBadge::Hollow},
    {105, QColor(220, 40, 40), QColor(250, 220, 40), TBadge::None},
    {159, QColor(170, 40, 150), QColor(250, 220, 40), TBadge::None},
    {129, QColor(40, 170, 40), QColor(255, 255, 255), TBadge::Dot},
};

// The drawing is made on a 16-unit grid and scaled to `size` pixels; the
// PNG and the SVG writer share its shapes.
const QPointF kCentre(8, 8);
constexpr double kOutline = 0.8;

QPainterPath PetalsPath() {
  // Merging the petals into one outline turns their curves into straight
  // segments; made on a finer grid, the segments stay invisible at 256 px.
  constexpr double kFine = 64;
  QPainterPath petals;
  for (int i = 0; i < 6; ++i) {
    const double angle = i * std::numbers::pi / 3;
    petals.addEllipse((kCentre + QPointF(4.2 * std::cos(angle), 4.2 * std::sin(angle))) * kFine,
                      3.2 * kFine, 3.2 * kFine);
  }
  return QTransform::fromScale(1 / kFine, 1 / kFine).map(petals.simplified());
}

QPainterPath CentrePath(const TIconDrawing& d) {
  QPainterPath centre;
  switch (d.Badge) {
    case TBadge::Bar: centre.addRect(QRectF(4, 7, 8, 2)); break;
    case TBadge::Dot: centre.addEllipse(kCentre, 3.0, 3.0); break;
    default: centre.addEllipse(kCentre, 2.2, 2.2); break;
  }
  return centre;
}

QImage Draw(const TIconDrawing& d, int size = 16) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 16.0, size / 16.0);
  p.setPen(QPen(d.Petals.darker(150), kOutline));
  p.setBrush(d.Badge == TBadge::Hollow ? QBrush(Qt::NoBrush) : QBrush(d.Petals));
  p.drawPath(PetalsPath());
  p.setPen(Qt::NoPen);
  p.setBrush(d.Centre);
  p.drawPath(CentrePath(d));
  return image;
}

// SVG path data of a painter path: its curves stay curves.
QString SvgPathData(const QPainterPath& path) {
  QString out;
  QTextStream data(&out);
  data.setRealNumberPrecision(4);
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement: data << (i ? "Z M" : "M"); break;
      case QPainterPath::LineToElement: data << " L"; break;
      case QPainterPath::CurveToElement: data << " C"; break;
      case QPainterPath::CurveToDataElement: break;
    }
    data << ' ' << e.x << ' ' << e.y;
  }
  data << 'Z';
  return out;
}

bool WriteSvg(const TIconDrawing& d, const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream svg(&file);
  const QString fill = d.Badge == TBadge::Hollow ? QStringLiteral("none") : d.Petals.name();
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""
      << " viewBox=\"0 0 16 16\">\n"
      << "  <path d=\"" << SvgPathData(PetalsPath()) << "\" fill=\"" << fill << "\" stroke=\""
      << d.Petals.darker(150).name() << "\" stroke-width=\"" << kOutline << "\"/>\n"
      << "  <path d=\"" << SvgPathData(CentrePath(d)) << "\" fill=\"" << d.Centre.name() << "\"/>\n"
      << "</svg>\n";
  svg.flush();
  return file.error() == QFileDevice::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output dir> [<app icon size>...]\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QFile qrc(dir + QStringLiteral("/icons.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(qrc.fileName()));
    return 1;
  }
  QTextStream list(&qrc);
  list << "<RCC>\n  <qresource prefix=\"/\">\n";
  for (const TIconDrawing& d : kDrawings) {
    const QString name = QStringLiteral("%1.png").arg(d.Number);
    if (!Draw(d).save(dir + u'/' + name, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
    list << "    <file alias=\"" << d.Number << "\">" << name << "</file>\n";
  }
  list << "  </qresource>\n</RCC>\n";
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "bad icon size %s\n", argv[i]);
      return 2;
    }
    const QString name = QStringLiteral("velmo-%1.png").arg(size);
    if (!Draw(kDrawings[0], size).save(dir + u'/' + name, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  if (!WriteSvg(kDrawings[0], dir + QStringLiteral("/velmo.svg"))) {
    std::fprintf(stderr, "cannot write velmo.svg\n");
    return 1;
  }
  return 0;
}
