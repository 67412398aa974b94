#include "commandline.h"

#include "colourtext.h"
#include "contrastcommand.h"
#include "convertcommand.h"
#include "helptext.h"
#include "language.h"
#include "palettecommand.h"
#include "refusalwording.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The command line is read before the toolkit starts, so its texts are looked up in the
// user's catalogue directly.
using language::isolated;
using language::translate;

// The program's own options. Qt's take a single dash and a whole word (-platform,
// -style), so a single dash starts a word here too, never a cluster of letters: "-reverse"
// must not read as -r -e -v.
struct Options
{
    Options()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(translate(
            "commandline",
            "Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,\n"
            "green and blue, and the window shows the color, its code, its name and\n"
            "whether it is web-safe."));
        parser.addOptions({help, version, colour, webSafe, print, format, pick, copy, contrast,
                           convert, keep, palette});
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            translate("commandline", "Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               translate("commandline", "Show the version and exit.")};
    QCommandLineOption colour{{QStringLiteral("colour"), QStringLiteral("color")},
                              translate("commandline",
                                        "Start showing COLOR, given as a paste takes it: any "
                                        "CSS color (#hex, rgb(), hsl(), hwb(), lab(), lch(), "
                                        "oklab(), oklch(), color() or a name) or r, g, b."),
                              translate("commandline", "COLOR")};
    QCommandLineOption webSafe{QStringLiteral("web-safe"),
                               translate("commandline",
                                         "Start in Web Safe Only mode, the color rounded to "
                                         "web-safe; with --pick or --convert, write the "
                                         "nearest web-safe color.")};
    QCommandLineOption print{QStringLiteral("print"),
                             translate("commandline",
                                       "When the window ends, write its color to standard "
                                       "output as Ctrl+C copies it.")};
    QCommandLineOption format{QStringLiteral("format"),
                              translate("commandline",
                                        "The form --print, --pick and --convert write the "
                                        "color in: "
                                        "hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, "
                                        "s%, l%)) or oklch (oklch(l% c h))."),
                              translate("commandline", "FORM")};
    QCommandLineOption pick{QStringLiteral("pick"),
                            translate("commandline",
                                      "Open no window: pick a color from the screen as "
                                      "Ctrl+P does, write it to standard output and exit.")};
    QCommandLineOption copy{
        QStringLiteral("copy"),
        translate("commandline", "With --pick, put the color on the clipboard too.")};
    // Two values: the parser shows the value's name in one pair of angle brackets.
    QCommandLineOption contrast{
        QStringLiteral("contrast"),
        translate("commandline",
                  "Open no window: write the contrast ratio of TEXT on BACKGROUND, the "
                  "levels it reaches, its APCA Lc and, when it falls short of AA for normal "
                  "text, the nearest color that reaches it (web-safe with --web-safe), and "
                  "for AAA too. A TEXT with transparency is measured as seen over BACKGROUND."),
        translate("commandline", "TEXT> <BACKGROUND")};
    QCommandLineOption convert{
        QStringLiteral("convert"),
        translate("commandline",
                  "Open no window: write the color of TEXT (any CSS color) in the form --format "
                  "names, #RRGGBB without it. With - as TEXT, convert each line of standard "
                  "input, one answer a line."),
        translate("commandline", "TEXT")};
    QCommandLineOption keep{
        QStringLiteral("keep"),
        translate("commandline",
                  "Open no window: keep the color of TEXT (any CSS color, web-safe with "
                  "--web-safe) at the end of the palette. With - as TEXT, keep one color a "
                  "line of standard input."),
        translate("commandline", "TEXT")};
    QCommandLineOption palette{
        QStringLiteral("palette"),
        translate("commandline",
                  "Open no window: write the kept colors, one a line, in the form --format "
                  "names (#RRGGBB without it), each followed by a tab and its name when it has "
                  "one; --format gpl writes a GIMP palette, --format css CSS custom "
                  "properties.")};
};

// What the help says after the program's own options, a paragraph at a time, each laid
// out for the terminal.
QString qtOptionsHelp()
{
    using helptext::laidOut;
    return QLatin1String("\n") +
           laidOut(translate("commandline",
                             "Qt's own options work too, among them:\n"
                             "  -platform NAME    Open the window on this platform: xcb, wayland, "
                             "offscreen.\n"
                             "  -style NAME       Draw the controls in this style, e.g. Fusion.\n"
                             "  -display DISPLAY  The X server to use (X11 only).\n")) +
           QLatin1String("\n") +
           laidOut(translate("commandline",
                             "Exit status: 0 when the window was closed or a color was picked; 1 "
                             "when a pick was\n"
                             "given up, or no display was found; 2 when an option or a color is "
                             "wrong; 3 when no\n"
                             "color can be picked here. With --contrast: 0 when the pair reaches "
                             "AA for normal text,\n"
                             "1 when it does not.\n")) +
           laidOut(translate("commandline",
                             "With --keep and --palette: 1 when the palette cannot be read or "
                             "written.\n")) +
           QLatin1String("\n") +
           laidOut(translate("commandline",
                             "The keys and the controls are described in tintory(1).\n"));
}

// Qt's options, which Qt takes from the command line once it starts, with one dash or two:
// those followed by a value, and those that stand alone or carry theirs after "=". Those of
// QGuiApplication and QApplication, of the X11 platform, and the older X11 ones of Qt
// programs (-fn, -ncols, -cmap, ...), so that a command that works with other Qt programs
// works here.
constexpr std::string_view qtOptionsWithValue[] = {"platform",
                                                   "platformpluginpath",
                                                   "platformtheme",
                                                   "plugin",
                                                   "qwindowgeometry",
                                                   "qwindowicon",
                                                   "qwindowtitle",
                                                   "geometry",
                                                   "title",
                                                   "icon",
                                                   "session",
                                                   "style",
                                                   "stylesheet",
                                                   "qmljsdebugger",
                                                   "display",
                                                   "name",
                                                   "visual",
                                                   "ncols",
                                                   "im",
                                                   "inputstyle",
                                                   "fn",
                                                   "font",
                                                   "bg",
                                                   "background",
                                                   "fg",
                                                   "foreground",
                                                   "btn",
                                                   "button"};
constexpr std::string_view qtOptionsAlone[] = {"reverse", "testability", "widgetcount",
                                               "qdebug",  "qdevel",      "dograb",
                                               "nograb",  "sync",        "cmap"};
constexpr std::string_view qtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};
// The program's own options that take the next argument as their value.
constexpr std::string_view ownOptionsWithValue[] = {"colour", "color", "format", "convert", "keep"};

