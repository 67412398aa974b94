/*
 * Table-driven Qt tests of the colour text code: each slot ending in _data fills rows of input and
 * expected result, and the slot of the same name without _data fetches each row and checks it.
 * Parsed results pass through packed and shown, so a mismatch prints both sides as #rrggbb or "no
 * colour" rather than bare integers. accepts and refuses cover parseColour over hex codes, bare
 * decimal triples, names, and rgb(), hsl(), hwb(), oklch() and oklab() text. The other pairs check
 * names against the readout, the copy forms and their round trip back through parseColour,
 * clamping, mapping outside sRGB, and looking forms up by name.
 */
#include "colourtext.h"
#include "names.h"

#include <QTest>

#include <algorithm>

using colour::parseColour;
using colour::Rgb;

namespace {

// Marks a parse that found nothing; -1 lies outside 0 to 0xFFFFFF, the range of three 8-bit
// components packed together.
constexpr int noColour = -1;

// A byte array of the whole literal, NUL bytes inside it included.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    // N counts the NUL the compiler ends the literal with, so N - 1 bytes are exactly its text.
    // Building from the pointer alone would stop at the first embedded NUL, and the "NUL before
    // the code" row would become empty. For example, bytes("#000") has N = 5 and gives 4 bytes.
    return QByteArray(text, N - 1);
}

std::string_view view(const QByteArray &text)
{
    // The size is given explicitly, so NUL bytes inside the array stay in the view and reach the
    // parser.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

int packed(std::optional<Rgb> colour)
{
    // Red goes in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so {58, 123, 200} gives
    // 0x3A7BC8. An empty optional gives noColour, so a failed parse still compares and prints.
    return colour ? colour->red << 16 | colour->green << 8 | colour->blue : noColour;
}

// "#RRGGBB" for a packed colour, so that a failure shows what the parser read.
QString shown(int packedColour)
{
    // Writes six hex digits, zero-padded on the left, so 0x000080 prints as #000080. Both sides of
    // each comparison come through here, so letter case never makes them differ.
    return packedColour == noColour ? QStringLiteral("no colour")
                                    : QStringLiteral("#%1").arg(packedColour, 6, 16, QChar('0'));
}

QByteArray padded(QByteArray text, qsizetype length)
{
    // Puts spaces before the text until it is length bytes long. The parser trims white space, so
    // the padded text names the same colour while its size sits exactly at, or one past,
    // maxColourTextLength.
    return QByteArray(length - text.size(), ' ') + text;
}

} // namespace

// QTest runs each slot X once per row that the slot X_data added, with QFETCH reading that row's
// columns by name.
class TestColourText : public QObject
{
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void namesMatchTheReadout_data();
    void namesMatchTheReadout();
    void copyForms_data();
    void copyForms();
    void hslAndOklchForms_data();
    void hslAndOklchForms();
    void copyFormsClamp();
    void outsideSrgbLosesChroma_data();
    void outsideSrgbLosesChroma();
    void textFormsByName_data();
    void textFormsByName();
};

