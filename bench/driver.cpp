// Measures the program as a whole process on an X display, run for run against the floor,
// and prints one table. Exits 1 when a figure misses its target (unless told not to judge)
// and 2 when a figure cannot be measured at all.
//
// bench_driver [--quick] [--runs N] [--warmup N] PROGRAM FLOOR READOUT_BENCH KEEPER LOG

#include "child.h"
#include "clipboardholder.h"
#include "figures.h"
#include "keeperbench.h"
#include "xdisplay.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const std::string programTitle = "Websafe Color Tintory";
const std::string floorTitle = "Tintory floor";

// Places in the window, in window pixels; the floor has its bar and swatch where the
// program has its red bar and swatch.
constexpr QPoint swatchCentre{60, 212};
constexpr QPoint bareBackground{365, 300};
constexpr QPoint redTroughRight{246, 24};
constexpr QPoint redTroughLeft{80, 24};
constexpr QPoint upButton{28, 28};
// Somewhere off the window, so that no start begins with the pointer hovering a control.
constexpr QPoint offWindow{1000, 700};

constexpr QColor black(0, 0, 0);
constexpr QColor rootWhite(255, 255, 255);
constexpr QColor redAfterTroughClick(51, 0, 0);

constexpr auto pollInterval = 500us;
// A click is answered within a few milliseconds; half-millisecond polls would blur that.
constexpr auto responsePollInterval = 50us;
constexpr int responseClicks = 9;

// A paste alternates between two colour texts, each far from black and from the other, so
// that every paste moves all three bars; black comes last, where the hold starts.
struct PastedColour
{
    const char *text;
    QColor shown;
};
constexpr std::array<PastedColour, 2> pastedColours{{
    {"#5A3C1E", QColor(90, 60, 30)},
    {"#1E5A3C", QColor(30, 90, 60)},
}};
constexpr PastedColour pastedBlack{"#000000", black};
constexpr int responsePastes = 9;

// Picking: two patches of colour of the driver's own, and where the loupe shows the pixel
// under the pointer: its centre square, 24 + 60 screen pixels below and right of the hot spot.
constexpr QPoint loupePatches[2]{{600, 100}, {700, 100}};
constexpr int loupePatchSide = 60;
constexpr QColor loupeColours[2]{QColor(200, 30, 90), QColor(20, 160, 220)};
constexpr QPoint loupeCentre{84, 84};
constexpr int loupeMoves = 20;
constexpr auto loupeSweepLength = 3s;
constexpr int loupeSweepRate = 60; // moves a second

constexpr auto holdLength = 3s;
constexpr int scheduledSteps = 5;

struct Options
{
    std::string program, floor, readoutBench, keeper, log;
    int runs = 15; // start-up and response vary by a few per cent from run to run
    int warmup = 1;
    bool quick = false;
};

