/*
 * Checks the colour reader against CSS colour texts and declarations. Each row's text goes to
 * readColour, and the result is compared as a packed #rrggbb or as a refusal with its reason and
 * alpha text. Each data function fills a Qt Test table that the slot of the same name runs row by
 * row. The helpers in the unnamed namespace turn a QByteArray into the string_view the reader
 * takes, and turn readings into strings, so a failed QCOMPARE prints what was read. Further slots
 * check each space's conversion to XYZ at known points within 1e-9, and the named-colour table
 * against a list read from a file.
 */
#include "colourreading.h"
#include "colourspaces.h"
#include "cssnames.h"

#include <QFile>
#include <QTest>
#include <clocale>

using colour::ColourReading;
using colour::readColour;
using colour::Refusal;
using colour::Rgb;
using colour::Triple;

// Refusal, RgbSpace and Triple are used as table column types, which needs each declared as a
// metatype before QFETCH can read it back by type.
Q_DECLARE_METATYPE(colour::Refusal)
Q_DECLARE_METATYPE(colour::RgbSpace)
Q_DECLARE_METATYPE(colour::Triple)

namespace {

// The view points into the array's own buffer, so the array must outlive every reading made from
// it, as each test's fetched local does.
std::string_view view(const QByteArray &text)
{
    // QByteArray::size() is signed, so it is cast to the unsigned size the view takes.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// "#RRGGBB" or the refusal, so that a failure shows what the reader made of the text.
QString shown(const ColourReading &reading)
{
    // With no colour, the refusal shows as its enum's number beside the alpha text, so a row
    // refused when a colour was wanted fails with the reason in the message.
    if (!reading.colour)
        return QStringLiteral("refused (%1, alpha '%2')")
            .arg(static_cast<int>(reading.refusal))
            .arg(QString::fromStdString(reading.alphaText));
    const Rgb &colour = *reading.colour;
    // Shifts bind tighter than |, so this packs the channels without parentheses: red 0x3A, green
    // 0x7B and blue 0xC8 give 0x3A7BC8, written as "#3a7bc8", padded with zeros to six places.
    return QStringLiteral("#%1").arg(colour.red << 16 | colour.green << 8 | colour.blue, 6, 16,
                                     QChar('0'));
}

// Written the same way as a reading, so expected 0x0080FF becomes "#0080ff" with its leading
// zeros, and equal colours give equal strings.
QString shown(int packed)
{
    return QStringLiteral("#%1").arg(packed, 6, 16, QChar('0'));
}

// Each of x, y and z must lie within the tolerance; on failure both triples print to twelve
// places, enough to show a difference at 1e-9.
void compareXyz(const colour::Xyz &actual, const Triple &expected)
{
    constexpr double tolerance = 1e-9;
    QVERIFY2(std::abs(actual.x - expected[0]) < tolerance &&
                 std::abs(actual.y - expected[1]) < tolerance &&
                 std::abs(actual.z - expected[2]) < tolerance,
             qPrintable(QStringLiteral("XYZ %1 %2 %3, expected %4 %5 %6")
                            .arg(actual.x, 0, 'f', 12)
                            .arg(actual.y, 0, 'f', 12)
                            .arg(actual.z, 0, 'f', 12)
                            .arg(expected[0], 0, 'f', 12)
                            .arg(expected[1], 0, 'f', 12)
                            .arg(expected[2], 0, 'f', 12)));
}

} // namespace

// Each slot ending in _data fills the rows that its namesake runs once per row; initTestCase runs
// once before all the others.
class TestColourReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void forms_data();
    void forms();
    void refusals_data();
    void refusals();
    void spacesAtKnownPoints_data();
    void spacesAtKnownPoints();
    void labWhiteIsD65White();
    void namedColours();
};

// The locale the environment names, as the window runs in the user's: the figures read the
// same in all. Run once more in German, where "%f" would write a decimal comma.
void TestColourReading::initTestCase()
{
    // setlocale returns null when the environment names a locale the C library lacks, which fails
    // the run at once instead of leaving the readings to run under "C".
    QVERIFY(std::setlocale(LC_ALL, ""));
    // Under this variable the locale must really write a decimal comma, so a run meant to catch
    // comma-bound number reading cannot pass under a dot locale.
    if (qEnvironmentVariableIsSet("TINTORY_TEST_DECIMAL_COMMA"))
        QCOMPARE(std::localeconv()->decimal_point, ",");
}

