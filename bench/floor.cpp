// The floor the program is measured against: a window of the program's size with one
// scroll bar where the program has its red one, and a swatch where the program has its
// swatch, whose colour follows the bar, and Ctrl+V, which reads the clipboard's text as any Qt
// program reads it and colours the swatch with the #RRGGBB it holds. Nothing else. The swatch
// is the same kind of control as the program's, a text box showing its colour as its
// background.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tintory floor"));
    window.setFixedSize(375, 311);

    auto *red = new QScrollBar(Qt::Horizontal, &window);
    red->setGeometry(56, 16, 241, 17);
    red->setRange(0, 255);
    red->setPageStep(51);

    auto *swatch = new QLineEdit(&window);
    swatch->setGeometry(16, 168, 89, 89);
    const auto show = [swatch](const QColor &colour) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Base, colour);
        swatch->setPalette(palette);
    };
    show(Qt::black);
    QObject::connect(red, &QScrollBar::valueChanged, swatch,
                     [show](int value) { show(QColor(value, 0, 0)); });
    // The focus starts on the bar, as the program's starts on its red bar.
    red->setFocusPolicy(Qt::StrongFocus);
    red->setFocus();
    auto *paste = new QShortcut(QKeySequence::Paste, &window);
    QObject::connect(paste, &QShortcut::activated, swatch, [show] {
        const QString text = QGuiApplication::clipboard()->text().trimmed();
        if (text.size() == 7 && text.startsWith(QLatin1Char('#')))
            show(QColor::fromString(text));
    });

    window.show();
    return app.exec();
}