void TestColourText::accepts_data()
{
    QTest::addColumn<QByteArray>("text");
    // The expected colour is packed as 0xRRGGBB and compared through shown.
    QTest::addColumn<int>("colour");

    QTest::newRow("#RRGGBB") << bytes("#3A7BC8") << 0x3A7BC8;
    QTest::newRow("#rrggbb") << bytes("#3a7bc8") << 0x3A7BC8;
    QTest::newRow("mixed case") << bytes("#3a7Bc8") << 0x3A7BC8;
    QTest::newRow("RRGGBB") << bytes("3A7BC8") << 0x3A7BC8;
    // Six digits without a hash are read as hex even when every digit is decimal, so 123456 is
    // 0x123456.
    QTest::newRow("RRGGBB of digits is hex") << bytes("123456") << 0x123456;
    // Each digit is doubled: 3 becomes 33, a becomes AA and C becomes CC, giving 0x33AACC.
    QTest::newRow("#RGB doubles each digit") << bytes("#3aC") << 0x33AACC;
    QTest::newRow("#000") << bytes("#000") << 0x000000;
    QTest::newRow("rgb()") << bytes("rgb(58, 123, 200)") << 0x3A7BC8;
    QTest::newRow("rgb() without spaces") << bytes("rgb(58,123,200)") << 0x3A7BC8;
    QTest::newRow("RGB()") << bytes("RGB(58, 123, 200)") << 0x3A7BC8;
    QTest::newRow("rgb() spaced inside") << bytes("rgb( 1 , 2 , 3 )") << 0x010203;
    QTest::newRow("rgb() with tabs") << bytes("rgb(\t1,\t2,\t3\t)") << 0x010203;
    QTest::newRow("rgb() extremes") << bytes("rgb(0,255,0)") << 0x00FF00;
    // A bare decimal triple is taken with or without the leading space. Leading zeros are allowed
    // up to three digits; four-digit ones are refused in refuses_data.
    QTest::newRow("decimal as the window shows it") << bytes(" 58, 123, 200") << 0x3A7BC8;
    QTest::newRow("decimal without spaces") << bytes("58,123,200") << 0x3A7BC8;
    QTest::newRow("decimal spaced around commas") << bytes("58 , 123 ,200") << 0x3A7BC8;
    QTest::newRow("leading zeros up to three digits") << bytes("007, 010, 255") << 0x070AFF;
    QTest::newRow("zeros") << bytes("000, 00, 0") << 0x000000;
    QTest::newRow("name") << bytes("Navy") << 0x000080;
    QTest::newRow("name in lower case") << bytes("navy") << 0x000080;
    // Both the window's spelling and the usual one are accepted, in any case.
    QTest::newRow("Fuschia, the window's spelling") << bytes("Fuschia") << 0xFF00FF;
    QTest::newRow("fuschia") << bytes("fuschia") << 0xFF00FF;
    QTest::newRow("Fuchsia") << bytes("Fuchsia") << 0xFF00FF;
    QTest::newRow("FUCHSIA") << bytes("FUCHSIA") << 0xFF00FF;
    QTest::newRow("spaces around") << bytes(" #abc ") << 0xAABBCC;
    QTest::newRow("line breaks and tabs around") << bytes("\r\n\t#3A7BC8\n\n") << 0x3A7BC8;
    QTest::newRow("form feed and vertical tab around") << bytes("\f\vrgb(1,2,3)\v\f") << 0x010203;
    QTest::newRow("name on its own line") << bytes("\nRed\n") << 0xFF0000;
    // Text of exactly maxColourTextLength bytes is still read; one byte more is refused in
    // refuses_data.
    QTest::newRow("longest text taken")
        << padded("#3A7BC8", colour::maxColourTextLength) << 0x3A7BC8;

    // hsl(210, 50%, 40%) is exactly #336699.
    QTest::newRow("hsl()") << bytes("hsl(210, 50%, 40%)") << 0x336699;
    QTest::newRow("hsl() without spaces") << bytes("hsl(210,50%,40%)") << 0x336699;
    QTest::newRow("hsl() spaced inside") << bytes("hsl( 210 , 50% ,\t40% )") << 0x336699;
    QTest::newRow("hsl() of blanks") << bytes("hsl(210 50% 40%)") << 0x336699;
    QTest::newRow("hsl() of tabs") << bytes("hsl(\t210\t50%\t40%\t)") << 0x336699;
    QTest::newRow("hsl() with alpha 1") << bytes("hsl(210, 50%, 40%, 1)") << 0x336699;
    QTest::newRow("hsl() with alpha / 1") << bytes("hsl(210 50% 40% / 1)") << 0x336699;
    QTest::newRow("hsl() with alpha / 100%") << bytes("hsl(210 50% 40% / 100%)") << 0x336699;
    QTest::newRow("hsl() with alpha /1.0") << bytes("hsl(210 50% 40%/1.0)") << 0x336699;
    QTest::newRow("hsla()") << bytes("hsla(210, 50%, 40%, 1)") << 0x336699;
    QTest::newRow("hsla() without alpha") << bytes("hsla(210 50% 40%)") << 0x336699;
    QTest::newRow("HSL() with DEG") << bytes("HSL(210DEG, 50%, 40%)") << 0x336699;
    QTest::newRow("hue in deg") << bytes("hsl(210deg 50% 40%)") << 0x336699;
    // The hue wraps by 360: -150 + 360 = 210 and 930 - 720 = 210, and both give #336699.
    QTest::newRow("hue below 0 wraps") << bytes("hsl(-150, 50%, 40%)") << 0x336699;
    QTest::newRow("hue above 360 wraps") << bytes("hsl(930, 50%, 40%)") << 0x336699;
    // -0.5 wraps to 359.5, just short of red. Blue comes out as 255 x 0.5 / 60 = 2.125, which
    // rounds to 2, giving 0xFF0002.
    QTest::newRow("hue just below 0") << bytes("hsl(-0.5, 100%, 50%)") << 0xFF0002;
    QTest::newRow("decimals") << bytes("hsl(210.0, 50.00%, 40.0%)") << 0x336699;
    QTest::newRow("signs and exponents") << bytes("hsl(+2.1e2, 5E1%, .4e+2%)") << 0x336699;
    // .5e3 is 500, which wraps to 140. Green is full and blue is 255 x 20 / 60 = 85 = 0x55, giving
    // 0x00FF55.
    QTest::newRow("fraction alone") << bytes("hsl(.5e3, 100%, 50%)") << 0x00FF55;
    // 1e-999 underflows to zero rather than failing, so the hue is 0, pure red. Compare 1e999 in
    // refuses_data, which overflows and is refused.
    QTest::newRow("an underflow is 0") << bytes("hsl(1e-999, 100%, 50%)") << 0xFF0000;
    // 59.9% of 255 is 152.745, which rounds to 153 = 0x99; truncating would give 0x98.
    QTest::newRow("hsl() rounds, not truncates") << bytes("hsl(0, 0%, 59.9%)") << 0x999999;
    // 50% of 255 is 127.5, which rounds up to 128 = 0x80.
    QTest::newRow("hsl() halfway rounds up") << bytes("hsl(0, 0%, 50%)") << 0x808080;
    QTest::newRow("saturation above 100% clamps") << bytes("hsl(0, 150%, 50%)") << 0xFF0000;
    // Saturation clamps to 0, so any hue gives the grey of 50% lightness.
    QTest::newRow("saturation below 0 clamps") << bytes("hsl(0 -10% 50%)") << 0x808080;
    QTest::newRow("lightness above 100% is white") << bytes("hsl(0, 100%, 120%)") << 0xFFFFFF;
    QTest::newRow("lightness below 0 is black") << bytes("hsl(0 100% -5%)") << 0x000000;
    // Style sheets part two numbers where the second begins, blanks or not, worked by hand:
    // 1, -2, -3 is rgb(1, 0, 0); .1, .2, .3 round to 0.
    QTest::newRow("numbers parted by their signs") << bytes("rgb(1-2-3)") << 0x010000;
    QTest::newRow("numbers parted by their points") << bytes("rgb(.1.2.3)") << 0x000000;
    // Parts as 0, +128 and +255.
    QTest::newRow("numbers parted by a plus") << bytes("rgb(0+128+255)") << 0x0080FF;
    QTest::newRow("percentages run together") << bytes("hsl(210 50%40%)") << 0x336699;
    // The percent sign ends the first number, so 0.2577 begins right after it without a blank.
    QTest::newRow("oklch() values run together") << bytes("oklch(62.8%0.2577 29.23)") << 0xFF0000;
    // Saturation .5 in the blank form is 0.5%: 40% lightness, 0.2% either side of it.
    QTest::newRow("a unit then a point") << bytes("hsl(210deg.5 40%)") << 0x656667;
    // hwb() at 80% black leaves 20% of the pure hue: for a hue half-way between two
    // primaries that is 0.2 x 0.5 x 255, exactly 25.5, which rounds up as hsl()'s does.
    QTest::newRow("hwb() exact half at 90") << bytes("hwb(90 0% 80%)") << 0x1A3300;
    QTest::newRow("hwb() exact half at 330") << bytes("hwb(330 0% 80%)") << 0x33001A;
    QTest::newRow("hwb() exact half at 30") << bytes("hwb(30 0% 80%)") << 0x331A00;
    // At hue 90, lightness 10% and full saturation, green is 0.2 x 255 = 51 = 0x33 and red is half
    // of that, 25.5. It rounds up to 26 = 0x1A, as hwb() does.
    QTest::newRow("hsl() of the same half") << bytes("hsl(90 100% 10%)") << 0x1A3300;
    QTest::newRow("hsl() on its own line") << bytes("\nhsl(210, 50%, 40%)\r\n") << 0x336699;

    QTest::newRow("oklch()") << bytes("oklch(62.80% 0.2577 29.23)") << 0xFF0000;
    QTest::newRow("oklch() lightness as a number")
        << bytes("oklch(0.628 0.2577 29.23)") << 0xFF0000;
    // 64.425% of 0.4 is 0.2577, so a chroma of 100% stands for 0.4 here.
    QTest::newRow("OKLCH() chroma as a percentage")
        << bytes("OKLCH(62.8% 64.425% 29.23DEG)") << 0xFF0000;
    QTest::newRow("oklch() with alpha") << bytes("oklch(62.80% 0.2577 29.23 / 1)") << 0xFF0000;
    QTest::newRow("oklch() with alpha 100%") << bytes("oklch(62.8% .2577 29.23/100%)") << 0xFF0000;
    QTest::newRow("oklch() spaced inside") << bytes("oklch( 62.8%\t0.2577  29.23 )") << 0xFF0000;
    // 389.23 - 360 and -330.77 + 360 both give 29.23, red's hue.
    QTest::newRow("oklch() hue above 360") << bytes("oklch(62.80% 0.2577 389.23)") << 0xFF0000;
    QTest::newRow("oklch() hue below 0") << bytes("oklch(62.80% 0.2577 -330.77)") << 0xFF0000;
    QTest::newRow("oklch() of navy") << bytes("oklch(27.11% 0.1879 264.05)") << 0x000080;
    QTest::newRow("oklch() grey") << bytes("oklch(59.99% 0 0)") << 0x808080;
    // Negative chroma clamps to 0, leaving the grey that 59.99% lightness gives.
    QTest::newRow("oklch() chroma below 0 is grey") << bytes("oklch(59.99% -0.1 30)") << 0x808080;
    QTest::newRow("oklch() lightness 100% is white") << bytes("oklch(100% 0.3 30)") << 0xFFFFFF;
    // Lightness written without % is a fraction of 1, so 1.2 lies past white and clamps to it.
    QTest::newRow("oklch() lightness above 1 is white") << bytes("oklch(1.2 0.1 100)") << 0xFFFFFF;
    QTest::newRow("oklch() lightness below 0 is black") << bytes("oklch(-10% 0.2 30)") << 0x000000;
    QTest::newRow("oklch() lightness 0 is black") << bytes("oklch(0 0.2 30)") << 0x000000;

    // Every colour of style sheets is read: what these mean in CSS Color 4 (the hue and
    // oklab() values worked out by css_colour_cases.py).
    QTest::newRow("a style sheet line: its value") << bytes("color: #3A7BC8;") << 0x3A7BC8;
    // An alpha of FF is opaque and accepted; #RGBA and translucent alphas are refused in
    // refuses_data.
    QTest::newRow("#RRGGBBAA opaque") << bytes("#3A7BC8FF") << 0x3A7BC8;
    // Inside rgb() values above 255 clamp, while a bare decimal triple with 256 is refused.
    QTest::newRow("rgb(256, 0, 0) clamps") << bytes("rgb(256, 0, 0)") << 0xFF0000;
    QTest::newRow("rgb() then ;") << bytes("rgb(1,2,3);") << 0x010203;
    // An alpha above 1 clamps to 1, which is opaque, so the colour is accepted.
    QTest::newRow("rgb() of four: alpha above 1 clamps") << bytes("rgb(1, 2, 3, 4)") << 0x010203;
    QTest::newRow("rgba()") << bytes("rgba(1, 2, 3, 1)") << 0x010203;
    QTest::newRow("rgb() of blanks") << bytes("rgb(1 2 3)") << 0x010203;
    QTest::newRow("negative value clamps") << bytes("rgb(-1, 2, 3)") << 0x000203;
    QTest::newRow("plus sign") << bytes("rgb(+1, 2, 3)") << 0x010203;
    QTest::newRow("fraction") << bytes("rgb(1.0, 2, 3)") << 0x010203;
    // rgb() allows four digits, whereas the bare triple "0255, 0, 0" is refused.
    QTest::newRow("four digits") << bytes("rgb(0001, 2, 3)") << 0x010203;
    QTest::newRow("Grey, a name of CSS") << bytes("Grey") << 0x808080;
    QTest::newRow("hsl() lightness as a plain number") << bytes("hsl(210 50% 40)") << 0x336699;
    QTest::newRow("hsl() alpha above 1") << bytes("hsl(210 50% 40% / 2)") << 0x336699;
    QTest::newRow("hsl() alpha above 100%") << bytes("hsl(210 50% 40% / 101%)") << 0x336699;
    // 3.66 rad is about 209.70 degrees. That moves green to (0.2 + 0.4 x 0.505) x 255 = 102.5,
    // which rounds to 103 = 0x67 instead of 0x66.
    QTest::newRow("hsl() hue in rad") << bytes("hsl(3.66rad 50% 40%)") << 0x336799;
    // 0.58 turn is 208.8 degrees: green becomes (0.2 + 0.4 x 0.52) x 255 = 104.04, which rounds to
    // 104 = 0x68.
    QTest::newRow("hsl() hue in turn") << bytes("hsl(0.58turn 50% 40%)") << 0x336899;
    // A hue of none counts as 0. Red is then 0.6 x 255 = 153 = 0x99, and green and blue are 0.2 x
    // 255 = 51 = 0x33.
    QTest::newRow("hsl() hue none") << bytes("hsl(none 50% 40%)") << 0x993333;
    QTest::newRow("hsl() then ;") << bytes("hsl(210, 50%, 40%);") << 0x336699;
    QTest::newRow("oklch() hue in rad") << bytes("oklch(62.8% 0.2577 0.51rad)") << 0xFF0000;
    // A lightness of none counts as 0, so the colour is black whatever the chroma.
    QTest::newRow("oklch() lightness none") << bytes("oklch(none 0.2577 29.23)") << 0x000000;
    QTest::newRow("oklab() of red's lightness") << bytes("oklab(62.8% 0.2 0.1)") << 0xF23535;
}

