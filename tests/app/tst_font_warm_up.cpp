// SPDX-License-Identifier: GPL-3.0-or-later
// The font warm-up as the program runs it: started before the application
// object, continued once it exists, finished before it goes.

#include "app/ContactListView.h"
#include "app/FontWarmUp.h"
#include "app/MainForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace velmo {
namespace {

QList<QFont> ShownFonts() {
  return {TMainForm::WindowFont(), TContactListView::RowFont(), TContactListView::HeaderFont()};
}

}  // namespace

class TestFontWarmUp : public QObject {
  Q_OBJECT

 public:
  explicit TestFontWarmUp(TFontWarmUp& started) : FStarted(started) {}

 private slots:
  // The main thread draws with the fonts while the thread may still be
  // loading them: both get through, and the text is there.
  void textDrawnWhileTheFontsLoad() {
    FStarted.Continue(ShownFonts());
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setPen(Qt::black);
      int baseline = 15;
      for (const QFont& font : ShownFonts()) {
        painter.setFont(font);
        painter.drawText(5, baseline, QStringLiteral("Contact 1"));
        baseline += 18;
      }
    }
    FStarted.Finish();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    QVERIFY(dark > 0);
    QCOMPARE(QFontInfo(TMainForm::WindowFont()).pixelSize(), 11);
    QVERIFY(QFontInfo(TContactListView::HeaderFont()).bold());
  }

  // A start that ends before the application object would be made (a
  // second copy hands over) ends the thread too; finishing twice is what
  // the program's own end and the destructor do.
  void endsWithoutBeingContinued() {
    TFontWarmUp warmUp;
    warmUp.Finish();
    warmUp.Finish();
  }

 private:
  TFontWarmUp& FStarted;
};

}  // namespace velmo

int main(int argc, char** argv) {
  velmo::TFontWarmUp warmUp;
  QApplication app(argc, argv);
  velmo::TestFontWarmUp test(warmUp);
  const int failed = QTest::qExec(&test, argc, argv);
  warmUp.Finish();
  return failed;
}

#include "tst_font_warm_up.moc"