// Rows of text that must read as a colour, with the colour as 0xRRGGBB.
void TestColourReading::forms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("colour");

    // A shorthand declaration holding one colour among its other values.
    QTest::newRow("border shorthand") << QByteArray("border: 1px solid #ccc;") << 0xCCCCCC;
    QTest::newRow("outline shorthand")
        << QByteArray("outline: 2px dashed rebeccapurple") << 0x663399;
    // Only rgb(0 128 255) is a colour here; the lengths, the calc(), inset and !important around
    // it must be passed over.
    QTest::newRow("a function among the values")
        << QByteArray("box-shadow: 0 0 calc(2px + 1px) rgb(0 128 255) inset !important;")
        << 0x0080FF;

    // Worked out by tests/colour/css_colour_cases.py, apart from the reader.
    QTest::newRow("rgb(10% 20% 30%)") << QByteArray("rgb(10% 20% 30%)") << 0x1A334D;
    // Fractional channels round to the nearest whole: 2.5 to 3, 3.4 to 3, 4.6 to 5, giving
    // 0x030305.
    QTest::newRow("rgb(2.5, 3.4, 4.6)") << QByteArray("rgb(2.5, 3.4, 4.6)") << 0x030305;
    // Channels out of range clamp each on its own: 300 to 255, -2 to 0, and 4 stays, giving
    // 0xFF0004.
    QTest::newRow("rgb(300, -2, 4)") << QByteArray("rgb(300, -2, 4)") << 0xFF0004;
    // 0.5turn is a hue of 180 degrees.
    QTest::newRow("hsl(0.5turn 50% 50%)") << QByteArray("hsl(0.5turn 50% 50%)") << 0x40BFBF;
    // Saturation and lightness written without % read as percentages, here 30% and 50%.
    QTest::newRow("hsl(120 30 50)") << QByteArray("hsl(120 30 50)") << 0x59A659;
    // 200grad is 180 degrees, so full saturation at half lightness gives cyan.
    QTest::newRow("hsl(200grad 100% 50%)") << QByteArray("hsl(200grad 100% 50%)") << 0x00FFFF;
    // 3.66rad is about 209.7 degrees and 0.58turn is 208.8; the two rows differ only in green,
    // 0x67 against 0x68, so each unit's conversion has to be near enough to tell them apart.
    QTest::newRow("hsl(3.66rad 50% 40%)") << QByteArray("hsl(3.66rad 50% 40%)") << 0x336799;
    QTest::newRow("hsl(0.58turn 50% 40%)") << QByteArray("hsl(0.58turn 50% 40%)") << 0x336899;
    QTest::newRow("hwb(210 20% 20%)") << QByteArray("hwb(210 20% 20%)") << 0x3380CC;
    QTest::newRow("hwb(0.25turn 10 30)") << QByteArray("hwb(0.25turn 10 30)") << 0x66B31A;
    // White and black summing past 100% give a grey: 60% and 60% scale to a half each, and half of
    // 255 rounds to 0x80.
    QTest::newRow("hwb(0 60% 60%)") << QByteArray("hwb(0 60% 60%)") << 0x808080;
    QTest::newRow("lab(50% 40 30)") << QByteArray("lab(50% 40 30)") << 0xBB5846;
    // In lab() a and b at 100% stand for 125, so 32% and 24% are 40 and 30, the same colour as the
    // row above.
    QTest::newRow("lab(50 32% 24%)") << QByteArray("lab(50 32% 24%)") << 0xBB5846;
    QTest::newRow("lab(75 -20 -30)") << QByteArray("lab(75 -20 -30)") << 0x67C5EF;
    QTest::newRow("lab(5 10 -10)") << QByteArray("lab(5 10 -10)") << 0x1A0B1F;
    QTest::newRow("lab(60 -120 90)") << QByteArray("lab(60 -120 90)") << 0x00A544;
    QTest::newRow("lch(50% 50 40)") << QByteArray("lch(50% 50 40)") << 0xB95943;
    // In lch() chroma at 100% stands for 150, so 30% is 45, and 0.5turn is a hue of 180 degrees.
    QTest::newRow("lch(70 30% 0.5turn)") << QByteArray("lch(70 30% 0.5turn)") << 0x1BC1A9;
    QTest::newRow("lch(80 120 300)") << QByteArray("lch(80 120 300)") << 0xD1CBFF;
    QTest::newRow("oklab(0.6 -0.02 -0.12)") << QByteArray("oklab(0.6 -0.02 -0.12)") << 0x557FC8;
    // Oklab lightness at 100% is 1, so 62.8% reads as 0.628.
    QTest::newRow("oklab(62.8% 0.2 0.1)") << QByteArray("oklab(62.8% 0.2 0.1)") << 0xF23535;
    // Oklab a and b at 100% stand for 0.4, so 50% and -25% are 0.2 and -0.1.
    QTest::newRow("oklab(40% 50% -25%)") << QByteArray("oklab(40% 50% -25%)") << 0x7F0073;
    QTest::newRow("oklch(62.8% 0.2577 0.51rad)")
        << QByteArray("oklch(62.8% 0.2577 0.51rad)") << 0xFF0000;
    QTest::newRow("oklch(0.7 0.1 200grad)") << QByteArray("oklch(0.7 0.1 200grad)") << 0x4BB3A1;
    // The same colour as hwb(210 20% 20%) above, 0x3380CC, reached through another form.
    QTest::newRow("color(srgb 0.2 0.5 0.8)") << QByteArray("color(srgb 0.2 0.5 0.8)") << 0x3380CC;
    // Linear 0.5 encodes to about 0.735 in sRGB, which is 188 of 255, 0xBC.
    QTest::newRow("color(srgb-linear 0.5 0.5 0.5)")
        << QByteArray("color(srgb-linear 0.5 0.5 0.5)") << 0xBCBCBC;
    QTest::newRow("color(display-p3 0.2 0.5 0.8)")
        << QByteArray("color(display-p3 0.2 0.5 0.8)") << 0x0082D2;
    QTest::newRow("color(display-p3 1 0 0)") << QByteArray("color(display-p3 1 0 0)") << 0xFF0B0C;
    QTest::newRow("color(a98-rgb 0.5 0.3 0.2)")
        << QByteArray("color(a98-rgb 0.5 0.3 0.2)") << 0x8F4B2E;
    QTest::newRow("color(prophoto-rgb 0.4 0.3 0.2)")
        << QByteArray("color(prophoto-rgb 0.4 0.3 0.2)") << 0x93583C;
    QTest::newRow("color(rec2020 0.3 0.5 0.2)")
        << QByteArray("color(rec2020 0.3 0.5 0.2)") << 0x259034;
    QTest::newRow("color(rec2020 0 1 0)") << QByteArray("color(rec2020 0 1 0)") << 0x00F272;
    // Unlike rgb(300, -2, 4), an sRGB red past 1 does not come out as 0xFF0000: the expected
    // colour has green and blue as well.
    QTest::newRow("color(srgb 1.5 0 0)") << QByteArray("color(srgb 1.5 0 0)") << 0xFFB7A9;
    QTest::newRow("color(xyz 0.2 0.3 0.4)") << QByteArray("color(xyz 0.2 0.3 0.4)") << 0x00A7A4;
    // color(xyz) and color(xyz-d65) read alike; xyz-d50 below gives another colour for the same
    // figures.
    QTest::newRow("color(xyz-d65 0.2 0.3 0.4)")
        << QByteArray("color(xyz-d65 0.2 0.3 0.4)") << 0x00A7A4;
    QTest::newRow("color(xyz-d50 0.2 0.3 0.4)")
        << QByteArray("color(xyz-d50 0.2 0.3 0.4)") << 0x00A8BC;

    // Worked out by hand.
    QTest::newRow("#RGBA opaque") << QByteArray("#38CF") << 0x3388CC;
    QTest::newRow("#rgba opaque") << QByteArray("#38cf") << 0x3388CC;
    QTest::newRow("#RRGGBBAA opaque") << QByteArray("#3A7BC8FF") << 0x3A7BC8;
    QTest::newRow("rgb() of blanks") << QByteArray("rgb(58 123 200)") << 0x3A7BC8;
    QTest::newRow("rgb() / 1") << QByteArray("rgb(58 123 200 / 1)") << 0x3A7BC8;
    QTest::newRow("rgb() / 100%") << QByteArray("rgb(58 123 200/100%)") << 0x3A7BC8;
    // An alpha above 1 clamps to 1, so the colour counts as opaque and is read.
    QTest::newRow("rgb() alpha above 1 clamps") << QByteArray("rgb(58 123 200 / 2)") << 0x3A7BC8;
    QTest::newRow("rgba() commas") << QByteArray("rgba(58, 123, 200, 1)") << 0x3A7BC8;
    QTest::newRow("RGBA() of blanks") << QByteArray("RGBA(58 123 200)") << 0x3A7BC8;
    // Blank-separated rgb() lets a percentage stand beside numbers: 50% of 255 is 127.5, rounding
    // to 0x80.
    QTest::newRow("rgb() mixes with blanks") << QByteArray("rgb(50% 123 200)") << 0x807BC8;
    // 1e2 reads as 100, 0x64.
    QTest::newRow("rgb() exponent") << QByteArray("rgb(1e2 0 0)") << 0x640000;
    // 0.5, 1.5 and 254.5 round up to 1, 2 and 255.
    QTest::newRow("rgb() halves round up") << QByteArray("rgb(0.5, 1.5, 254.5)") << 0x0102FF;
    QTest::newRow("rgb() per cents") << QByteArray("rgb(100%, 0%, 50%)") << 0xFF0080;
    QTest::newRow("hsl() of numbers") << QByteArray("hsl(210 50 40)") << 0x336699;
    QTest::newRow("hsl() DEG") << QByteArray("hsl(180DEG 100% 50%)") << 0x00FFFF;
    QTest::newRow("HSL() TURN") << QByteArray("HSL(0.5TURN 100% 50%)") << 0x00FFFF;
    // Pi radians is 180 degrees, so this reads as cyan, as the DEG and TURN rows do.
    QTest::newRow("hsl() rad") << QByteArray("hsl(3.14159265358979rad 100% 50%)") << 0x00FFFF;
    QTest::newRow("hwb() white") << QByteArray("hwb(0 100% 0%)") << 0xFFFFFF;
    QTest::newRow("hwb() black") << QByteArray("hwb(0 0% 100%)") << 0x000000;
    QTest::newRow("hwb() pure") << QByteArray("hwb(120 0 0)") << 0x00FF00;
    QTest::newRow("lab() white") << QByteArray("lab(100 0 0)") << 0xFFFFFF;
    // Lightness past 100% reads as 100, white.
    QTest::newRow("lab() above 100 is white") << QByteArray("lab(150% 0 0)") << 0xFFFFFF;
    QTest::newRow("lab() black") << QByteArray("lab(0 0 0)") << 0x000000;
    QTest::newRow("lch() white") << QByteArray("LCH(100% 0 0)") << 0xFFFFFF;
    QTest::newRow("oklab() white") << QByteArray("oklab(1 0 0)") << 0xFFFFFF;
    QTest::newRow("oklab() black") << QByteArray("OKLAB(0% 0.1 0.1)") << 0x000000;
    QTest::newRow("color(srgb) per cents") << QByteArray("color(srgb 100% 0% 50%)") << 0xFF0080;
    QTest::newRow("COLOR(SRGB)") << QByteArray("COLOR( SRGB 1 1 1 / 1 )") << 0xFFFFFF;
    // The D65 white point in XYZ must land on white, 0xFFFFFF.
    QTest::newRow("color(xyz) of D65 white")
        << QByteArray("color(xyz 0.9504559 1 1.0890578)") << 0xFFFFFF;
    QTest::newRow("color(xyz-d50) of D50 white")
        << QByteArray("color(xyz-d50 0.9642957 1 0.8251046)") << 0xFFFFFF;

    QTest::newRow("rebeccapurple") << QByteArray("rebeccapurple") << 0x663399;
    QTest::newRow("CornflowerBlue") << QByteArray("CornflowerBlue") << 0x6495ED;
    // Both the grey and the gray spellings read, in any case.
    QTest::newRow("grey") << QByteArray("grey") << 0x808080;
    QTest::newRow("darkslategrey") << QByteArray("darkslategrey") << 0x2F4F4F;
    QTest::newRow("DarkSlateGray") << QByteArray("DarkSlateGray") << 0x2F4F4F;
    QTest::newRow("lightgoldenrodyellow") << QByteArray("lightgoldenrodyellow") << 0xFAFAD2;
    QTest::newRow("Fuschia") << QByteArray("Fuschia") << 0xFF00FF;

    // A none component reads as 0 in these rows: no red, no saturation giving grey, hue 0 giving
    // red, lightness 0 giving black.
    QTest::newRow("none in rgb()") << QByteArray("rgb(none 128 255)") << 0x0080FF;
    QTest::newRow("none saturation") << QByteArray("hsl(120 none 50%)") << 0x808080;
    QTest::newRow("none hue") << QByteArray("hsl(NONE 100% 50%)") << 0xFF0000;
    QTest::newRow("none in hwb()") << QByteArray("hwb(none 0% 0%)") << 0xFF0000;
    QTest::newRow("none lightness") << QByteArray("lab(none 0 0)") << 0x000000;
    QTest::newRow("none chroma and hue") << QByteArray("lch(100 none none)") << 0xFFFFFF;
    // With no chroma, oklch lightness 0.5 gives a neutral grey, 0x636363.
    QTest::newRow("none in oklch()") << QByteArray("oklch(0.5 none 100)") << 0x636363;
    QTest::newRow("none in color()") << QByteArray("color(srgb none 1 none)") << 0x00FF00;

    // The property name, colon, !important and closing semicolon are stripped, leaving the value.
    QTest::newRow("declaration") << QByteArray("color: #3a7bc8;") << 0x3A7BC8;
    QTest::newRow("declaration !important")
        << QByteArray("background-color: rgb(0 128 255) !important;") << 0x0080FF;
    // Leading and trailing line breaks, CR included, and a property name in mixed case are passed
    // over.
    QTest::newRow("declaration on its own line") << QByteArray("\n  Color:red;\r\n") << 0xFF0000;
    QTest::newRow("custom property") << QByteArray("--brand: hsl(210 50% 40%)") << 0x336699;
    QTest::newRow("! IMPORTANT without ;") << QByteArray("fill:navy ! IMPORTANT") << 0x000080;
    QTest::newRow("blanks around : and ;") << QByteArray("border-color : teal ;") << 0x008080;
    QTest::newRow("value and ;") << QByteArray("red;") << 0xFF0000;
    // Three bare numbers after a property read as red, green and blue: 58, 123 and 200 give
    // 0x3A7BC8.
    QTest::newRow("declaration, numbers") << QByteArray("color: 58, 123, 200;") << 0x3A7BC8;
}