void TestColourText::accepts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, colour);
    QCOMPARE(shown(packed(parseColour(view(text)))), shown(colour));
}

void TestColourText::refuses_data()
{
    // A row passes only when parseColour returns no colour.
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << bytes("");
    QTest::newRow("only white space") << bytes(" \t\r\n ");
    QTest::newRow("other text") << bytes("colour");

    // A hex code needs exactly three, six or eight digits after one hash. Without a hash only six
    // are taken, and no 0x prefix is accepted.
    QTest::newRow("#12345") << bytes("#12345");
    QTest::newRow("#1234567") << bytes("#1234567");
    QTest::newRow("#GGGGGG") << bytes("#GGGGGG");
    QTest::newRow("#RGBA") << bytes("#abcd");
    QTest::newRow("a hash alone") << bytes("#");
    QTest::newRow("RGB without a hash") << bytes("abc");
    QTest::newRow("five digits without a hash") << bytes("3A7BC");
    QTest::newRow("0x123456") << bytes("0x123456");
    QTest::newRow("double hash") << bytes("##3A7BC8");
    QTest::newRow("space after the hash") << bytes("# 3A7BC8");
    QTest::newRow("space inside the code") << bytes("#3A7 BC8");

    // rgb() must be closed once, follow its name with no blank, and hold three values with no
    // percentages or line breaks.
    QTest::newRow("rgb(1,2,3") << bytes("rgb(1,2,3");
    QTest::newRow("rgb() closed twice") << bytes("rgb(1,2,3))");
    QTest::newRow("space before the parenthesis") << bytes("rgb (1,2,3)");
    QTest::newRow("rgb without parentheses") << bytes("rgb 1,2,3");
    QTest::newRow("rgb() empty") << bytes("rgb()");
    QTest::newRow("rgb() of two") << bytes("rgb(1, 2)");
    QTest::newRow("empty value") << bytes("rgb(1,,2,3)");
    QTest::newRow("percentage") << bytes("rgb(50%, 2, 3)");
    QTest::newRow("line break inside rgb()") << bytes("rgb(1,\n2,3)");

    // A bare decimal triple needs exactly three unsigned numbers from 0 to 255, at most three
    // digits each, parted by commas on one line.
    QTest::newRow("12, 34") << bytes("12, 34");
    QTest::newRow("1, 2, 3, 4") << bytes("1, 2, 3, 4");
    QTest::newRow("decimal above 255") << bytes(" 256, 0, 0");
    QTest::newRow("decimal as the window shows it halfway") << bytes(" 255, 10200, 0");
    QTest::newRow("four-digit zero-padded 255") << bytes("0255, 0, 0");
    QTest::newRow("trailing comma") << bytes("1, 2, 3,");
    QTest::newRow("leading comma") << bytes(",1, 2, 3");
    QTest::newRow("semicolons") << bytes("1; 2; 3");
    QTest::newRow("spaces only") << bytes("1 2 3");
    QTest::newRow("decimal with a sign") << bytes("-1, 2, 3");
    QTest::newRow("decimal across lines") << bytes("1,\n2,\n3");

    // A text holding a second colour, in any form, is refused as a whole rather than read for its
    // first.
    QTest::newRow("two codes") << bytes("#3A7BC8 #3A7BC8");
    QTest::newRow("two codes joined") << bytes("#3A7BC8#3A7BC8");
    QTest::newRow("two codes on two lines") << bytes("#3A7BC8\n#000000");
    QTest::newRow("two short codes") << bytes("#abc #abc");
    QTest::newRow("two rgb()") << bytes("rgb(1,2,3) rgb(1,2,3)");
    QTest::newRow("two names") << bytes("Red Blue");

    QTest::newRow("name with trailing junk") << bytes("Navy2");
    QTest::newRow("name with a full stop") << bytes("White.");
    QTest::newRow("name split") << bytes("Na vy");
    QTest::newRow("name misspelt") << bytes("Fuchschia");

    // bytes keeps these NULs, so the parser sees them as part of the text and refuses it.
    QTest::newRow("NUL after the code") << bytes("#3A7BC8\0");
    QTest::newRow("NUL before the code") << bytes("\0#3A7BC8");
    // Bytes of 0x80 and above are neither trimmed as white space nor taken as a hash or as letters
    // of a name.
    QTest::newRow("no-break space around") << bytes("#3A7BC8\xc2\xa0");
    QTest::newRow("full-width hash") << bytes("\xef\xbc\x83"
                                              "3A7BC8");
    QTest::newRow("byte 0xFF in a name") << bytes("Re\xff"
                                                  "d");

    // One byte past the limit is refused, even though it holds only spaces and a code.
    QTest::newRow("one byte too long") << padded("#3A7BC8", colour::maxColourTextLength + 1);
    // 4 << 20 is 4 MiB. A long text is refused whatever it holds, spaces around a code included.
    QTest::newRow("megabytes of text") << QByteArray(4 << 20, 'A');
    QTest::newRow("a code then megabytes of spaces") << "#3A7BC8" + QByteArray(4 << 20, ' ');
    QTest::newRow("megabytes of spaces then a code") << QByteArray(4 << 20, ' ') + "#3A7BC8";

    // Saturation and lightness need their percent sign written straight after the number, and the
    // hue may not be a percentage.
    QTest::newRow("hsl() saturation without %") << bytes("hsl(210, 50, 40%)");
    QTest::newRow("hsl() space before %") << bytes("hsl(210 50 % 40%)");
    QTest::newRow("hsl() %%") << bytes("hsl(210, 50%%, 40%)");
    QTest::newRow("hsl() hue as a percentage") << bytes("hsl(50%, 50%, 40%)");
    // Alphas below 1 (or below 100%) and none are refused; alphas of 1 or more are accepted in
    // accepts_data.
    QTest::newRow("hsl() alpha 0.5") << bytes("hsl(210, 50%, 40%, 0.5)");
    QTest::newRow("hsl() alpha / 0") << bytes("hsl(210 50% 40% / 0)");
    QTest::newRow("hsl() alpha / 50%") << bytes("hsl(210 50% 40% / 50%)");
    QTest::newRow("hsl() alpha none") << bytes("hsl(210 50% 40% / none)");
    QTest::newRow("hsl() slash without alpha") << bytes("hsl(210 50% 40% /)");
    QTest::newRow("hsl() two alphas") << bytes("hsl(210 50% 40% / 1 / 1)");
    QTest::newRow("hsla() alpha 0") << bytes("hsla(210, 50%, 40%, 0)");
    QTest::newRow("hsl() of four without a slash") << bytes("hsl(210 50% 40% 1)");
    QTest::newRow("hsl() of five") << bytes("hsl(210, 50%, 40%, 1, 1)");
    QTest::newRow("hsl() of two") << bytes("hsl(210, 50%)");
    QTest::newRow("hsl() empty") << bytes("hsl()");
    QTest::newRow("hsl() trailing comma") << bytes("hsl(210, 50%, 40%,)");
    QTest::newRow("hsl() empty value") << bytes("hsl(210,,50%,40%)");
    // Commas and blanks may not be mixed. The comma form takes commas throughout, alpha included;
    // the blank form takes a slash before alpha.
    QTest::newRow("hsl() commas then blanks") << bytes("hsl(210, 50% 40%)");
    QTest::newRow("hsl() blanks then commas") << bytes("hsl(210 50%, 40%)");
    QTest::newRow("hsl() commas then / alpha") << bytes("hsl(210, 50%, 40% / 1)");
    QTest::newRow("hsl() blanks then , alpha") << bytes("hsl(210 50% 40%, 1)");
    QTest::newRow("hsl() space before deg") << bytes("hsl(210 deg 50% 40%)");
    // A point needs a digit after it, and an exponent needs digits. Only one sign and decimal
    // digits are allowed, with no inf or nan.
    QTest::newRow("hsl() trailing point") << bytes("hsl(210. 50% 40%)");
    QTest::newRow("hsl() exponent without digits") << bytes("hsl(2e 50% 40%)");
    QTest::newRow("hsl() two signs") << bytes("hsl(+-210 50% 40%)");
    QTest::newRow("hsl() hex number") << bytes("hsl(0xD2 50% 40%)");
    QTest::newRow("hsl() inf") << bytes("hsl(inf 50% 40%)");
    QTest::newRow("hsl() nan") << bytes("hsl(nan 50% 40%)");
    // 1e999 overflows a double and is refused, unlike 1e-999, which underflows to zero and is
    // accepted.
    QTest::newRow("hsl() overflowing number") << bytes("hsl(1e999, 50%, 40%)");
    QTest::newRow("hsl() decimal comma") << bytes("hsl(210 50,5% 40%)");
    QTest::newRow("hsl() then a word") << bytes("hsl(210, 50%, 40%) x");
    QTest::newRow("hsl() unclosed") << bytes("hsl(210, 50%, 40%");
    QTest::newRow("space before hsl's parenthesis") << bytes("hsl (210, 50%, 40%)");
    QTest::newRow("hsl() line break inside") << bytes("hsl(210,\n50%,40%)");
    QTest::newRow("two hsl()") << bytes("hsl(210, 50%, 40%) hsl(210, 50%, 40%)");
    QTest::newRow("hsl() then a code") << bytes("hsl(210 50% 40%) #336699");
    QTest::newRow("hsb()") << bytes("hsb(210, 50%, 40%)");
    QTest::newRow("hslaa()") << bytes("hslaa(210, 50%, 40%)");

    // oklch() has only the blank form and exactly three values before an optional slash alpha.
    QTest::newRow("oklch() with commas") << bytes("oklch(62.8%, 0.2577, 29.23)");
    QTest::newRow("oklch() of two") << bytes("oklch(62.8% 0.2577)");
    QTest::newRow("oklch() of four") << bytes("oklch(62.8% 0.2577 29.23 1)");
    QTest::newRow("oklch() alpha 0.5") << bytes("oklch(62.8% 0.2577 29.23 / 0.5)");
    QTest::newRow("oklch() hue as a percentage") << bytes("oklch(62.8% 0.2577 29.23%)");
    // Where a word goes on, its letters take the "-" or the digit: "deg-50" is one unit.
    QTest::newRow("a unit takes the - after it") << bytes("hsl(210deg-50% 40%)");
    QTest::newRow("none takes the - after it") << bytes("rgb(none-2 3)");
    // After 2.3 comes a point with no digit following, which is no number.
    QTest::newRow("a number then a digit is one number") << bytes("rgb(1 2.3.)");
    QTest::newRow("oklch() then junk") << bytes("oklch(62.8% 0.2577 29.23)!");
    QTest::newRow("space before oklch's parenthesis") << bytes("oklch (62.8% 0.2577 29.23)");
    // 2e308 overflows a double and is refused; 1e300 still fits and is accepted in
    // outsideSrgbLosesChroma_data.
    QTest::newRow("oklch() overflowing chroma") << bytes("oklch(62.8% 2e308 29.23)");
}

