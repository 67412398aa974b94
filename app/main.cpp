#include "clipboardkeeper.h"
#include "commandline.h"
#include "frmtintory.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The hidden run that keeps a copied colour on the clipboard once the window has ended;
    // no toolkit starts for it.
    if (argc == 2 && std::strcmp(argv[1], clipboardKeeperOption) == 0)
        return runClipboardKeeper(STDIN_FILENO, STDOUT_FILENO);
    commandline::describeProgram();
    if (const std::optional<int> status = commandline::answerWithoutDisplay(argc, argv))
        return *status;
    // Without a display Qt aborts with a long message; say it in one line instead.
    if (!commandline::haveDisplay(argc, argv)) {
        std::fputs("tintory: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it from a desktop session, or name a platform with -platform.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    if (const std::optional<int> status = commandline::rejectLeftoverArguments(app))
        return *status;
    frmTintory window;
    window.show();
    return app.exec();
}
