/*
 * Tests PaletteFile, which reads a palette file and rewrites it through a change callback that is
 * given the current palette. Each test works in a fresh QTemporaryDir, calls change() and read(),
 * and then checks both the returned Outcome and the bytes and file listing left on disk. The
 * folder-permission tests narrow permissions and put them back before asserting. The executable is
 * also its own helper process: main() checks for the hold-lock argument before QTest runs, so
 * lockOfAKilledProcessIsTaken can start a copy of itself that holds a lock and then kill it.
 */
#include "palettefile.h"
#include "permissionsbind.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using colour::Palette;
using colour::PaletteEntry;
using colour::Rgb;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Returns a marker instead of empty bytes when the file cannot be opened, so comparing a
    // missing file against the expected empty file of the "empty" row still fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY and QCOMPARE return only from this void helper; QTest still records the
    // failure, and the calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A change that keeps one colour at the end.
std::function<void(Palette &)> keeping(Rgb colour, std::string name = {})
{
    // Captures by value so the callback outlives the call; the successive changes in
    // keepsAndReadsBackInOrder show that each run appends after the entries already in the file.
    return [=](Palette &palette) { palette.entries.push_back({colour, name}); };
}

// Run as "--hold-lock PATH", this program takes the lock and waits to be killed.
const char *const holdLockArgument = "--hold-lock";

} // namespace

class TestPaletteFile : public QObject
{
    Q_OBJECT
private slots:
    void keepsAndReadsBackInOrder();
    void noFileIsAnEmptyPalette();
    void brokenFileIsLeftAsItIs_data();
    void brokenFileIsLeftAsItIs();
    void readOnlyFolder();
    void folderThatCannotBeMade();
    void lockOfAKilledProcessIsTaken();
    void xdgRule_data();
    void xdgRule();
};

void TestPaletteFile::keepsAndReadsBackInOrder()
{
    QTemporaryDir home;
    // None of these folders exist yet, so the first change() must create all three levels.
    const QString path = home.filePath(QStringLiteral("deep/er/tintory/palette.gpl"));
    const PaletteFile file(path);
    QVERIFY(file.change(keeping({58, 123, 200}, "Brand blue")).ok);
    QVERIFY(file.change(keeping({0, 0, 0})).ok);
    const PaletteFile::Outcome last = file.change(keeping({255, 255, 255}, "Blanc cassé ☁"));
    QVERIFY2(last.ok, qPrintable(last.problem));

    // Another reader, as a later run would be, finds them in order with their names.
    const PaletteFile::Outcome read = PaletteFile(path).read();
    QVERIFY2(read.ok, qPrintable(read.problem));
    const std::vector<PaletteEntry> expected{
        {{58, 123, 200}, "Brand blue"}, {{0, 0, 0}, ""}, {{255, 255, 255}, "Blanc cassé ☁"}};
    QVERIFY(read.palette.entries == expected);
    QVERIFY(read.palette == last.palette);
    // The file holds exactly what gimpPaletteText renders for the palette that was read back, so
    // writing and reading agree byte for byte.
    QCOMPARE(fileBytes(path), QByteArray::fromStdString(colour::gimpPaletteText(read.palette)));
    QVERIFY(fileBytes(path).startsWith("GIMP Palette\nName: Tintory\n"));
    // Nothing left beside it: no lock, no half-written file.
    QCOMPARE(QDir(home.filePath(QStringLiteral("deep/er/tintory"))).entryList(QDir::Files),
             QStringList{QStringLiteral("palette.gpl")});
}

void TestPaletteFile::noFileIsAnEmptyPalette()
{
    QTemporaryDir home;
    const PaletteFile::Outcome read =
        PaletteFile(home.filePath(QStringLiteral("none/palette.gpl"))).read();
    // A missing file is not an error: the outcome is ok with no entries, unlike an empty existing
    // file, which fails.
    QVERIFY(read.ok);
    QVERIFY(read.palette.entries.empty());
    // Reading makes nothing.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("none"))));
}

void TestPaletteFile::brokenFileIsLeftAsItIs_data()
{
    // The "why" column holds a fragment that the problem text must contain next to the path.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    QTest::newRow("not UTF-8") << QByteArray("GIMP Palette\n1 2 3 caf\xE9\n")
                               << QStringLiteral("not UTF-8");
    QTest::newRow("not a palette")
        << QByteArray("my notes\n#3a7bc8\n") << QStringLiteral("first line");
    QTest::newRow("a line not understood")
        << QByteArray("GIMP Palette\n1 2 3 a\nthree 4 5\n") << QStringLiteral("line 3");
    // An existing empty file fails on its first line rather than reading as an empty palette.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("first line");
}

