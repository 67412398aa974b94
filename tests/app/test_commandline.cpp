// The program as a script or a hotkey runs it, on a private X display and session bus: the
// colour its window starts with and what it prints when the window ends, and one colour
// picked from the screen without a window, read from the X server or asked of a stand-in
// for the desktop's portal. Real X input drives it from outside, as a user's does.

#include "childserver.h"
#include "colourtext.h"
#include "standinportal.h"
#include "websafe.h"
#include "xdisplay.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's main window is found by this exact title; if the title differs, windowNamed keeps
// returning 0 and each window test waits out processTimeout.
const char windowTitle[] = "Websafe Color Tintory";
// Its components 52, 122, 156 are 0x34, 0x7A, 0x9C, which is why the pick rows expect "#347A9C"
// and "rgb(52, 122, 156)" written out literally.
const QColor targetColour(52, 122, 156); // #347A9C, web-safe nowhere
// Every wait on the program and on xclip uses this limit, both in the QTRY macros and in
// waitForFinished.
const int processTimeout = 20000;        // milliseconds, for a start in the sanitizer build

// A plain window of one colour, for a pick to take.
class Target : public QWidget
{
public:
    // With no border or title bar of its own, every pixel of the window is painted targetColour,
    // so a pick anywhere inside it reads that colour.
    Target() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

protected:
    // Fills the whole widget on each paint; the program under test, a separate process, picks
    // these pixels from the screen.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), targetColour); }
};

std::string hexOf(const colour::Rgb &colour)
{
    return colour::cssHex(colour);
}

// Expected output of --web-safe for a colour given with --colour: each component becomes the index
// of its nearest level times unitsPerLevel.
colour::Rgb roundedByWebSafeMode(const colour::Rgb &colour)
{
    const auto level = [](int component) {
        return colour::nearestLevel(static_cast<std::int16_t>(component)) * colour::unitsPerLevel;
    };
    return {level(colour.red), level(colour.green), level(colour.blue)};
}

// Expected output of --web-safe for a pick: each component goes through snapToWebSafe on its own,
// rather than through a level index as in roundedByWebSafeMode.
colour::Rgb snapped(const colour::Rgb &colour)
{
    const auto snap = [](int component) {
        return colour::snapToWebSafe(static_cast<std::int16_t>(component));
    };
    return {snap(colour.red), snap(colour.green), snap(colour.blue)};
}

} // namespace

// Every test runs against one Target window and one recorded cross picture, both set up once in
// initTestCase, and against the XDisplay connection borrowed from main, which must outlive this
// object.
class TestCommandLine : public QObject
{
    Q_OBJECT
public:
    explicit TestCommandLine(XDisplay &x) : x(x) {}

private slots:
    void initTestCase();
    void printsTheColourShownAtTheEnd_data();
    void printsTheColourShownAtTheEnd();
    void picksFromTheScreen_data();
    void picksFromTheScreen();
    void givingUpAPickWritesNothing_data();
    void givingUpAPickWritesNothing();
    void picksThroughThePortal_data();
    void picksThroughThePortal();
    void theCopyStaysAfterThePick();

private:
    // Starts the program; the test's own display and bus, and a runtime folder of its own.
    void start(const QStringList &arguments, const QStringList &environment = {});
    // Dereferences program, so it may only be called after start; it is true after a crash as
    // well, which the tests tell apart by exit status and code.
    bool finished() const { return program->state() == QProcess::NotRunning; }
    // Waits until the pick has the pointer: the pointer is a cross over the target. Asking
    // the X server for a grab of the test's own would take it from the pick.
    void waitForThePick();
    // The target is 120 by 80, so 60, 40 from its top-left corner is its centre; a window at 100,
    // 100 gives 160, 140.
    QPoint onTarget() { return x.originOf(target.winId()) + QPoint(60, 40); }