void TestColourText::refuses()
{
    QFETCH(QByteArray, text);
    QCOMPARE(shown(packed(parseColour(view(text)))), shown(noColour));
}

// Every name the readout shows is taken back in any case, as the colour it names.
void TestColourText::namesMatchTheReadout_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shownName");
    // There are three rows per name: as listed, upper-cased and lower-cased. Each expects the
    // listed spelling back from the readout.
    for (const colour::NamedColour &named : colour::namedColours()) {
        const QByteArray name(named.name.data(), named.name.size());
        // The name goes in as an argument to "%s", so any character in it is not read as a format.
        QTest::addRow("%s", name.constData()) << name << name;
        QTest::addRow("%s upper", name.constData()) << name.toUpper() << name;
        QTest::addRow("%s lower", name.constData()) << name.toLower() << name;
    }
}

void TestColourText::namesMatchTheReadout()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shownName);
    const std::optional<Rgb> colour = parseColour(view(name));
    QVERIFY(colour);
    // Passing the parsed colour through hexCode and colourName checks that the parser and the
    // readout agree on which colour each name means.
    const std::string code = colour::hexCode(colour->red, colour->green, colour->blue);
    const std::string_view readoutName = colour::colourName(code);
    QCOMPARE(QByteArray(readoutName.data(), readoutName.size()), shownName);
}

