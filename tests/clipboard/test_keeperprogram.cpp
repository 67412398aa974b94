// The keeper on its own, started as the program starts it, on a private X display: it takes
// the clipboard over from the window named and only from it, never back from a program that
// copied since, holds nothing of the program's (folder, descriptors), and refuses what it
// should not serve.

#include "childserver.h"
#include "clipboardtools.h"
#include "keptoffer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// A connection of the test's own to its X display.
class Connection
{
public:
    Connection() : connection(xcb_connect(nullptr, nullptr))
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }
    ~Connection() { xcb_disconnect(connection); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    }
    xcb_window_t newWindow()
    {
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        return window;
    }
    xcb_window_t clipboardOwner()
    {
        xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom("CLIPBOARD")), nullptr);
        const xcb_window_t owner = reply->owner;
        std::free(reply);
        return owner;
    }
    // The next event of this type, within five seconds.
    xcb_generic_event_t *waitFor(std::uint8_t type)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                if ((event->response_type & 0x7f) == type)
                    return event;
                std::free(event);
            }
            QTest::qWait(1);
        }
        return nullptr;
    }
    // A server time, as a program takes it from a change to a property of its own window.
    xcb_timestamp_t timeOn(xcb_window_t window)
    {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom("TEST_TIME"),
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        xcb_generic_event_t *event = waitFor(XCB_PROPERTY_NOTIFY);
        const xcb_timestamp_t time =
            event ? reinterpret_cast<xcb_property_notify_event_t *>(event)->time : 0;
        std::free(event);
        return time;
    }

    // What the clipboard's owner puts on the property for this target, asked with this time
    // stamp; empty when refused.
    QByteArray ask(const char *target, xcb_timestamp_t time = XCB_CURRENT_TIME)
    {
        const xcb_window_t requestor = newWindow();
        const xcb_atom_t property = atom("TEST_ANSWER");
        xcb_convert_selection(connection, requestor, atom("CLIPBOARD"), atom(target), property,
                              time);
        xcb_flush(connection);
        xcb_generic_event_t *event = waitFor(XCB_SELECTION_NOTIFY);
        const bool given =
            event && reinterpret_cast<xcb_selection_notify_event_t *>(event)->property != 0;
        std::free(event);
        return given ? valueOf(requestor, property) : QByteArray();
    }
    QByteArray valueOf(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
        const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    xcb_connection_t *connection;
    xcb_window_t root;
};

// The program's window holding the clipboard after a copy, as the keeper meets it: a window
// that took the clipboard at a time of its own (and answers nothing, as the keeper asks it
// nothing).
struct WindowCopy
{
    explicit WindowCopy(Connection &x) : window(x.newWindow()), time(x.timeOn(window))
    {
        xcb_set_selection_owner(x.connection, window, x.atom("CLIPBOARD"), time);
        xcb_flush(x.connection);
    }
    xcb_window_t window;
    xcb_timestamp_t time;
};

// The keeper, started as the program starts it: the offer on its input, "ready" on its output.
class Keeper
{
public:
    Keeper(xcb_window_t owner, xcb_timestamp_t time, const std::string &offer,
           const QString &folder = QDir::tempPath())
    {
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(TINTORY_KEEPER),
                      {"--display", qEnvironmentVariable("DISPLAY"), "--owner",
                       QString::number(owner), "--time", QString::number(time)});
        process.write(offer.data(), static_cast<qint64>(offer.size()));
        process.closeWriteChannel();
    }
    ~Keeper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // True once it says it holds the clipboard; false when it ends without.
    bool ready()
    {
        QElapsedTimer waited;
        waited.start();
        while (process.bytesAvailable() == 0 && process.state() != QProcess::NotRunning &&
               waited.elapsed() < 5000)
            process.waitForReadyRead(100);
        return process.read(1) == "1";
    }
    // Its exit status once it has ended, or -1 while it runs on.
    int ended()
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(5000))
            return -1;
        return process.exitCode();
    }
    qint64 pid() const { return process.processId(); }

private:
    QProcess process;
};

std::string offerOf(const std::string &text)
{
    return encodeOffer(
        KeptOffer{text, std::array<std::uint16_t, 4>{0x1212, 0x3434, 0x5656, 0xFFFF}});
}

} // namespace

class TestKeeperProgram : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void takesOverFromTheWindow();
    void neverTakesBackANewerCopy_data();
    void neverTakesBackANewerCopy();
    void refusesAnOfferTooLong();
    void servesTextAsLatin1OnlyWhereItFits_data();
    void servesTextAsLatin1OnlyWhereItFits();
    void refusesARequestFromBeforeTheCopy_data();
    void refusesARequestFromBeforeTheCopy();
    void answersMultipleOnlyWithAtomPairs_data();
    void answersMultipleOnlyWithAtomPairs();

