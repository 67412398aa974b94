#include "colourtext.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>

// A seeded generator of texts that are colours or nearly colours, for a bounded time. Every
// text is parsed; what the parser takes must be a colour in range that comes back unchanged
// through both copy forms and a second parse, and what it takes must be exactly what an
// independent description of the accepted forms (a regular expression) takes. In the
// sanitizer build this also shows that no text makes the parser read out of bounds.
//
// TINTORY_FUZZ_SECONDS sets the time (default 5), TINTORY_FUZZ_SEED the seed (default
// 20260612); a failure prints the seed, the input's number and the input itself.

using colour::parseColour;
using colour::Rgb;
using namespace std::string_view_literals;

namespace {

// splitmix64: small, and the same sequence for a seed on every compiler and library.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename T, std::size_t N> const T &pick(const std::array<T, N> &items)
    {
        return items[below(N)];
    }
    char pick(std::string_view from) { return from[below(from.size())]; }

private:
    std::uint64_t state;
};

// The names as the window shows them, and the usual spelling of Fuchsia, with their colours.
struct Name
{
    std::string_view name;
    Rgb colour;
};
constexpr std::array<Name, 17> names{{
    {"Black", {0, 0, 0}},
    {"Navy", {0, 0, 128}},
    {"Green", {0, 128, 0}},
    {"Maroon", {128, 0, 0}},
    {"Blue", {0, 0, 255}},
    {"Lime", {0, 255, 0}},
    {"Red", {255, 0, 0}},
    {"Silver", {192, 192, 192}},
    {"Teal", {0, 128, 128}},
    {"Purple", {128, 0, 128}},
    {"Olive", {128, 128, 0}},
    {"Gray", {128, 128, 128}},
    {"Aqua", {0, 255, 255}},
    {"Fuschia", {255, 0, 255}},
    {"Yellow", {255, 255, 0}},
    {"White", {255, 255, 255}},
    {"Fuchsia", {255, 0, 255}},
}};

constexpr std::string_view surroundingSpaces = " \t\r\n\f\v";

// Single characters that take part in colour text, and a few that never should.
constexpr std::string_view characters = "01259aFfGx#,, \t\n\r()rgbR%-+.;\0\x80\xff\xc2\xa0"sv;

// Pieces of colour text and values just out of range.
constexpr std::array<std::string_view, 16> tokens{
    "rgb(", "RGB(", ")",  "#",    ", ",      "255", "256",     "1000",
    "0255", "007",  "-0", "rgba", "Fuchsia", "Red", "#3A7BC8", " 1, 2, 3"};

char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char randomCase(Random &random, char c)
{
    if (!random.percent(50))
        return c;
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    return c;
}

std::string inRandomCase(Random &random, std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += randomCase(random, c);
    return out;
}

std::string blanks(Random &random)
{
    std::string out;
    for (int n = random.percent(60) ? 0 : random.below(3) + 1; n > 0; --n)
        out += random.percent(80) ? ' ' : '\t';
    return out;
}

std::string hexDigits(Random &random, Rgb colour)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const int value : {colour.red, colour.green, colour.blue}) {
        out += randomCase(random, digits[value / 16]);
        out += randomCase(random, digits[value % 16]);
    }
    return out;
}

// A value in one to three digits, sometimes with leading zeros.
std::string decimal(Random &random, int value)
{
    std::string out = std::to_string(value);
    while (out.size() < 3 && random.percent(15))
        out.insert(0, 1, '0');
    return out;
}

std::string componentList(Random &random, Rgb colour)
{
    std::string out;
    for (const int value : {colour.red, colour.green, colour.blue}) {
        if (!out.empty())
            out += blanks(random) + ',';
        out += blanks(random) + decimal(random, value);
    }
    return out + blanks(random);
}

struct Sample
{
    std::string text;
    Rgb colour;
};

