// The contrast figures against pairs worked out by hand, and the nearest passing colour
// against a search through every colour.

#include "colourtext.h"
#include "contrast.h"
#include "oklab.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using colour::ContrastLevel;
using colour::Rgb;

// Dereferences the optional that parseColour returns without a check, so every text passed here
// must parse; the rows pass only hex forms and plain colour names.
Rgb colourOf(const char *text)
{
    return *colour::parseColour(text);
}

// An empty optional prints as "none", which lets a row expect "none" for a pair with no passing
// colour; a present colour prints through cssHex.
QString hexOf(const std::optional<Rgb> &colour)
{
    return colour ? QString::fromStdString(colour::cssHex(*colour)) : QStringLiteral("none");
}

// The levels a pair reaches, by name, in the order the program lists them.
QString levelsReached(Rgb text, Rgb background)
{
    QStringList names;
    // Walking colour::contrastLevels in its own order lets the joined names compare as plain text;
    // a pair that reaches nothing gives the empty string the same-colour rows expect.
    for (ContrastLevel level : colour::contrastLevels) {
        if (colour::reachesLevel(text, background, level))
            names << QString::fromLatin1(colour::levelName(level));
    }
    return names.join(QStringLiteral(", "));
}

double distance(Rgb one, Rgb two)
{
    // Both colours go through srgbOf and oklabOf and are then measured with deltaEOK, so the fast
    // and slow nearest searches are judged by one distance function.
    return colour::deltaEOK(colour::oklabOf(colour::srgbOf(one)),
                            colour::oklabOf(colour::srgbOf(two)));
}

// Whether a candidate keeps the text's look: a text of OKLCH chroma under 0.02 looks grey and
// keeps to greys; a tinted one keeps its hue within 30 degrees.
bool keepsTheLook(const colour::Oklch &of, Rgb candidate)
{
    const colour::Oklch to = colour::oklchOf(colour::oklabOf(colour::srgbOf(candidate)));
    // Only exactly equal channels count as grey; #7F7F80 is tinted here even though its look may
    // count as grey.
    const bool candidateGrey =
        candidate.red == candidate.green && candidate.green == candidate.blue;
    // The 0.02 test reads the text's chroma, not the candidate's, so a grey-looking text accepts
    // only exact greys.
    if (of.chroma < 0.02)
        return candidateGrey;
    // Hue difference wraps round the circle: hues 350 and 10 are 340 apart directly, but min(340,
    // 20) = 20, within 30; a tinted text never accepts an exact grey.
    const double apart = std::abs(of.hue - to.hue);
    return !candidateGrey && std::min(apart, 360 - apart) <= 30;
}

// The nearest passing colour the slow way: every colour of the range in turn that keeps the
// text's look, and every grey when none does.
std::optional<Rgb> searchEveryColour(Rgb text, Rgb background, ContrastLevel level, bool webSafe)
{
    // Web-safe steps give channel values 0, 51, 102, 153, 204 and 255, which is 216 colours;
    // otherwise all 256^3 colours are tried, which is why the random row count can be set from
    // outside.
    const int step = webSafe ? 51 : 1;
    const colour::Oklch look = colour::oklchOf(colour::oklabOf(colour::srgbOf(text)));
    // With anyGrey false a candidate must keep the text's look; with it true only exact greys
    // pass, whatever the text looked like.
    const auto search = [&](bool anyGrey) {
        std::optional<Rgb> nearest;
        // least is read only after nearest holds a value, so its starting 0 is never compared.
        double least = 0;
        for (int red = 0; red <= 255; red += step)
            for (int green = 0; green <= 255; green += step)
                for (int blue = 0; blue <= 255; blue += step) {
                    const Rgb candidate{red, green, blue};
                    const bool grey = red == green && green == blue;
                    if (!colour::reachesLevel(candidate, background, level) ||
                        !(anyGrey ? grey : keepsTheLook(look, candidate)))
                        continue;
                    const double d = distance(text, candidate);
                    // Strict less-than keeps the first of equally near candidates in red, green,
                    // blue loop order; callers compare distances, so which tie wins does not
                    // matter.
                    if (!nearest || d < least) {
                        nearest = candidate;
                        least = d;
                    }
                }
        return nearest;
    };
    // A passing text is its own answer, but in web-safe mode only when each channel is a multiple
    // of 51: #336699 is 51, 102, 153 and qualifies.
    if (colour::reachesLevel(text, background, level) &&
        (!webSafe || (text.red % 51 == 0 && text.green % 51 == 0 && text.blue % 51 == 0)))
        return text;
    const std::optional<Rgb> inFamily = search(false);
    // Greys are searched only when no look-keeping colour passes; an empty result from both gives
    // "none", as for #777777 on itself at AAA, where black reaches about 4.69:1 and white 4.48:1,
    // both under 7.
    return inFamily ? inFamily : search(true);
}

} // namespace