private:
    Connection x;
};

void TestKeeperProgram::cleanup()
{
    // Another program takes the clipboard: any keeper ends.
    QVERIFY(putOnClipboard("left by the test"));
    QTRY_VERIFY(keepersOnThisDisplay().isEmpty());
}

// Started in a folder of the program's, it holds the window's clipboard, in "/", with its X
// connection and /dev/null open and nothing else.
void TestKeeperProgram::takesOverFromTheWindow()
{
    const WindowCopy copy(x);
    QTemporaryDir folder;
    Keeper keeper(copy.window, copy.time, offerOf("#123456"), folder.path());
    QVERIFY(keeper.ready());
    QCOMPARE(readClipboard(), QByteArray("#123456"));
    // The time of the window's copy, which the keeper claimed the clipboard with.
    QCOMPARE(x.ask("TIMESTAMP"),
             QByteArray(reinterpret_cast<const char *>(&copy.time), sizeof copy.time));

    const QString process = QStringLiteral("/proc/%1/").arg(keeper.pid());
    QFile name(process + QStringLiteral("comm"));
    QVERIFY(name.open(QIODevice::ReadOnly));
    QCOMPARE(name.readAll(), QByteArray("tintory-keeper\n"));
    QCOMPARE(QFile::symLinkTarget(process + QStringLiteral("cwd")), QStringLiteral("/"));
    QStringList open;
    for (const QFileInfo &fd :
         QDir(process + QStringLiteral("fd"))
             .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        open << QFile::symLinkTarget(fd.filePath()).section(QLatin1Char('/'), -1);
    open.sort();
    QCOMPARE(open.filter(QStringLiteral("socket:")).size(), 1);
    open.removeIf(
        [](const QString &target) { return target.startsWith(QLatin1String("socket:")); });
    QCOMPARE(open, QStringList(3, QStringLiteral("null")));

    QVERIFY(putOnClipboard("another program's text"));
    QCOMPARE(keeper.ended(), 0);
}

void TestKeeperProgram::neverTakesBackANewerCopy_data()
{
    QTest::addColumn<QString>("named");
    // The keeper comes late, after another program copied: it is told the window and time of
    // the program's copy, which the window no longer holds.
    QTest::newRow("the window that copied") << "window";
    // Told the newer owner by mistake, the old time stamp still keeps it from the clipboard.
    QTest::newRow("the newer owner, with the old time") << "newer owner";
    // The other program copies while the keeper starts: whichever comes first, the other
    // program's text is what stays.
    QTest::newRow("the window, while another program copies") << "racing";
}

void TestKeeperProgram::neverTakesBackANewerCopy()
{
    QFETCH(QString, named);
    const WindowCopy copy(x);
    const bool racing = named == QLatin1String("racing");
    if (!racing) {
        QVERIFY(putOnClipboard("another program's text"));
        QTRY_COMPARE(readClipboard(), QByteArray("another program's text"));
    }
    const xcb_window_t owner =
        named == QLatin1String("newer owner") ? x.clipboardOwner() : copy.window;
    Keeper keeper(owner, copy.time, offerOf("#123456"));
    if (racing)
        QVERIFY(putOnClipboard("another program's text"));
    const bool held = keeper.ready();
    QTRY_COMPARE(readClipboard(), QByteArray("another program's text"));
    QVERIFY(racing || !held);
    QCOMPARE(keeper.ended(), held ? 0 : 1);
    qInfo("the keeper %s", held ? "held the clipboard first and let it go" : "took nothing");
}

void TestKeeperProgram::refusesAnOfferTooLong()
{
    const WindowCopy copy(x);
    Keeper keeper(copy.window, copy.time,
                  encodeOffer(KeptOffer{std::string(largestOfferBytes, '#'), std::nullopt}));
    QVERIFY(!keeper.ready());
    QCOMPARE(keeper.ended(), 1);
    QCOMPARE(x.clipboardOwner(), copy.window);
}

void TestKeeperProgram::servesTextAsLatin1OnlyWhereItFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitsLatin1");
    QTest::newRow("a colour code") << QStringLiteral("#123456") << true;
    QTest::newRow("Latin-1 beyond ASCII") << QStringLiteral("Grün ½ ÿ") << true;
    QTest::newRow("the euro sign") << QStringLiteral("5 €") << false;
    QTest::newRow("Japanese") << QStringLiteral("赤い色") << false;
    QTest::newRow("Latin-1 and one character beyond") << QStringLiteral("Grün Œ") << false;
}

