#pragma once

#include "palette.h"
#include "palettefile.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// The window's kept colours: the palette as last read from its file, and the changes the user
// made to it. Each change is an edit of the file as it stands on disk (PaletteFile::change),
// which finds the colours it acts on by what they are (colour and name), nearest to where the
// window last saw them, so that a colour another window or the command line kept meanwhile is
// never lost nor taken for another. A change that cannot be written stays in the window, shown
// with the rest, and is written with the next change or on a later try; nothing already on disk
// is harmed meanwhile. While someone watches (the view is open), changes made elsewhere show
// within a second.
class KeptColours : public QObject
{
    Q_OBJECT
public:
    explicit KeptColours(QString path = PaletteFile::defaultPath(), QObject *parent = nullptr);

    // A colour as the window last saw it, and where.
    struct Placed
    {
        colour::PaletteEntry entry;
        std::size_t index = 0;
    };

    // The colours as the window shows them: the file's, with the changes not written yet.
    const std::vector<colour::PaletteEntry> &entries();
    QString path() const { return file.path(); }
    // Why the last write or read failed, in one line; empty once one succeeds.
    QString problem() const { return lastProblem; }
    // Whether every change made here is on disk.
    bool allWritten() const { return unwritten.empty(); }

    // Keeps colours at the end, or before `at`.
    void keep(const colour::Rgb &colour);
    void add(const std::vector<colour::PaletteEntry> &added, std::size_t at = std::size_t(-1));
    // Removes these colours (see placed()).
    void remove(const std::vector<Placed> &removed);
    // Puts removed colours back where they were.
    void restore(const std::vector<Placed> &removed);
    void rename(const Placed &named, const std::string &name);
    // Moves colours to new places: each is taken out, then put in at its place in `to` (places
    // in the palette after the move, in the order of `moved`). Returns them at their new places,
    // for a move back.
    std::vector<Placed> move(const std::vector<Placed> &moved, const std::vector<std::size_t> &to);
    // The colours at these places as the window shows them, in order of place.
    std::vector<Placed> placed(const std::vector<std::size_t> &indices);

    // Reads the file again at once if it changed since it was last read.
    void refresh();
    // While watched, the file is looked at twice a second for changes made elsewhere.
    void setWatched(bool watched);

    // Where a colour stands now: the place holding the same colour and name nearest to where
    // it was seen; none when it is gone.
    static std::optional<std::size_t> locate(const std::vector<colour::PaletteEntry> &entries,
                                             const Placed &seen);

signals:
    // The colours shown changed.
    void changed();
    // A write or a read failed (the line says which file and why), or succeeded again (empty).
    void problemChanged(const QString &problem);

private:
    using Edit = std::function<void(colour::Palette &)>;
    void change(Edit edit);
    void writeUnwritten();
    void readFile();
    void show();
    void setProblem(const QString &problem);
    // What identifies the file's state on disk: it differs after any write.
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stampNow() const;

    PaletteFile file;
    bool read = false;
    colour::Palette onDisk;
    Stamp readStamp;
    std::vector<Edit> unwritten;
    std::vector<colour::PaletteEntry> shown;
    QString lastProblem;
    QTimer watchClock;
    QTimer retryClock;
};