// One of the accepted forms of a random colour, with white space around it.
Sample validSample(Random &random)
{
    Rgb colour{random.below(256), random.below(256), random.below(256)};
    std::string text;
    switch (random.below(6)) {
    case 0:
        text = '#' + hexDigits(random, colour);
        break;
    case 1:
        text = hexDigits(random, colour);
        break;
    case 2: {
        colour = {random.below(16) * 17, random.below(16) * 17, random.below(16) * 17};
        const std::string full = hexDigits(random, colour);
        text = {'#', full[0], full[2], full[4]};
        break;
    }
    case 3:
        text = inRandomCase(random, "rgb") + '(' + componentList(random, colour) + ')';
        break;
    case 4:
        text = componentList(random, colour);
        break;
    default: {
        const Name &named = random.pick(names);
        text = inRandomCase(random, named.name);
        colour = named.colour;
        break;
    }
    }
    for (int n = random.percent(50) ? 0 : random.below(3) + 1; n > 0; --n)
        text.insert(0, 1, random.pick(surroundingSpaces));
    for (int n = random.percent(50) ? 0 : random.below(3) + 1; n > 0; --n)
        text += random.pick(surroundingSpaces);
    return {text, colour};
}

std::string noise(Random &random)
{
    std::string text;
    for (int n = random.below(12); n > 0; --n) {
        if (random.percent(30))
            text += random.pick(tokens);
        else
            text += random.pick(characters);
    }
    return text;
}

void mutate(Random &random, std::string &text)
{
    const std::size_t at = text.empty() ? 0 : random.below(static_cast<int>(text.size()) + 1);
    switch (random.below(9)) {
    case 0:
        text.insert(at, 1, random.pick(characters));
        break;
    case 1:
        text.insert(at, random.pick(tokens));
        break;
    case 2:
        if (at < text.size())
            text.erase(at, 1);
        break;
    case 3:
        if (at < text.size())
            text[at] = random.pick(characters);
        break;
    case 4:
        text.resize(at);
        break;
    case 5: // two colours
        text += (random.percent(50) ? " " : "") + validSample(random).text;
        break;
    case 6: // a long run of one character, now and then past the length the parser reads
        text.insert(at, random.percent(50) ? random.below(40) : random.below(2000),
                    random.pick(characters));
        break;
    case 7: // padding to the very edge of the length limit
        text.insert(0,
                    colour::maxColourTextLength - std::min(text.size(), std::size_t(250)) +
                        random.below(3) - 1,
                    ' ');
        break;
    default:
        if (at < text.size())
            text[at] = randomCase(random, text[at]);
        break;
    }
}

// The accepted forms written out independently of the parser's code, as a regular expression
// over the text's bytes in lower case.
QRegularExpression colourTextDescription()
{
    const QString space = QStringLiteral(R"([ \t\n\r\f\x0b]*)"); // \v would mean more here
    const QString blank = QStringLiteral(R"([ \t]*)");
    const QString value = QStringLiteral("([01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString list =
        blank + value + blank + ',' + blank + value + blank + ',' + blank + value + blank;
    QString forms = "#?[0-9a-f]{6}|#[0-9a-f]{3}|rgb\\(" + list + "\\)|" + list;
    for (const Name &named : names)
        forms += '|' + QLatin1String(named.name).toString().toLower();
    QRegularExpression description(
        QRegularExpression::anchoredPattern(space + '(' + forms + ')' + space));
    description.optimize();
    return description;
}

bool describedAsColour(std::string_view text)
{
    static const QRegularExpression description = colourTextDescription();
    if (text.size() > colour::maxColourTextLength)
        return false;
    QString lowered(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i) // one character per byte, NUL included
        lowered[i] = QChar(static_cast<unsigned char>(toLowerAscii(text[i])));
    return description.match(lowered).hasMatch();
}

QString escaped(std::string_view text)
{
    QString out;
    const auto append = [&out](std::string_view part) {
        for (const char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == '"')
                out += QLatin1Char('\\');
            if (byte >= 0x20 && byte < 0x7f)
                out += QLatin1Char(c);
            else
                out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
    };
    out += QLatin1Char('"');
    if (text.size() <= 400) {
        append(text);
    } else {
        append(text.substr(0, 200));
        out += QStringLiteral("\"...(%1 bytes in all)...\"").arg(text.size());
        append(text.substr(text.size() - 200));
    }
    return out + QStringLiteral("\" (%1 bytes)").arg(text.size());
}

QString shown(std::optional<Rgb> colour)
{
    if (!colour)
        return QStringLiteral("no colour");
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour->red).arg(colour->green).arg(colour->blue);
}

