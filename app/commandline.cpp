#include "commandline.h"

#include <QCommandLineParser>
#include <QGuiApplication>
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
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
};

const char qtOptionsHelp[] = "\n"
                             "Qt's own options work too, among them:\n"
                             "  -platform NAME    Open the window on this platform: xcb, "
                             "wayland, offscreen.\n"
                             "  -style NAME       Draw the controls in this style, e.g. Fusion.\n"
                             "  -display DISPLAY  The X server to use (X11 only).\n"
                             "\n"
                             "The keys and the controls are described in tintory(1).\n";

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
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

std::optional<int> answerWithoutDisplay(int argc, char *argv[])
{
    // Started from a menu there is nothing to read: the parser is not even made.
    if (argc <= 1)
        return std::nullopt;
    Options options;
    const QStringList arguments = argumentsOf(argc, argv);
    // Qt's options are not known before Qt has started, so errors wait until then.
    options.parser.parse(arguments);
    if (options.parser.isSet(options.help)) {
        const QString usage = options.parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                                QStringLiteral("tintory"));
        std::fputs(qPrintable(usage + QLatin1String(qtOptionsHelp)), stdout);
        return EXIT_SUCCESS;
    }
    if (options.parser.isSet(options.version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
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

std::optional<int> rejectLeftoverArguments(const QCoreApplication &app)
{
    if (app.arguments().size() <= 1)
        return std::nullopt;
    Options options;
    QString mistake;
    if (!options.parser.parse(app.arguments()))
        mistake = options.parser.errorText();
    else if (!options.parser.positionalArguments().isEmpty())
        mistake = QStringLiteral("Unexpected argument '%1'.")
                      .arg(options.parser.positionalArguments().constFirst());
    if (mistake.isEmpty())
        return std::nullopt;
    std::fprintf(stderr, "tintory: %s\nTry 'tintory --help' for the options.\n",
                 qPrintable(mistake));
    return 2;
}

} // namespace commandline
