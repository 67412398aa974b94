// At a scale factor of 2 (the test runs with QT_SCALE_FACTOR=2) the window is the same
// layout at twice the pixels, and the icon and the three pictures are drawn from their
// 2x drawings, pixel for pixel, rather than enlarged.

#include "windowfixture.h"

#include <QLabel>

namespace {

// The rectangle around the pixels that match.
template <typename Match> QRect boundsOf(const QImage &image, Match match)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool isBlack(const QColor &colour)
{
    return colour.alpha() == 255 && colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
}

bool isOpaque(const QColor &colour)
{
    return colour.alpha() > 0;
}

// The drawing's shape: which pixels are painted, cut to the painted area.
QImage shapeOf(const QImage &image, bool (*painted)(const QColor &))
{
    const QRect bounds = boundsOf(image, painted);
    QImage shape(bounds.size(), QImage::Format_Mono);
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x)
            shape.setPixel(x, y, painted(image.pixelColor(bounds.topLeft() + QPoint(x, y))));
    }
    return shape;
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutKeepsItsProportions();
    void picturesAreDrawnFromTheir2xDrawings_data();
    void picturesAreDrawnFromTheir2xDrawings();
    void iconComesInSharpSizes_data();
    void iconComesInSharpSizes();
};

void TestHighDpi::initTestCase()
{
    Window w;
    QVERIFY2(w.form.devicePixelRatioF() == 2.0, "run this test with QT_SCALE_FACTOR=2");
}

void TestHighDpi::layoutKeepsItsProportions()
{
    Window w;
    QCOMPARE(w.form.size(), QSize(375, 311));
    const QImage shot = w.form.grab().toImage();
    QCOMPARE(shot.size(), QSize(750, 622));
    // The swatch, painted black at start, covers twice its logical rectangle.
    const QRect swatch = w.box("txtWindow")->geometry();
    const QRect black =
        boundsOf(shot.copy(QRect(swatch.topLeft() * 2, swatch.size() * 2)), isBlack);
    QVERIFY2(black.width() > 2 * swatch.width() - 12 && black.height() > 2 * swatch.height() - 12,
             qPrintable(QStringLiteral("%1x%2").arg(black.width()).arg(black.height())));
}

void TestHighDpi::picturesAreDrawnFromTheir2xDrawings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("brighten") << "cmdUp"
                              << "up";
    QTest::newRow("darken") << "cmdDown"
                            << "down";
    QTest::newRow("sun") << "Image1"
                         << "sun";
}

void TestHighDpi::picturesAreDrawnFromTheir2xDrawings()
{
    QFETCH(QString, control);
    QFETCH(QString, drawing);
    Window w;
    const QImage drawn = w.get<QWidget>(qPrintable(control))->grab().toImage();
    const QImage twice(QStringLiteral(":/pictures/%1@2x.bmp").arg(drawing));
    QCOMPARE(twice.size(), QSize(40, 40));
    // Every black pixel on screen is a pixel of the 2x drawing and nothing else is: an
    // enlarged 1x drawing would show steps or grey edges.
    QCOMPARE(shapeOf(drawn, isBlack), shapeOf(twice, isOpaque));
}

void TestHighDpi::iconComesInSharpSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("16 pixels") << 16 << "globe32";
    QTest::newRow("32 pixels") << 32 << "globe64";
}

void TestHighDpi::iconComesInSharpSizes()
{
    QFETCH(int, size);
    QFETCH(QString, drawing);
    Window w;
    const QPixmap shown = w.form.windowIcon().pixmap(QSize(size, size), 2.0);
    QImage expected = QImage(QStringLiteral(":/pictures/%1.bmp").arg(drawing))
                          .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    expected.setDevicePixelRatio(2.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
