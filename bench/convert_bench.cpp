// tintory --convert - over a palette of many lines: the lines per second one process
// converts, start-up included, for the record.
//   bench_convert PROGRAM [LINES]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A palette of every form, in turn.
constexpr const char *forms[] = {
    "#3A7BC8",
    "rgb(58 123 200)",
    "hsl(210 50% 40%)",
    "hwb(210 20% 20%)",
    "lab(50% 40 30)",
    "lch(50% 50 40)",
    "oklab(0.6 -0.02 -0.12)",
    "oklch(70% 0.4 145)",
    "color(display-p3 0.2 0.5 0.8)",
    "cornflowerblue",
    "color: #3a7bc8;",
    "rgba(58, 123, 200, 1)",
};

// Runs the program with the palette as standard input and its output thrown away; whether
// it ended with 0.
bool convert(const char *program, const char *palette)
{
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(palette, O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(127);
        execl(program, program, "--convert", "-", static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_convert PROGRAM [LINES]\n");
        return 2;
    }
    const long lines = argc > 2 ? std::atol(argv[2]) : 200000;
    char palette[] = "/tmp/tintory-palette-XXXXXX";
    const int file = mkstemp(palette);
    if (file < 0)
        return 1;
    std::FILE *out = fdopen(file, "w");
    for (long line = 0; line < lines; ++line)
        std::fprintf(out, "%s\n", forms[line % std::size(forms)]);
    std::fclose(out);
    constexpr int runs = 3;
    double best = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!convert(argv[1], palette)) {
            std::fprintf(stderr, "bench_convert: %s --convert - failed\n", argv[1]);
            unlink(palette);
            return 1;
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        best = std::max(best, lines / taken.count());
    }
    unlink(palette);
    std::printf("tintory --convert -: %ld lines of every form, %.0f lines per second (best of "
                "%d runs, start included)\n",
                lines, best, runs);
    return 0;
}
