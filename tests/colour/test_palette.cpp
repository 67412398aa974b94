/*
 * Tests the palette code: reading GIMP palette text leniently or refusing it with a fault and a
 * line, writing it back in a fixed layout, finding CSS colours in free text, and writing lists as
 * CSS custom properties or plain lines. Rows give input bytes and expected entry lists built from
 * packed 0xRRGGBB numbers. Every list comparison goes through shown, so a mismatch prints both
 * lists in full rather than a bare false.
 */
#include "palette.h"

#include <QTest>

using colour::Palette;
using colour::PaletteEntry;
using colour::PaletteFault;
using colour::Rgb;

namespace {

std::string_view view(const QByteArray &text)
{
    // The view points into the array's own bytes and copies nothing, so it stays valid only while
    // the QByteArray lives; each test holds its array in scope for the call.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// "#RRGGBB name" a colour, one a line, so that a failure shows the whole list.
QString shown(const std::vector<PaletteEntry> &entries)
{
    QStringList lines;
    for (const PaletteEntry &entry : entries)
        lines << QString::fromStdString(colour::cssHex(entry.colour) + " " + entry.name);
    return lines.join(QLatin1Char('\n'));
}

std::vector<PaletteEntry> entries(std::initializer_list<std::pair<int, const char *>> list)
{
    std::vector<PaletteEntry> made;
    for (const auto &[packed, name] : list)
        made.push_back({Rgb{packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF}, name});
    return made;
}

} // namespace

// The metatype lets a whole entry list be one data column.
Q_DECLARE_METATYPE(std::vector<PaletteEntry>)

class TestPalette : public QObject
{
    Q_OBJECT
private slots:
    void readsLeniently_data();
    void readsLeniently();
    void refuses_data();
    void refuses();
    void writesExactly();
    void roundTripKeepsNames_data();
    void roundTripKeepsNames();
    void coloursInText_data();
    void coloursInText();
    void customProperties_data();
    void customProperties();
    void lines();
};

void TestPalette::readsLeniently_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<std::vector<PaletteEntry>>("expected");

    // A Name line sets the title, components may be right-aligned with leading blanks, and the
    // name "Untitled" reads back as an empty name.
    QTest::newRow("as GIMP writes it")
        << QByteArray("GIMP Palette\nName: Web\nColumns: 16\n#\n 58 123 200\tBrand blue\n"
                      "255   0   0\tUntitled\n")
        << QByteArray("Web") << entries({{0x3A7BC8, "Brand blue"}, {0xFF0000, ""}});
    // The byte-order mark ahead of the header, CRLF ends, comments, blank lines and a line of only
    // blanks are all accepted; with no Name line the title is empty.
    QTest::newRow("comments, blank lines, CRLF, a byte-order mark")
        << QByteArray("\xEF\xBB\xBFGIMP Palette\r\n\r\n# made by hand\r\n0 0 0 Black\r\n"
                      "   \r\n  1 2 3\r\n")
        << QByteArray() << entries({{0x000000, "Black"}, {0x010203, ""}});
    // Only the end of a name is trimmed, so its inner double blank survives.
    QTest::newRow("blanks and tabs between components, name trimmed at its end")
        << QByteArray("GIMP Palette\n10\t20  30 \t  Sky  blue \t\n") << QByteArray()
        << entries({{0x0A141E, "Sky  blue"}});
    // A Name line after the colours still sets the title, trimmed at both ends.
    QTest::newRow("Name and Columns anywhere")
        << QByteArray("GIMP Palette\n255 255 255 White\nColumns: 3\nName:  Late  \n")
        << QByteArray("Late") << entries({{0xFFFFFF, "White"}});
    QTest::newRow("unicode name") << QByteArray("GIMP Palette\n1 1 1 Bleu d’été 青\n")
                                  << QByteArray() << entries({{0x010101, "Bleu d’été 青"}});
    // A header with no line end and no colours is still a palette, an empty one.
    QTest::newRow("no colours") << QByteArray("GIMP Palette") << QByteArray()
                                << std::vector<PaletteEntry>{};
}

void TestPalette::readsLeniently()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, title);
    QFETCH(std::vector<PaletteEntry>, expected);

    const colour::PaletteReading reading = colour::readGimpPalette(view(text));
    QVERIFY(reading.palette);
    QCOMPARE(QByteArray::fromStdString(reading.palette->title), title);
    QCOMPARE(shown(reading.palette->entries), shown(expected));
    // looksLikeGimpPalette must accept every text that readGimpPalette reads.
    QVERIFY(colour::looksLikeGimpPalette(view(text)));
}

