// Draws the swatch's menu, open over the window, into a PNG file: its items name the codes
// they copy, in the user's language.
// Usage: tintory_menushot FILE [TEXT]   (the colour, as a paste takes it, defaults to #FF8000)
// In the user's language, as the program starts: LANGUAGE=ar tintory_menushot FILE

#include "colourtext.h"
#include "frmtintory.h"
#include "language.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    language::load();
    QApplication app(argc, argv);
    language::install();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1 && arguments.size() != 2) {
        std::fputs("usage: tintory_menushot FILE [TEXT]\n", stderr);
        return 2;
    }
    const QByteArray text = arguments.size() == 2 ? arguments.at(1).toUtf8() : "#FF8000";
    const std::optional<colour::Rgb> shown =
        colour::parseColour(std::string_view(text.constData(), text.size()));
    if (!shown) {
        std::fputs("tintory_menushot: TEXT must be a color\n", stderr);
        return 2;
    }
    frmTintory window;
    window.show();
    window.takeColour(*shown);
    int status = 1;
    // The menu runs its own event loop; it is drawn once it is up, then closed.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            std::fputs("tintory_menushot: the menu did not open\n", stderr);
            return;
        }
        if (menu->grab().save(arguments.first()))
            status = 0;
        else
            std::fprintf(stderr, "tintory_menushot: cannot write %s\n",
                         qPrintable(arguments.first()));
        menu->close();
    });
    auto *swatch = window.findChild<QLineEdit *>(QStringLiteral("txtWindow"));
    QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                              swatch->mapToGlobal(swatch->rect().center()));
    QApplication::sendEvent(swatch, &request);
    return status;
}
