// The Palette view on a palette of 10,000 colours: from Ctrl+Shift+O to the view painted on
// screen (the palette read from disk included, as at its first opening), and scrolling it
// through from top to bottom a page at a time, each page painted. Each the median of some
// runs, for the record.
//   bench_paletteview [COLOURS]     on an X display (testkit/on_xvfb.sh)

#include "frmtintory.h"
#include "palettefile.h"
#include "palettelist.h"
#include "paletteview.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

void openPalette(frmTintory &window)
{
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O))
            action->trigger();
    }
}

// Until the view is on screen and its list painted.
bool waitUntilShown(PaletteView *view)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (!(view->windowHandle() && view->windowHandle()->isExposed())) {
        if (Clock::now() > deadline)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    view->list()->viewport()->repaint();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    const long colours = argc > 1 ? std::atol(argv[1]) : 10000;
    const PaletteFile::Outcome filled = PaletteFile().change([&](colour::Palette &palette) {
        for (long index = 0; index < colours; ++index)
            palette.entries.push_back({{int(index % 256), int(index / 256 % 256), 99},
                                       "Colour " + std::to_string(index)});
    });
    if (!filled.ok) {
        std::fprintf(stderr, "bench_paletteview: %s\n", qPrintable(filled.problem));
        return 1;
    }
    constexpr int runs = 7;
    std::vector<double> openTimes;
    std::vector<double> scrollTimes;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        frmTintory window;
        window.show();
        QApplication::processEvents();
        const Clock::time_point opening = Clock::now();
        openPalette(window);
        auto *view = window.findChild<PaletteView *>();
        if (!view || !waitUntilShown(view)) {
            std::fprintf(stderr, "bench_paletteview: the view did not open\n");
            return 1;
        }
        openTimes.push_back(millisecondsSince(opening));
        QScrollBar *bar = view->list()->verticalScrollBar();
        pages = 0;
        const Clock::time_point scrolling = Clock::now();
        while (bar->value() < bar->maximum()) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            view->list()->viewport()->repaint();
            ++pages;
        }
        scrollTimes.push_back(millisecondsSince(scrolling));
        view->close();
    }
    const double scroll = medianOf(scrollTimes);
    std::printf("the Palette view on %ld colors: opened in %.1f ms (median of %d); scrolled "
                "through, %d pages each painted, in %.0f ms, %.2f ms a page\n",
                colours, medianOf(openTimes), runs, pages, scroll, scroll / std::max(pages, 1));
    return 0;
}