void TestPalette::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");

    // Faults go in as ints, so the columns need no metatype for PaletteFault.
    const int notUtf8 = int(PaletteFault::notUtf8), noHeader = int(PaletteFault::noHeader),
              badLine = int(PaletteFault::badLine);
    // Any byte run that is not UTF-8, down to a single 0xE9, is refused as a whole, with no line
    // reported.
    QTest::newRow("Latin-1") << QByteArray("GIMP Palette\n1 2 3 caf\xE9\n") << notUtf8 << 0;
    QTest::newRow("overlong UTF-8") << QByteArray("GIMP Palette\n1 2 3 \xC0\xAF\n") << notUtf8 << 0;
    QTest::newRow("empty") << QByteArray() << noHeader << 0;
    QTest::newRow("a style sheet") << QByteArray(":root { --a: #fff; }\n") << noHeader << 0;
    // The header must be the very first line, spelled with its exact case.
    QTest::newRow("header later") << QByteArray("\nGIMP Palette\n") << noHeader << 0;
    QTest::newRow("header's case") << QByteArray("gimp palette\n") << noHeader << 0;
    QTest::newRow("component above 255")
        << QByteArray("GIMP Palette\n# c\n1 2 3\n256 0 0 Red\n") << badLine << 4;
    QTest::newRow("two components") << QByteArray("GIMP Palette\n1 2\n") << badLine << 2;
    QTest::newRow("negative") << QByteArray("GIMP Palette\n-1 2 3\n") << badLine << 2;
    // A component joined to letters makes a bad line rather than the start of a name.
    QTest::newRow("component joined to name")
        << QByteArray("GIMP Palette\r\n1 2 3x\r\n") << badLine << 2;
    QTest::newRow("text line") << QByteArray("GIMP Palette\nhello\n") << badLine << 2;
}

void TestPalette::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(int, fault);
    QFETCH(int, line);

    const colour::PaletteReading reading = colour::readGimpPalette(view(text));
    QVERIFY(!reading.palette);
    QCOMPARE(int(reading.fault), fault);
    // The line is checked only for bad lines; other rows carry 0 unread.
    if (reading.fault == PaletteFault::badLine)
        QCOMPARE(int(reading.line), line);
}

void TestPalette::writesExactly()
{
    // The writer prints Columns: 0, right-aligns components to width 3, writes an empty name as
    // Untitled, and turns each tab, CR and LF into a blank, so "\r\n" becomes two blanks in "two
    // lines and  tab".
    const Palette palette{
        "Web",
        entries({{0x3A7BC8, "Brand blue"}, {0x000000, ""}, {0xFFFFFF, "two\nlines\tand\r\ntab"}})};
    QCOMPARE(QByteArray::fromStdString(colour::gimpPaletteText(palette)),
             QByteArray("GIMP Palette\nName: Web\nColumns: 0\n#\n"
                        " 58 123 200\tBrand blue\n"
                        "  0   0   0\tUntitled\n"
                        "255 255 255\ttwo lines and  tab\n"));
}

void TestPalette::roundTripKeepsNames_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("none") << QByteArray("");
    QTest::newRow("plain") << QByteArray("Brand blue");
    QTest::newRow("unicode") << QByteArray("Rosé 桜 ☕ Ελληνικά");
    QTest::newRow("digits first") << QByteArray("12 34 56");
    QTest::newRow("comment sign") << QByteArray("# not a comment");
    QTest::newRow("inner blanks") << QByteArray("a  \t b");
    QTest::newRow("a line end") << QByteArray("first\nsecond");
}