void TestColourText::copyForms_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("copied");

    const QString hex = QStringLiteral("Hexadecimal");
    // decimalFormat is the format name for which copyText writes rgb(). Any other name, including
    // a change of case, a trailing space or an empty string, gives hex.
    const QString dec = QString::fromUtf8(colour::decimalFormat);
    QTest::newRow("hex") << 58 << 123 << 200 << hex << "#3A7BC8";
    QTest::newRow("decimal") << 58 << 123 << 200 << dec << "rgb(58, 123, 200)";
    QTest::newRow("hex keeps six digits") << 0 << 0 << 0 << hex << "#000000";
    QTest::newRow("hex pads below 16") << 15 << 16 << 17 << hex << "#0F1011";
    QTest::newRow("decimal white") << 255 << 255 << 255 << dec << "rgb(255, 255, 255)";
    QTest::newRow("decimal black") << 0 << 0 << 0 << dec << "rgb(0, 0, 0)";
    QTest::newRow("lower-case format") << 1 << 2 << 3 << "decimal rgb"
                                       << "#010203";
    QTest::newRow("format with a trailing space") << 1 << 2 << 3 << "Decimal RGB "
                                                  << "#010203";
    QTest::newRow("empty format") << 1 << 2 << 3 << ""
                                  << "#010203";
    // 256 clamps to 255, -1 to 0, and 255 x 51 = 13005 to 255, giving magenta in either form.
    QTest::newRow("hex clamps") << 256 << -1 << 255 * 51 << hex << "#FF00FF";
    QTest::newRow("decimal clamps") << 256 << -1 << 255 * 51 << dec << "rgb(255, 0, 255)";
}