// Colours are compared as strings so that a failure prints both as #rrggbb, with a refused reading
// showing its reason.
void TestColourReading::forms()
{
    QFETCH(QByteArray, text);
    QFETCH(int, colour);
    const ColourReading reading = readColour(view(text));
    QCOMPARE(shown(reading), shown(colour));
    // A colour read is refused for no reason.
    QCOMPARE(reading.refusal, Refusal::none);
}

// Rows of text that must be refused, with the reason and the alpha text the reader gives, empty
// for a refusal that has no alpha.
void TestColourReading::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("alpha");

    const auto transparency = Refusal::transparency;
    // A hex alpha shows with the fewest places that give its byte back: 0x80 is 128, and 0.5 of
    // 255 is 127.5, which rounds to 128, so "0.5" rather than 0.502.
    QTest::newRow("#RRGGBBAA") << QByteArray("#3A7BC880") << transparency << "0.5";
    // The alpha digit 8 doubles to 0x88, 136; 0.53 of 255 gives 135, so three places, 0.533, are
    // needed.
    QTest::newRow("#RGBA, three places") << QByteArray("#38C8") << transparency << "0.533";
    // 0xDD is 221; 0.87 of 255 rounds to 222, so it takes 0.867.
    QTest::newRow("#rgba") << QByteArray("#abcd") << transparency << "0.867";
    QTest::newRow("#RRGGBB00") << QByteArray("#3A7BC800") << transparency << "0";
    QTest::newRow("rgba() 0.5") << QByteArray("rgba(58, 123, 200, 0.5)") << transparency << "0.5";
    QTest::newRow("rgb() / 50%") << QByteArray("rgb(58 123 200 / 50%)") << transparency << "0.5";
    QTest::newRow("hsl() / 0") << QByteArray("hsl(210 50% 40% / 0)") << transparency << "0";
    // An alpha of none reads as 0.
    QTest::newRow("alpha none") << QByteArray("hsl(210 50% 40% / none)") << transparency << "0";
    // An alpha below 0 clamps to 0.
    QTest::newRow("alpha below 0") << QByteArray("rgb(0 0 0 / -1)") << transparency << "0";
    QTest::newRow("oklch() / 0.25")
        << QByteArray("oklch(62.8% 0.2577 29.23 / 0.25)") << transparency << "0.25";
    QTest::newRow("just below 1") << QByteArray("lab(50 0 0 / 0.9999)") << transparency << "0.9999";
    // As many places as it takes: an alpha below 1 never reads 1, nor one above 0 reads 0.
    QTest::newRow("0.999") << QByteArray("rgb(0 0 0 / 0.999)") << transparency << "0.999";
    // 0.004 of 255 is about 1, yet the alpha text keeps it, never rounding a non-zero alpha down
    // to 0.
    QTest::newRow("0.004") << QByteArray("rgba(0,0,0,0.004)") << transparency << "0.004";
    QTest::newRow("a hair above 0")
        << QByteArray("rgb(0 0 0 / 0.0000001)") << transparency << "0.0000001";
    // A percentage alpha divides by 100 with every place kept: 99.9999999% shows as 0.999999999.
    QTest::newRow("a hair below 1")
        << QByteArray("rgb(0 0 0 / 99.9999999%)") << transparency << "0.999999999";
    QTest::newRow("in a declaration")
        << QByteArray("color: rgba(0, 0, 0, 0.75);") << transparency << "0.75";

    // transparent and currentcolor each get a refusal of their own, with no alpha text.
    QTest::newRow("transparent") << QByteArray("transparent") << Refusal::transparent << "";
    QTest::newRow("TRANSPARENT declared")
        << QByteArray("background: TRANSPARENT;") << Refusal::transparent << "";
    QTest::newRow("currentcolor") << QByteArray("currentcolor") << Refusal::currentColour << "";
    QTest::newRow("currentColor declared")
        << QByteArray("fill: currentColor !important;") << Refusal::currentColour << "";
    // The text is longer than the limit by the three letters of red, and is refused even though it
    // reads as red once its blanks are dropped, so the length counts the blanks.
    QTest::newRow("too long") << QByteArray(colour::maxColourTextLength, ' ') + "red"
                              << Refusal::tooLong << "";
    // A shorthand's one colour is read; two, or one that may come from elsewhere, are not.
    QTest::newRow("two colours") << QByteArray("border-color: red blue;") << Refusal::severalColours
                                 << "";
    // Commas part layers, each with its own colour, so this counts as two colours.
    QTest::newRow("two layers' colours")
        << QByteArray("box-shadow: 0 0 2px #000, 0 0 4px #fff") << Refusal::severalColours << "";
    // var() names a value defined elsewhere, so the colour cannot be known from this text.
    QTest::newRow("var()") << QByteArray("border: 1px solid var(--line);") << Refusal::unknownValue
                           << "";
    // Within a shorthand, a colour with transparency and transparent keep the same refusals they
    // get on their own.
    QTest::newRow("a shorthand's colour with transparency")
        << QByteArray("outline: 2px dashed rgb(0 0 0 / 50%)") << transparency << "0.5";
    QTest::newRow("a shorthand's transparent")
        << QByteArray("border: 1px solid transparent") << Refusal::transparent << "";

    const auto notAColour = Refusal::notAColour;
    // Texts turned down with no finer reason: two values where one is wanted, commas mixed with
    // blanks or with none or with percentages among numbers, commas in forms that take only
    // blanks, units in the wrong place, comments, a second declaration, unclosed brackets, and a
    // property with no value or a value with no property.
    const std::initializer_list<const char *> others{"#3A7BC8 #3A7BC8",
                                                     "rgb(1 2 3) red",
                                                     "rgb(calc(1) 2 3)",
                                                     "color: ;",
                                                     "color:",
                                                     "rgb(1, 2 3)",
                                                     "rgb(none, 2, 3)",
                                                     "rgb(1, 2, 3, none)",
                                                     "rgb(50%, 2, 3)",
                                                     "hsl(210, 50, 40)",
                                                     "hwb(210, 20%, 20%)",
                                                     "lab(50, 40, 30)",
                                                     "color(srgb, 1, 0, 0)",
                                                     "color(foo 1 0 0)",
                                                     "color(srgb 1 0)",
                                                     "color(srgb1 0 0)",
                                                     "color(srgb 1 0 0 0)",
                                                     "color (srgb 1 0 0)",
                                                     "hsl(210 50% 40%) !important junk",
                                                     "!important",
                                                     "color: #3a7bc8; color: red;",
                                                     "lab(50 40deg 30)",
                                                     "lch(50 50 40%)",
                                                     "rgb(1e999 0 0)",
                                                     "/* c */ red",
                                                     "red /* c */",
                                                     "rgb(1 2 3);;",
                                                     "rgb(1 2 3 / 1 / 1)",
                                                     "hsl(210 50% 40% 1)",
                                                     "oklch(0.5 0.1 30em)",
                                                     "nonered",
                                                     "rgb(nonE 2 3",
                                                     "color",
                                                     "rgb(1 2 3)\nrgb(1 2 3)",
                                                     "rgb(1\n2 3)",
                                                     ":red",
                                                     "col or: red",
                                                     "border: 1px solid;",
                                                     "1px solid red",
                                                     "border: 1px solid red; color: blue",
                                                     "border: 1px solid (red"};
    // The text goes in as an argument to "%s", not as the format itself, so the % in texts such as
    // "rgb(50%, 2, 3)" is printed rather than read as a directive.
    for (const char *text : others)
        QTest::addRow("%s", text) << QByteArray(text) << notAColour << "";
}