// What one run of the program or the floor measured.
struct Run
{
    double startMs = 0;
    double startProcessorMs = 0; // processor time the process used up to its first paint
    double pickStartMs = 0;      // tintory --pick, from its start to its grab of the pointer
    double residentMiB = 0;
    double proportionalMiB = 0; // PSS and USS, read with the resident set
    double uniqueMiB = 0;
    double responseMs = 0;
    double pasteMs = 0;
    double holdSharePercent = -1;
    std::vector<double> loupeMs;
    double loupeSharePercent = -1;
    std::vector<double> stepSeconds;
    KeepingRun keeper; // the program's keeper, and beside it
    KeepingRun xclip;  // xclip -i keeping a selection
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Polls the screen until `shown` holds; returns when it was first seen to.
template <typename Condition>
Clock::time_point waitUntilShown(Condition shown, Clock::duration patience, const char *what,
                                 Clock::duration interval = pollInterval)
{
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (shown())
            return Clock::now();
        std::this_thread::sleep_for(interval);
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
}

// From just before the process is created to the swatch showing black in a window that
// has been painted (its bare background no longer shows the root behind it).
Clock::time_point measureStart(XDisplay &screen, const TopLevel &window, const Child &child,
                               Run &run, Clock::time_point launched)
{
    const auto painted = waitUntilShown(
        [&] {
            return screen.pixel(window.origin + swatchCentre) == black &&
                   screen.pixel(window.origin + bareBackground) != rootWhite;
        },
        10s, "the first paint");
    run.startMs = millisecondsBetween(launched, painted);
    run.startProcessorMs = std::chrono::duration<double, std::milli>(child.processorTime()).count();
    return painted;
}

void backToBlack(XDisplay &screen, const TopLevel &window)
{
    screen.movePointer(window.origin + redTroughLeft);
    screen.click(1);
    waitUntilShown([&] { return screen.pixel(window.origin + swatchCentre) == black; }, 5s,
                   "the swatch to turn black again");
}

double timeOneTroughClick(XDisplay &screen, const TopLevel &window)
{
    screen.movePointer(window.origin + redTroughRight);
    std::this_thread::sleep_for(200ms); // lets any hover highlight settle first
    const auto clicked = Clock::now();
    screen.click(1);
    const auto shown = waitUntilShown(
        [&] { return screen.pixel(window.origin + swatchCentre) == redAfterTroughClick; }, 5s,
        "the swatch to follow a trough click", responsePollInterval);
    return millisecondsBetween(clicked, shown);
}

// The median of a few clicks, each from black, so that one late wake-up on a busy machine
// does not decide the run's figure. Leaves the swatch black.
void measureResponse(XDisplay &screen, const TopLevel &window, Run &run)
{
    std::vector<double> clicks;
    for (int click = 0; click < responseClicks; ++click) {
        clicks.push_back(timeOneTroughClick(screen, window));
        backToBlack(screen, window);
    }
    run.responseMs = spreadOf(clicks)->median;
}

// From pressing V, with Control held, to the pasted colour on screen. The clipboard changes
// hands well before, as it does when a user copies in one program and pastes in another.
double timeOnePaste(XDisplay &screen, const TopLevel &window, ClipboardHolder &clipboard,
                    const PastedColour &colour)
{
    clipboard.hold(colour.text);
    std::this_thread::sleep_for(200ms);
    screen.holdKey("Control_L");
    std::this_thread::sleep_for(20ms);
    const auto pressed = Clock::now();
    screen.holdKey("v");
    const auto shown =
        waitUntilShown([&] { return screen.pixel(window.origin + swatchCentre) == colour.shown; },
                       5s, "the swatch to follow a paste", responsePollInterval);
    screen.releaseKey("v");
    screen.releaseKey("Control_L");
    return millisecondsBetween(pressed, shown);
}

// The median of a few pastes of text held by another program, with the focus on the red bar,
// where it is at start and where the trough clicks leave it; the keys go to the window under
// the pointer. Leaves the swatch black.
void measurePaste(XDisplay &screen, const TopLevel &window, const Options &options, Run &run)
{
    ClipboardHolder clipboard(screen, options.log);
    screen.movePointer(window.origin + bareBackground);
    std::vector<double> pastes;
    for (int paste = 0; paste < responsePastes; ++paste)
        pastes.push_back(
            timeOnePaste(screen, window, clipboard, pastedColours[paste % pastedColours.size()]));
    run.pasteMs = spreadOf(pastes)->median;
    timeOnePaste(screen, window, clipboard, pastedBlack);
}

// Step n shows (n, n, n); a step shown too briefly to be seen counts as shown when a
// later one is.
void recordSteps(XDisplay &screen, const TopLevel &window, Clock::time_point pressed, Run &run)
{
    while (static_cast<int>(run.stepSeconds.size()) < scheduledSteps &&
           Clock::now() < pressed + holdLength) {
        const QColor shown = screen.pixel(window.origin + swatchCentre);
        const double seconds = millisecondsBetween(pressed, Clock::now()) / 1000;
        if (shown.red() == shown.green() && shown.green() == shown.blue())
            while (static_cast<int>(run.stepSeconds.size()) < std::min(shown.red(), scheduledSteps))
                run.stepSeconds.push_back(seconds);
        std::this_thread::sleep_for(pollInterval);
    }
}

// Starts from black, where the response clicks leave the swatch.
void measureHold(XDisplay &screen, const TopLevel &window, const Child &child, Run &run)
{
    screen.movePointer(window.origin + upButton);
    std::this_thread::sleep_for(300ms);
    const auto usedBefore = child.processorTime();
    const auto pressed = Clock::now();
    screen.press(1);
    recordSteps(screen, window, pressed, run);
    std::this_thread::sleep_until(pressed + holdLength);
    const auto used = child.processorTime() - usedBefore;
    const auto held = Clock::now() - pressed;
    screen.release(1);
    run.holdSharePercent = 100.0 * std::chrono::duration<double>(used).count() /
                           std::chrono::duration<double>(held).count();
}

QPoint patchCentre(int patch)
{
    return loupePatches[patch] + QPoint(loupePatchSide / 2, loupePatchSide / 2);
}

// From a pointer move onto the other patch to the loupe showing that patch's colour.
double timeOneLoupeMove(XDisplay &screen, int patch)
{
    const QPoint to = patchCentre(patch);
    const auto moved = Clock::now();
    screen.movePointer(to);
    const auto shown =
        waitUntilShown([&] { return screen.pixel(to + loupeCentre) == loupeColours[patch]; }, 5s,
                       "the loupe to follow the pointer", responsePollInterval);
    return millisecondsBetween(moved, shown);
}

// The processor share while the pointer sweeps steadily across the screen, through the
// patches, as a user looks for a colour.
double measureLoupeSweep(XDisplay &screen, const Child &child)
{
    const int moves = static_cast<int>(loupeSweepRate * loupeSweepLength / 1s);
    const auto usedBefore = child.processorTime();
    const auto started = Clock::now();
    for (int move = 0; move < moves; ++move) {
        screen.movePointer(QPoint(100 + move * 800 / moves, 130));
        std::this_thread::sleep_until(started + move * 1s / loupeSweepRate);
    }
    const auto used = child.processorTime() - usedBefore;
    return 100.0 * std::chrono::duration<double>(used).count() /
           std::chrono::duration<double>(Clock::now() - started).count();
}

// Picks with Ctrl+P, the pointer over the window, and moves by turns to the two patches.
void measureLoupe(XDisplay &screen, const TopLevel &window, const Child &child, Run &run)
{
    const unsigned long patches[2]{
        screen.showPatch(QRect(loupePatches[0], QSize(loupePatchSide, loupePatchSide)),
                         loupeColours[0]),
        screen.showPatch(QRect(loupePatches[1], QSize(loupePatchSide, loupePatchSide)),
                         loupeColours[1])};
    screen.movePointer(window.origin + bareBackground);
    std::this_thread::sleep_for(100ms);
    screen.pressKey("p", "Control_L");
    timeOneLoupeMove(screen, 0); // the loupe's first showing, not counted
    for (int move = 1; move <= loupeMoves; ++move) {
        std::this_thread::sleep_for(50ms);
        run.loupeMs.push_back(timeOneLoupeMove(screen, move % 2));
    }
    run.loupeSharePercent = measureLoupeSweep(screen, child);
    screen.pressKey("Escape");
    for (const unsigned long patch : patches)
        screen.removePatch(patch);
}

// From just before `tintory --pick` is created to its grab of the pointer, seen as the
// pointer's picture turning into its cross; the pick is then ended unanswered.
void measurePickStart(XDisplay &screen, const Options &options, Run &run)
{
    screen.movePointer(offWindow);
    const unsigned long before = screen.cursorSerial();
    const auto launched = Clock::now();
    Child child(options.program, options.log, "--pick");
    const auto grabbed =
        waitUntilShown([&] { return screen.cursorSerial() != before; }, 10s, "the pick's grab");
    run.pickStartMs = millisecondsBetween(launched, grabbed);
    child.stop();
}

Run measureOnce(XDisplay &screen, const Options &options, bool isProgram)
{
    const std::string &title = isProgram ? programTitle : floorTitle;
    screen.movePointer(offWindow);
    Run run;
    const auto launched = Clock::now();
    Child child(isProgram ? options.program : options.floor, options.log);
    const auto window = screen.waitForWindow(title, launched + 10s);
    if (!window)
        throw std::runtime_error("no window titled \"" + title + "\" appeared");
    if (window->width != 375 || window->height != 311)
        std::fprintf(stderr, "warning: \"%s\" is %dx%d, not 375x311\n", title.c_str(),
                     window->width, window->height);
    const auto painted = measureStart(screen, *window, child, run, launched);
    std::this_thread::sleep_until(painted + 1s);
    run.residentMiB = static_cast<double>(child.residentKiB()) / 1024;
    const SharedMemory shared = child.sharedMemory();
    run.proportionalMiB = static_cast<double>(shared.proportionalKiB) / 1024;
    run.uniqueMiB = static_cast<double>(shared.uniqueKiB) / 1024;
    measureResponse(screen, *window, run);
    measurePaste(screen, *window, options, run);
    if (isProgram) {
        measureHold(screen, *window, child, run);
        measureLoupe(screen, *window, child, run);
    }
    child.stop();
    if (!screen.waitUntilGone(*window, Clock::now() + 5s))
        throw std::runtime_error("the window of \"" + title + "\" stayed after its process ended");
    if (isProgram) {
        measurePickStart(screen, options, run);
        run.keeper = measureKeeper(screen, options.keeper, options.log);
        run.xclip = measureXclip(screen, options.log);
    }
    return run;
}

template <typename Figure> std::vector<double> collect(const std::vector<Run> &runs, Figure figure)
{
    std::vector<double> values;
    for (const Run &run : runs)
        figure(run, values);
    return values;
}

// Runs the readout benchmark and returns the nanoseconds per call of each repetition.
std::vector<double> readoutNanoseconds(const Options &options, const std::string &name)
{
    const std::string command =
        options.readoutBench + " --benchmark_format=csv" + " --benchmark_filter=^" + name + "$" +
        (options.quick ? " --benchmark_min_time=0.05" : " --benchmark_repetitions=5") +
        " 2>/dev/null";
    FILE *output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("cannot run " + options.readoutBench);
    std::vector<double> values;
    char line[512];
    const std::string prefix = "\"" + name + "\",";
    while (std::fgets(line, sizeof line, output)) {
        long iterations = 0;
        double realTime = 0;
        if (std::string(line).starts_with(prefix) &&
            std::sscanf(line + prefix.size(), "%ld,%lf", &iterations, &realTime) == 2)
            values.push_back(realTime);
    }
    pclose(output);
    return values;
}

std::vector<Row> tabulate(const std::vector<Run> &program, const std::vector<Run> &floor,
                          const Options &options)
{
    const auto startMs = [](const Run &run, std::vector<double> &v) { v.push_back(run.startMs); };
    const auto startProcessorMs = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.startProcessorMs);
    };
    const auto pickStartMs = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.pickStartMs);
    };
    const auto residentMiB = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.residentMiB);
    };
    const auto proportionalMiB = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.proportionalMiB);
    };
    const auto uniqueMiB = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.uniqueMiB);
    };
    const auto responseMs = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.responseMs);
    };
    const auto pasteMs = [](const Run &run, std::vector<double> &v) { v.push_back(run.pasteMs); };
    const auto holdShare = [](const Run &run, std::vector<double> &v) {
        if (run.holdSharePercent >= 0)
            v.push_back(run.holdSharePercent);
    };
    const auto loupeMs = [](const Run &run, std::vector<double> &v) {
        v.insert(v.end(), run.loupeMs.begin(), run.loupeMs.end());
    };
    const auto loupeShare = [](const Run &run, std::vector<double> &v) {
        if (run.loupeSharePercent >= 0)
            v.push_back(run.loupeSharePercent);
    };
    std::vector<Row> rows{
        comparedRow("1. Start-up (ms)", 1, collect(program, startMs), collect(floor, startMs),
                    1.10),
        explanatoryRow("   processor time used by then (ms)", 1, collect(program, startProcessorMs),
                       collect(floor, startProcessorMs)),
        // No window: the pick is ready when it holds the pointer, beside the floor's window.
        explanatoryRow("   --pick, start to grab (ms)", 1, collect(program, pickStartMs),
                       collect(floor, startMs)),
        comparedRow("2. Memory, RSS (MiB)", 1, collect(program, residentMiB),
                    collect(floor, residentMiB), 1.07),
        // Beside it, for the record: the share of the shared libraries' pages each process
        // counts, and the pages it alone holds (its own heap, its own file's pages).
        explanatoryRow("   Memory, PSS (MiB)", 1, collect(program, proportionalMiB),
                       collect(floor, proportionalMiB)),
        explanatoryRow("   Memory, USS (MiB)", 1, collect(program, uniqueMiB),
                       collect(floor, uniqueMiB)),
        comparedRow("3. Response to a click (ms)", 2, collect(program, responseMs),
                    collect(floor, responseMs), 1.10),
        // Against the floor's own paste: the clipboard read through Qt, as any Qt program reads it.
        comparedRow("   Response to a paste (ms)", 2, collect(program, pasteMs),
                    collect(floor, pasteMs), 1.10),
        boundedRow("4. Hold: CPU share (%)", 1, collect(program, holdShare), 0, 10, "<= 10 %"),
    };
    const std::array<double, scheduledSteps> schedule{0.4, 0.7, 0.9, 1.0, 1.0};
    for (int step = 0; step < scheduledSteps; ++step) {
        const auto stepTime = [step](const Run &run, std::vector<double> &v) {
            if (static_cast<int>(run.stepSeconds.size()) > step)
                v.push_back(run.stepSeconds[step]);
        };
        char target[32];
        std::snprintf(target, sizeof target, "%.3f +/- 0.020 s", schedule[step]);
        rows.push_back(boundedRow("5. Hold: step " + std::to_string(step + 1) + " shown (s)", 3,
                                  collect(program, stepTime), schedule[step] - 0.020,
                                  schedule[step] + 0.020, target));
    }
    for (const char *format : {"Hexadecimal", "Decimal"})
        rows.push_back(boundedRow(std::string("6. Readout, ") + format + " (ns/call)", 1,
                                  readoutNanoseconds(options, "readout" + std::string(format)), 0,
                                  1000, "< 1000 ns"));
    // Numbered as the README's list, where 7 is bench_contrast's, printed before this table.
    // Shown, not judged: every move of every run, and the share of each run's sweep.
    rows.push_back(
        explanatoryRow("8. Loupe: move to redraw (ms)", 2, collect(program, loupeMs), {}));
    rows.push_back(
        explanatoryRow("   Loupe: CPU share, 60 moves/s (%)", 1, collect(program, loupeShare), {}));
    // The keeper in the program's column, xclip -i keeping a selection in the floor's.
    const auto keeperHoldMs = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.keeper.holdMs);
    };
    const auto xclipHoldMs = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.xclip.holdMs);
    };
    const auto keeperMiB = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.keeper.residentMiB);
    };
    const auto xclipMiB = [](const Run &run, std::vector<double> &v) {
        v.push_back(run.xclip.residentMiB);
    };
    rows.push_back(besideRow(boundedRow("9. Keeper: start to hold (ms)", 2,
                                        collect(program, keeperHoldMs), 0, 20, "<= 20 ms"),
                             collect(program, xclipHoldMs)));
    rows.push_back(besideRow(
        boundedRow("   Keeper: RSS (MiB)", 2, collect(program, keeperMiB), 0, 4, "<= 4.00 MiB"),
        collect(program, xclipMiB)));
    return rows;
}

