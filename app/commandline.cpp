#include "commandline.h"

#include "colourtext.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The program's own options. Qt's take a single dash and a whole word (-platform,
// -style), so a single dash starts a word here too, never a cluster of letters: "-reverse"
// must not read as -r -e -v.
struct Options
{
    Options()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "Websafe Color Tintory, a color mixer for web pages: three scroll bars set red,\n"
            "green and blue, and the window shows the color, its code, its name and\n"
            "whether it is web-safe."));
        parser.addOptions({help, version, colour, webSafe, print, format, pick, copy});
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption colour{{QStringLiteral("colour"), QStringLiteral("color")},
                              QStringLiteral("Start showing COLOR, given as a paste takes it: "
                                             "#RRGGBB, #RGB, rgb(r, g, b), hsl(h, s%, l%), "
                                             "oklch(l% c h) or a color name."),
                              QStringLiteral("COLOR")};
    QCommandLineOption webSafe{QStringLiteral("web-safe"),
                               QStringLiteral("Start in Web Safe Only mode, the color rounded to "
                                              "web-safe; with --pick, write the nearest "
                                              "web-safe color.")};
    QCommandLineOption print{QStringLiteral("print"),
                             QStringLiteral("When the window ends, write its color to standard "
                                            "output as Ctrl+C copies it.")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("The form --print and --pick write the color in: "
                                             "hex (#RRGGBB), rgb (rgb(r, g, b)), hsl (hsl(h, "
                                             "s%, l%)) or oklch (oklch(l% c h))."),
                              QStringLiteral("FORM")};
    QCommandLineOption pick{QStringLiteral("pick"),
                            QStringLiteral("Open no window: pick a color from the screen as "
                                           "Ctrl+P does, write it to standard output and exit.")};
    QCommandLineOption copy{QStringLiteral("copy"),
                            QStringLiteral("With --pick, put the color on the clipboard too.")};
};

const char qtOptionsHelp[] =
    "\n"
    "Qt's own options work too, among them:\n"
    "  -platform NAME    Open the window on this platform: xcb, wayland, offscreen.\n"
    "  -style NAME       Draw the controls in this style, e.g. Fusion.\n"
    "  -display DISPLAY  The X server to use (X11 only).\n"
    "\n"
    "Exit status: 0 when the window was closed or a color was picked; 1 when a pick was\n"
    "given up, or no display was found; 2 when an option or a color is wrong; 3 when no\n"
    "color can be picked here.\n"
    "\n"
    "The keys and the controls are described in tintory(1).\n";

// Qt's options, which Qt takes from the command line once it starts, with one dash or two:
// those followed by a value, and those that stand alone or carry theirs after "=".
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
                                                   "display",
                                                   "name",
                                                   "visual"};
constexpr std::string_view qtOptionsAlone[] = {"reverse", "testability", "widgetcount", "qdebug",
                                               "qdevel",  "dograb",      "nograb"};
constexpr std::string_view qtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger="};
// The program's own options that take the next argument as their value.
constexpr std::string_view ownOptionsWithValue[] = {"colour", "color", "format"};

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
QString typedName(const QStringList &arguments, const QCommandLineOption &option)
{
    QString typed = QStringLiteral("--") + option.names().constFirst();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        const QByteArray name = arguments[i].section(QLatin1Char('='), 0, 0).toUtf8();
        const std::string_view bare = optionName(std::string_view(name.constData(), name.size()));
        if (option.names().contains(QString::fromUtf8(bare.data(), qsizetype(bare.size()))))
            typed = QString::fromUtf8(name);
        if (among(bare, ownOptionsWithValue) && !arguments[i].contains(QLatin1Char('=')))
            ++i;
    }
    return typed;
}

int refuse(const QString &mistake)
{
    std::fprintf(stderr, "tintory: %s\nTry 'tintory --help' for the options.\n",
                 qPrintable(mistake));
    return commandline::mistakeStatus;
}

void printHelp(const Options &options)
{
    const QString usage = options.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("tintory"));
    std::fputs(qPrintable(usage + QLatin1String(qtOptionsHelp)), stdout);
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
        return mistake(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(options.colour)) {
        const QByteArray text = parser.value(options.colour).toUtf8();
        request.colour = colour::parseColour(std::string_view(text.constData(), text.size()));
        if (!request.colour)
            return mistake(QStringLiteral("'%1' is not a color: %2 takes #RRGGBB, #RGB,\n"
                                          "  rgb(r, g, b), three numbers \"r, g, b\", "
                                          "hsl(h, s%, l%), oklch(l% c h)\n"
                                          "  or a color name such as Navy.")
                               .arg(QString::fromUtf8(text), typedName(arguments, options.colour)));
    }
    if (parser.isSet(options.format)) {
        request.form = colour::textFormNamed(parser.value(options.format).toStdString());
        if (!request.form)
            return mistake(
                QStringLiteral("'%1' is not a format: %2 takes hex, rgb, hsl or oklch.")
                    .arg(parser.value(options.format), typedName(arguments, options.format)));
    }
    request.webSafe = parser.isSet(options.webSafe);
    request.print = parser.isSet(options.print);
    request.pick = parser.isSet(options.pick);
    request.copy = parser.isSet(options.copy);
    if (request.copy && !request.pick)
        return mistake(QStringLiteral("--copy only works with --pick: the window copies with "
                                      "Ctrl+C."));
    if (request.colour && request.pick)
        return mistake(QStringLiteral("--color opens the window with a color; it does not work "
                                      "with --pick."));
    if (request.form && !request.print && !request.pick)
        return mistake(QStringLiteral("--format only works with --print or --pick."));
    return reading;
}

bool environmentSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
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
        return {{}, refuse(options.parser.errorText())};
    if (options.parser.isSet(options.help)) {
        printHelp(options);
        return {{}, EXIT_SUCCESS};
    }
    if (options.parser.isSet(options.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {{}, EXIT_SUCCESS};
    }
    return requestOf(options, arguments);
}

bool haveDisplay(int argc, char *argv[])
{
    if (environmentSet("QT_QPA_PLATFORM") || environmentSet("DISPLAY") ||
        environmentSet("WAYLAND_DISPLAY") || environmentSet("WAYLAND_SOCKET"))
        return true;
    // Qt takes its options with one dash or two, each followed by its value.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const std::string_view option : {"-platform", "--platform", "-display", "--display"})
            if (argument == option)
                return true;
    }
    return false;
}

} // namespace commandline
