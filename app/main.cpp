#include "commandline.h"
#include "displayprobe.h"
#include "frmtintory.h"
#include "language.h"
#include "output.h"
#include "pickcommand.h"
#include "programend.h"

#include <QApplication>
#include <cstdio>

namespace {

// The window starts as the command line asks, after its own start: the colour is taken as a
// paste takes it, then web-safe-only mode is switched on as a click on its box does, which
// rounds that colour. When the user asks to end, the program ends, printing the colour first
// when asked to.
void startAsAsked(frmTintory &window, const commandline::Request &request)
{
    if (request.colour)
        window.takeColour(*request.colour);
    if (request.webSafe)
        window.switchWebSafeOnly();
    if (!request.print) {
        window.setEndAction([] { endTheProgram(0); });
        return;
    }
    window.setEndAction([&window, form = request.form] {
        const std::string text =
            form ? colour::colourText(window.shownColour(), *form) : window.copyText();
        std::printf("%s\n", text.c_str());
        endTheProgram(0);
    });
}

// The one line said when no display can be reached, in the user's language.
QString displayProblemText(const DisplayProblem &problem)
{
    using language::isolated;
    using language::translate;
    const QString display = QString::fromStdString(problem.display);
    switch (problem.kind) {
    case DisplayProblem::Kind::noXDisplay:
        return translate("commandline",
                         "no display found (DISPLAY is not set); start tintory from a desktop "
                         "session, or name a display with -display or a platform with -platform.");
    case DisplayProblem::Kind::xDisplaySilent:
        return translate("commandline",
                         "cannot open the X display '%1'; start tintory from a desktop session, "
                         "or name a display that is running with DISPLAY or -display.")
            .arg(isolated(display));
    case DisplayProblem::Kind::noRuntimeFolder:
        return translate("commandline",
                         "cannot reach the Wayland display '%1' (XDG_RUNTIME_DIR is not set); "
                         "start tintory from a desktop session, or name a running compositor "
                         "with WAYLAND_DISPLAY.")
            .arg(isolated(display));
    case DisplayProblem::Kind::noCompositor:
        return translate("commandline",
                         "cannot reach the Wayland display '%1' (no compositor at %2); start "
                         "tintory from a desktop session, or name a running compositor with "
                         "WAYLAND_DISPLAY.")
            .arg(isolated(display), isolated(QString::fromStdString(problem.socket)));
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    commandline::describeProgram();
    // The user's language is known before anything is said, --help and mistakes included.
    language::load();
    const commandline::Reading reading = commandline::read(argc, argv);
    if (reading.exitStatus)
        return finishedOutput(*reading.exitStatus);
    const commandline::Request &request = reading.request;
    // Without a display Qt aborts with a long message; say it in one line instead.
    if (const std::optional<DisplayProblem> problem = unreachableDisplay(argc, argv)) {
        std::fprintf(stderr, "tintory: %s\n", qPrintable(displayProblemText(*problem)));
        return request.pick ? commandline::cannotPickStatus : commandline::noDisplayStatus;
    }
    QApplication app(argc, argv);
    language::install();
    if (request.pick)
        pickFromScreen(request);
    frmTintory window;
    startAsAsked(window, request);
    window.show();
    return app.exec();
}
