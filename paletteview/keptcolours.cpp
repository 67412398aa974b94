#include "keptcolours.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>

namespace {

std::size_t distance(std::size_t a, std::size_t b)
{
    return a > b ? a - b : b - a;
}

// Puts a colour in at its place, or at the end when the palette has grown shorter meanwhile.
void insertAt(std::vector<colour::PaletteEntry> &entries, std::size_t at,
              const colour::PaletteEntry &entry)
{
    entries.insert(entries.begin() + std::ptrdiff_t(std::min(at, entries.size())), entry);
}

} // namespace

KeptColours::KeptColours(QString path, QObject *parent) : QObject(parent), file(std::move(path))
{
    watchClock.setInterval(500);
    connect(&watchClock, &QTimer::timeout, this, &KeptColours::refresh);
    // A write that failed is tried again now and then, and with every change.
    retryClock.setInterval(3000);
    connect(&retryClock, &QTimer::timeout, this, [this] {
        writeUnwritten();
        show();
    });
}

const std::vector<colour::PaletteEntry> &KeptColours::entries()
{
    if (!read)
        readFile();
    return shown;
}

std::optional<std::size_t> KeptColours::locate(const std::vector<colour::PaletteEntry> &entries,
                                               const Placed &seen)
{
    std::optional<std::size_t> nearest;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index] != seen.entry)
            continue;
        if (!nearest || distance(index, seen.index) < distance(*nearest, seen.index))
            nearest = index;
    }
    return nearest;
}

void KeptColours::keep(const colour::Rgb &colour)
{
    add({{colour, {}}});
}

void KeptColours::add(const std::vector<colour::PaletteEntry> &added, std::size_t at)
{
    change([added, at](colour::Palette &palette) {
        for (std::size_t index = 0; index < added.size(); ++index)
            insertAt(palette.entries, at + index, added[index]);
    });
}

void KeptColours::remove(const std::vector<Placed> &removed)
{
    std::vector<Placed> inOrder = removed;
    std::ranges::sort(inOrder, {}, &Placed::index);
    change([inOrder](colour::Palette &palette) {
        // From the last, so that each is looked for where it was among those before it.
        for (auto placed = inOrder.rbegin(); placed != inOrder.rend(); ++placed) {
            if (const auto at = locate(palette.entries, *placed))
                palette.entries.erase(palette.entries.begin() + std::ptrdiff_t(*at));
        }
    });
}

void KeptColours::restore(const std::vector<Placed> &removed)
{
    std::vector<Placed> inOrder = removed;
    std::ranges::sort(inOrder, {}, &Placed::index);
    change([inOrder](colour::Palette &palette) {
        for (const Placed &placed : inOrder)
            insertAt(palette.entries, placed.index, placed.entry);
    });
}

void KeptColours::rename(const Placed &named, const std::string &name)
{
    change([named, name](colour::Palette &palette) {
        if (const auto at = locate(palette.entries, named))
            palette.entries[*at].name = name;
    });
}

std::vector<KeptColours::Placed> KeptColours::move(const std::vector<Placed> &moved,
                                                   const std::vector<std::size_t> &to)
{
    std::vector<Placed> landed;
    for (std::size_t index = 0; index < moved.size() && index < to.size(); ++index)
        landed.push_back({moved[index].entry, to[index]});
    std::vector<Placed> from(moved.begin(), moved.begin() + std::ptrdiff_t(landed.size()));
    change([from, landed](colour::Palette &palette) {
        auto &entries = palette.entries;
        // Each colour found once; one gone meanwhile stays gone.
        std::vector<std::size_t> out;
        std::vector<Placed> in;
        for (std::size_t index = 0; index < from.size(); ++index) {
            const auto at = locate(entries, from[index]);
            if (!at || std::ranges::find(out, *at) != out.end())
                continue;
            out.push_back(*at);
            in.push_back(landed[index]);
        }
        // Out from the last place first, so that each place found still holds its colour; in
        // from the first place, so that each lands where it is asked to.
        std::ranges::sort(out, std::greater{});
        for (std::size_t at : out)
            entries.erase(entries.begin() + std::ptrdiff_t(at));
        std::ranges::sort(in, {}, &Placed::index);
        for (const Placed &placed : in)
            insertAt(entries, placed.index, placed.entry);
    });
    return landed;
}

std::vector<KeptColours::Placed> KeptColours::placed(const std::vector<std::size_t> &indices)
{
    const auto &now = entries();
    std::vector<Placed> seen;
    for (std::size_t index : indices) {
        if (index < now.size())
            seen.push_back({now[index], index});
    }
    std::ranges::sort(seen, {}, &Placed::index);
    return seen;
}

void KeptColours::change(Edit edit)
{
    if (!read)
        readFile();
    unwritten.push_back(std::move(edit));
    writeUnwritten();
    show();
}

void KeptColours::writeUnwritten()
{
    if (unwritten.empty())
        return;
    const PaletteFile::Outcome outcome = file.change([this](colour::Palette &palette) {
        for (const Edit &edit : unwritten)
            edit(palette);
    });
    if (!outcome.ok) {
        setProblem(outcome.problem);
        retryClock.start();
        // What the file holds meanwhile still shows, with these changes over it.
        if (stampNow() != readStamp)
            readFile();
        return;
    }
    unwritten.clear();
    retryClock.stop();
    onDisk = outcome.palette;
    // Another writer may follow at once: the next look reads the file again.
    readStamp = {};
    setProblem({});
}

void KeptColours::refresh()
{
    if (!read || stampNow() != readStamp)
        readFile();
    show();
}

void KeptColours::setWatched(bool watched)
{
    if (watched) {
        refresh();
        watchClock.start();
    } else {
        watchClock.stop();
    }
}

void KeptColours::readFile()
{
    // The stamp before the read: a change made during it shows at the next look.
    const Stamp before = stampNow();
    const PaletteFile::Outcome outcome = file.read();
    read = true;
    readStamp = before;
    if (!outcome.ok) {
        // The colours shown stay as they were, with the changes made here.
        setProblem(outcome.problem);
        show();
        return;
    }
    onDisk = outcome.palette;
    if (unwritten.empty())
        setProblem({});
    show();
}

void KeptColours::show()
{
    colour::Palette palette = onDisk;
    for (const Edit &edit : unwritten)
        edit(palette);
    if (palette.entries == shown)
        return;
    shown = std::move(palette.entries);
    emit changed();
}

void KeptColours::setProblem(const QString &problem)
{
    if (problem == lastProblem)
        return;
    lastProblem = problem;
    emit problemChanged(problem);
}

KeptColours::Stamp KeptColours::stampNow() const
{
    struct stat status
    {
    };
    const QByteArray name = QFile::encodeName(file.path());
    if (::stat(name.constData(), &status) != 0)
        return {};
    return {true, qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            quint64(status.st_ino)};
}
