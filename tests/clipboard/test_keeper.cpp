// A colour the program copied outlives its window: the real program on a private X display,
// driven by real keys, copies and exits; another program then reads the clipboard. With a
// clipboard manager (a stand-in, and a real desktop's) the manager keeps the colour; without
// one, or with one that does not answer, the keeper serves it until another program takes
// the clipboard.

#include "childserver.h"
#include "clipboardtools.h"
#include "desktopmanager.h"
#include "standinmanager.h"
#include "xdisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The forms the clipboard's owner offers, besides those the conventions ask of any owner.
QSet<QByteArray> offeredForms()
{
    QSet<QByteArray> forms;
    for (const QByteArray &form : readClipboard(QStringLiteral("TARGETS")).split('\n')) {
        if (!form.isEmpty() && form != "TARGETS" && form != "TIMESTAMP" && form != "MULTIPLE" &&
            form != "SAVE_TARGETS")
            forms << form;
    }
    return forms;
}

QByteArray colourBytes(int red, int green, int blue)
{
    const quint16 parts[] = {quint16(red * 257), quint16(green * 257), quint16(blue * 257), 0xFFFF};
    return QByteArray(reinterpret_cast<const char *>(parts), sizeof parts);
}

// The program's window as the X server knows it, by its caption; 0 until it is shown.
std::uint32_t windowCalled(const QByteArray &caption)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    std::uint32_t found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int at = 0; tree && at < xcb_query_tree_children_length(tree) && !found; ++at) {
        xcb_get_property_reply_t *name =
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, children[at], XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                   nullptr);
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[at]), nullptr);
        if (name && attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                       xcb_get_property_value_length(name)) == caption)
            found = children[at];
        std::free(name);
        std::free(attributes);
    }
    std::free(tree);
    xcb_disconnect(connection);
    return found;
}

