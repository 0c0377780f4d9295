/*
 * Checks the program's images at three levels. First, the raw headers of the embedded ICO and BMP
 * resources are read byte by byte with little-endian helpers. Second, images are loaded and drawn
 * through shell.module with BLDDRAWBITMAP and BLDDRAWICON onto QImage canvases filled with
 * magenta, so untouched pixels can be told apart. Third, the icon theme files under KRAXWIN_ICONS
 * are checked. The last tests pass names with no image behind them and follow the reports that
 * MissingImages sends; those reports arrive later and are waited for.
 */
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include "kraxwin/shell/images.h"
#include "tests/kraxwin/shell_fixture.h"

namespace kraxwin {
namespace {

// Gives an empty array when the file cannot be opened.
QByteArray Read(const char* path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an unsigned 16-bit little-endian field at byte offset at, the byte order of ICO and BMP
// headers.
quint16 Word(const QByteArray& data, int at) {
  return qFromLittleEndian<quint16>(data.constData() + at);
}

// Signed, as the width and height fields of a BMP info header are.
qint32 Long(const QByteArray& data, int at) {
  return qFromLittleEndian<qint32>(data.constData() + at);
}

class ImagesTest : public QObject {
  Q_OBJECT

 private slots:
  void IconsAre32By32In16Colours_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("KRAX") << ":/kraxwin/KRAX.ico";
    QTest::newRow("TOLVA") << ":/kraxwin/TOLVA.ico";
  }
  void IconsAre32By32In16Colours() {
    QFETCH(QString, path);
    ShellFixture shell;
    const QByteArray ico = Read(path.toLatin1().constData());
    // The ICO header holds its image count at offset 4. The first directory entry follows at 6,
    // with width, height and colour count as single bytes and bits per pixel at 12.
    QCOMPARE(Word(ico, 4), quint16(1));  // one image
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(quint8(ico[8]), quint8(16));  // colours
    QCOMPARE(Word(ico, 12), quint16(4));   // bits per pixel
    // The icon is loaded by its resource name, which is the file's base name, such as "KRAX".
    const QImage loaded = shell.module.LoadIcon(QFileInfo(path).baseName().toStdString());
    QCOMPARE(loaded.size(), QSize(32, 32));
  }

  void TheBitmapIs130By130At4BitsUncompressed() {
    ShellFixture shell;
    const QByteArray bmp = Read(":/kraxwin/TOLVA.bmp");
    // After the 14-byte file header, the info header holds the width at 18, the height at 22, bits
    // per pixel at 28 and the compression at 30.
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(Long(bmp, 18), 130);
    QCOMPARE(Long(bmp, 22), 130);
    QCOMPARE(Word(bmp, 28), quint16(4));
    QCOMPARE(Long(bmp, 30), 0);  // BI_RGB
    QCOMPARE(shell.module.LoadBitmap("TOLVA").size(), QSize(130, 130));
  }

  void TheStretchedBitmapFillsTheButtonExactly() {
    ShellFixture shell;
    const QImage bitmap = shell.module.LoadBitmap("TOLVA");
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    // A 113 by 71 button matches neither the bitmap's size nor its shape, so the stretch differs
    // in each direction.
    const QRect button(10, 20, 113, 71);
    {
      QPainter painter(&canvas);
      // The last argument, true, asks for the bitmap to be stretched to the item's rectangle.
      QVERIFY(BLDDRAWBITMAP(shell.module, shell.application.missing_images,
                            {3998, &painter, button}, "TOLVA", true));
    }
    // Every pixel inside the button must have been painted, and every pixel outside must still be
    // magenta.
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        QCOMPARE(canvas.pixel(x, y) == QColor(Qt::magenta).rgb(), !button.contains(x, y));
      }
    }
    // The corners must map exactly: the button's bottomRight() is (122, 90) and must show the
    // bitmap's last pixel at (129, 129).
    QCOMPARE(canvas.pixel(button.topLeft()), bitmap.pixel(0, 0));
    QCOMPARE(canvas.pixel(button.bottomRight()), bitmap.pixel(129, 129));
  }

  void UnstretchedDrawingIsCutToTheButton() {
    ShellFixture shell;
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    {
      QPainter painter(&canvas);
      // Unstretched, the 130 by 130 bitmap covers the whole 50 by 40 rectangle, so its pixel (49,
      // 39) is painted and (50, 10), just beyond, is not.
      QVERIFY(BLDDRAWBITMAP(shell.module, shell.application.missing_images,
                            {3998, &painter, QRect(0, 0, 50, 40)}, "TOLVA", false));
      // BLDDRAWICON answers 1 when the icon is drawn. The 32 by 32 icon in a 16 by 16 rectangle at
      // (100, 100) must leave (116, 108), one past the right edge, untouched.
      QCOMPARE(BLDDRAWICON(shell.module, shell.application.missing_images,
                           {3999, &painter, QRect(100, 100, 16, 16)}, "TOLVA"),
               1);
    }
    QVERIFY(canvas.pixel(49, 39) != QColor(Qt::magenta).rgb());
    QCOMPARE(canvas.pixel(50, 10), QColor(Qt::magenta).rgb());
    QCOMPARE(canvas.pixel(116, 108), QColor(Qt::magenta).rgb());
  }