// The message on a wrongly read colour shows what the reader made of the text.
void TestColourReading::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(Refusal, refusal);
    QFETCH(QString, alpha);
    const ColourReading reading = readColour(view(text));
    QVERIFY2(!reading.colour, qPrintable(shown(reading)));
    QCOMPARE(reading.refusal, refusal);
    // The alpha text is compared as a string, so every place written in the row must match.
    QCOMPARE(QString::fromStdString(reading.alphaText), alpha);
}

// White, black and the red primary of each space, in XYZ as worked out from the space's
// primaries and white by tests/colour/css_colour_cases.py.
void TestColourReading::spacesAtKnownPoints_data()
{
    // Rows pair a space's components with the XYZ expected in D65; every space's white 1 1 1 lands
    // on the same D65 white, so a space with another white, such as prophoto-rgb, is adapted to
    // it.
    QTest::addColumn<colour::RgbSpace>("space");
    QTest::addColumn<Triple>("components");
    QTest::addColumn<Triple>("xyz");
    QTest::newRow("srgb 1 1 1") << colour::RgbSpace::srgb << Triple{1, 1, 1}
                                << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("srgb 0 0 0") << colour::RgbSpace::srgb << Triple{0, 0, 0}
                                << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    // The red primary's Y is its share of the white's luminance.
    QTest::newRow("srgb 1 0 0") << colour::RgbSpace::srgb << Triple{1, 0, 0}
                                << Triple{0.412390799266, 0.212639005872, 0.019330818716};
    QTest::newRow("srgb-linear 1 1 1") << colour::RgbSpace::srgbLinear << Triple{1, 1, 1}
                                       << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("srgb-linear 0 0 0") << colour::RgbSpace::srgbLinear << Triple{0, 0, 0}
                                       << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    QTest::newRow("srgb-linear 1 0 0") << colour::RgbSpace::srgbLinear << Triple{1, 0, 0}
                                       << Triple{0.412390799266, 0.212639005872, 0.019330818716};
    QTest::newRow("display-p3 1 1 1") << colour::RgbSpace::displayP3 << Triple{1, 1, 1}
                                      << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("display-p3 0 0 0") << colour::RgbSpace::displayP3 << Triple{0, 0, 0}
                                      << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    QTest::newRow("display-p3 1 0 0") << colour::RgbSpace::displayP3 << Triple{1, 0, 0}
                                      << Triple{0.486570948648, 0.228974564070, 0.000000000000};
    QTest::newRow("a98-rgb 1 1 1") << colour::RgbSpace::a98Rgb << Triple{1, 1, 1}
                                   << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("a98-rgb 0 0 0") << colour::RgbSpace::a98Rgb << Triple{0, 0, 0}
                                   << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    QTest::newRow("a98-rgb 1 0 0") << colour::RgbSpace::a98Rgb << Triple{1, 0, 0}
                                   << Triple{0.576669042910, 0.297344975251, 0.027031361386};
    QTest::newRow("prophoto-rgb 1 1 1") << colour::RgbSpace::prophotoRgb << Triple{1, 1, 1}
                                        << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("prophoto-rgb 0 0 0") << colour::RgbSpace::prophotoRgb << Triple{0, 0, 0}
                                        << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    QTest::newRow("prophoto-rgb 1 0 0") << colour::RgbSpace::prophotoRgb << Triple{1, 0, 0}
                                        << Triple{0.755590742297, 0.268321843579, 0.003915972762};
    QTest::newRow("rec2020 1 1 1") << colour::RgbSpace::rec2020 << Triple{1, 1, 1}
                                   << Triple{0.950455927052, 1.000000000000, 1.089057750760};
    QTest::newRow("rec2020 0 0 0") << colour::RgbSpace::rec2020 << Triple{0, 0, 0}
                                   << Triple{0.000000000000, 0.000000000000, 0.000000000000};
    QTest::newRow("rec2020 1 0 0") << colour::RgbSpace::rec2020 << Triple{1, 0, 0}
                                   << Triple{0.636958048301, 0.262700212011, 0.000000000000};
}