// Declaring the metatypes lets Rgb and ContrastLevel serve as QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(colour::Rgb)
Q_DECLARE_METATYPE(colour::ContrastLevel)

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills a table of named rows, and QTest runs the slot of the same name
    // without the suffix once per row.
    void figures_data();
    void figures();
    void ratioAtALevelReadsAsIt();
    void nearestReaching_data();
    void nearestReaching();
    void nearestMatchesEveryColourSearch_data();
    void nearestMatchesEveryColourSearch();
    void lcUseFollowsTheGuidance_data();
    void lcUseFollowsTheGuidance();
    void blendedOverTheBackground_data();
    void blendedOverTheBackground();
    void channelStripsMatchEveryValue_data();
    void channelStripsMatchEveryValue();
};

void TestContrast::figures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("lc");
    // In WCAG terms AAA large text needs the 4.5:1 of AA normal text, so aa lists it and lacks
    // only AAA normal's 7:1; largeOnly holds the two 3:1 levels.
    const QString all =
        QStringLiteral("AA normal text, AA large text, AAA normal text, AAA large text, Non-text");
    const QString largeOnly = QStringLiteral("AA large text, Non-text");
    const QString aa = QStringLiteral("AA normal text, AA large text, AAA large text, Non-text");
    QTest::newRow("black on white") << "#000000"
                                    << "#FFFFFF"
                                    << "21.00:1" << all << "106.0";
    // The ratio is the same both ways round, but APCA's Lc changes sign and size with polarity:
    // 106.0 for dark on light, -107.9 for light on dark.
    QTest::newRow("white on black") << "#FFFFFF"
                                    << "#000000"
                                    << "21.00:1" << all << "-107.9";
    QTest::newRow("#888888 on white") << "#888888"
                                      << "#FFFFFF"
                                      << "3.54:1" << largeOnly << "63.1";
    // 4.49995: a level's hair short reads below it and fails.
    QTest::newRow("#0D8764 on white, cut") << "#0D8764"
                                           << "#FFFFFF"
                                           << "4.49:1" << largeOnly << "70.7";
    // 4.478 and 3.998, which rounding would show as 4.48 and 4.00.
    QTest::newRow("#777777 on white, cut") << "#777777"
                                           << "#FFFFFF"
                                           << "4.47:1" << largeOnly << "71.1";
    QTest::newRow("red on white, cut") << "red"
                                       << "white"
                                       << "3.99:1" << largeOnly << "64.1";
    QTest::newRow("#767676 on white") << "#767676"
                                      << "#FFFFFF"
                                      << "4.54:1" << aa << "71.6";
    QTest::newRow("#595959 on white") << "#595959"
                                      << "#FFFFFF"
                                      << "7.00:1" << all << "84.3";
    QTest::newRow("navy on yellow") << "navy"
                                    << "yellow"
                                    << "14.90:1" << all << "96.2";
    QTest::newRow("yellow on navy") << "yellow"
                                    << "navy"
                                    << "14.90:1" << all << "-98.7";
    // Identical colours give 1.00:1, reach no level and have Lc 0.0.
    QTest::newRow("the same colour") << "#3A7BC8"
                                     << "#3A7BC8"
                                     << "1.00:1"
                                     << ""
                                     << "0.0";
    // Two colours one step apart still print 1.00:1, and APCA reports 0.0 rather than a tiny
    // figure.
    QTest::newRow("too close for APCA") << "#FFFFFF"
                                        << "#FEFEFE"
                                        << "1.00:1"
                                        << ""
                                        << "0.0";
}

void TestContrast::figures()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    const Rgb textColour = colourOf(qPrintable(text));
    const Rgb backgroundColour = colourOf(qPrintable(background));
    const double ratio = colour::contrastRatio(textColour, backgroundColour);
    // An exact QCOMPARE of the swapped pair requires contrastRatio to be symmetric to the last
    // bit, not only after printing.
    QCOMPARE(colour::contrastRatio(backgroundColour, textColour), ratio);
    QTEST(QString::fromStdString(colour::ratioText(ratio)), "ratio");
    QTEST(levelsReached(textColour, backgroundColour), "levels");
    QTEST(
        QString::fromStdString(colour::lcText(colour::apcaContrast(textColour, backgroundColour))),
        "lc");
}

