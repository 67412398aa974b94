#include "palettefile.h"

#include "language.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A change holds the lock for milliseconds (a palette of 10,000 colours is written in a few);
// a lock older than this whose owner cannot be asked (its file left empty by a kill at the
// instant it was made) is taken as left behind. A lock whose process has ended is taken at
// once.
constexpr auto staleLockAge = 8s;
// How long a change waits for one holder of the lock to end its change, or for a lock left
// behind to grow stale: well past staleLockAge. While the lock passes from one change to the
// next, the wait goes on.
constexpr auto lockWait = 20s;
// How often a waiting change looks at the lock again. The toolkit's own wait looks less and
// less often, in the end 6.4 s apart, so that among many changes at once on a busy machine it
// could miss every instant the lock was free and give up though each change held it briefly.
constexpr auto lockPoll = 20ms;

// The title a palette written first by this program takes, as GIMP lists it.
const char *const newPaletteTitle = "Tintory";

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The texts are looked up in the user's catalogue directly: the command line reads the
// palette before any application exists.
using language::isolated;
using language::translate;

QString notAPaletteProblem(const QString &path, const colour::PaletteReading &reading)
{
    switch (reading.fault) {
    case colour::PaletteFault::notUtf8:
        return translate("palette",
                         "%1 is not a color palette: it is not UTF-8 text. It is left as it is; "
                         "move it aside to keep colors in a new palette.")
            .arg(isolated(shownPath(path)));
    case colour::PaletteFault::noHeader:
        return translate("palette",
                         "%1 is not a color palette: its first line is not 'GIMP Palette'. It "
                         "is left as it is; move it aside to keep colors in a new palette.")
            .arg(isolated(shownPath(path)));
    case colour::PaletteFault::badLine:
        break;
    }
    return translate("palette",
                     "%1 is not a color palette: line %2 is not understood. It is left as it "
                     "is; mend that line or move the file aside to keep colors.")
        .arg(isolated(shownPath(path)), isolated(reading.line));
}

// The palette in the file at `path`, none yet counting as an empty one.
PaletteFile::Outcome readFile(const QString &path)
{
    PaletteFile::Outcome outcome;
    QFile file(path);
    if (!file.exists()) {
        outcome.ok = true;
        outcome.palette.title = newPaletteTitle;
        return outcome;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        outcome.problem =
            translate("palette", "The palette %1 cannot be read (%2); check that you may "
                                 "read it.")
                .arg(isolated(shownPath(path)), isolated(file.errorString()));
        return outcome;
    }
    const colour::PaletteReading reading =
        colour::readGimpPalette(std::string_view(bytes.constData(), bytes.size()));
    if (!reading.palette) {
        outcome.problem = notAPaletteProblem(path, reading);
        return outcome;
    }
    outcome.ok = true;
    outcome.palette = *reading.palette;
    return outcome;
}

QString notWrittenProblem(const QString &path, const QString &reason)
{
    return translate("palette",
                     "The palette %1 cannot be written (%2); nothing on disk was changed. "
                     "Check that its folder may be written and the disk is not full.")
        .arg(isolated(shownPath(path)), isolated(reason));
}

// Writes the palette whole to a new file, renamed over the old one once it is complete.
QString writeFile(const QString &path, const colour::Palette &palette)
{
    const std::string text = colour::gimpPaletteText(palette);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return notWrittenProblem(path, file.errorString());
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return notWrittenProblem(path, reason);
    }
    if (!file.commit())
        return notWrittenProblem(path, file.errorString());
    return {};
}

QString lockProblem(const QString &path, const QLockFile &lock)
{
    if (lock.error() == QLockFile::LockFailedError)
        return translate("palette",
                         "The palette %1 is being changed by another program, which has not "
                         "finished; try again in a moment.")
            .arg(isolated(shownPath(path)));
    return notWrittenProblem(path, translate("palette", "its lock file %1 cannot be made")
                                       .arg(isolated(shownPath(path + QStringLiteral(".lock")))));
}

// Which process holds the lock, as its file says; 0 while the file is empty (just made, or
// left so by a kill).
qint64 lockHolder(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

// Takes the lock, waiting for the changes that hold it; a lock left behind is taken as soon as
// it counts as stale. Gives up only when one holder has kept the lock for lockWait.
bool takeLock(QLockFile &lock)
{
    QDeadlineTimer deadline(lockWait);
    qint64 holder = -1;
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (const qint64 now = lockHolder(lock); now != holder) {
            holder = now;
            deadline.setRemainingTime(lockWait);
        }
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(lockPoll);
    }
    return true;
}

} // namespace

PaletteFile::PaletteFile(QString path) : filePath(std::move(path)) {}

QString PaletteFile::defaultPath()
{
    // As the XDG base directory convention has it: a relative or empty value is ignored.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/tintory/palette.gpl");
}

PaletteFile::Outcome PaletteFile::read() const
{
    // No lock: the file is only ever replaced whole, so a read sees one palette or the other.
    return readFile(filePath);
}

PaletteFile::Outcome PaletteFile::change(const std::function<void(colour::Palette &)> &edit) const
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        Outcome outcome;
        outcome.problem =
            translate("palette", "The folder %1 for the palette cannot be made; check that "
                                 "you may write in the folder above it.")
                .arg(isolated(shownPath(folder)));
        return outcome;
    }
    QLockFile lock(filePath + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockAge);
    if (!takeLock(lock)) {
        Outcome outcome;
        outcome.problem = lockProblem(filePath, lock);
        return outcome;
    }
    // The file as it stands now, whatever another program wrote since it was last read.
    Outcome outcome = readFile(filePath);
    if (!outcome.ok)
        return outcome;
    colour::Palette palette = outcome.palette;
    edit(palette);
    if (palette.title.empty())
        palette.title = newPaletteTitle;
    if (const QString problem = writeFile(filePath, palette); !problem.isEmpty()) {
        return {false, {}, problem};
    }
    outcome.palette = std::move(palette);
    return outcome;
}
