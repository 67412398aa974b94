// Draws the window at a given colour into a PNG file, as the README shows it.
// Usage: tintory_screenshot FILE [RED GREEN BLUE]   (the colour defaults to 255 0 255)
// In the user's language, as the program starts: LANGUAGE=de tintory_screenshot FILE

#include "frmtintory.h"
#include "language.h"

#include <QApplication>
#include <QScrollBar>
#include <cstdio>

int main(int argc, char *argv[])
{
    language::load();
    QApplication app(argc, argv);
    language::install();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1 && arguments.size() != 4) {
        std::fputs("usage: tintory_screenshot FILE [RED GREEN BLUE]\n", stderr);
        return 2;
    }
    frmTintory window;
    window.show();
    const char *channels[] = {"hsbRed", "hsbGreen", "hsbBlue"};
    const int fuschia[] = {255, 0, 255};
    for (int channel = 0; channel < 3; ++channel) {
        const int value =
            arguments.size() == 4 ? arguments.at(channel + 1).toInt() : fuschia[channel];
        window.findChild<QScrollBar *>(QLatin1String(channels[channel]))->setValue(value);
    }
    if (!window.grab().save(arguments.first())) {
        std::fprintf(stderr, "tintory_screenshot: cannot write %s\n",
                     qPrintable(arguments.first()));
        return 1;
    }
    return 0;
}
