// Where the contrast view opens, on a real X server with a real window manager (openbox, on a
// private display of the size TINTORY_TEST_SCREEN gives): beside the main window, on the side
// with room on that screen, never over it; on a screen too small for the two side by side,
// all of it on the screen.

#include "childserver.h"
#include "contrastview.h"
#include "windowfixture.h"

#include <QScreen>
#include <QTemporaryDir>

class TestContrastPlace : public QObject
{
    Q_OBJECT
private slots:
    void opensBesideTheWindow_data();
    void opensBesideTheWindow();
};

void TestContrastPlace::opensBesideTheWindow_data()
{
    QTest::addColumn<double>("across"); // where the main window stands: 0 left edge, 1 right
    QTest::newRow("at the left edge") << 0.0;
    QTest::newRow("in the middle") << 0.5;
    QTest::newRow("at the right edge") << 1.0;
}

void TestContrastPlace::opensBesideTheWindow()
{
    QFETCH(double, across);
    Window w;
    const QRect screen = w.form.screen()->availableGeometry();
    // The window manager frames the window; the main window is moved by its frame.
    QTRY_VERIFY(w.form.frameGeometry() != w.form.geometry());
    const QSize mainSize = w.form.frameGeometry().size();
    const QPoint mainAt(screen.left() + int(across * (screen.width() - mainSize.width())),
                        screen.top() + 40);
    w.form.move(mainAt);
    QTRY_COMPARE(w.form.frameGeometry().topLeft(), mainAt);
    const QRect main = w.form.frameGeometry();

    QApplication::setActiveWindow(&w.form);
    QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
    auto *view = w.form.findChild<ContrastView *>();
    QVERIFY(view && QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(view->frameGeometry() != view->geometry());
    QTest::qWait(200); // the window manager's last word on the place
    const QRect opened = view->frameGeometry();
    const QString where = QStringLiteral("main window %1,%2 %3x%4, view %5,%6 %7x%8 on %9x%10")
                              .arg(main.x())
                              .arg(main.y())
                              .arg(main.width())
                              .arg(main.height())
                              .arg(opened.x())
                              .arg(opened.y())
                              .arg(opened.width())
                              .arg(opened.height())
                              .arg(screen.width())
                              .arg(screen.height());
    qInfo("%s", qPrintable(where));
    // All of it on the screen; one taller than the screen starts at its top.
    if (opened.height() <= screen.height())
        QVERIFY2(screen.contains(opened), qPrintable(where));
    else
        QVERIFY2(opened.top() == screen.top(), qPrintable(where));
    QVERIFY2(opened.left() >= screen.left() && opened.right() <= screen.right(), qPrintable(where));
    const bool roomRight = screen.right() - main.right() >= opened.width();
    const bool roomLeft = main.left() - screen.left() >= opened.width();
    if (roomRight)
        QVERIFY2(opened.left() == main.right() + 1, qPrintable(where));
    else if (roomLeft)
        QVERIFY2(opened.right() == main.left() - 1, qPrintable(where));
    else if (screen.bottom() - main.bottom() < opened.height() &&
             main.top() - screen.top() < opened.height())
        // No room anywhere: at the screen's edge on the roomier side.
        QVERIFY2(opened.left() == screen.left() || opened.right() == screen.right(),
                 qPrintable(where));
    if (roomRight || roomLeft)
        QVERIFY2(!opened.intersects(main), qPrintable(where));

    // Closed and opened again after the window moved, it opens beside it again.
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    if (roomRight || roomLeft) {
        const QPoint movedTo = mainAt + QPoint(0, 30);
        w.form.move(movedTo);
        QTRY_COMPARE(w.form.frameGeometry().topLeft(), movedTo);
        QApplication::setActiveWindow(&w.form);
        QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_VERIFY2(!view->frameGeometry().intersects(w.form.frameGeometry()), qPrintable(where));
        // Lined up with its top, as far as the screen lets it.
        const int height = view->frameGeometry().height();
        QTRY_COMPARE(view->frameGeometry().top(),
                     std::max(screen.top(), std::min(movedTo.y(), screen.bottom() + 1 - height)));
    }
}

int main(int argc, char **argv)
{
    const std::string size = qEnvironmentVariable("TINTORY_TEST_SCREEN", "1920x1080").toStdString();
    const ChildServer display = privateXDisplay({"-screen", "0", size + "x24"});
    // A window manager of the test's own, on its display only, reading no user's settings;
    // it says it manages the screen by running its start-up command, which writes the line.
    QTemporaryDir home;
    const std::string private_ = home.path().toStdString();
    const ChildServer windowManager(
        {"sh", "-c",
         "XDG_CONFIG_HOME=" + private_ + " XDG_CACHE_HOME=" + private_ + " XDG_DATA_HOME=" +
             private_ + " exec openbox --sm-disable --startup 'echo ready' >/proc/self/fd/{fd}"});
    QApplication app(argc, argv);
    TestContrastPlace test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_contrastplace.moc"