void TestColourText::copyForms()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, format);
    const std::string copied = colour::copyText({red, green, blue}, format.toStdString());
    QTEST(QString::fromStdString(copied), "copied");
    // The copied text must read back as the clamped colour, not the one passed in.
    const Rgb clamped{std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
    QCOMPARE(shown(packed(parseColour(copied))), shown(packed(clamped)));
}

// The expected texts come from tests/colour/named_colour_forms.py, which computes them apart from
// this program's code (hsl through Python's colorsys, oklch through the direct matrices
// published with OKLab rather than the route through XYZ the program takes). oklch's text
// reads back as the colour itself for every one of these; hsl's whole numbers land near it.
void TestColourText::hslAndOklchForms_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch");

    // The sixteen named colours; oklch(62.80% 0.2577 29.23) for red is the published value.
    QTest::newRow("Black") << 0x000000 << "hsl(0, 0%, 0%)"
                           << "oklch(0.00% 0.0000 0.00)";
    QTest::newRow("Navy") << 0x000080 << "hsl(240, 100%, 25%)"
                          << "oklch(27.11% 0.1879 264.05)";
    QTest::newRow("Green") << 0x008000 << "hsl(120, 100%, 25%)"
                           << "oklch(51.98% 0.1769 142.50)";
    QTest::newRow("Maroon") << 0x800000 << "hsl(0, 100%, 25%)"
                            << "oklch(37.67% 0.1546 29.23)";
    QTest::newRow("Blue") << 0x0000FF << "hsl(240, 100%, 50%)"
                          << "oklch(45.20% 0.3132 264.05)";
    QTest::newRow("Lime") << 0x00FF00 << "hsl(120, 100%, 50%)"
                          << "oklch(86.64% 0.2948 142.50)";
    QTest::newRow("Red") << 0xFF0000 << "hsl(0, 100%, 50%)"
                         << "oklch(62.80% 0.2577 29.23)";
    QTest::newRow("Silver") << 0xC0C0C0 << "hsl(0, 0%, 75%)"
                            << "oklch(80.78% 0.0000 0.00)";
    QTest::newRow("Teal") << 0x008080 << "hsl(180, 100%, 25%)"
                          << "oklch(54.31% 0.0927 194.77)";
    QTest::newRow("Purple") << 0x800080 << "hsl(300, 100%, 25%)"
                            << "oklch(42.09% 0.1935 328.36)";
    QTest::newRow("Olive") << 0x808000 << "hsl(60, 100%, 25%)"
                           << "oklch(58.07% 0.1266 109.77)";
    QTest::newRow("Gray") << 0x808080 << "hsl(0, 0%, 50%)"
                          << "oklch(59.99% 0.0000 0.00)";
    QTest::newRow("Aqua") << 0x00FFFF << "hsl(180, 100%, 50%)"
                          << "oklch(90.54% 0.1546 194.77)";
    QTest::newRow("Fuschia") << 0xFF00FF << "hsl(300, 100%, 50%)"
                             << "oklch(70.17% 0.3225 328.36)";
    QTest::newRow("Yellow") << 0xFFFF00 << "hsl(60, 100%, 50%)"
                            << "oklch(96.80% 0.2110 109.77)";
    QTest::newRow("White") << 0xFFFFFF << "hsl(0, 0%, 100%)"
                           << "oklch(100.00% 0.0000 0.00)";
    // Rounding at the ends of the hue circle, and the least chroma that is not grey.
    QTest::newRow("hue 359.76 rounds to 0") << 0xFF0001 << "hsl(0, 100%, 50%)"
                                            << "oklch(62.80% 0.2576 29.18)";
    // The oklch hue rounds to 360.00 and is written as 0.00.
    QTest::newRow("oklch hue 359.999 rounds to 0.00") << 0x300115 << "hsl(334, 96%, 10%)"
                                                      << "oklch(20.21% 0.0792 0.00)";
    // A single unit off white already gives a chroma of 0.0011, above the 0.0000 written for
    // greys.
    QTest::newRow("the least chroma of a colour not grey") << 0xFEFFFF << "hsl(180, 100%, 100%)"
                                                           << "oklch(99.92% 0.0011 197.14)";
    // The hsl lightness is 1 / 510 = 0.2%, which rounds to 0% while the saturation stays 100%.
    QTest::newRow("near black") << 0x010000 << "hsl(0, 100%, 0%)"
                                << "oklch(4.22% 0.0173 29.23)";
    QTest::newRow("hsl() of whole numbers") << 0x336699 << "hsl(210, 50%, 40%)"
                                            << "oklch(49.93% 0.0987 250.43)";
    // The exact values are a hue of 212.54, saturation of 56.35% and lightness of 50.59%, which
    // round to 213, 56 and 51.
    QTest::newRow("hsl() rounded") << 0x3A7BC8 << "hsl(213, 56%, 51%)"
                                   << "oklch(57.82% 0.1362 254.36)";
}

