// Draws the contrast view beside the main window into a PNG file, as the README shows them:
// the window's colour as the text on a background, both given as a paste takes them, each
// window where the view places itself, on a plain desktop.
// Usage: tintory_contrastshot FILE [TEXT BACKGROUND [swap]]   (defaults: #0D8764 on white)
// With "swap" the window holds only web-safe colours and the view's Swap is pressed: the view
// says how the pair changed.
// In the user's language, as the program starts: LANGUAGE=de tintory_contrastshot FILE

#include "colourtext.h"
#include "contrastview.h"
#include "frmtintory.h"
#include "language.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    language::load();
    QApplication app(argc, argv);
    language::install();
    const QStringList arguments = QApplication::arguments().mid(1);
    const bool swap = arguments.size() == 4 && arguments.at(3) == QLatin1String("swap");
    if (arguments.size() != 1 && arguments.size() != 3 && !swap) {
        std::fputs("usage: tintory_contrastshot FILE [TEXT BACKGROUND [swap]]\n", stderr);
        return 2;
    }
    const auto colourOf = [&](int index, const char *otherwise) {
        const QByteArray text =
            arguments.size() >= 3 ? arguments.at(index).toUtf8() : QByteArray(otherwise);
        return colour::parseColour(std::string_view(text.constData(), text.size()));
    };
    const std::optional<colour::Rgb> text = colourOf(1, "#0D8764");
    const std::optional<colour::Rgb> background = colourOf(2, "white");
    if (!text || !background) {
        std::fputs("tintory_contrastshot: TEXT and BACKGROUND must be colors\n", stderr);
        return 2;
    }
    frmTintory window;
    window.show();
    // At the screen's top-left corner, so that the view has room beside it.
    window.move(0, 0);
    window.takeColour(*background);
    // The view opens by the window's own action, the one Ctrl+T triggers, in any language.
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T))
            action->trigger();
    }
    auto *view = window.findChild<ContrastView *>();
    if (!view) {
        std::fputs("tintory_contrastshot: the contrast view did not open\n", stderr);
        return 1;
    }
    view->setBackground(*background);
    window.takeColour(*text);
    if (swap) {
        window.findChild<QCheckBox *>(QStringLiteral("chkSafeOnly"))->click();
        view->findChild<QPushButton *>(QStringLiteral("cmdSwap"))->click();
    }
    // The view lays itself out again for the new texts on the next turn of the event loop,
    // and works out its suggestions once the colours have stayed a moment.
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
        std::fprintf(stderr, "tintory_contrastshot: cannot write %s\n",
                     qPrintable(arguments.first()));
        return 1;
    }
    return 0;
}