// A ratio that is a level's by value, computed a few units of the last place off, reads as
// the level and reaches it; one truly short of it does neither.
void TestContrast::ratioAtALevelReadsAsIt()
{
    for (double level : {3.0, 4.5, 7.0}) {
        // Two steps of nextafter toward zero give the second double below the level; it must print
        // as the level does, so ratioText cannot simply cut the raw value at two decimals.
        const double justBelow = std::nextafter(std::nextafter(level, 0.0), 0.0);
        QCOMPARE(colour::ratioText(justBelow), colour::ratioText(level));
    }
    QCOMPARE(colour::ratioText(4.5 - 1e-15), std::string("4.50:1"));
    QVERIFY(colour::reachesRatio(4.5 - 1e-15, ContrastLevel::aaNormal));
    // 4.49999 is short by 1e-5, far beyond rounding error, so it prints 4.49:1 and fails AA
    // normal; 6.999 likewise prints 6.99:1 and fails AAA normal.
    QCOMPARE(colour::ratioText(4.49999), std::string("4.49:1"));
    QVERIFY(!colour::reachesRatio(4.49999, ContrastLevel::aaNormal));
    QCOMPARE(colour::ratioText(6.999), std::string("6.99:1"));
    QVERIFY(!colour::reachesRatio(6.999, ContrastLevel::aaaNormal));
}

void TestContrast::nearestReaching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("nearest");
    // #3A7BC8 already reaches AA normal on black, so it comes back unchanged.
    QTest::newRow("passing is its own answer")
        << "#3A7BC8"
        << "#000000" << ContrastLevel::aaNormal << false << "#3A7BC8";
    QTest::newRow("web-safe passing is its own answer")
        << "#336699"
        << "#FFFFFF" << ContrastLevel::aaNormal << true << "#336699";
    // #888888 is 3.54:1 on white; the nearest passing grey is #767676 at 4.54:1, while #777777
    // only reaches 4.47:1.
    QTest::newRow("a grey stays grey")
        << "#888888"
        << "#FFFFFF" << ContrastLevel::aaNormal << false << "#767676";
    // Among web-safe greys the nearest passing one is #666666, channel 102; #999999 is lighter
    // still and further from passing.
    QTest::newRow("a grey stays grey, web-safe")
        << "#888888"
        << "#FFFFFF" << ContrastLevel::aaNormal << true << "#666666";
    // Tinted less than an eye sees: answered as the grey it looks, not as the wine #2C0D1C.
    QTest::newRow("a near grey stays grey")
        << "#7F7F80"
        << "#808080" << ContrastLevel::aaNormal << false << "#171717";
    // On white, the web-safe answer for #7F7F80 matches that of #888888, since its look counts as
    // grey and only greys are searched.
    QTest::newRow("a near grey stays grey, web-safe")
        << "#7F7F80"
        << "#FFFFFF" << ContrastLevel::aaNormal << true << "#666666";
    // Orange darkens to a burnt orange; it does not turn red.
    QTest::newRow("orange keeps its hue")
        << "#FFA500"
        << "#FFFFFF" << ContrastLevel::aaNormal << false << "#B95E00";
    // For a grey text only greys keep its look, and no grey reaches 7:1 on #777777, so both modes
    // answer "none".
    QTest::newRow("grey at AAA, no colour")
        << "#777777"
        << "#777777" << ContrastLevel::aaaNormal << false << "none";
    QTest::newRow("grey at AAA, no web-safe colour")
        << "#777777"
        << "#777777" << ContrastLevel::aaaNormal << true << "none";
}

void TestContrast::nearestReaching()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(ContrastLevel, level);
    QFETCH(bool, webSafe);
    QTEST(hexOf(colour::nearestReaching(colourOf(qPrintable(text)),
                                        colourOf(qPrintable(background)), level, webSafe)),
          "nearest");
}