bool inRange(Rgb colour)
{
    return std::min({colour.red, colour.green, colour.blue}) >= 0 &&
           std::max({colour.red, colour.green, colour.blue}) <= 255;
}

// What is wrong with the parser's answer for one text, or nothing.
QString fault(const std::string &text, const std::optional<Rgb> &known)
{
    const std::optional<Rgb> colour = parseColour(text);
    if (known && colour != known)
        return QStringLiteral("a valid form read as %1, not %2").arg(shown(colour), shown(known));
    if (colour.has_value() != describedAsColour(text))
        return QStringLiteral("read as %1, against the description of the accepted forms")
            .arg(shown(colour));
    if (!colour)
        return {};
    if (!inRange(*colour))
        return QStringLiteral("read as %1, out of range").arg(shown(colour));
    for (const std::string_view format : {colour::decimalFormat, std::string_view("Hexadecimal")}) {
        const std::string copied = colour::copyText(*colour, format);
        if (parseColour(copied) != colour)
            return QStringLiteral("read as %1, copied as %2, read back as %3")
                .arg(shown(colour), QString::fromStdString(copied), shown(parseColour(copied)));
    }
    return {};
}

double budgetSeconds()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("TINTORY_FUZZ_SECONDS").toDouble(&ok);
    return ok ? seconds : 5.0;
}

std::uint64_t seed()
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable("TINTORY_FUZZ_SEED").toULongLong(&ok);
    return ok ? value : 20260612;
}

} // namespace

class TestColourTextFuzz : public QObject
{
    Q_OBJECT
private slots:
    void parsesNearColoursSafely();
};

void TestColourTextFuzz::parsesNearColoursSafely()
{
    describedAsColour({}); // builds the description before the clock starts
    const std::uint64_t fuzzSeed = seed();
    const double budget = budgetSeconds();
    Random random(fuzzSeed);
    qint64 inputs = 0, valid = 0, mutatedTaken = 0;
    QElapsedTimer clock;
    clock.start();
    while (inputs % 256 != 0 || clock.elapsed() < budget * 1000) {
        ++inputs;
        std::string text;
        std::optional<Rgb> known;
        if (random.percent(15)) {
            text = noise(random);
        } else {
            Sample sample = validSample(random);
            text = std::move(sample.text);
            const int mutations = random.percent(25) ? 0 : random.below(4) + 1;
            for (int i = 0; i < mutations; ++i)
                mutate(random, text);
            if (mutations == 0)
                known = sample.colour;
        }
        const QString problem = fault(text, known);
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, input %2: %3 %4")
                                 .arg(fuzzSeed)
                                 .arg(inputs)
                                 .arg(escaped(text), problem)));
        if (known)
            ++valid;
        else if (parseColour(text))
            ++mutatedTaken;
    }
    const double seconds = clock.elapsed() / 1000.0;
    qInfo("seed %llu: %lld inputs in %.1f s (%.0f per second); %lld valid forms taken, "
          "%lld of the others taken. Replay with TINTORY_FUZZ_SEED=%llu.",
          static_cast<unsigned long long>(fuzzSeed), inputs, seconds, inputs / seconds, valid,
          mutatedTaken, static_cast<unsigned long long>(fuzzSeed));
}

QTEST_APPLESS_MAIN(TestColourTextFuzz)
#include "test_colourtext_fuzz.moc"
