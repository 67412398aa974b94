// Keeping one colour into a palette of 10,000: the whole file is read under the lock and
// written anew each time. The change alone (PaletteFile::change, in this process) and
// tintory --keep from its start to its end, each the median of some runs, for the record.
//   bench_keep PROGRAM [COLOURS]

#include "palettefile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// tintory --keep red with its palette in `data`; whether it ended with 0.
bool keepInChild(const char *program, const QByteArray &data)
{
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", data.constData(), 1);
        execl(program, program, "--keep", "red", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_keep PROGRAM [COLOURS]\n");
        return 2;
    }
    const long colours = argc > 2 ? std::atol(argv[2]) : 10000;
    QTemporaryDir data;
    const PaletteFile file(data.filePath(QStringLiteral("tintory/palette.gpl")));
    const PaletteFile::Outcome filled = file.change([&](colour::Palette &palette) {
        for (long index = 0; index < colours; ++index)
            palette.entries.push_back({{int(index % 256), int(index / 256 % 256), 99},
                                       "Colour " + std::to_string(index)});
    });
    if (!filled.ok) {
        std::fprintf(stderr, "bench_keep: %s\n", qPrintable(filled.problem));
        return 1;
    }

    constexpr int changes = 25;
    std::vector<double> changeTimes;
    for (int run = 0; run < changes; ++run) {
        const Clock::time_point start = Clock::now();
        const PaletteFile::Outcome kept = file.change(
            [](colour::Palette &palette) { palette.entries.push_back({{1, 2, 3}, {}}); });
        changeTimes.push_back(millisecondsSince(start));
        if (!kept.ok)
            return 1;
    }
    constexpr int processes = 9;
    std::vector<double> processTimes;
    for (int run = 0; run < processes; ++run) {
        const Clock::time_point start = Clock::now();
        if (!keepInChild(argv[1], data.path().toLocal8Bit())) {
            std::fprintf(stderr, "bench_keep: %s --keep failed\n", argv[1]);
            return 1;
        }
        processTimes.push_back(millisecondsSince(start));
    }
    std::printf("keeping one color into a palette of %ld: the change %.2f ms (median of %d), "
                "tintory --keep %.1f ms start included (median of %d)\n",
                colours, medianOf(changeTimes), changes, medianOf(processTimes), processes);
    return 0;
}