void TestContrast::nearestMatchesEveryColourSearch_data()
{
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<ContrastLevel>("level");
    // The lambda keeps each row to one line: a name, the text, the background and the level, in
    // column order.
    const auto row = [](const char *name, Rgb text, Rgb background, ContrastLevel level) {
        QTest::newRow(name) << text << background << level;
    };
    row("#0D8764 on white, AA", {0x0D, 0x87, 0x64}, {255, 255, 255}, ContrastLevel::aaNormal);
    row("orange on white, AAA", {255, 165, 0}, {255, 255, 255}, ContrastLevel::aaaNormal);
    row("navy on black, AA", {0, 0, 128}, {0, 0, 0}, ContrastLevel::aaNormal);
    row("grey on a mid grey, AA large", {0x80, 0x80, 0x80}, {0x77, 0x77, 0x77},
        ContrastLevel::aaLarge);
    // A background's nearest for a text: the same search with the roles turned round.
    row("a light background for orange text, AAA", {0xFF, 0xF8, 0xE1}, {255, 165, 0},
        ContrastLevel::aaaNormal);
    row("a blue background for white text, AA", {0x3A, 0x7B, 0xC8}, {255, 255, 255},
        ContrastLevel::aaNormal);
    // These two near greys on a mid grey put the slow search's 0.02 chroma split against the fast
    // search.
    row("a near grey on a mid grey, AA", {0x7F, 0x7F, 0x90}, {0x80, 0x80, 0x80},
        ContrastLevel::aaNormal);
    row("faint blue on a mid grey, AA", {0x7F, 0x7F, 0x80}, {0x80, 0x80, 0x80},
        ContrastLevel::aaNormal);
    // Random pairs, the same in every run; the sanitizer build, many times slower, takes fewer.
    QRandomGenerator random(20261213);
    // A positive TINTORY_CONTRAST_PAIRS replaces the default of 4; unset, zero, negative or
    // non-numeric values keep 4, since qEnvironmentVariableIntValue gives 0 for those.
    const int randomPairs = qEnvironmentVariableIntValue("TINTORY_CONTRAST_PAIRS") > 0
                                ? qEnvironmentVariableIntValue("TINTORY_CONTRAST_PAIRS")
                                : 4;
    // Both text and background come from the one seeded generator, so a row's colours depend on
    // its place in the sequence.
    const auto any = [&random] {
        return Rgb{int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256))};
    };
    for (int pair = 0; pair < randomPairs; ++pair) {
        const Rgb text = any();
        const Rgb background = any();
        // bounded(5) picks from the first five entries of contrastLevels, the five level names the
        // all string in figures_data lists.
        const auto level = colour::contrastLevels[random.bounded(5)];
        // addRow formats the row name, so a failing random row can be run again alone by name.
        QTest::addRow("random %d", pair) << text << background << level;
    }
}

// The fast search finds a passing colour exactly as near as the nearest of all; of equally
// near colours either may come, so the distances are compared, and the web-safe search too.
void TestContrast::nearestMatchesEveryColourSearch()
{
    QFETCH(Rgb, text);
    QFETCH(Rgb, background);
    QFETCH(ContrastLevel, level);
    // Each pair is checked in both modes, so a row costs one full search over all colours and one
    // over 216.
    for (bool webSafe : {false, true}) {
        const std::optional<Rgb> fast = colour::nearestReaching(text, background, level, webSafe);
        const std::optional<Rgb> slow = searchEveryColour(text, background, level, webSafe);
        // Both searches must agree on whether any colour passes before their answers are compared.
        QCOMPARE(fast.has_value(), slow.has_value());
        if (!slow)
            continue;
        // Equal distance alone could hide a fast answer that fails, so its passing is checked on
        // its own.
        QVERIFY(colour::reachesLevel(*fast, background, level));
        QCOMPARE(distance(text, *fast), distance(text, *slow));
    }
}

// LcUse is declared here, just before the first column that carries it.
Q_DECLARE_METATYPE(colour::LcUse)

void TestContrast::lcUseFollowsTheGuidance_data()
{
    QTest::addColumn<double>("lc");
    QTest::addColumn<colour::LcUse>("use");
    using colour::LcUse;
    QTest::newRow("black on white") << 106.0 << LcUse::bodyTextPreferred;
    QTest::newRow("90, light on dark") << -90.0 << LcUse::bodyTextPreferred;
    // 89.94 shows as 89.9 and stays below the 90 band, while 74.96 shows as 75.0 and reaches the
    // 75 band.
    QTest::newRow("89.94 reads 89.9") << 89.94 << LcUse::bodyText;
    QTest::newRow("74.96 reads 75.0") << 74.96 << LcUse::bodyText;
    QTest::newRow("#777777 on white") << 71.1 << LcUse::contentText;
    QTest::newRow("the 7.37:1 pair, Lc -47.2") << -47.2 << LcUse::largeHeadlines;
    QTest::newRow("30") << 30.0 << LcUse::nonText;
    // Negative figures are banded by their size, so -29.9, under 30 like 0, is of no use, while
    // -47.2 still counts for large headlines.
    QTest::newRow("29.9") << -29.9 << LcUse::none;
    QTest::newRow("0") << 0.0 << LcUse::none;
}

