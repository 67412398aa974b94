// Where the contrast view opens, on a real X server with a real window manager (openbox, on a
// private display of the size TINTORY_TEST_SCREEN gives): beside the main window, on the side
// with room on that screen, never over it; with room on neither side, the two move as one group
// as little as puts them side by side; on a screen too narrow for that, all of it on the
// screen. It keeps its size whatever it shows, and its suggestions apply what they show.

#include "childserver.h"
#include "colourtext.h"
#include "contrast.h"
#include "contrastview.h"
#include "windowfixture.h"
#include "xdisplay.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

class TestContrastPlace : public QObject
{
    Q_OBJECT
private slots:
    void opensBesideTheWindow_data();
    void opensBesideTheWindow();
    void aSuggestionAppliesWhatItShows();

private:
    // A window's frame where the user sees it, as the X server has it now: the frame Qt keeps
    // for a widget can lag behind the one the window manager drew.
    QRect onScreen(const QWidget &window) { return server.frameOf(window.winId()); }

    XDisplay server;
};

namespace {

ContrastView *openByKey(Window &w)
{
    QApplication::setActiveWindow(&w.form);
    QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
    auto *view = w.form.findChild<ContrastView *>();
    if (view && !QTest::qWaitForWindowExposed(view))
        qWarning("the contrast view was not shown");
    return view;
}

colour::Rgb windowColour(Window &w)
{
    const QList<int> at = w.positions();
    return {at[0], at[1], at[2]};
}

} // namespace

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
    const QSize mainSize = onScreen(w.form).size();
    const QPoint mainAt(screen.left() + int(across * (screen.width() - mainSize.width())),
                        screen.top() + 40);
    w.form.move(mainAt);
    QTRY_COMPARE(onScreen(w.form).topLeft(), mainAt);
    const QRect main = onScreen(w.form);

    // Shown, it stands where the window manager framed it.
    auto *view = openByKey(w);
    QVERIFY(view);
    const QRect opened = onScreen(*view);
    const QRect mainNow = onScreen(w.form);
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
    qInfo("%s, main window now at %d,%d", qPrintable(where), mainNow.x(), mainNow.y());
    // All of it on the screen; one taller than the screen starts at its top.
    if (opened.height() <= screen.height())
        QVERIFY2(screen.contains(opened), qPrintable(where));
    else
        QVERIFY2(opened.top() == screen.top(), qPrintable(where));
    QVERIFY2(opened.left() >= screen.left() && opened.right() <= screen.right(), qPrintable(where));
    const bool roomRight = screen.right() - main.right() >= opened.width();
    const bool roomLeft = main.left() - screen.left() >= opened.width();
    const bool roomForBoth = main.width() + opened.width() <= screen.width();
    // A laptop's screen has room for the two side by side, the view's frame included.
    if (screen.width() >= 1024)
        QVERIFY2(roomForBoth && opened.height() <= screen.height(), qPrintable(where));
    if (roomRight || roomLeft)
        QCOMPARE(mainNow, main);
    if (roomRight)
        QVERIFY2(opened.left() == main.right() + 1, qPrintable(where));
    else if (roomLeft)
        QVERIFY2(opened.right() == main.left() - 1, qPrintable(where));
    else if (roomForBoth) {
        // The two moved across as one group, as little as puts them side by side.
        const int least = std::min(main.right() + opened.width() - screen.right(),
                                   screen.left() + opened.width() - main.left());
        QCOMPARE(std::abs(mainNow.left() - main.left()), least);
        QCOMPARE(mainNow.top(), main.top());
        QVERIFY2(screen.contains(mainNow), qPrintable(where));
        QVERIFY2(opened.left() == mainNow.right() + 1 || opened.right() == mainNow.left() - 1,
                 qPrintable(where));
    } else if (screen.bottom() - main.bottom() < opened.height() &&
               main.top() - screen.top() < opened.height())
        // No room anywhere: at the screen's edge on the roomier side.
        QVERIFY2(opened.left() == screen.left() || opened.right() == screen.right(),
                 qPrintable(where));
    if (roomForBoth)
        QVERIFY2(!opened.intersects(mainNow), qPrintable(where));

    // A transparent text pasted grows no line and no message: the view keeps its size.
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(0,0,0,0.6)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!view->findChild<QLabel *>("lblMessage")->text().isEmpty());
    QTest::qWait(200);
    QCOMPARE(onScreen(*view), opened);

    // Closed and opened again, after the window moved and then where it stands, it opens
    // beside it again, by the frames the window manager drew last time.
    if (!roomForBoth)
        return;
    for (const int down : {30, 0}) {
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
        const QPoint movedTo = onScreen(w.form).topLeft() + QPoint(0, down);
        w.form.move(movedTo);
        QTRY_COMPARE(onScreen(w.form).topLeft(), movedTo);
        QApplication::setActiveWindow(&w.form);
        QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QRect again = onScreen(*view);
        const QRect mainThen = onScreen(w.form);
        const QString now = QStringLiteral("main window %1,%2, view %3,%4 %5x%6")
                                .arg(mainThen.x())
                                .arg(mainThen.y())
                                .arg(again.x())
                                .arg(again.y())
                                .arg(again.width())
                                .arg(again.height());
        QCOMPARE(again.size(), opened.size());
        QVERIFY2(!again.intersects(mainThen), qPrintable(now));
        // Lined up with its top, as far as the screen lets it (one taller than the screen is
        // where the window manager lets it be).
        if (again.height() <= screen.height())
            QCOMPARE(again.top(),
                     std::max(screen.top(),
                              std::min(movedTo.y(), screen.bottom() + 1 - again.height())));
    }
}

// Right after a paste, with the real clipboard, a suggestion applies the colour it shows, or,
// while it shows that it is being worked out, nothing.
void TestContrastPlace::aSuggestionAppliesWhatItShows()
{
    Window w;
    w.form.takeColour({0x77, 0x77, 0x77});
    auto *view = openByKey(w);
    QVERIFY(view);
    auto *suggestion = view->findChild<QPushButton *>("cmdSuggestion0");
    QTRY_VERIFY(suggestion->text().startsWith(QStringLiteral("&1 #767676")));
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QGuiApplication::clipboard()->setText(QStringLiteral("#FF0000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(windowColour(w), (colour::Rgb{255, 0, 0}));
    for (int click = 0; click < 2; ++click) {
        const QString shown = suggestion->text().mid(3, 7);
        const bool pending = !shown.startsWith(QLatin1Char('#'));
        QTest::mouseClick(suggestion, Qt::LeftButton);
        const QString applied = QString::fromStdString(colour::cssHex(windowColour(w)));
        QCOMPARE(applied, pending ? QStringLiteral("#FF0000") : shown);
        if (!pending)
            break;
        QTRY_VERIFY(suggestion->text().contains(QLatin1Char('#')));
    }
    QCOMPARE(QString::fromStdString(colour::cssHex(windowColour(w))), QStringLiteral("#EE0701"));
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
