#include "colourtext.h"
#include "names.h"

#include <QTest>

#include <algorithm>

using colour::parseColour;
using colour::Rgb;

namespace {

constexpr int noColour = -1;

// A byte array of the whole literal, NUL bytes inside it included.
template <std::size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

std::string_view view(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

int packed(std::optional<Rgb> colour)
{
    return colour ? colour->red << 16 | colour->green << 8 | colour->blue : noColour;
}

// "#RRGGBB" for a packed colour, so that a failure shows what the parser read.
QString shown(int packedColour)
{
    return packedColour == noColour ? QStringLiteral("no colour")
                                    : QStringLiteral("#%1").arg(packedColour, 6, 16, QChar('0'));
}

QByteArray padded(QByteArray text, qsizetype length)
{
    return QByteArray(length - text.size(), ' ') + text;
}

} // namespace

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
};

void TestColourText::accepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("colour");

    QTest::newRow("#RRGGBB") << bytes("#3A7BC8") << 0x3A7BC8;
    QTest::newRow("#rrggbb") << bytes("#3a7bc8") << 0x3A7BC8;
    QTest::newRow("mixed case") << bytes("#3a7Bc8") << 0x3A7BC8;
    QTest::newRow("RRGGBB") << bytes("3A7BC8") << 0x3A7BC8;
    QTest::newRow("RRGGBB of digits is hex") << bytes("123456") << 0x123456;
    QTest::newRow("#RGB doubles each digit") << bytes("#3aC") << 0x33AACC;
    QTest::newRow("#000") << bytes("#000") << 0x000000;
    QTest::newRow("rgb()") << bytes("rgb(58, 123, 200)") << 0x3A7BC8;
    QTest::newRow("rgb() without spaces") << bytes("rgb(58,123,200)") << 0x3A7BC8;
    QTest::newRow("RGB()") << bytes("RGB(58, 123, 200)") << 0x3A7BC8;
    QTest::newRow("rgb() spaced inside") << bytes("rgb( 1 , 2 , 3 )") << 0x010203;
    QTest::newRow("rgb() with tabs") << bytes("rgb(\t1,\t2,\t3\t)") << 0x010203;
    QTest::newRow("rgb() extremes") << bytes("rgb(0,255,0)") << 0x00FF00;
    QTest::newRow("decimal as the window shows it") << bytes(" 58, 123, 200") << 0x3A7BC8;
    QTest::newRow("decimal without spaces") << bytes("58,123,200") << 0x3A7BC8;
    QTest::newRow("decimal spaced around commas") << bytes("58 , 123 ,200") << 0x3A7BC8;
    QTest::newRow("leading zeros up to three digits") << bytes("007, 010, 255") << 0x070AFF;
    QTest::newRow("zeros") << bytes("000, 00, 0") << 0x000000;
    QTest::newRow("name") << bytes("Navy") << 0x000080;
    QTest::newRow("name in lower case") << bytes("navy") << 0x000080;
    QTest::newRow("Fuschia, the window's spelling") << bytes("Fuschia") << 0xFF00FF;
    QTest::newRow("fuschia") << bytes("fuschia") << 0xFF00FF;
    QTest::newRow("Fuchsia") << bytes("Fuchsia") << 0xFF00FF;
    QTest::newRow("FUCHSIA") << bytes("FUCHSIA") << 0xFF00FF;
    QTest::newRow("spaces around") << bytes(" #abc ") << 0xAABBCC;
    QTest::newRow("line breaks and tabs around") << bytes("\r\n\t#3A7BC8\n\n") << 0x3A7BC8;
    QTest::newRow("form feed and vertical tab around") << bytes("\f\vrgb(1,2,3)\v\f") << 0x010203;
    QTest::newRow("name on its own line") << bytes("\nRed\n") << 0xFF0000;
    QTest::newRow("longest text taken")
        << padded("#3A7BC8", colour::maxColourTextLength) << 0x3A7BC8;
}

void TestColourText::accepts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, colour);
    QCOMPARE(shown(packed(parseColour(view(text)))), shown(colour));
}