void TestColourReading::spacesAtKnownPoints()
{
    QFETCH(colour::RgbSpace, space);
    QFETCH(Triple, components);
    QFETCH(Triple, xyz);
    // The usual transfer curves leave 0 and 1 where they are, so these rows test each space's
    // matrix and white rather than its curve.
    compareXyz(colour::xyzD65Of(space, components), xyz);
}

// Lab's white is D50's, which adapts to D65's, which is sRGB's white.
void TestColourReading::labWhiteIsD65White()
{
    // Lab lightness 100 with a and b at 0 must be exactly the D50 white, then adapt to sRGB's D65
    // white, then give 1 1 1 in sRGB.
    const colour::Xyz d50 = colour::xyzD50OfLab({100, 0, 0});
    compareXyz(d50, {colour::d50White.x, colour::d50White.y, colour::d50White.z});
    const colour::Xyz d65 = colour::xyzD65FromD50(d50);
    compareXyz(d65, {0.950455927052, 1, 1.089057750760});
    const colour::Srgb white = colour::srgbOf(d65);
    QVERIFY(std::abs(white.red - 1) < 1e-9 && std::abs(white.green - 1) < 1e-9 &&
            std::abs(white.blue - 1) < 1e-9);
    // Lab black must be XYZ zero.
    compareXyz(colour::xyzD50OfLab({0, 0, 0}), {0, 0, 0});
}