    XDisplay &x;
    Target target;
    // The picture the X server shows for Qt's cross over the target, recorded once; waitForThePick
    // compares the live picture against it.
    QImage cross;
    // Given to every started program as XDG_RUNTIME_DIR and kept for the whole run, so later runs
    // see whatever earlier ones left in it.
    QTemporaryDir runtimeDirectory;
    std::unique_ptr<QProcess> program;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(runtimeDirectory.isValid());
    // 120 by 80 at 100, 100 lies well inside the 640 by 480 screen that main starts.
    target.setGeometry(100, 100, 120, 80);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // The pointer's picture over the target, as it is and as a cross.
    x.movePointer(onTarget());
    // The arrow is recorded first, then the cross is shown until the server reports a picture that
    // differs; QTRY is needed because a cursor change reaches the server some time after the call.
    QImage arrow;
    QTRY_VERIFY(!(arrow = x.cursor()).isNull());
    target.setCursor(Qt::CrossCursor);
    QTRY_VERIFY((cross = x.cursor()) != arrow);
    target.unsetCursor();
    // Waiting for the arrow to return keeps the target's own cross from being mistaken later for
    // the pick's.
    QTRY_COMPARE(x.cursor(), arrow);
}

void TestCommandLine::waitForThePick()
{
    // Keeps the pointer over the target, so the picture the server reports is the one for that
    // spot; the long timeout covers the program's start before it grabs.
    x.movePointer(onTarget());
    QTRY_COMPARE_WITH_TIMEOUT(x.cursor(), cross, processTimeout);
}

void TestCommandLine::start(const QStringList &arguments, const QStringList &environment)
{
    // Assigning a fresh QProcess destroys the one from the previous test.
    program = std::make_unique<QProcess>();
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    // Overrides any inherited runtime folder, so the program never uses the machine's own.
    settings.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    // Each entry is split at its first '=': "A=b=c" sets A to "b=c", and an entry with no '=' sets
    // its whole text as a name with an empty value.
    for (const QString &setting : environment)
        settings.insert(setting.section(QLatin1Char('='), 0, 0),
                        setting.section(QLatin1Char('='), 1));
    program->setProcessEnvironment(settings);
    program->start(QStringLiteral(TINTORY_PROGRAM), arguments);
    QVERIFY(program->waitForStarted());
}

void TestCommandLine::printsTheColourShownAtTheEnd_data()
{
    // One row per way of starting the program: its arguments, how its window is ended, and the
    // single line it must print, without the newline.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ending"); // "Exit", "Alt+X" or "close"
    QTest::addColumn<QString>("printed");

    const auto hex = [](colour::Rgb colour) { return QString::fromStdString(hexOf(colour)); };
    QTest::newRow("nothing asked: black") << QStringList{"--print"} << "Exit"
                                          << "#000000";
    QTest::newRow("#RRGGBB") << QStringList{"--colour", "#1a9c80", "--print"} << "close"
                             << "#1A9C80";
    // Each digit of the short form is doubled: f, 8, 0 become FF, 88, 00, giving #FF8800.
    QTest::newRow("#RGB, spelled --color") << QStringList{"--color", "#f80", "--print"} << "Exit"
                                           << "#FF8800";
    // 10, 20, 30 in hex are 0A, 14, 1E.
    QTest::newRow("rgb()") << QStringList{"--colour", "rgb(10, 20, 30)", "--print"} << "Alt+X"
                           << "#0A141E";
    QTest::newRow("a name, written as rgb()")
        << QStringList{"--print", "--colour", "navy", "--format", "rgb"} << "close"
        << "rgb(0, 0, 128)";
    // The '=' forms of both options and a format name in capitals still give #010203 for 1, 2, 3.
    QTest::newRow("r, g, b, written as hex")
        << QStringList{"--colour=1, 2, 3", "--format=HEX", "--print"} << "Exit"
        << "#010203";
    // These rows take the expected hex from colour::parseColour itself, so they check that the
    // command line reaches the same conversion; the optional is dereferenced, so the text must
    // parse.
    const auto parsedHex = [&](const char *text) { return hex(*colour::parseColour(text)); };
    QTest::newRow("hsl()") << QStringList{"--colour", "hsl(210, 50%, 40%)", "--print"} << "close"
                           << parsedHex("hsl(210, 50%, 40%)");
    QTest::newRow("oklch()") << QStringList{"--colour", "oklch(62.8% 0.2577 29.23)", "--print"}
                             << "close" << parsedHex("oklch(62.8% 0.2577 29.23)");
    // The components of the #1A9C80 that the next three rows pass with --colour.
    const colour::Rgb someColour{0x1A, 0x9C, 0x80};
    QTest::newRow("written as hsl()")
        << QStringList{"--colour", "#1A9C80", "--print", "--format", "hsl"} << "close"
        << QString::fromStdString(colour::cssHsl(someColour));
    QTest::newRow("written as oklch()")
        << QStringList{"--colour", "#1A9C80", "--print", "--format", "oklch"} << "Exit"
        << QString::fromStdString(colour::cssOklch(someColour));
    QTest::newRow("rounded by web-safe-only mode")
        << QStringList{"--colour", "#1A9C80", "--web-safe", "--print"} << "close"
        << hex(roundedByWebSafeMode({0x1A, 0x9C, 0x80}));
    // Qt's own options are mixed in with the program's; the colour must come through as if they
    // were absent, teal giving #008080 and navy #000080.
    QTest::newRow("Qt's options among the program's")
        << QStringList{"-style", "Fusion", "--colour", "teal", "-reverse", "--print"} << "close"
        << "#008080";
    QTest::newRow("Qt's X11 options: the window opens as ever")
        << QStringList{"-sync", "-name", "mixer", "--colour", "navy", "-nograb", "--print"}
        << "Exit"
        << "#000080";
}