void focus(std::uint32_t window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

// The real program, started as a user starts it, driven by keys from the X server; what it
// says on standard error goes to the test's own, or is kept for errorOutput().
class Program
{
public:
    explicit Program(XDisplay &x, const QStringList &arguments = {},
                     const QByteArray &display = qgetenv("DISPLAY"),
                     const QString &path = QStringLiteral(TINTORY_PROGRAM), bool keepErrors = false)
        : x(x)
    {
        process.setProcessChannelMode(keepErrors ? QProcess::SeparateChannels
                                                 : QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        process.setProcessEnvironment(environment);
        process.start(path, arguments);
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT((window = windowCalled("Websafe Color Tintory")) != 0, 10000);
        focus(window);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Moves the red bar, which has the focus at start, by key, and copies.
    void copyRed(int steps)
    {
        for (int step = 0; step < steps; ++step)
            x.pressKey("Right");
        x.pressKey("c", "Control_L");
    }
    void paste() { x.pressKey("v", "Control_L"); }
    // Presses Exit by its access key; how long the window took to go, and the started
    // process to return.
    qint64 exitByKey()
    {
        QElapsedTimer took;
        took.start();
        x.pressKey("x", "Alt_L");
        while (windowCalled("Websafe Color Tintory") != 0 && took.elapsed() < 5000)
            QTest::qWait(1);
        qInfo("the window went %lld ms after Alt+X", took.elapsed());
        // The wait above runs the event loop, where the process may already have been seen
        // to end; waiting for an ended process says false.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(5000))
            return -1;
        return took.elapsed();
    }
    int exitCode() const { return process.exitCode(); }
    QByteArray errorOutput() { return process.readAllStandardError(); }
    std::uint32_t windowId() const { return window; }

private:
    XDisplay &x;
    QProcess process;
    std::uint32_t window = 0;
};

} // namespace

class TestKeeper : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void copiedColourOutlivesTheWindow_data();
    void copiedColourOutlivesTheWindow();
    void installedProgramStartsItsOwnKeeper();
    void exitSaysWhenTheKeeperCannotStart();
    void exitSaysWhenTheKeeperDoesNotKeep_data();
    void exitSaysWhenTheKeeperDoesNotKeep();
    void secondCopyReplacesTheKeeper();
    void withoutACopyNothingStays();
    void namedDisplayWinsOverDisplayVariable();

private:
    XDisplay x;
};

void TestKeeper::cleanup()
{
    // Another program takes the clipboard: any keeper ends.
    QVERIFY(putOnClipboard("left by the test"));
    QTRY_VERIFY(keepersOnThisDisplay().isEmpty());
}

void TestKeeper::copiedColourOutlivesTheWindow_data()
{
    QTest::addColumn<QString>("manager");
    QTest::newRow("no clipboard manager") << "none";
    QTest::newRow("a clipboard manager") << "answering";
    // It sets to work after the keeper's second has passed, takes the clipboard, and answers:
    // the keeper waits for that answer once it has lost the clipboard.
    QTest::newRow("a clipboard manager that is slow to save") << "slow";
    QTest::newRow("a clipboard manager that does not answer") << "stuck";
    // Last: the daemon also sets the desktop's settings, which nothing after it should see.
    QTest::newRow("a desktop's clipboard manager (xfsettingsd)") << "desktop";
}

void TestKeeper::copiedColourOutlivesTheWindow()
{
    QFETCH(QString, manager);
    std::unique_ptr<StandInManager> standIn;
    std::unique_ptr<DesktopManager> desktop;
    if (manager == QLatin1String("desktop")) {
        desktop = std::make_unique<DesktopManager>();
        if (!desktop->failure().isEmpty())
            QSKIP(qPrintable(desktop->failure()));
    } else if (manager != QLatin1String("none")) {
        const auto pace = manager == QLatin1String("answering") ? StandInManager::Pace::prompt
                          : manager == QLatin1String("slow")    ? StandInManager::Pace::slow
                                                                : StandInManager::Pace::stuck;
        standIn = std::make_unique<StandInManager>(pace);
    }
    Program program(x);
    program.copyRed(3);
    QTRY_COMPARE(readClipboard(), QByteArray("#030000"));
    const QSet<QByteArray> offered = offeredForms();

    const qint64 took = program.exitByKey();
    QVERIFY(took >= 0);
    QCOMPARE(program.exitCode(), 0);
    qInfo("the started process returned %lld ms after Alt+X", took);
    QCOMPARE(readClipboard(), QByteArray("#030000"));
    QCOMPARE(readClipboard(QStringLiteral("application/x-color")), colourBytes(3, 0, 0));
    // The same forms as the program's own copy.
    QCOMPARE(offeredForms(), offered);
    if (manager == QLatin1String("desktop")) {
        // The manager keeps it; nothing of the program stays.
        QTRY_VERIFY(keepersOnThisDisplay().isEmpty());
        QCOMPARE(readClipboard(), QByteArray("#030000"));
        return;
    }
    if (manager == QLatin1String("answering") || manager == QLatin1String("slow")) {
        QTRY_VERIFY(keepersOnThisDisplay().isEmpty());
        QVERIFY(standIn->holdsClipboard());
        QVERIFY(standIn->answerReachedSaver());
        QCOMPARE(standIn->saved().value("application/x-color"), colourBytes(3, 0, 0));
        return;
    }
    QCOMPARE(keepersOnThisDisplay().size(), 1);
    // Once another program takes the clipboard, the keeper ends.
    QVERIFY(putOnClipboard("another program's text"));
    QTRY_VERIFY(keepersOnThisDisplay().isEmpty());
    QCOMPARE(readClipboard(), QByteArray("another program's text"));
}

// Run by the install test with the folder it installed into: the installed program starts
// the keeper installed beside it, not the build's.
void TestKeeper::installedProgramStartsItsOwnKeeper()
{
    const QString prefix = qEnvironmentVariable("TINTORY_INSTALLED_PREFIX");
    if (prefix.isEmpty())
        QSKIP("run by the install test, with TINTORY_INSTALLED_PREFIX naming its install");
    Program program(x, {}, qgetenv("DISPLAY"), prefix + QStringLiteral("/bin/tintory"));
    program.copyRed(4);
    QTRY_COMPARE(readClipboard(), QByteArray("#040000"));
    QVERIFY(program.exitByKey() >= 0);
    const QList<int> keepers = keepersOnThisDisplay();
    QCOMPARE(keepers.size(), 1);
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(keepers.first())),
             QDir(prefix + QStringLiteral("/libexec/tintory/tintory-keeper")).canonicalPath());
    QCOMPARE(readClipboard(), QByteArray("#040000"));
}

// A program with no keeper beside it (copied away from its install) says in one line, at
// Exit, that the copied colour could not be kept and which keeper did not start.
void TestKeeper::exitSaysWhenTheKeeperCannotStart()
{
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
    const QString copied = install.filePath(QStringLiteral("bin/tintory"));
    QVERIFY(QFile::copy(QStringLiteral(TINTORY_PROGRAM), copied));
    Program program(x, {}, qgetenv("DISPLAY"), copied, true);
    program.copyRed(5);
    QTRY_COMPARE(readClipboard(), QByteArray("#050000"));
    QVERIFY(program.exitByKey() >= 0);
    QCOMPARE(program.exitCode(), 0);
    const QString keeper =
        QDir(install.path()).canonicalPath() + QStringLiteral("/libexec/tintory/tintory-keeper");
    // The program's own lines, apart from what Qt says about the test's environment.
    const QStringList said = QString::fromLocal8Bit(program.errorOutput())
                                 .split(QLatin1Char('\n'))
                                 .filter(QRegularExpression(QStringLiteral("^tintory: ")));
    QCOMPARE(said, QStringList(QStringLiteral("tintory: the copied color could not be kept after "
                                              "Exit: %1 could not be started (No such file or "
                                              "directory); install tintory again.")
                                   .arg(keeper)));
    QVERIFY(keepersOnThisDisplay().isEmpty());
}

