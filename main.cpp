#include "frmtintory.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the toolkit aborts with a long message; say it in one line instead.
bool haveDisplay()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!haveDisplay()) {
        std::fputs("tintory: no display found (DISPLAY is not set); start it from a desktop "
                   "session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    frmTintory window;
    window.show();
    return app.exec();
}