// What is written reads back as the same palette, a name's tabs and line ends aside.
void TestPalette::roundTripKeepsNames()
{
    QFETCH(QByteArray, name);

    const Palette palette{"Mine", {{Rgb{1, 2, 3}, name.toStdString()}, {Rgb{255, 0, 9}, "x"}}};
    const std::string text = colour::gimpPaletteText(palette);
    const colour::PaletteReading reading = colour::readGimpPalette(text);
    QVERIFY(reading.palette);
    Palette expected = palette;
    // The writer turns tabs and line ends into blanks, so the expected name changes the same way:
    // "a  \t b" reads back as "a" and "b" with four blanks between them.
    std::ranges::replace_if(
        expected.entries[0].name, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    QCOMPARE(shown(reading.palette->entries), shown(expected.entries));
    // The shown lists are compared first for a readable failure; == then also covers the title and
    // anything shown leaves out.
    QVERIFY(*reading.palette == expected);
}

void TestPalette::coloursInText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<PaletteEntry>>("expected");

    // Colours come once each, in order of first use: #3a7bc8 and #3A7BC8 are one entry, the oklch
    // red repeats the earlier red, and neither the selector ids such as #add and #bee nor the
    // words in .red or red.png give a colour.
    QTest::newRow("style sheet, in order, once")
        << QByteArray("/* Site */\n"
                      "#header, #fab .red { color: #3a7bc8; background: RGB(255 0 0 / 1); }\n"
                      "a:hover{color:#3A7BC8;border:1px solid navy}\n"
                      "#add,\n#bee {\n  outline-color: hsl(120deg 100% 25%);\n"
                      "  box-shadow: 0 0 2px #0008, 0 0 1px #00f;\n}\n"
                      ".x { background: url(red.png) oklch(62.8% 0.2577 29.23); }\n")
        << entries(
               {{0x3A7BC8, ""}, {0xFF0000, ""}, {0x000080, ""}, {0x008000, ""}, {0x0000FF, ""}});
    // A custom property's own name such as --red and a var() reference give nothing; color(srgb 0
    // 0 1) gives blue.
    QTest::newRow("custom properties: their names are no colours")
        << QByteArray(":root {\n  --red: #f0f0f0;\n  --blue-500: color(srgb 0 0 1);\n"
                      "  --text: var(--red);\n}\n")
        << entries({{0xF0F0F0, ""}, {0x0000FF, ""}});
    // Tomato is matched in any case but tomatoes and reddish are not; #abc becomes #AABBCC, and
    // inside color-mix the colours teal and white are each taken alone rather than mixed.
    QTest::newRow("notes, names as whole words in any case")
        << QByteArray("Use Tomato for errors, not tomatoes; reddish is fine; then #abc.\n"
                      "And lab(50% 0 0), color-mix(in srgb, teal 50%, white).")
        << entries(
               {{0xFF6347, ""}, {0xAABBCC, ""}, {0x777777, ""}, {0x008080, ""}, {0xFFFFFF, ""}});
    QTest::newRow("refused forms: alpha, keywords, hex of other lengths or without #, entities")
        << QByteArray("#12345 #1234567 #ff000080 rgba(0,0,0,.5) transparent currentColor "
                      "&#123; x#fff #ggg facade 123456 3a7bc8 rgb(1 2 3")
        << std::vector<PaletteEntry>{};
    // The parenthesis inside calc does not end rgb( early; the call gives no colour, and the hsl
    // after it is still read.
    QTest::newRow("nested parentheses kept whole")
        << QByteArray("rgb(calc(1) 2 3) hsl(0 100% 50%)") << entries({{0xFF0000, ""}});
    QTest::newRow("empty") << QByteArray() << std::vector<PaletteEntry>{};
}

void TestPalette::coloursInText()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<PaletteEntry>, expected);

    QCOMPARE(shown(colour::coloursInText(view(text))), shown(expected));
}

void TestPalette::customProperties_data()
{
    QTest::addColumn<std::vector<PaletteEntry>>("list");
    QTest::addColumn<QByteArray>("css");

    // ASCII letters are lowercased and runs of blanks or signs become one hyphen with none left at
    // the ends; an entry without a name is numbered by its position, so the second entry becomes
    // --color-2.
    QTest::newRow("named and numbered")
        << entries({{0x3A7BC8, "Brand blue"}, {0xFF0000, ""}, {0x00FF00, "  Accent -- 2!"}})
        << QByteArray(":root {\n  --brand-blue: #3A7BC8;\n  --color-2: #FF0000;\n"
                      "  --accent-2: #00FF00;\n}\n");
    // "!!" keeps nothing and takes its position number 2; "color 3" would repeat --color-3 and
    // gets -2 added; "color_3" ends as --color-4, its own position.
    QTest::newRow("a name keeping nothing, a name taken, a numbered name taken")
        << entries({{0x000001, "Color 3"},
                    {0x000002, "!!"},
                    {0x000003, "color 3"},
                    {0x000004, "color_3"}})
        << QByteArray(":root {\n  --color-3: #000001;\n  --color-2: #000002;\n"
                      "  --color-3-2: #000003;\n  --color-4: #000004;\n}\n");
    // Non-ASCII letters are kept as written, so É stays upper case while B is lowercased.
    QTest::newRow("unicode letters kept")
        << entries({{0x112233, "Bleu Été"}}) << QByteArray(":root {\n  --bleu-Été: #112233;\n}\n");
    QTest::newRow("empty") << std::vector<PaletteEntry>{} << QByteArray(":root {\n}\n");
}

void TestPalette::customProperties()
{
    QFETCH(std::vector<PaletteEntry>, list);
    QFETCH(QByteArray, css);

    QCOMPARE(QByteArray::fromStdString(colour::cssCustomProperties(list)), css);
}

void TestPalette::lines()
{
    const auto list = entries({{0x3A7BC8, "Brand\tblue"}, {0xFF0000, ""}});
    // With names, a tab separates colour and name and a tab inside a name becomes a blank; an
    // empty name adds no tab, and every line ends in a newline.
    QCOMPARE(QByteArray::fromStdString(colour::paletteLines(list, colour::TextForm::rgb, true)),
             QByteArray("rgb(58, 123, 200)\tBrand blue\nrgb(255, 0, 0)\n"));
    QCOMPARE(QByteArray::fromStdString(colour::paletteLines(list, colour::TextForm::hex, false)),
             QByteArray("#3A7BC8\n#FF0000\n"));
}

QTEST_APPLESS_MAIN(TestPalette)
#include "test_palette.moc"