// Starts the program, waits for its window, ends it the row's way, then requires a normal exit
// with code 0 and exactly the expected line on standard output.
void TestCommandLine::printsTheColourShownAtTheEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, ending);
    QFETCH(QString, printed);
    start(arguments);
    unsigned long window = 0;
    // The assignment inside the retried condition leaves the found id in window.
    QTRY_VERIFY_WITH_TIMEOUT((window = x.windowNamed(windowTitle)) != 0, processTimeout);
    const QPoint origin = x.originOf(window);
    if (ending == QLatin1String("close")) {
        x.askToClose(window);
    } else if (ending == QLatin1String("Exit")) {
        // 60, 280 lies inside that rectangle, which ends at 16 + 89 = 105 across and 264 + 33 =
        // 297 down.
        x.movePointer(origin + QPoint(60, 280)); // on the Exit button, 16, 264, 89 x 33
        x.click(1);
    } else {
        // A key goes to the window that has the keyboard, so the window is given it first.
        x.giveFocus(window);
        x.pressKey("x", "Alt_L");
    }
    QTRY_VERIFY_WITH_TIMEOUT(finished(), processTimeout);
    // NormalExit rules out a crash, which would also have made finished() true.
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program->readAllStandardOutput()), printed + '\n');
}

void TestCommandLine::picksFromTheScreen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");

    const colour::Rgb target{targetColour.red(), targetColour.green(), targetColour.blue()};
    QTest::newRow("hex") << QStringList{"--pick"} << "#347A9C";
    QTest::newRow("rgb()") << QStringList{"--pick", "--format", "rgb"} << "rgb(52, 122, 156)";
    QTest::newRow("the nearest web-safe color")
        << QStringList{"--web-safe", "--pick"} << QString::fromStdString(hexOf(snapped(target)));
    QTest::newRow("oklch()") << QStringList{"--pick", "--format", "oklch"}
                             << QString::fromStdString(colour::cssOklch(target));
    QTest::newRow("copied too") << QStringList{"--pick", "--copy"} << "#347A9C";
}

// Clicks the left button over the target once the pick has the pointer, then checks the printed
// colour and that no grab is left after the program has exited.
void TestCommandLine::picksFromTheScreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    start(arguments);
    waitForThePick();
    x.click(1);
    QTRY_VERIFY_WITH_TIMEOUT(finished(), processTimeout);
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program->readAllStandardOutput()), printed + '\n');
    QVERIFY(!x.pointerGrabbed());
}