Options parse(int argc, char *argv[])
{
    Options options;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick") {
            options.quick = true;
            options.runs = 2;
        } else if (argument == "--runs" && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (argument == "--warmup" && i + 1 < argc) {
            options.warmup = std::atoi(argv[++i]);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 5 || options.runs < 1 || options.warmup < 0)
        throw std::runtime_error("usage: bench_driver [--quick] [--runs N] [--warmup N] "
                                 "PROGRAM FLOOR READOUT_BENCH KEEPER LOG");
    options.program = paths[0];
    options.floor = paths[1];
    options.readoutBench = paths[2];
    options.keeper = paths[3];
    options.log = paths[4];
    return options;
}

bool everyFigureMeasured(const std::vector<Row> &rows)
{
    bool measured = true;
    for (const Row &row : rows) {
        if (!row.program) {
            std::fprintf(stderr, "bench: \"%s\" could not be measured\n", row.figure.c_str());
            measured = false;
        }
    }
    return measured;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        const Options options = parse(argc, argv);
        XDisplay screen;
        std::vector<Run> program, floor;
        for (int pair = 0; pair < options.warmup + options.runs; ++pair) {
            Run programRun = measureOnce(screen, options, true);
            Run floorRun = measureOnce(screen, options, false);
            if (pair < options.warmup)
                continue;
            program.push_back(std::move(programRun));
            floor.push_back(std::move(floorRun));
        }
        std::printf("%d counted runs of each after %d warm-up, program and floor by turns\n\n",
                    options.runs, options.warmup);
        const std::vector<Row> rows = tabulate(program, floor, options);
        printTable(rows, !options.quick);
        std::printf("\nRows 8: the floor column is xclip -i keeping a selection.\n");
        if (!everyFigureMeasured(rows))
            return 2;
        if (options.quick)
            return 0;
        for (const Row &row : rows)
            if (!row.met)
                return 1;
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}