void TestColourText::refuses_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << bytes("");
    QTest::newRow("only white space") << bytes(" \t\r\n ");
    QTest::newRow("other text") << bytes("colour");
    QTest::newRow("a style sheet line") << bytes("color: #3A7BC8;");

    QTest::newRow("#12345") << bytes("#12345");
    QTest::newRow("#1234567") << bytes("#1234567");
    QTest::newRow("#GGGGGG") << bytes("#GGGGGG");
    QTest::newRow("#RGBA") << bytes("#abcd");
    QTest::newRow("#RRGGBBAA") << bytes("#3A7BC8FF");
    QTest::newRow("a hash alone") << bytes("#");
    QTest::newRow("RGB without a hash") << bytes("abc");
    QTest::newRow("five digits without a hash") << bytes("3A7BC");
    QTest::newRow("0x123456") << bytes("0x123456");
    QTest::newRow("double hash") << bytes("##3A7BC8");
    QTest::newRow("space after the hash") << bytes("# 3A7BC8");
    QTest::newRow("space inside the code") << bytes("#3A7 BC8");

    QTest::newRow("rgb(256, 0, 0)") << bytes("rgb(256, 0, 0)");
    QTest::newRow("rgb(1,2,3") << bytes("rgb(1,2,3");
    QTest::newRow("rgb() closed twice") << bytes("rgb(1,2,3))");
    QTest::newRow("rgb() then junk") << bytes("rgb(1,2,3);");
    QTest::newRow("space before the parenthesis") << bytes("rgb (1,2,3)");
    QTest::newRow("rgb without parentheses") << bytes("rgb 1,2,3");
    QTest::newRow("rgb() empty") << bytes("rgb()");
    QTest::newRow("rgb() of two") << bytes("rgb(1, 2)");
    QTest::newRow("rgb() of four") << bytes("rgb(1, 2, 3, 4)");
    QTest::newRow("rgba()") << bytes("rgba(1, 2, 3, 1)");
    QTest::newRow("rgb() without commas") << bytes("rgb(1 2 3)");
    QTest::newRow("empty value") << bytes("rgb(1,,2,3)");
    QTest::newRow("negative value") << bytes("rgb(-1, 2, 3)");
    QTest::newRow("plus sign") << bytes("rgb(+1, 2, 3)");
    QTest::newRow("fraction") << bytes("rgb(1.0, 2, 3)");
    QTest::newRow("percentage") << bytes("rgb(50%, 2, 3)");
    QTest::newRow("four digits") << bytes("rgb(0001, 2, 3)");
    QTest::newRow("line break inside rgb()") << bytes("rgb(1,\n2,3)");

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
    QTest::newRow("Grey is not a name the window shows") << bytes("Grey");

    QTest::newRow("NUL after the code") << bytes("#3A7BC8\0");
    QTest::newRow("NUL before the code") << bytes("\0#3A7BC8");
    QTest::newRow("no-break space around") << bytes("#3A7BC8\xc2\xa0");
    QTest::newRow("full-width hash") << bytes("\xef\xbc\x83"
                                              "3A7BC8");
    QTest::newRow("byte 0xFF in a name") << bytes("Re\xff"
                                                  "d");

    QTest::newRow("one byte too long") << padded("#3A7BC8", colour::maxColourTextLength + 1);
    QTest::newRow("megabytes of text") << QByteArray(4 << 20, 'A');
    QTest::newRow("a code then megabytes of spaces") << "#3A7BC8" + QByteArray(4 << 20, ' ');
    QTest::newRow("megabytes of spaces then a code") << QByteArray(4 << 20, ' ') + "#3A7BC8";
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
    for (const colour::NamedColour &named : colour::namedColours()) {
        const QByteArray name(named.name.data(), named.name.size());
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
    const Rgb clamped{std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
    QCOMPARE(shown(packed(parseColour(copied))), shown(packed(clamped)));
}

QTEST_APPLESS_MAIN(TestColourText)
#include "test_colourtext.moc"