// Read by another program, as a real one reads it: UTF8_STRING is the text whole; STRING and
// TEXT are Latin-1, as the convention has STRING, and are neither listed nor served for a
// text Latin-1 cannot hold.
void TestKeeperProgram::servesTextAsLatin1OnlyWhereItFits()
{
    QFETCH(QString, text);
    QFETCH(bool, fitsLatin1);
    const WindowCopy copy(x);
    Keeper keeper(copy.window, copy.time, offerOf(text.toStdString()));
    QVERIFY(keeper.ready());
    QCOMPARE(readClipboard(QStringLiteral("UTF8_STRING")), text.toUtf8());
    const QList<QByteArray> targets = readClipboard(QStringLiteral("TARGETS")).split('\n');
    QVERIFY(targets.contains("UTF8_STRING"));
    QCOMPARE(targets.contains("STRING"), fitsLatin1);
    QCOMPARE(targets.contains("TEXT"), fitsLatin1);
    const QByteArray latin1 = fitsLatin1 ? text.toLatin1() : QByteArray();
    QCOMPARE(readClipboard(QStringLiteral("STRING")), latin1);
    QCOMPARE(readClipboard(QStringLiteral("TEXT")), latin1);
}

void TestKeeperProgram::refusesARequestFromBeforeTheCopy_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<bool>("served");
    QTest::newRow("CurrentTime") << "current" << true;
    QTest::newRow("the copy's own time") << "copy" << true;
    QTest::newRow("after the copy") << "after" << true;
    QTest::newRow("just before the copy") << "before" << false;
}

// A request stamped before the copy was meant for whoever held the clipboard then: the owner
// refuses it, as the program's window itself does.
void TestKeeperProgram::refusesARequestFromBeforeTheCopy()
{
    QFETCH(QString, stamp);
    QFETCH(bool, served);
    const WindowCopy copy(x);
    Keeper keeper(copy.window, copy.time, offerOf("#123456"));
    QVERIFY(keeper.ready());
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (stamp == QLatin1String("copy"))
        time = copy.time;
    else if (stamp == QLatin1String("after"))
        time = x.timeOn(x.newWindow());
    else if (stamp == QLatin1String("before"))
        time = copy.time - 1;
    QCOMPARE(x.ask("UTF8_STRING", time), served ? QByteArray("#123456") : QByteArray());
    QCOMPARE(x.ask("TARGETS", time).isEmpty(), !served);
}

void TestKeeperProgram::answersMultipleOnlyWithAtomPairs_data()
{
    QTest::addColumn<QByteArray>("listType");
    QTest::addColumn<bool>("answered");
    QTest::newRow("ATOM_PAIR") << QByteArray("ATOM_PAIR") << true;
    QTest::newRow("ATOM") << QByteArray("ATOM") << false;
    QTest::newRow("STRING") << QByteArray("STRING") << false;
}

// A MULTIPLE request asks for several targets at once: their pairs of target and property are
// an ATOM_PAIR list on the property it names; any other list is refused as a whole.
void TestKeeperProgram::answersMultipleOnlyWithAtomPairs()
{
    QFETCH(QByteArray, listType);
    QFETCH(bool, answered);
    const WindowCopy copy(x);
    Keeper keeper(copy.window, copy.time, offerOf("#123456"));
    QVERIFY(keeper.ready());

    const xcb_window_t requestor = x.newWindow();
    const xcb_atom_t text = x.atom("TEST_TEXT");
    const xcb_atom_t pairs[] = {x.atom("UTF8_STRING"), text};
    const xcb_atom_t list = x.atom("TEST_PAIRS");
    xcb_change_property(x.connection, XCB_PROP_MODE_REPLACE, requestor, list,
                        x.atom(listType.constData()), 32, 2, pairs);
    xcb_convert_selection(x.connection, requestor, x.atom("CLIPBOARD"), x.atom("MULTIPLE"), list,
                          XCB_CURRENT_TIME);
    xcb_flush(x.connection);
    xcb_generic_event_t *event = x.waitFor(XCB_SELECTION_NOTIFY);
    QVERIFY(event);
    const xcb_atom_t property = reinterpret_cast<xcb_selection_notify_event_t *>(event)->property;
    std::free(event);
    QCOMPARE(property != XCB_ATOM_NONE, answered);
    QCOMPARE(x.valueOf(requestor, text), answered ? QByteArray("#123456") : QByteArray());
}

int main(int argc, char **argv)
{
    const ChildServer display = privateXDisplay({"-screen", "0", "320x240x24"});
    QCoreApplication app(argc, argv);
    TestKeeperProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keeperprogram.moc"
