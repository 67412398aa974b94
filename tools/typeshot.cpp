// Draws the line to type a colour into, open below the window's code box, into a PNG file:
// the text as typed, the swatch beside it and the reading below it.
// Usage: tintory_typeshot FILE [TYPED [COLOR]]
//   (defaults: "oklch(62% 0.14 255)" typed over a window showing #993300)
// In the user's language, as the program starts: LANGUAGE=ar tintory_typeshot FILE

#include "colourtext.h"
#include "frmtintory.h"
#include "language.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    language::load();
    QApplication app(argc, argv);
    language::install();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() > 3) {
        std::fputs("usage: tintory_typeshot FILE [TYPED [COLOR]]\n", stderr);
        return 2;
    }
    const QString typed =
        arguments.size() >= 2 ? arguments.at(1) : QStringLiteral("oklch(62% 0.14 255)");
    const QByteArray colourText = arguments.size() == 3 ? arguments.at(2).toUtf8() : "#993300";
    const std::optional<colour::Rgb> shown =
        colour::parseColour(std::string_view(colourText.constData(), colourText.size()));
    if (!shown) {
        std::fputs("tintory_typeshot: COLOR must be a color\n", stderr);
        return 2;
    }
    frmTintory window;
    window.show();
    window.move(0, 0);
    window.takeColour(*shown);
    // The line opens by the window's own action, the one Ctrl+L triggers, in any language.
    for (QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
            action->trigger();
    }
    auto *line = window.findChild<QWidget *>(QStringLiteral("colourLine"));
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("txtTyped"));
    if (!line || !field || !line->isVisible()) {
        std::fputs("tintory_typeshot: the line did not open\n", stderr);
        return 1;
    }
    field->selectAll();
    field->insert(typed);
    QEventLoop settling;
    QTimer::singleShot(100, &settling, &QEventLoop::quit);
    settling.exec();
    const QRect both = window.frameGeometry().united(line->frameGeometry());
    // Sharp on a scaled screen (QT_SCALE_FACTOR=2), as the window is.
    const qreal scale = window.devicePixelRatioF();
    QImage picture(both.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(0x3C, 0x4A, 0x5A));
    QPainter painter(&picture);
    for (QWidget *part : std::initializer_list<QWidget *>{&window, line})
        painter.drawPixmap(part->geometry().topLeft() - both.topLeft(), part->grab());
    painter.end();
    if (!picture.save(arguments.first())) {
        std::fprintf(stderr, "tintory_typeshot: cannot write %s\n", qPrintable(arguments.first()));
        return 1;
    }
    return 0;
}