// A keeper that starts but gives up says why on its pipe, or ends without a word; the
// program then says in the same one line as above that the colour is lost, and why.
void TestKeeper::exitSaysWhenTheKeeperDoesNotKeep_data()
{
    QTest::addColumn<QByteArray>("keeper");
    QTest::addColumn<QString>("why");
    QTest::newRow("ends without a word") << QByteArray("exit 1")
                                         << "it ended without holding "
                                            "the clipboard";
    QTest::newRow("no display") << QByteArray("printf d; exit 1")
                                << "it could not open the display";
    QTest::newRow("clipboard taken")
        << QByteArray("printf t; exit 1") << "another program copied meanwhile";
}

void TestKeeper::exitSaysWhenTheKeeperDoesNotKeep()
{
    QFETCH(QByteArray, keeper);
    QFETCH(QString, why);
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(install.path()).mkpath(QStringLiteral("libexec/tintory")));
    const QString copied = install.filePath(QStringLiteral("bin/tintory"));
    QVERIFY(QFile::copy(QStringLiteral(TINTORY_PROGRAM), copied));
    QFile script(install.filePath(QStringLiteral("libexec/tintory/tintory-keeper")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + keeper + "\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    Program program(x, {}, qgetenv("DISPLAY"), copied, true);
    program.copyRed(6);
    QTRY_COMPARE(readClipboard(), QByteArray("#060000"));
    QVERIFY(program.exitByKey() >= 0);
    QCOMPARE(program.exitCode(), 0);
    const QStringList said = QString::fromLocal8Bit(program.errorOutput())
                                 .split(QLatin1Char('\n'))
                                 .filter(QRegularExpression(QStringLiteral("^tintory: ")));
    const QString keeperPath =
        QDir(install.path()).canonicalPath() + QStringLiteral("/libexec/tintory/tintory-keeper");
    QCOMPARE(said, QStringList(QStringLiteral("tintory: the copied color could not be kept after "
                                              "Exit: %1 did not take the clipboard (%2).")
                                   .arg(keeperPath, why)));
}

void TestKeeper::secondCopyReplacesTheKeeper()
{
    for (const int steps : {1, 2}) {
        Program program(x);
        program.copyRed(steps);
        QTRY_COMPARE(readClipboard(), QString::asprintf("#%02X0000", steps).toLatin1());
        QVERIFY(program.exitByKey() >= 0);
        QTRY_COMPARE(keepersOnThisDisplay().size(), 1);
    }
    QCOMPARE(readClipboard(), QByteArray("#020000"));
}

void TestKeeper::withoutACopyNothingStays()
{
    QVERIFY(putOnClipboard("#123456"));
    Program program(x);
    program.copyRed(0); // Ctrl+C alone copies black; take the clipboard back before Exit
    QTRY_COMPARE(readClipboard(), QByteArray("#000000"));
    QVERIFY(putOnClipboard("someone else's"));
    QTRY_COMPARE(readClipboard(), QByteArray("someone else's"));
    const qint64 took = program.exitByKey();
    QVERIFY(took >= 0);
    QCOMPARE(program.exitCode(), 0);
    qInfo("the started process returned %lld ms after Alt+X", took);
    QVERIFY(keepersOnThisDisplay().isEmpty());
    QCOMPARE(readClipboard(), QByteArray("someone else's"));
}

// tintory -display :N pastes from and keeps on :N, while DISPLAY names another display that
// runs too and has a clipboard of its own.
void TestKeeper::namedDisplayWinsOverDisplayVariable()
{
    const QByteArray named = qgetenv("DISPLAY");
    const ChildServer other({"Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-noreset",
                             "-screen", "0", "320x240x24"});
    const QByteArray elsewhere = ":" + QByteArray::fromStdString(other.firstLine());
    qputenv("DISPLAY", elsewhere);
    const bool filledElsewhere = putOnClipboard("#654321");
    qputenv("DISPLAY", named);
    QVERIFY(filledElsewhere);

    Program program(x, {QStringLiteral("-display"), QString::fromLatin1(named)}, elsewhere);
    program.copyRed(1); // once it shows, the window takes keys
    QTRY_COMPARE(readClipboard(), QByteArray("#010000"));
    QVERIFY(putOnClipboard("#123456"));
    QTRY_COMPARE(readClipboard(), QByteArray("#123456")); // xclip's background process has it
    program.paste();
    // The paste answers in its own time: the swatch shows when it has.
    const QPoint swatch = x.originOf(program.windowId()) + QPoint(60, 212);
    QTRY_COMPARE(x.pixel(swatch), QColor(0x12, 0x34, 0x56));
    program.copyRed(0);
    QTRY_COMPARE(readClipboard(), QByteArray("#123456"));
    QVERIFY(program.exitByKey() >= 0);
    QCOMPARE(readClipboard(), QByteArray("#123456"));
    QCOMPARE(keepersOnThisDisplay().size(), 1);
    qputenv("DISPLAY", elsewhere);
    const QByteArray leftElsewhere = readClipboard();
    qputenv("DISPLAY", named);
    QCOMPARE(leftElsewhere, QByteArray("#654321"));
}

int main(int argc, char **argv)
{
    const ChildServer display = privateXDisplay({"-screen", "0", "800x600x24"});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    QCoreApplication app(argc, argv);
    TestKeeper test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keeper.moc"
