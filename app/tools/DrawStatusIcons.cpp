// Build-time tool: draws the eight 16x16 status icons as PNG files and the
// resource list that rcc turns into "Icons/icons.rcc", and the application
// icon (the online drawing) as "velmo-<size>.png" for the icon theme.
//   DrawStatusIcons <output dir> [<app icon size>...]

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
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

// The drawing is made on a 16-unit grid and scaled to `size` pixels.
QImage Draw(const TIconDrawing& d, int size = 16) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 16.0, size / 16.0);
  const QPointF centre(8, 8);
  QPainterPath petals;
  for (int i = 0; i < 6; ++i) {
    const double angle = i * std::numbers::pi / 3;
    petals.addEllipse(centre + QPointF(4.2 * std::cos(angle), 4.2 * std::sin(angle)), 3.2, 3.2);
  }
  p.setPen(QPen(d.Petals.darker(150), 0.8));
  p.setBrush(d.Badge == TBadge::Hollow ? QBrush(Qt::NoBrush) : QBrush(d.Petals));
  p.drawPath(petals.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(d.Centre);
  switch (d.Badge) {
    case TBadge::Bar: p.drawRect(QRectF(4, 7, 8, 2)); break;
    case TBadge::Dot: p.drawEllipse(centre, 3.0, 3.0); break;
    default: p.drawEllipse(centre, 2.2, 2.2); break;
  }
  return image;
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
  return 0;
}
