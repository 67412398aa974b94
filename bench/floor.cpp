// The floor the program is measured against: a window of the program's size with one
// scroll bar where the program has its red one, and a swatch where the program has its
// swatch, whose colour follows the bar. Nothing else. The swatch is the same kind of
// control as the program's, a text box showing its colour as its background.

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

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
    const auto follow = [swatch](int value) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Base, QColor(value, 0, 0));
        swatch->setPalette(palette);
    };
    follow(0);
    QObject::connect(red, &QScrollBar::valueChanged, swatch, follow);

    window.show();
    return app.exec();
}
