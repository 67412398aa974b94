#include "colourtext.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

// Every one of the 16,777,216 8-bit colours, copied as oklch() and as hsl() text, is read
// back: oklch's digits bring back the colour or one next to it (within 1 in each
// component), hsl's whole numbers one within 5 (see test_colourtext). How many come back
// exactly is printed, not checked.
//
// TINTORY_ROUND_TRIP_STRIDE=n takes every n-th colour alone; the sanitizer build sets it, as
// the whole sweep there would take minutes.

using colour::parseColour;
using colour::Rgb;

namespace {

constexpr int colourCount = 1 << 24;

int stride()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("TINTORY_ROUND_TRIP_STRIDE", &ok);
    return ok && value > 0 ? value : 1;
}

Rgb unpacked(int packed)
{
    return {packed >> 16, packed >> 8 & 0xFF, packed & 0xFF};
}

int largestError(Rgb one, Rgb two)
{
    return std::max({std::abs(one.red - two.red), std::abs(one.green - two.green),
                     std::abs(one.blue - two.blue)});
}

// Reads every colour's text back; fails at the first one that lands further than allowed.
void sweep(const char *formName, const std::function<std::string(Rgb)> &text, int allowedError)
{
    const int step = stride();
    qint64 tried = 0, exact = 0;
    QElapsedTimer clock;
    clock.start();
    for (int packed = 0; packed < colourCount; packed += step) {
        const Rgb colour = unpacked(packed);
        const std::string written = text(colour);
        const std::optional<Rgb> back = parseColour(written);
        if (!back || largestError(*back, colour) > allowedError)
            QFAIL(qPrintable(QStringLiteral("#%1 as %2 reads back as %3")
                                 .arg(packed, 6, 16, QChar('0'))
                                 .arg(QString::fromStdString(written),
                                      back ? QString::fromStdString(colour::cssHex(*back))
                                           : QStringLiteral("no colour"))));
        ++tried;
        if (*back == colour)
            ++exact;
    }
    qInfo("%s: %lld of %lld colours (a stride of %d) come back exactly, the rest within %d; "
          "%.1f s",
          formName, exact, tried, step, allowedError, clock.elapsed() / 1000.0);
}

} // namespace

class TestColourRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void oklchComesBackWithinOne() { sweep("oklch", colour::cssOklch, 1); }
    void hslComesBackWithinFive() { sweep("hsl", colour::cssHsl, 5); }
};

QTEST_APPLESS_MAIN(TestColourRoundTrip)
#include "test_colourroundtrip.moc"
