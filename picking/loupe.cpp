#include "loupe.h"

#include "devicepixels.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// Pixels off the screen: a checkerboard of two greys, in cells small enough that every
// square shows both.
const QColor noneLight(168, 168, 168);
const QColor noneDark(120, 120, 120);
const QColor gridLine(128, 128, 128, 110);
const QColor band(32, 32, 32);
const QColor bandText(255, 255, 255);
constexpr int noneCell = 2;

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Black or white, whichever contrasts more with `colour`.
QColor outlineFor(const QColor &colour)
{
    const double luminance = relativeLuminance(colour);
    const double againstWhite = 1.05 / (luminance + 0.05);
    const double againstBlack = (luminance + 0.05) / 0.05;
    return againstBlack >= againstWhite ? Qt::black : Qt::white;
}

void fillNone(QPainter &painter, const QRect &square)
{
    for (int y = square.top(); y <= square.bottom(); y += noneCell) {
        for (int x = square.left(); x <= square.right(); x += noneCell) {
            const bool light = ((x / noneCell) + (y / noneCell)) % 2 == 0;
            painter.fillRect(QRect(x, y, noneCell, noneCell) & square,
                             light ? noneLight : noneDark);
        }
    }
}

} // namespace

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAccessibleName(QCoreApplication::translate("Loupe", "Magnifier"));
}

void Loupe::zoom(int steps)
{
    devicePixelsPerPixel = std::clamp(devicePixelsPerPixel + steps * magnificationStep,
                                      leastMagnification, mostMagnification);
}

int Loupe::pixelsAcross() const
{
    const int filling = (side + devicePixelsPerPixel - 1) / devicePixelsPerPixel;
    return filling % 2 ? filling : filling + 1;
}

QRect Loupe::areaAround(QPoint hotSpot) const
{
    const int half = pixelsAcross() / 2;
    return QRect(hotSpot - QPoint(half, half), QSize(pixelsAcross(), pixelsAcross()));
}

int Loupe::bandHeight() const
{
    return fontMetrics().height() + 4;
}

QSize Loupe::deviceSize(qreal ratio) const
{
    return QSize(side, side + qCeil(bandHeight() * ratio));
}

QRect Loupe::placeFor(QPoint hotSpot, QSize size, const QRect &screen)
{
    QPoint topLeft = hotSpot + QPoint(distance, distance);
    if (topLeft.x() + size.width() > screen.right() + 1)
        topLeft.setX(hotSpot.x() - distance - size.width());
    if (topLeft.y() + size.height() > screen.bottom() + 1)
        topLeft.setY(hotSpot.y() - distance - size.height());
    return QRect(topLeft, size);
}

void Loupe::moveBeside(QPoint hotSpot, const DeviceScreen &on)
{
    const QScreen *screen = on.screen;
    if (!screen)
        return;
    const QRect &screenGeometry = on.geometry;
    const qreal ratio = screen->devicePixelRatio();
    // A window stands on the toolkit's own pixels: round away from the hot spot, with room
    // left for that at the screen's far edges.
    const int rounding = qCeil(ratio) - 1;
    place =
        placeFor(hotSpot, deviceSize(ratio), screenGeometry.adjusted(0, 0, -rounding, -rounding));
    const QPoint origin = screen->geometry().topLeft();
    const QPointF exact = origin + QPointF(place.topLeft() - origin) / ratio;
    const QPoint logical(place.left() > hotSpot.x() ? qCeil(exact.x()) : qFloor(exact.x()),
                         place.top() > hotSpot.y() ? qCeil(exact.y()) : qFloor(exact.y()));
    place.moveTopLeft(origin + (QPointF(logical - origin) * ratio).toPoint());
    setFixedSize((QSizeF(place.size()) / ratio).toSize());
    move(logical);
}

void Loupe::showPixels(const QImage &area)
{
    pixels = area;
    const int centre = pixelsAcross() / 2;
    const QString code =
        area.isNull() ? QString() : area.pixelColor(centre, centre).name().toUpper();
    if (code != centreCode) {
        centreCode = code;
        // Screen readers follow the code as the pointer moves: the toolkit tells them of the
        // change (DescriptionChanged).
        setAccessibleDescription(code);
    }
    show();
    update();
}

QImage Loupe::magnified() const
{
    QImage squares(side, side, QImage::Format_RGB32);
    QPainter painter(&squares);
    const int count = pixelsAcross();
    const int size = devicePixelsPerPixel;
    // The centre square sits in the middle; those at the edges are cut by the border.
    const int start = side / 2 - size / 2 - (count / 2) * size;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const QRect square(start + column * size, start + row * size, size, size);
            const QColor colour =
                pixels.isNull() ? QColor(Qt::transparent) : pixels.pixelColor(column, row);
            if (colour.alpha() == 0)
                fillNone(painter, square);
            else
                painter.fillRect(square, colour);
        }
    }
    // Thin lines between the squares, on each square's top and left edge.
    for (int line = start; line < side; line += size) {
        painter.fillRect(QRect(line, 0, 1, side), gridLine);
        painter.fillRect(QRect(0, line, side, 1), gridLine);
    }
    const QRect centreSquare(side / 2 - size / 2, side / 2 - size / 2, size, size);
    const QColor centreColour =
        pixels.isNull() ? QColor(Qt::black) : pixels.pixelColor(count / 2, count / 2);
    painter.setPen(QPen(outlineFor(centreColour), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A two-pixel line just outside the square, so that all of the centre pixel shows.
    painter.drawRect(QRectF(centreSquare).adjusted(-1, -1, 1, 1));
    return squares;
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    QImage squares = magnified();
    squares.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), squares);

    const QRectF bandArea(0, side / ratio, width(), height() - side / ratio);
    painter.fillRect(bandArea, band);
    // The code at the widget's font, smaller only where the band is too narrow for it.
    QFont font = painter.font();
    const qreal room = width() - 4;
    const qreal needed = QFontMetricsF(font).horizontalAdvance(centreCode);
    if (needed > room && needed > 0)
        font.setPointSizeF(font.pointSizeF() * room / needed);
    painter.setFont(font);
    painter.setPen(bandText);
    painter.drawText(bandArea, Qt::AlignCenter, centreCode);
}