void TestCommandLine::givingUpAPickWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("a right click") << "right click";
}

void TestCommandLine::givingUpAPickWritesNothing()
{
    QFETCH(QString, how);
    start({"--pick", "--copy"});
    waitForThePick();
    // The comma expression presses Escape again on each retry before checking finished(), so
    // presses that land before the pick holds the keyboard are simply repeated.
    if (how == QLatin1String("Escape")) {
        // The pick takes the keyboard a moment after the pointer; until then Escape goes to
        // the window under the pointer, the test's own.
        QTRY_VERIFY_WITH_TIMEOUT((x.pressKey("Escape"), finished()), processTimeout);
    } else {
        // Button 3, the right one.
        x.click(3);
    }
    QTRY_VERIFY_WITH_TIMEOUT(finished(), processTimeout);
    // Exit code 1 with nothing printed marks a pick given up, whichever way it was.
    QCOMPARE(program->exitCode(), 1);
    QCOMPARE(program->readAllStandardOutput(), QByteArray());
}

void TestCommandLine::picksThroughThePortal_data()
{
    QTest::addColumn<QString>("answer"); // as the stand-in portal answers, or "none"
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("said"); // on standard error

    // The portal's colour 0.2, 0.4, 0.6 times 255 is 51, 102, 153, that is 0x33, 0x66, 0x99, hence
    // #336699.
    QTest::newRow("a color") << "colour" << 0 << "#336699\n"
                             << "";
    QTest::newRow("given up") << "cancel" << 1 << ""
                              << "";
    // With no portal at all the program exits with 3 and says so on standard error.
    QTest::newRow("no portal") << "none" << 3 << ""
                               << "tintory: No screen color picker is available.\n";
}

void TestCommandLine::picksThroughThePortal()
{
    QFETCH(QString, answer);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QFETCH(QString, said);
    // Made only when a portal should answer, and kept until the function returns, so it serves the
    // program's whole run.
    std::unique_ptr<StandInPortal> portal;
    if (answer != QLatin1String("none"))
        portal = std::make_unique<StandInPortal>(
            answer, QVariantMap{{QStringLiteral("color"), colourArgument(0.2, 0.4, 0.6)}});
    // An X11 program in a Wayland session asks the portal.
    start({"--pick", "--format", "hex"}, {"WAYLAND_DISPLAY=wayland-stand-in"});
    QTRY_VERIFY_WITH_TIMEOUT(finished(), processTimeout);
    QCOMPARE(program->exitCode(), status);
    QCOMPARE(QString::fromUtf8(program->readAllStandardOutput()), printed);
    // Standard error is checked only for rows that expect a message.
    if (!said.isEmpty())
        QCOMPARE(QString::fromUtf8(program->readAllStandardError()), said);
    // The portal must have been asked exactly once.
    if (portal)
        QCOMPARE(portal->calls, 1);
}

void TestCommandLine::theCopyStaysAfterThePick()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip is not installed (scripts/test installs it)");
    start({"--pick", "--copy"});
    waitForThePick();
    x.click(1);
    QTRY_VERIFY_WITH_TIMEOUT(finished(), processTimeout);
    QCOMPARE(program->exitCode(), 0);

    // Read after the program has exited, so the colour no longer comes from the program itself.
    QProcess reader;
    reader.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    QVERIFY(reader.waitForFinished(processTimeout));
    // Unlike standard output, the copy carries no trailing newline.
    QCOMPARE(reader.readAllStandardOutput(), QByteArray("#347A9C"));
}

// The X server and session bus are started before QApplication and XDisplay, which connect as they
// are built; locals are destroyed in reverse order, so both servers outlive every connection to
// them.
int main(int argc, char **argv)
{
    // One screen of 640 by 480 pixels at 24 bits per pixel.
    const ChildServer display = privateXDisplay({"-screen", "0", "640x480x24"});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    QApplication app(argc, argv);
    XDisplay x;
    TestCommandLine test(x);
    return QTest::qExec(&test, argc, argv);
}

#include "test_commandline.moc"