void TestColourText::hslAndOklchForms()
{
    QFETCH(int, colour);
    // Unpacks in the same bit layout that packed uses.
    const Rgb rgb{colour >> 16, colour >> 8 & 0xFF, colour & 0xFF};
    QTEST(QString::fromStdString(colour::cssHsl(rgb)), "hsl");
    QTEST(QString::fromStdString(colour::cssOklch(rgb)), "oklch");
    // The same text must come from colourText as from the function for each form.
    QTEST(QString::fromStdString(colour::colourText(rgb, colour::TextForm::hsl)), "hsl");
    QTEST(QString::fromStdString(colour::colourText(rgb, colour::TextForm::oklch)), "oklch");

    QFETCH(QString, oklch);
    // oklch's text must read back exactly, unlike hsl's, which is checked only to within 5 below.
    QCOMPARE(shown(packed(parseColour(oklch.toStdString()))), shown(colour));
    QFETCH(QString, hsl);
    const std::optional<Rgb> fromHsl = parseColour(hsl.toStdString());
    QVERIFY(fromHsl);
    // Whole per cents and degrees place each component within 5 of the colour (their
    // rounding moves it by at most 0.5% x 2 + 0.5% x 0.5 + 0.5 degree x 0.5 / 30 of 255, and
    // the last rounding by half a unit more).
    const int error =
        std::max({std::abs(fromHsl->red - rgb.red), std::abs(fromHsl->green - rgb.green),
                  std::abs(fromHsl->blue - rgb.blue)});
    QVERIFY2(error <= 5, qPrintable(hsl + " reads back as " + shown(packed(fromHsl))));
}