void TestPaletteFile::brokenFileIsLeftAsItIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);

    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("palette.gpl"));
    writeBytes(path, bytes);
    const PaletteFile file(path);

    const PaletteFile::Outcome changed = file.change(keeping({1, 2, 3}));
    // A failed change returns an empty palette and, as the bytes check below shows, leaves the
    // file as it was.
    QVERIFY(!changed.ok);
    QVERIFY2(changed.problem.contains(path) && changed.problem.contains(why),
             qPrintable(changed.problem));
    // The problem must be a single line of text.
    QVERIFY(!changed.problem.contains(QLatin1Char('\n')));
    QVERIFY(changed.palette.entries.empty());
    const PaletteFile::Outcome read = file.read();
    QVERIFY(!read.ok);
    // read() reports the same problem that change() did, so both go through the same parse.
    QCOMPARE(read.problem, changed.problem);

    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("palette.gpl")});
}

void TestPaletteFile::readOnlyFolder()
{
    const PermissionsBind bind;
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("tintory"));
    const QString path = folder + QStringLiteral("/palette.gpl");
    const PaletteFile file(path);
    QVERIFY(file.change(keeping({9, 9, 9}, "kept before")).ok);
    const QByteArray before = fileBytes(path);
    // The file already exists from the first change; now nothing new can be created in the folder.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    const PaletteFile::Outcome changed = file.change(keeping({1, 2, 3}));
    // Permissions are restored before any assertion, because a failing QVERIFY returns at once and
    // would leave the folder read-only when QTemporaryDir removes it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!changed.ok);
    QVERIFY2(changed.problem.contains(path), qPrintable(changed.problem));
    QVERIFY(!changed.problem.contains(QLatin1Char('\n')));
    QCOMPARE(fileBytes(path), before);
    // The failed attempt leaves no lock or other file in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("palette.gpl")});
}

void TestPaletteFile::folderThatCannotBeMade()
{
    const PermissionsBind bind;
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkdir(data));
    // The parent is read-only, so the tintory folder under it cannot be created.
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    const PaletteFile::Outcome changed =
        PaletteFile(data + QStringLiteral("/tintory/palette.gpl")).change(keeping({1, 2, 3}));
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!changed.ok);
    // The problem names the folder that could not be made, not only the file path.
    QVERIFY2(changed.problem.contains(data + QStringLiteral("/tintory")),
             qPrintable(changed.problem));
}

// A program killed while it held the lock leaves the lock file behind; the next change
// takes it at once rather than waiting for it to age.
void TestPaletteFile::lockOfAKilledProcessIsTaken()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("palette.gpl"));
    QProcess holder;
    // Starts this same executable in its hold-lock mode, locking the path plus ".lock".
    holder.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(holdLockArgument), path + QStringLiteral(".lock")});
    QVERIFY(holder.waitForReadyRead(10000));
    // Waiting for "locked" proves the lock is held before the child is killed.
    QCOMPARE(holder.readAll(), QByteArray("locked\n"));
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(QFile::exists(path + QStringLiteral(".lock")));

    QElapsedTimer timer;
    timer.start();
    const PaletteFile::Outcome changed = PaletteFile(path).change(keeping({1, 2, 3}));
    QVERIFY2(changed.ok, qPrintable(changed.problem));
    // Five seconds is the limit that separates taking the lock at once from waiting for it to age.
    QVERIFY2(timer.elapsed() < 5000, "waited for the lock to age");
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestPaletteFile::xdgRule_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    // The fallback when XDG_DATA_HOME cannot be used: ~/.local/share.
    const QString home = QDir::homePath() + QStringLiteral("/.local/share/tintory/palette.gpl");
    QTest::newRow("absolute") << true << QByteArray("/data/me")
                              << QStringLiteral("/data/me/tintory/palette.gpl");
    QTest::newRow("unset") << false << QByteArray() << home;
    QTest::newRow("empty") << true << QByteArray() << home;
    // A relative value is ignored, the same as an unset or empty one.
    QTest::newRow("relative") << true << QByteArray("data/me") << home;
}

void TestPaletteFile::xdgRule()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);

    const QByteArray before = qgetenv("XDG_DATA_HOME");
    // The old value and whether the variable was set are both saved, because an unset variable and
    // an empty one are different rows.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (set)
        qputenv("XDG_DATA_HOME", value);
    else
        qunsetenv("XDG_DATA_HOME");
    const QString path = PaletteFile::defaultPath();
    const QString given = PaletteFile().path();
    // The environment is restored before QCOMPARE, which returns on failure and would otherwise
    // leak the setting into later rows.
    if (wasSet)
        qputenv("XDG_DATA_HOME", before);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(path, expected);
    QCOMPARE(given, expected);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Helper mode, started by lockOfAKilledProcessIsTaken with the lock path as its only other
    // argument.
    if (argc == 3 && qstrcmp(argv[1], holdLockArgument) == 0) {
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        // Exiting without printing makes the parent's waitForReadyRead time out.
        if (!lock.lock())
            return 1;
        std::puts("locked");
        // stdout goes to a pipe and is buffered there, so it is flushed for the parent to see the
        // line at once.
        std::fflush(stdout);
        for (;;)
            pause();
    }
    TestPaletteFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_palettefile.moc"