template <std::size_t size> bool among(std::string_view word, const std::string_view (&words)[size])
{
    return std::ranges::find(words, word) != std::end(words);
}

// An option's name without its one or two dashes; empty for an argument that is no option.
std::string_view optionName(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// The arguments without Qt's options and their values, for the program's parser alone.
QStringList withoutQtOptions(int argc, char *argv[])
{
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = optionName(argument);
        if (argument == "--") {
            // Whatever follows is no option.
            for (; i < argc; ++i)
                arguments << QString::fromLocal8Bit(argv[i]);
            break;
        }
        if (name == "contrast") {
            // Two colours follow; each goes to the parser as a value of its own option.
            arguments << QString::fromLocal8Bit(argv[i]);
            if (i + 1 < argc)
                arguments << QString::fromLocal8Bit(argv[++i]);
            if (i + 1 < argc)
                arguments << QStringLiteral("--contrast") << QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (among(name, ownOptionsWithValue)) {
            // The value is the program's, whatever it looks like.
            arguments << QString::fromLocal8Bit(argv[i]);
            if (i + 1 < argc)
                arguments << QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (among(name, qtOptionsWithValue)) {
            ++i;
            continue;
        }
        const bool qtWithEquals = std::ranges::any_of(
            qtOptionsWithEquals, [&](std::string_view prefix) { return name.starts_with(prefix); });
        if (among(name, qtOptionsAlone) || qtWithEquals)
            continue;
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The name an option was typed as ("--colour", "-color", "--format=..." as "--format"), the
// last time it was given, so that a mistake is answered in the user's own words. The values
// of the options that take one are skipped: a value is never a name.
QString typedName(const QStringList &arguments, const QStringList &names)
{
    QString typed = QStringLiteral("--") + names.constFirst();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        const QByteArray name = arguments[i].section(QLatin1Char('='), 0, 0).toUtf8();
        const std::string_view bare = optionName(std::string_view(name.constData(), name.size()));
        if (names.contains(QString::fromUtf8(bare.data(), qsizetype(bare.size()))))
            typed = QString::fromUtf8(name);
        if (among(bare, ownOptionsWithValue) && !arguments[i].contains(QLatin1Char('=')))
            ++i;
    }
    return typed;
}

QString typedName(const QStringList &arguments, const QCommandLineOption &option)
{
    return typedName(arguments, option.names());
}

// The parser's own refusal, with an unknown option named as it was typed ("--bogus",
// "-bogus"), as every other mistake names its option; the parser names it bare.
QString parseMistake(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    if (unknown.size() == 1)
        return translate("commandline", "Unknown option '%1'.")
            .arg(isolated(typedName(arguments, unknown)));
    QStringList typed;
    for (const QString &name : unknown)
        typed << typedName(arguments, QStringList{name});
    return translate("commandline", "Unknown options: %1.")
        .arg(isolated(typed.join(QLatin1String(", "))));
}

int refuse(const QString &mistake)
{
    const QString advice = translate("commandline", "Try 'tintory --help' for the options.");
    std::fprintf(stderr, "tintory: %s\n%s\n", qPrintable(mistake), qPrintable(advice));
    return commandline::mistakeStatus;
}

// The line that says what an option takes: "--colour takes any CSS color: ...".
QString colourFormsLine(const QString &option)
{
    return translate("commandline",
                     "%1 takes any CSS color: #hex, rgb(), hsl(), hwb(), lab(), lch(), "
                     "oklab(), oklch(), color() or a name.")
        .arg(isolated(option));
}

// A value that is no colour: why, what the option takes, and the usual advice.
int refuseColour(const colour::ColourReading &reading, const QString &text, const QString &option)
{
    return refuse(whyRefused(reading, text, Wording::sentence) + QLatin1Char('\n') +
                  colourFormsLine(option));
}

colour::ColourReading readingOf(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return colour::readColour(std::string_view(bytes.constData(), bytes.size()));
}

// An option's names as --help shows them: "-h, --help", "--format <FORM>".
QString namesOf(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString shown = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        shown += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
    return shown;
}

void printHelp(const Options &options)
{
    // Laid out here rather than by the parser, which counts characters, not the columns a
    // terminal gives them; its headings come from the toolkit's catalogue, which the toolkit
    // cannot reach before it starts.
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption *option :
         {&options.help, &options.version, &options.colour, &options.webSafe, &options.print,
          &options.format, &options.pick, &options.copy, &options.contrast, &options.convert,
          &options.keep, &options.palette})
        rows.append({namesOf(*option), option->description()});
    const QString usage = translate("QCommandLineParser", "Usage: %1")
                              .arg(isolated(QStringLiteral("tintory ") +
                                            translate("QCommandLineParser", "[options]")));
    const QString help = helptext::laidOut(usage) +
                         helptext::laidOut(options.parser.applicationDescription()) +
                         QLatin1Char('\n') + translate("QCommandLineParser", "Options:") +
                         QLatin1Char('\n') + helptext::optionsTable(rows) + qtOptionsHelp();
    std::fputs(help.toUtf8().constData(), stdout);
}

// The request the options make, or the mistake in them.
commandline::Reading requestOf(const Options &options, const QStringList &arguments)
{
    const QCommandLineParser &parser = options.parser;
    commandline::Reading reading;
    commandline::Request &request = reading.request;
    const auto mistake = [&](const QString &text) {
        reading.exitStatus = refuse(text);
        return reading;
    };
    if (!parser.positionalArguments().isEmpty())
        return mistake(translate("commandline", "Unexpected argument '%1'.")
                           .arg(isolated(parser.positionalArguments().constFirst())));
    if (parser.isSet(options.colour)) {
        const QString text = parser.value(options.colour);
        const colour::ColourReading colourReading = readingOf(text);
        request.colour = colourReading.colour;
        if (!request.colour) {
            reading.exitStatus =
                refuseColour(colourReading, text, typedName(arguments, options.colour));
            return reading;
        }
    }
    if (parser.isSet(options.format)) {
        request.form = colour::textFormNamed(parser.value(options.format).toStdString());
        if (!request.form)
            return mistake(
                translate("commandline", "'%1' is not a format: %2 takes hex, rgb, hsl or oklch.")
                    .arg(isolated(parser.value(options.format)),
                         isolated(typedName(arguments, options.format))));
    }
    request.webSafe = parser.isSet(options.webSafe);
    request.print = parser.isSet(options.print);
    request.pick = parser.isSet(options.pick);
    request.copy = parser.isSet(options.copy);
    if (request.copy && !request.pick)
        return mistake(translate("commandline",
                                 "--copy only works with --pick: the window copies with "
                                 "Ctrl+C."));
    if (request.colour && request.pick)
        return mistake(translate("commandline",
                                 "%1 opens the window with a color; it does not work "
                                 "with %2.")
                           .arg(isolated(typedName(arguments, options.colour)),
                                isolated(typedName(arguments, options.pick))));
    if (request.form && !request.print && !request.pick)
        return mistake(translate(
            "commandline", "--format only works with --print, --pick, --convert or --palette."));
    return reading;
}

// tintory --contrast TEXT BACKGROUND [--web-safe] answers at once, or names its mistake.
int contrastAnswer(const Options &options)
{
    const QCommandLineParser &parser = options.parser;
    const QStringList colours = parser.values(options.contrast);
    if (colours.size() != 2)
        return refuse(translate("commandline", "--contrast takes two colors, the text's and the "
                                               "background's, e.g. --contrast '#336699' white."));
    if (!parser.positionalArguments().isEmpty())
        return refuse(translate("commandline", "Unexpected argument '%1'.")
                          .arg(isolated(parser.positionalArguments().constFirst())));
    for (const QCommandLineOption *other :
         {&options.colour, &options.print, &options.format, &options.pick, &options.copy,
          &options.convert, &options.keep, &options.palette}) {
        if (parser.isSet(*other))
            return refuse(translate("commandline",
                                    "--contrast opens no window; of the other options it "
                                    "only works with --web-safe."));
    }
    std::optional<colour::Rgb> pair[2];
    colour::ColourReading textReading;
    for (int index = 0; index < 2; ++index) {
        const colour::ColourReading reading = readingOf(colours[index]);
        pair[index] = reading.colour;
        // A text with transparency is measured as it is seen over the background.
        if (index == 0 && reading.translucent) {
            textReading = reading;
            continue;
        }
        if (!pair[index])
            return refuseColour(reading, colours[index], QStringLiteral("--contrast"));
    }
    if (textReading.translucent)
        return answerContrast(*textReading.translucent, textReading.alpha, *pair[1],
                              textReading.alphaText, parser.isSet(options.webSafe));
    return answerContrast(*pair[0], *pair[1], parser.isSet(options.webSafe));
}

// tintory --convert TEXT [--format FORM] [--web-safe] answers at once, or names its mistake.
int convertAnswer(const Options &options, const QStringList &arguments)
{
    const QCommandLineParser &parser = options.parser;
    if (parser.values(options.convert).size() != 1)
        return refuse(translate("commandline",
                                "--convert takes one color, or - to read one color a line "
                                "from standard input."));
    if (!parser.positionalArguments().isEmpty())
        return refuse(translate("commandline", "Unexpected argument '%1'.")
                          .arg(isolated(parser.positionalArguments().constFirst())));
    for (const QCommandLineOption *other :
         {&options.colour, &options.print, &options.pick, &options.copy, &options.contrast,
          &options.keep, &options.palette}) {
        if (parser.isSet(*other))
            return refuse(translate("commandline",
                                    "--convert opens no window; of the other options it "
                                    "only works with --format and --web-safe."));
    }
    Conversion conversion;
    conversion.webSafe = parser.isSet(options.webSafe);
    if (parser.isSet(options.format)) {
        const std::optional<colour::TextForm> form =
            colour::textFormNamed(parser.value(options.format).toStdString());
        if (!form)
            return refuse(
                translate("commandline", "'%1' is not a format: %2 takes hex, rgb, hsl or oklch.")
                    .arg(isolated(parser.value(options.format)),
                         isolated(typedName(arguments, options.format))));
        conversion.form = *form;
    }
    const QString text = parser.value(options.convert);
    if (text == QLatin1String("-"))
        return convertLines(stdin, conversion);
    const colour::ColourReading reading = readingOf(text);
    if (!reading.colour)
        return refuseColour(reading, text, typedName(arguments, options.convert));
    std::printf("%s\n", convertedText(*reading.colour, conversion).c_str());
    return EXIT_SUCCESS;
}

QString unexpectedArgument(const QCommandLineParser &parser)
{
    return translate("commandline", "Unexpected argument '%1'.")
        .arg(isolated(parser.positionalArguments().constFirst()));
}

// tintory --keep TEXT [--web-safe] keeps the colour at once, or names its mistake.
int keepAnswer(const Options &options, const QStringList &arguments)
{
    const QCommandLineParser &parser = options.parser;
    if (parser.values(options.keep).size() != 1)
        return refuse(translate("commandline",
                                "--keep takes one color, or - to read one color a line from "
                                "standard input."));
    if (!parser.positionalArguments().isEmpty())
        return refuse(unexpectedArgument(parser));
    for (const QCommandLineOption *other : {&options.colour, &options.print, &options.format,
                                            &options.pick, &options.copy, &options.palette}) {
        if (parser.isSet(*other))
            return refuse(translate("commandline",
                                    "--keep opens no window; of the other options it only "
                                    "works with --web-safe."));
    }
    const bool webSafe = parser.isSet(options.webSafe);
    const QString text = parser.value(options.keep);
    if (text == QLatin1String("-"))
        return keepLines(stdin, webSafe);
    const colour::ColourReading reading = readingOf(text);
    if (!reading.colour)
        return refuseColour(reading, text, typedName(arguments, options.keep));
    return keepColour(*reading.colour, webSafe);
}

// tintory --palette [--format FORM] writes the kept colours at once, or names its mistake.
int paletteAnswer(const Options &options, const QStringList &arguments)
{
    const QCommandLineParser &parser = options.parser;
    if (!parser.positionalArguments().isEmpty())
        return refuse(unexpectedArgument(parser));
    for (const QCommandLineOption *other :
         {&options.colour, &options.webSafe, &options.print, &options.pick, &options.copy}) {
        if (parser.isSet(*other))
            return refuse(translate("commandline",
                                    "--palette opens no window; of the other options it only "
                                    "works with --format."));
    }
    PaletteListing listing;
    if (parser.isSet(options.format)) {
        const std::optional<PaletteListing> named =
            paletteListingNamed(parser.value(options.format).toStdString());
        if (!named)
            return refuse(translate("commandline",
                                    "'%1' is not a format: with --palette, %2 takes hex, rgb, "
                                    "hsl, oklch, gpl or css.")
                              .arg(isolated(parser.value(options.format)),
                                   isolated(typedName(arguments, options.format))));
        listing = *named;
    }
    return printPalette(listing);
}

} // namespace

namespace commandline {

void describeProgram()
{
    // The class part of X11's WM_CLASS is the application name: named here, not taken from
    // the file the program was started as, so that it matches the desktop entry's
    // StartupWMClass whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral("tintory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTORY_VERSION));
    // On Wayland this is the window's app id, which the compositor matches to the entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTORY_APP_ID));
}

Reading read(int argc, char *argv[])
{
    // Started from a menu there is nothing to read: the parser is not even made.
    if (argc <= 1)
        return {};
    Options options;
    const QStringList arguments = withoutQtOptions(argc, argv);
    if (!options.parser.parse(arguments))
        return {{}, refuse(parseMistake(options.parser, arguments))};
    if (options.parser.isSet(options.help)) {
        printHelp(options);
        return {{}, EXIT_SUCCESS};
    }
    if (options.parser.isSet(options.version)) {
        // A word after it is a mistake, as anywhere: the version is no answer to it.
        if (!options.parser.positionalArguments().isEmpty())
            return {{},
                    refuse(translate("commandline", "Unexpected argument '%1'.")
                               .arg(isolated(options.parser.positionalArguments().constFirst())))};
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {{}, EXIT_SUCCESS};
    }
    if (options.parser.isSet(options.contrast))
        return {{}, contrastAnswer(options)};
    if (options.parser.isSet(options.convert))
        return {{}, convertAnswer(options, arguments)};
    if (options.parser.isSet(options.keep))
        return {{}, keepAnswer(options, arguments)};
    if (options.parser.isSet(options.palette))
        return {{}, paletteAnswer(options, arguments)};
    return requestOf(options, arguments);
}

} // namespace commandline