// Out of range components are clamped, as the swatch clamps them, before any form is made.
void TestColourText::copyFormsClamp()
{
    // These are the same out-of-range components as in copyForms; each form must equal that of the
    // clamped colour {255, 0, 255}.
    const Rgb wild{256, -1, 255 * 51};
    for (const auto form : {colour::TextForm::hex, colour::TextForm::rgb, colour::TextForm::hsl,
                            colour::TextForm::oklch})
        QCOMPARE(colour::colourText(wild, form), colour::colourText({255, 0, 255}, form));
}

// The 8-bit colour of an oklch() colour outside sRGB, mapped into sRGB at the same lightness
// and hue as style sheets map it, from tests/colour/named_colour_forms.py as above; clipping each
// channel alone would give the other colour, of another hue or lightness.
void TestColourText::outsideSrgbLosesChroma_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("colour");

    QTest::newRow("oklch(70% 0.4 145)")
        << bytes("oklch(70% 0.4 145)") << 0x00C300; // clipped alone: 0x00D200
    QTest::newRow("oklch(50% 0.4 264)")
        << bytes("oklch(50% 0.4 264)") << 0x0033FF; // clipped alone: 0x1500FF
    QTest::newRow("oklch(90% 0.3 30)")
        << bytes("oklch(90% 0.3 30)") << 0xFFCCC1; // clipped alone: 0xFF7053
    QTest::newRow("oklch(40% 0.5 330)")
        << bytes("oklch(40% 0.5 330)") << 0x7D007A; // clipped alone: 0xB700BD
    QTest::newRow("oklch(80% 0.25 250)")
        << bytes("oklch(80% 0.25 250)") << 0x7BC3FF; // clipped alone: 0x00C0FF
    QTest::newRow("oklch(30% 0.2 90)")
        << bytes("oklch(30% 0.2 90)") << 0x3D2B00; // clipped alone: 0x531A00
    // Further out at the same lightness and hue, the same colour.
    QTest::newRow("chroma 1 at the same lightness and hue")
        << bytes("oklch(70% 1 145)") << 0x00C300;
    // 1e300 still fits a double, and with the same lightness and hue it maps to the same colour as
    // chroma 0.4.
    QTest::newRow("chroma as far out as a double goes")
        << bytes("oklch(70% 1e300 145)") << 0x00C300;
}

void TestColourText::outsideSrgbLosesChroma()
{
    QFETCH(QByteArray, text);
    QFETCH(int, colour);
    QCOMPARE(shown(packed(parseColour(view(text)))), shown(colour));
}

void TestColourText::textFormsByName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("form");

    // A name no form answers to is stored as -1, so the column can stay an int.
    const auto row = [](const char *name, std::optional<colour::TextForm> form) {
        QTest::newRow(name) << QByteArray(name) << (form ? static_cast<int>(*form) : -1);
    };
    row("hex", colour::TextForm::hex);
    row("rgb", colour::TextForm::rgb);
    row("hsl", colour::TextForm::hsl);
    row("oklch", colour::TextForm::oklch);
    row("HEX", colour::TextForm::hex);
    row("OkLch", colour::TextForm::oklch);
    row("", std::nullopt);
    // Only the four names are found, in any case; neither longer names, a leading space nor other
    // function names are.
    row("hexadecimal", std::nullopt);
    row("rgba", std::nullopt);
    row("hsla", std::nullopt);
    row(" hsl", std::nullopt);
    row("oklab", std::nullopt);
}

// A form found by name gives its name back, and the colour in that form.
void TestColourText::textFormsByName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, form);
    const std::optional<colour::TextForm> found = colour::textFormNamed(view(name));
    QCOMPARE(found ? static_cast<int>(*found) : -1, form);
    if (!found)
        return;
    // The form's own name must match the looked-up name, ignoring case.
    QCOMPARE(QByteArray(colour::textFormName(*found).data()).toLower(), name.toLower());
    const Rgb colour{58, 123, 200};
    // expected is indexed by the form's int value. That holds only while hex, rgb, hsl and oklch
    // are 0, 1, 2 and 3 in TextForm.
    const std::string expected[] = {colour::cssHex(colour), colour::cssRgb(colour),
                                    colour::cssHsl(colour), colour::cssOklch(colour)};
    QCOMPARE(colour::colourText(colour, *found), expected[form]);
}

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestColourText)
#include "test_colourtext.moc"