  // The desktop's icon theme gets the program's icon at each size, drawn for that size (the
  // small ones are not a large one scaled), on a transparent ground, and a scalable one.
  void TheThemeIconsComeInEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64})
      QTest::newRow(qPrintable(QString::number(size))) << size;
  }
  void TheThemeIconsComeInEverySize() {
    QFETCH(int, size);
    // Each size lives in its own "NxN/apps" directory below KRAXWIN_ICONS.
    const QString path = QString("%1/%2x%2/apps/kraxwin.png").arg(KRAXWIN_ICONS).arg(size);
    const QImage icon(path);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The bottom-left corner must be transparent, and a point halfway across and three quarters
    // down must be fully opaque; at size 16 that point is (8, 12).
    QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size * 3 / 4)), 255);
  }
  void TheScalableIconIsAnSvgCanvas() {
    QFile file(QString(KRAXWIN_ICONS) + "/scalable/apps/kraxwin.svg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QString("svg"));
    QCOMPARE(svg.attributes().value("viewBox"), QString("0 0 64 64"));
    int shapes = 0;
    // Only direct children of the svg element are visited, since each child's content is skipped;
    // polygons nested inside a group would not be counted.
    while (svg.readNextStartElement()) {
      shapes += svg.name() == QString("polygon");
      svg.skipCurrentElement();
    }
    QVERIFY(!svg.hasError());
    QVERIFY(shapes > 5);
  }

  void AMissingImageIsNamedInAMessage() {
    ShellFixture shell;
    MissingImages& missing = shell.application.missing_images;
    QImage canvas(40, 40, QImage::Format_RGB32);
    QPainter painter(&canvas);
    // A missing icon draws nothing and answers 0; a missing bitmap answers false.
    QCOMPARE(BLDDRAWICON(shell.module, missing, {3999, &painter, canvas.rect()}, "NOLOGO"), 0);
    QVERIFY(
        !BLDDRAWBITMAP(shell.module, missing, {3998, &painter, canvas.rect()}, "NOLOGO2", true));
    // The reports are posted rather than shown at once, hence the wait.
    QTRY_COMPARE(shell.boxes.size(), std::size_t(2));
    // Two blanks come between the text and the image name.
    QCOMPARE(shell.boxes[0].text, std::string("Cannot load icon  NOLOGO"));
    QCOMPARE(shell.boxes[0].caption, std::string("KRAX Windows"));
    QCOMPARE(shell.boxes[0].style, win::MB_ICONASTERISK);
    QCOMPARE(shell.boxes[1].text, std::string("Cannot load bitmap  NOLOGO2"));
  }

  // Repaints while a report is waiting or up bring no second box; once it is closed, the
  // next paint reports again. Reports still waiting when their owner goes are dropped.
  void AMissingImageIsReportedOnceAtATime() {
    ShellFixture shell;
    MissingImages& missing = shell.application.missing_images;
    QImage canvas(40, 40, QImage::Format_RGB32);
    QPainter painter(&canvas);
    const win::OwnerDrawItem item{3999, &painter, canvas.rect()};
    QCOMPARE(BLDDRAWICON(shell.module, missing, item, "NOLOGO"), 0);
    // A second paint while the first report is still waiting adds nothing.
    QCOMPARE(BLDDRAWICON(shell.module, missing, item, "NOLOGO"), 0);
    QTRY_COMPARE(shell.boxes.size(), std::size_t(1));
    // Once the first box has been answered, the same missing image is reported anew.
    QCOMPARE(BLDDRAWICON(shell.module, missing, item, "NOLOGO"), 0);
    QTRY_COMPARE(shell.boxes.size(), std::size_t(2));
    QCOMPARE(shell.boxes[1].text, std::string("Cannot load icon  NOLOGO"));

    {
      MissingImages gone;
      // Destroyed before its report could be delivered.
      QCOMPARE(BLDDRAWICON(shell.module, gone, item, "NOLOGO"), 0);
    }
    // Lets a dropped report run if it were still queued, before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(shell.boxes.size(), std::size_t(2));
  }
};

}  // namespace
}  // namespace kraxwin

QTEST_MAIN(kraxwin::ImagesTest)
#include "images_test.moc"
