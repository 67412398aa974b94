#include "commandline.h"
#include "displayprobe.h"
#include "frmtintory.h"
#include "language.h"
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

} // namespace

int main(int argc, char *argv[])
{
    commandline::describeProgram();
    // The user's language is known before anything is said, --help and mistakes included.
    language::load();
    const commandline::Reading reading = commandline::read(argc, argv);
    if (reading.exitStatus)
        return *reading.exitStatus;
    const commandline::Request &request = reading.request;
    // Without a display Qt aborts with a long message; say it in one line instead.
    if (const std::optional<std::string> problem = unreachableDisplay(argc, argv)) {
        std::fprintf(stderr, "tintory: %s\n", problem->c_str());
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
