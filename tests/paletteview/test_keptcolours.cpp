// The window's kept colours against a palette file in a temporary folder: kept across a
// restart, changes made by another writer shown and respected, a folder that cannot be written
// and a file that is not a palette, and a removal taken back.

#include "keptcolours.h"
#include "permissionsbind.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using colour::PaletteEntry;
using colour::Rgb;
using Entries = std::vector<PaletteEntry>;

namespace {

const PaletteEntry red{{255, 0, 0}, "Alarm"};
const PaletteEntry green{{0, 128, 0}, {}};
const PaletteEntry blue{{58, 123, 200}, "Brand blue"};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Entries onDisk(const QString &path)
{
    const PaletteFile::Outcome outcome = PaletteFile(path).read();
    return outcome.palette.entries;
}

// A palette file holding these colours, written by another writer.
void writeElsewhere(const QString &path, const Entries &entries)
{
    QVERIFY(
        PaletteFile(path).change([&](colour::Palette &palette) { palette.entries = entries; }).ok);
}

} // namespace

class TestKeptColours : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(folder.isValid()); }
    void keptAcrossARestart();
    void changesElsewhereShowWhileWatched();
    void editsFindTheirColoursAfterAnotherWriter_data();
    void editsFindTheirColoursAfterAnotherWriter();
    void removalIsTakenBack();
    void unwritableFolderKeepsColoursAndTriesAgain();
    void fileThatIsNoPaletteIsLeftAsItIs();

private:
    QString path() const { return folder.filePath(QStringLiteral("tintory/palette.gpl")); }
    QTemporaryDir folder;
};

void TestKeptColours::keptAcrossARestart()
{
    {
        KeptColours kept(path());
        QCOMPARE(kept.entries(), Entries{});
        kept.keep(red.colour);
        kept.keep(green.colour);
        kept.add({blue});
        kept.rename({{red.colour, {}}, 0}, red.name);
        QVERIFY(kept.allWritten());
        QVERIFY(kept.problem().isEmpty());
    }
    KeptColours again(path());
    QCOMPARE(again.entries(), (Entries{red, green, blue}));
}

void TestKeptColours::changesElsewhereShowWhileWatched()
{
    writeElsewhere(path(), {red});
    KeptColours kept(path());
    QCOMPARE(kept.entries(), Entries{red});
    kept.setWatched(true);
    QSignalSpy changed(&kept, &KeptColours::changed);
    writeElsewhere(path(), {red, green});
    QVERIFY(changed.wait(1000));
    QCOMPARE(kept.entries(), (Entries{red, green}));
    // Not watched, the file is read again only when asked.
    kept.setWatched(false);
    writeElsewhere(path(), {blue});
    QTest::qWait(700);
    QCOMPARE(kept.entries(), (Entries{red, green}));
    kept.refresh();
    QCOMPARE(kept.entries(), Entries{blue});
}

// The window saw red, green, blue; meanwhile another writer changed the file. Each edit acts
// on the colour the window meant, wherever it now stands, and keeps the other writer's.
void TestKeptColours::editsFindTheirColoursAfterAnotherWriter_data()
{
    QTest::addColumn<Entries>("elsewhere");
    QTest::addColumn<int>("edit"); // 0 remove green, 1 rename green, 2 move blue first
    QTest::addColumn<Entries>("expected");
    const PaletteEntry other{{1, 2, 3}, "Other"};
    const PaletteEntry named{green.colour, "Leaf"};
    QTest::newRow("remove after an insert before it")
        << Entries{other, red, green, blue} << 0 << Entries{other, red, blue};
    QTest::newRow("remove of a colour removed elsewhere")
        << Entries{red, blue} << 0 << Entries{red, blue};
    QTest::newRow("remove of one of two alike: the nearer")
        << Entries{red, green, blue, green} << 0 << Entries{red, blue, green};
    QTest::newRow("rename after an insert")
        << Entries{other, other, red, green, blue} << 1 << Entries{other, other, red, named, blue};
    QTest::newRow("move after an insert")
        << Entries{red, green, other, blue} << 2 << Entries{blue, red, green, other};
}

void TestKeptColours::editsFindTheirColoursAfterAnotherWriter()
{
    QFETCH(Entries, elsewhere);
    QFETCH(int, edit);
    QFETCH(Entries, expected);
    writeElsewhere(path(), {red, green, blue});
    KeptColours kept(path());
    const auto seen = [&](std::size_t index) { return kept.placed({index}); };
    const std::vector<KeptColours::Placed> greenSeen = seen(1);
    const std::vector<KeptColours::Placed> blueSeen = seen(2);
    writeElsewhere(path(), elsewhere);
    if (edit == 0)
        kept.remove(greenSeen);
    else if (edit == 1)
        kept.rename(greenSeen.front(), "Leaf");
    else
        kept.move(blueSeen, {0});
    QCOMPARE(onDisk(path()), expected);
    QCOMPARE(kept.entries(), expected);
}

void TestKeptColours::removalIsTakenBack()
{
    writeElsewhere(path(), {red, green, blue, red});
    KeptColours kept(path());
    const std::vector<KeptColours::Placed> removed = kept.placed({1, 3});
    kept.remove(removed);
    QCOMPARE(onDisk(path()), (Entries{red, blue}));
    kept.restore(removed);
    QCOMPARE(onDisk(path()), (Entries{red, green, blue, red}));
    QCOMPARE(kept.entries(), (Entries{red, green, blue, red}));
}

void TestKeptColours::unwritableFolderKeepsColoursAndTriesAgain()
{
    const PermissionsBind bind;
    writeElsewhere(path(), {red});
    const QByteArray before = fileBytes(path());
    const QString tintory = folder.filePath(QStringLiteral("tintory"));
    QVERIFY(QFile::setPermissions(tintory, QFile::ReadOwner | QFile::ExeOwner));
    KeptColours kept(path());
    QSignalSpy told(&kept, &KeptColours::problemChanged);
    kept.keep(green.colour);
    const QString problem = kept.problem();
    QFile::setPermissions(tintory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(!problem.isEmpty(), "the failed write was not said");
    QVERIFY2(problem.contains(path()), qPrintable(problem));
    QCOMPARE(told.count(), 1);
    // The colour stays in the window, shown; the file is as it was.
    QCOMPARE(kept.entries(), (Entries{red, green}));
    QVERIFY(!kept.allWritten());
    QCOMPARE(fileBytes(path()), before);
    // Once the folder can be written, a later try writes it, with nothing said any more.
    QTRY_VERIFY_WITH_TIMEOUT(kept.allWritten(), 5000);
    QCOMPARE(onDisk(path()), (Entries{red, green}));
    QVERIFY(kept.problem().isEmpty());
}

void TestKeptColours::fileThatIsNoPaletteIsLeftAsItIs()
{
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("tintory"))));
    const QByteArray notes("my notes, not a palette\n");
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(notes);
    file.close();
    KeptColours kept(path());
    QCOMPARE(kept.entries(), Entries{});
    QVERIFY2(kept.problem().contains(path()), qPrintable(kept.problem()));
    kept.keep(blue.colour);
    QCOMPARE(fileBytes(path()), notes);
    QCOMPARE(kept.entries(), (Entries{{blue.colour, {}}}));
    QVERIFY(!kept.allWritten());
}

QTEST_GUILESS_MAIN(TestKeptColours)
#include "test_keptcolours.moc"