// The bands of APCA's simple guidance, taken on the figure as it is shown, either sign.
void TestContrast::lcUseFollowsTheGuidance()
{
    QFETCH(double, lc);
    QTEST(colour::lcUse(lc), "use");
}

void TestContrast::blendedOverTheBackground_data()
{
    // Each channel is expected rounded to nearest: 156.1, 188.7 and 227.4 become 9C, BD and E3,
    // and 63.75 becomes 0x40.
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<QString>("seen");
    // 0.4 * 255 = 102.
    QTest::newRow("black at 0.6 over white")
        << Rgb{0, 0, 0} << 0.6 << Rgb{255, 255, 255} << "#666666";
    // 128/255 of (58, 123, 200) and 127/255 of white: 156.1, 188.7, 227.4.
    QTest::newRow("#3A7BC880 over white")
        << Rgb{0x3A, 0x7B, 0xC8} << 128 / 255.0 << Rgb{255, 255, 255} << "#9CBDE3";
    // 0.25 * 255 + 0.75 * 0 = 63.75; 0.75 * 128 = 96.
    QTest::newRow("white at 0.25 over navy")
        << Rgb{255, 255, 255} << 0.25 << Rgb{0, 0, 128} << "#4040A0";
    // Alpha 0 must give the background exactly, with none of the red showing.
    QTest::newRow("no alpha at all") << Rgb{255, 0, 0} << 0.0 << Rgb{1, 2, 3} << "#010203";
}

void TestContrast::blendedOverTheBackground()
{
    QFETCH(Rgb, colour);
    QFETCH(double, alpha);
    QFETCH(Rgb, background);
    QTEST(hexOf(colour::blendedOver(colour, alpha, background)), "seen");
}

void TestContrast::channelStripsMatchEveryValue_data()
{
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<Rgb>("background");
    QTest::newRow("#777777 on white") << Rgb{0x77, 0x77, 0x77} << Rgb{255, 255, 255};
    QTest::newRow("#0D8764 on white, a hair short") << Rgb{0x0D, 0x87, 0x64} << Rgb{255, 255, 255};
    QTest::newRow("orange on navy") << Rgb{255, 165, 0} << Rgb{0, 0, 128};
    QTest::newRow("on a mid grey, passing both ways") << Rgb{0, 0, 0} << Rgb{0x80, 0x80, 0x80};
}

// Each strip says, value by value, what the pair with that value reaches, as the ratio of
// the whole colour does.
void TestContrast::channelStripsMatchEveryValue()
{
    QFETCH(Rgb, text);
    QFETCH(Rgb, background);
    for (int channel = 0; channel < 3; ++channel) {
        const colour::ChannelReach strip = colour::channelReach(text, background, channel);
        for (int value = 0; value <= 255; ++value) {
            // Only the channel under test moves through 0 to 255; the other two keep the text's
            // values.
            Rgb moved = text;
            (channel == 0 ? moved.red : channel == 1 ? moved.green : moved.blue) = value;
            // AAA normal is asked first because a pair reaching 7:1 also reaches 4.5:1, so the
            // expected value is the highest of the two.
            const colour::StripReach expected =
                colour::reachesLevel(moved, background, ContrastLevel::aaaNormal)
                    ? colour::StripReach::aaa
                : colour::reachesLevel(moved, background, ContrastLevel::aaNormal)
                    ? colour::StripReach::aa
                    : colour::StripReach::fails;
            // The message names the channel and value, since the loop checks 768 values per row
            // and one failure would otherwise be hard to find.
            QVERIFY2(strip[std::size_t(value)] == expected,
                     qPrintable(QStringLiteral("channel %1 at %2").arg(channel).arg(value)));
        }
    }
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object, and the moc include
// supplies the Q_OBJECT code for a class declared in this source.
QTEST_APPLESS_MAIN(TestContrast)
#include "test_contrast.moc"
