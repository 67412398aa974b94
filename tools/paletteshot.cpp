// Draws the Palette view beside the main window into a PNG file, as the README shows them: a
// few named colours kept, the window showing the one chosen, each window where the view places
// itself, on a plain desktop. The palette is one of its own, in a temporary folder.
// Usage: tintory_paletteshot FILE
// In the user's language, as the program starts: LANGUAGE=de tintory_paletteshot FILE

#include "frmtintory.h"
#include "language.h"
#include "palettefile.h"
#include "palettelist.h"
#include "paletteview.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    language::load();
    QApplication app(argc, argv);
    language::install();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("usage: tintory_paletteshot FILE\n", stderr);
        return 2;
    }
    const bool kept =
        PaletteFile()
            .change([](colour::Palette &palette) {
                palette.entries = {{{58, 123, 200}, "Brand blue"}, {{13, 135, 100}, "Link green"},
                                   {{255, 128, 0}, "Accent"},      {{51, 51, 51}, "Body text"},
                                   {{245, 245, 240}, "Page"},      {{204, 0, 51}, {}}};
            })
            .ok;
    if (!kept) {
        std::fputs("tintory_paletteshot: the palette could not be kept\n", stderr);
        return 1;
    }
    frmTintory window;
    window.show();
    // At the screen's top-left corner, so that the view has room beside it.
    window.move(0, 0);
    // The view opens by the window's own action, the one Ctrl+Shift+O triggers.
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O))
            action->trigger();
    }
    auto *view = window.findChild<PaletteView *>();
    if (!view) {
        std::fputs("tintory_paletteshot: the palette view did not open\n", stderr);
        return 1;
    }
    // The first colour chosen, as Enter chooses it.
    PaletteList *list = view->list();
    list->setCurrentIndex(list->model()->index(0, 0));
    emit list->activated(list->currentIndex());
    QEventLoop settling;
    QTimer::singleShot(400, &settling, &QEventLoop::quit);
    settling.exec();
    const QRect both = window.frameGeometry().united(view->frameGeometry());
    QImage picture(both.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x3C, 0x4A, 0x5A));
    QPainter painter(&picture);
    for (QWidget *shown : std::initializer_list<QWidget *>{&window, view})
        painter.drawPixmap(shown->geometry().topLeft() - both.topLeft(), shown->grab());
    painter.end();
    if (!picture.save(arguments.first())) {
        std::fprintf(stderr, "tintory_paletteshot: cannot write %s\n",
                     qPrintable(arguments.first()));
        return 1;
    }
    return 0;
}