// All 148 names of CSS, as the CSS text lists them (css_named_colours.txt, copied apart from
// the reader's table), each read in any case to its colour; and the reader's table holds
// those names and no others, in lower case and alphabetical order.
void TestColourReading::namedColours()
{
    // CSS_NAMED_COLOURS is a path defined at build time.
    QFile list(QStringLiteral(CSS_NAMED_COLOURS));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<QByteArray> listed;
    while (!list.atEnd()) {
        // Blank lines and lines starting with # are skipped; each other line must be a name and a
        // hex colour parted by one blank.
        const QByteArray line = list.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> nameAndHex = line.split(' ');
        QCOMPARE(nameAndHex.size(), 2);
        const QByteArray &name = nameAndHex[0];
        // mid(1) drops the #, and the rest reads in base 16: "#663399" gives 0x663399, split into
        // 0x66, 0x33 and 0x99.
        const int hex = nameAndHex[1].mid(1).toInt(nullptr, 16);
        const colour::Rgb expected{hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF};
        // A refusal leaves no colour and fails this comparison, with the name as the message.
        QVERIFY2(readColour(view(name)).colour == expected, name.constData());
        QVERIFY2(readColour(view(name.toUpper())).colour == expected, name.constData());
        listed << name;
    }
    QCOMPARE(listed.size(), 148);
    const auto names = colour::cssNamedColours();
    QCOMPARE(names.size(), std::size_t(listed.size()));
    // The table is compared index by index, so it must hold the names in the file's order, not
    // just the same set.
    for (std::size_t index = 0; index < names.size(); ++index)
        QCOMPARE(QByteArray(names[index].name.data(), qsizetype(names[index].name.size())),
                 listed[qsizetype(index)]);
}

// The tests create no window and need no application object.
QTEST_APPLESS_MAIN(TestColourReading)
#include "test_colourreading.moc"
