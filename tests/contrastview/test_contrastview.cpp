// The contrast view driven as a user drives it: opened by its key or the swatch's menu, it
// follows the window's colour, takes a background by paste and by "Use as Background", swaps
// the two, and moves the window to the nearest colour that reaches AA.

#include "colourtext.h"
#include "contrast.h"
#include "contrastview.h"
#include "spokenlines.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

namespace {

QString hexOf(const colour::Rgb &colour)
{
    return QString::fromStdString(colour::cssHex(colour));
}

// The view's lines in reading order, as a screen reader walks them.
const char *const figureLines[] = {"lblPair",   "lblRatio",  "lblLevel0", "lblLevel1", "lblLevel2",
                                   "lblLevel3", "lblLevel4", "lblLc",     "lblLcUse"};

} // namespace

Q_DECLARE_METATYPE(colour::Rgb)

class TestContrastView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensByItsKeyAndFollowsTheWindow();
    void useAsBackgroundFromTheSwatchMenu();
    void pasteSetsTheBackground_data();
    void pasteSetsTheBackground();
    void pickWhereNothingCanBePickedSaysSo();
    void swapTradesTheColours();
    void swapInWebSafeModeSaysWhatWasSnapped();
    void aMessageGoesWhenTheColoursChange();
    void eachColourHasItsLabelledSwatch();
    void eachSwatchGivesItsOwnColour_data();
    void eachSwatchGivesItsOwnColour();
    void aFocusedFigureShowsAFrame();
    void aMirroredLayoutKeepsTheLinesInTheLanguagesOrder();
    void nearestPassingColour_data();
    void nearestPassingColour();
    void everyControlIsNamedAndReachedByTab();
    void aScreenReaderHearsEveryLine_data();
    void aScreenReaderHearsEveryLine();
    void aScreenReaderHearsTheMessage();
    void aTextWithTransparencyIsTakenAsSeen();
    void suggestionsShowBeforeTheyAct_data();
    void suggestionsShowBeforeTheyAct();
    void stripsSayWhereEachBarPasses_data();
    void stripsSayWhereEachBarPasses();
    void webSafeOnlyIsFollowedAtOnce();
    void aClosedViewCatchesUpWhenOpened();

private:
    ContrastView *openByKey();
    QLabel *label(const char *name) { return view->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *button(const char *name)
    {
        return view->findChild<QPushButton *>(QLatin1String(name));
    }
    colour::Rgb windowColour()
    {
        const QList<int> at = w->positions();
        const int factor = w->form.factor();
        return {at[0] * factor, at[1] * factor, at[2] * factor};
    }
    void chooseFromSwatchMenu(const QString &itemText);
    QString heard(const char *line)
    {
        return QAccessible::queryAccessibleInterface(label(line))->text(QAccessible::Name);
    }
    // Qt hands a changed name to the window system's accessibility bridge only while a screen
    // reader is attached, which the offscreen platform never has: the changes are counted
    // where a line is given its new name, which is what sends them.
    void listen()
    {
        announced =
            std::make_unique<QSignalSpy>(view->findChild<SpokenLines *>(), &SpokenLines::announced);
    }
    QStringList announcedLines();

    std::unique_ptr<Window> w;
    ContrastView *view = nullptr;
    std::unique_ptr<QSignalSpy> announced;
};

void TestContrastView::init()
{
    w = std::make_unique<Window>();
    view = nullptr;
}

void TestContrastView::cleanup()
{
    announced.reset();
    w.reset();
}

QStringList TestContrastView::announcedLines()
{
    QStringList lines;
    for (const QList<QVariant> &announcement : std::as_const(*announced))
        lines << announcement.at(0).value<QWidget *>()->objectName();
    lines.sort();
    return lines;
}

ContrastView *TestContrastView::openByKey()
{
    // A window system gives the activation back to the window when the view closes; the
    // offscreen platform leaves it with the closed view. The window's key works wherever its
    // focus is.
    QApplication::setActiveWindow(&w->form);
    QWidget *focus = w->form.focusWidget();
    QTest::keyClick(focus ? focus : &w->form, Qt::Key_T, Qt::ControlModifier);
    view = w->form.findChild<ContrastView *>();
    if (view && !QTest::qWaitForWindowExposed(view))
        qWarning("the contrast view was not shown");
    return view;
}

// Opens the swatch's menu with the menu key and chooses an item by its access key.
void TestContrastView::chooseFromSwatchMenu(const QString &itemText)
{
    bool chosen = false;
    QTimer::singleShot(0, &w->form, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *item : menu->actions()) {
            if (item->text() == itemText) {
                QTest::keyClick(menu, QKeySequence::mnemonic(item->text())[0].key());
                chosen = true;
            }
        }
        if (!chosen)
            menu->close();
    });
    QLineEdit *swatch = w->box("txtWindow");
    QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                              swatch->mapToGlobal(swatch->rect().center()));
    QApplication::sendEvent(swatch, &request);
    QVERIFY2(chosen, qPrintable(QStringLiteral("no item \"%1\" in the menu").arg(itemText)));
    view = w->form.findChild<ContrastView *>();
}

void TestContrastView::opensByItsKeyAndFollowsTheWindow()
{
    QVERIFY(openByKey());
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("Contrast"));
    // Black on white at first.
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 21.00:1"));
    QCOMPARE(label("lblLc")->text(), QStringLiteral("APCA Lc 106.0"));
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #000000 on background #FFFFFF"));
    // The window moves to #777777: 4.478, cut to 4.47, short of AA for normal text.
    w->setPositions(0x77, 0x77, 0x77);
    QCOMPARE(view->textColour(), (colour::Rgb{0x77, 0x77, 0x77}));
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #777777 on background #FFFFFF"));
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 4.47:1"));
    QCOMPARE(label("lblLevel0")->text(), QStringLiteral("AA normal text (4.50:1): fails"));
    QCOMPARE(label("lblLevel1")->text(), QStringLiteral("AA large text (3.00:1): passes"));
    QCOMPARE(label("lblLc")->text(), QStringLiteral("APCA Lc 71.1"));
    const QImage samples = view->findChild<QWidget *>("samples")->grab().toImage();
    QCOMPARE(samples.pixelColor(samples.width() - 4, samples.height() - 4), QColor(Qt::white));
    // Large text as WCAG counts it both ways: 18 points, and 14 points bold.
    QStringList sizes;
    for (const QLabel *sample : view->findChild<QWidget *>("samples")->findChildren<QLabel *>())
        sizes << QStringLiteral("%1%2")
                     .arg(sample->font().pointSize())
                     .arg(sample->font().bold() ? QStringLiteral(" bold") : QString());
    sizes.sort();
    QCOMPARE(sizes, (QStringList{"12", "14 bold", "18"}));
    // Escape closes it; the key opens it again, as it was.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QVERIFY(openByKey());
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 4.47:1"));
}

void TestContrastView::useAsBackgroundFromTheSwatchMenu()
{
    w->setPositions(0x33, 0x66, 0x99);
    chooseFromSwatchMenu(QStringLiteral("Use as &Background"));
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->background(), (colour::Rgb{0x33, 0x66, 0x99}));
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 1.00:1"));
    QCOMPARE(label("lblLc")->text(), QStringLiteral("APCA Lc 0.0"));
    // The window moves on; the background stays.
    w->setPositions(255, 255, 255);
    QCOMPARE(view->background(), (colour::Rgb{0x33, 0x66, 0x99}));
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #FFFFFF on background #336699"));
    QCOMPARE(label("lblLc")->text(),
             QString::fromStdString(
                 colour::lcText(colour::apcaContrast({255, 255, 255}, {0x33, 0x66, 0x99})))
                 .prepend(QStringLiteral("APCA Lc ")));
}

void TestContrastView::pasteSetsTheBackground_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("message");
    QTest::newRow("Ctrl+V, a color") << true << " navy\n"
                                     << "#000080"
                                     << "";
    QTest::newRow("the button, hsl()") << false << "hsl(0, 100%, 50%)"
                                       << "#FF0000"
                                       << "";
    QTest::newRow("no color") << true << "hello"
                              << "#FFFFFF"
                              << "No color code in the clipboard: the background stays.";
    QTest::newRow("a declaration") << true << "background-color: rgb(0 128 255) !important;"
                                   << "#0080FF"
                                   << "";
    QTest::newRow("a color with transparency")
        << false << "#3A7BC880"
        << "#FFFFFF"
        << "No opaque color in the clipboard: #3A7BC880 has transparency (alpha 0.5); colors "
           "here are opaque; the background stays.";
}

void TestContrastView::pasteSetsTheBackground()
{
    QFETCH(bool, byKey);
    QFETCH(QString, clipboard);
    QVERIFY(openByKey());
    QGuiApplication::clipboard()->setText(clipboard);
    if (byKey)
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    else
        QTest::mouseClick(button("cmdPaste"), Qt::LeftButton);
    QFETCH(QString, background);
    QTRY_COMPARE(hexOf(view->background()), background);
    QTEST(label("lblMessage")->text(), "message");
    // The window's colour is untouched.
    QCOMPARE(w->positions(), (QList<int>{0, 0, 0}));
}

// The offscreen platform has no screen to read: the pick fails on the next turn of the event
// loop, the view says why, and the background stays.
void TestContrastView::pickWhereNothingCanBePickedSaysSo()
{
    QVERIFY(openByKey());
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!label("lblMessage")->text().isEmpty());
    QCOMPARE(view->background(), (colour::Rgb{255, 255, 255}));
    QCOMPARE(w->positions(), (QList<int>{0, 0, 0}));
}

void TestContrastView::swapTradesTheColours()
{
    w->setPositions(0x33, 0x66, 0x99);
    chooseFromSwatchMenu(QStringLiteral("Use as &Background"));
    QVERIFY(view);
    w->setPositions(250, 250, 210);
    Window::press(button("cmdSwap"), Window::Press::Click);
    // The window takes the old background, red first, as a paste moves it.
    QCOMPARE(w->positions(), (QList<int>{0x33, 0x66, 0x99}));
    QCOMPARE(w->text("txtCode"), QStringLiteral("336699"));
    QCOMPARE(view->textColour(), (colour::Rgb{0x33, 0x66, 0x99}));
    QCOMPARE(view->background(), (colour::Rgb{250, 250, 210}));
    // Its access key swaps them back.
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A push button pressed by its access key shows the press a moment before it clicks.
    QTRY_COMPARE(w->positions(), (QList<int>{250, 250, 210}));
    QCOMPARE(view->background(), (colour::Rgb{0x33, 0x66, 0x99}));
}

// The window in web-safe-only mode takes the nearest web-safe colour of the old background;
// the view says so where it happens, with the way to keep it exact.
void TestContrastView::swapInWebSafeModeSaysWhatWasSnapped()
{
    QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    w->form.takeColour({0x77, 0x77, 0x77});
    QVERIFY(openByKey());
    // #FFFFFF on #777777: 4.47:1, short of AA.
    w->setPositions(255, 255, 255);
    view->setBackground({0x77, 0x77, 0x77});
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 4.47:1"));
    Window::press(button("cmdSwap"), Window::Press::Click);
    QCOMPARE(hexOf(view->textColour()), QStringLiteral("#666666"));
    QCOMPARE(hexOf(view->background()), QStringLiteral("#FFFFFF"));
    QCOMPARE(label("lblMessage")->text(),
             QStringLiteral("The window holds only web-safe colors: the text is #666666, the "
                            "nearest to #777777. Uncheck Web Safe Only to swap them exactly."));
    QTRY_COMPARE(heard("lblMessage"), label("lblMessage")->text());
    // Out of web-safe-only mode, Swap trades the exact colours and says nothing.
    QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    view->setBackground({0x77, 0x77, 0x77});
    Window::press(button("cmdSwap"), Window::Press::Click);
    QCOMPARE(hexOf(view->textColour()), QStringLiteral("#777777"));
    QCOMPARE(hexOf(view->background()), QStringLiteral("#666666"));
    QCOMPARE(label("lblMessage")->text(), QString());
}

// A message speaks of the colours it was given for: it goes when either changes.
void TestContrastView::aMessageGoesWhenTheColoursChange()
{
    w->form.takeColour({0x76, 0x76, 0x76});
    QVERIFY(openByKey());
    Window::press(button("cmdNearest"), Window::Press::Click);
    QCOMPARE(label("lblMessage")->text(),
             QStringLiteral("The window's color already reaches AA on this background."));
    // The bars move to #A9A9A9, 2.35:1, failing.
    w->setPositions(0xA9, 0xA9, 0xA9);
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 2.35:1"));
    QCOMPARE(label("lblMessage")->text(), QString());
    QTRY_COMPARE(heard("lblMessage"), QString());
}

// The text colour and the background each have a swatch, before the line that names it.
void TestContrastView::eachColourHasItsLabelledSwatch()
{
    w->setPositions(0x66, 0x66, 0x66);
    QVERIFY(openByKey());
    view->setBackground({0xFF, 0xCC, 0x00});
    const auto colourOf = [this](const char *name) {
        QWidget *swatch = view->findChild<QWidget *>(QLatin1String(name));
        const QImage image = swatch->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    QCOMPARE(colourOf("textSwatch"), QColor(0x66, 0x66, 0x66));
    QCOMPARE(colourOf("backgroundSwatch"), QColor(0xFF, 0xCC, 0x00));
    // Both stand just before the pair's line, the text's first, on the same row.
    QWidget *line = label("lblPair");
    QWidget *before = nullptr;
    for (const auto &[swatch, name] : {std::pair{"textSwatch", "Text color swatch"},
                                       std::pair{"backgroundSwatch", "Background color swatch"}}) {
        QWidget *frame = view->findChild<QWidget *>(QLatin1String(swatch));
        QCOMPARE(frame->accessibleName(), QLatin1String(name));
        if (before)
            QVERIFY(before->geometry().right() < frame->geometry().left());
        QVERIFY(frame->geometry().right() < line->geometry().left());
        QCOMPARE(frame->geometry().center().y(), line->geometry().center().y());
        before = frame;
    }
    QVERIFY(line->geometry().left() - before->geometry().right() < 12);
}

// Each swatch gives its own colour, as the window's swatch does: its menu copies it, and a
// drag from it carries it as colour data and as its code.
void TestContrastView::eachSwatchGivesItsOwnColour_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("text") << QStringLiteral("textSwatch") << QColor(0x33, 0x66, 0x99);
    QTest::newRow("background") << QStringLiteral("backgroundSwatch") << QColor(0xFF, 0xCC, 0x00);
}

void TestContrastView::eachSwatchGivesItsOwnColour()
{
    QFETCH(QString, swatch);
    QFETCH(QColor, colour);
    const QString code = colour.name(QColor::HexRgb).toUpper();
    w->setPositions(0x33, 0x66, 0x99);
    QVERIFY(openByKey());
    view->setBackground({0xFF, 0xCC, 0x00});
    QWidget *frame = view->findChild<QWidget *>(swatch);
    QGuiApplication::clipboard()->clear();

    QStringList items;
    QTimer::singleShot(0, view, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *item : menu->actions())
            items << item->text();
        menu->actions().constFirst()->trigger();
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, frame->rect().center(),
                              frame->mapToGlobal(frame->rect().center()));
    QApplication::sendEvent(frame, &request);
    QCOMPARE(items.value(0), QStringLiteral("Copy as ") + code);
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    QCOMPARE(qvariant_cast<QColor>(QGuiApplication::clipboard()->mimeData()->colorData()), colour);

    // A drag: on this platform it ends at once, and what it carried stays with the swatch.
    const auto send = [frame](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, at, frame->mapToGlobal(at), button, Qt::LeftButton, {});
        QApplication::sendEvent(frame, &event);
    };
    send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    send(QEvent::MouseMove, {20, 20}, Qt::NoButton);
    const auto *drag = frame->findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->text(), code);
    QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), colour);
    // Giving a colour changes neither.
    QCOMPARE(view->textColour(), (colour::Rgb{0x33, 0x66, 0x99}));
    QCOMPARE(view->background(), (colour::Rgb{0xFF, 0xCC, 0x00}));
}

// A figure line with the focus wears a frame in the highlight colour; without it, none.
void TestContrastView::aFocusedFigureShowsAFrame()
{
    QVERIFY(openByKey());
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QLabel *ratio = label("lblRatio");
    const QColor highlight = ratio->palette().color(QPalette::Active, QPalette::Highlight);
    const auto edge = [ratio] {
        const QImage image = ratio->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    QVERIFY(edge() != highlight);
    ratio->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ratio->hasFocus());
    QCOMPARE(edge(), highlight);
}

// -reverse mirrors the layout; an English line still reads from the left, with no mark that
// turns it round.
void TestContrastView::aMirroredLayoutKeepsTheLinesInTheLanguagesOrder()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    w = std::make_unique<Window>();
    w->setPositions(255, 255, 255);
    QVERIFY(openByKey());
    QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
    view->setBackground({0x33, 0x66, 0x99});
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 5.99:1"));
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #FFFFFF on background #336699"));
    // The strips run as the mirrored bars do: red at 0x20 is marked near the right end.
    w->setPositions(0x20, 0xC8, 0xF0);
    QWidget *strip = view->findChild<QWidget *>("strip0");
    const QImage drawn = strip->grab().toImage();
    const QColor marker = strip->palette().color(QPalette::WindowText);
    int markedAt = -1;
    for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, 4) == marker)
            markedAt = x;
    QVERIFY2(markedAt > drawn.width() * 3 / 4, qPrintable(QString::number(markedAt)));
}

void TestContrastView::nearestPassingColour_data()
{
    QTest::addColumn<bool>("webSafeOnly");
    QTest::addColumn<colour::Rgb>("start");
    QTest::newRow("full range, #0D8764") << false << colour::Rgb{0x0D, 0x87, 0x64};
    QTest::newRow("full range, orange") << false << colour::Rgb{255, 165, 0};
    QTest::newRow("web-safe, #66CC99") << true << colour::Rgb{0x66, 0xCC, 0x99};
}

// The button moves the window to the nearest colour that reaches AA on the background, a
// web-safe one in web-safe-only mode, through the window's own way in.
void TestContrastView::nearestPassingColour()
{
    QFETCH(bool, webSafeOnly);
    QFETCH(colour::Rgb, start);
    if (webSafeOnly)
        QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    w->form.takeColour(start);
    QCOMPARE(windowColour(), start);
    QVERIFY(openByKey());
    const colour::Rgb white{255, 255, 255};
    const std::optional<colour::Rgb> expected =
        colour::nearestReaching(start, white, colour::ContrastLevel::aaNormal, webSafeOnly);
    QVERIFY(expected && *expected != start);
    Window::press(button("cmdNearest"), Window::Press::Click);
    QCOMPARE(hexOf(windowColour()), hexOf(*expected));
    QCOMPARE(view->textColour(), *expected);
    QVERIFY(label("lblLevel0")->text().endsWith(QStringLiteral("passes")));
    // Pressed again, the colour already reaches AA and stays.
    Window::press(button("cmdNearest"), Window::Press::Click);
    QCOMPARE(hexOf(windowColour()), hexOf(*expected));
    QCOMPARE(label("lblMessage")->text(),
             QStringLiteral("The window's color already reaches AA on this background."));
}

void TestContrastView::everyControlIsNamedAndReachedByTab()
{
    QVERIFY(openByKey());
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QSet<QWidget *> reached;
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && first->window() == view);
    for (int step = 0; step < 30; ++step) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QList<QWidget *> controls = view->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const bool takesFocus = control->focusPolicy() & Qt::TabFocus;
        const bool isFigureOrButton =
            qobject_cast<QPushButton *>(control) || (qobject_cast<QLabel *>(control) && takesFocus);
        if (!isFigureOrButton)
            continue;
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
    }
    for (const char *name : {"cmdPaste", "cmdPick", "cmdSwap", "cmdNearest"})
        QVERIFY2(!button(name)->accessibleDescription().isEmpty(), name);
    // The buttons in reading order: Paste Text, then Close.
    QStringList buttons;
    button("cmdPaste")->setFocus();
    for (int step = 0; step < 6; ++step) {
        buttons << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(buttons, (QStringList{"cmdPaste", "cmdPick", "cmdSwap", "cmdNearest", "cmdPasteText",
                                   "cmdClose"}));
    // Ctrl+C copies the pair as a style sheet writes it.
    view->setBackground({0xD9, 0xD2, 0xC5});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("color: #000000; background-color: #D9D2C5;"));
    QVERIFY(!view->findChild<QWidget *>("samples")->accessibleName().isEmpty());
}

void TestContrastView::aScreenReaderHearsEveryLine_data()
{
    QTest::addColumn<colour::Rgb>("from");
    QTest::addColumn<colour::Rgb>("to");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("to a passing pair, #000000 on white")
        << colour::Rgb{0x77, 0x77, 0x77} << colour::Rgb{0, 0, 0}
        << QStringList{"Text #000000 on background #FFFFFF",
                       "Contrast ratio 21.00:1",
                       "AA normal text (4.50:1): passes",
                       "AA large text (3.00:1): passes",
                       "AAA normal text (7.00:1): passes",
                       "AAA large text (4.50:1): passes",
                       "Non-text (3.00:1): passes",
                       "APCA Lc 106.0",
                       "Body text, as preferred (Lc 90 or more)"}
        << QStringList{"lblLc",   "lblLcUse", "lblLevel0", "lblLevel2", "lblLevel3",
                       "lblPair", "lblRatio", "strip0",    "strip1",    "strip2"};
    QTest::newRow("to a failing pair, #777777 on white")
        << colour::Rgb{0, 0, 0} << colour::Rgb{0x77, 0x77, 0x77}
        << QStringList{"Text #777777 on background #FFFFFF",
                       "Contrast ratio 4.47:1",
                       "AA normal text (4.50:1): fails",
                       "AA large text (3.00:1): passes",
                       "AAA normal text (7.00:1): fails",
                       "AAA large text (4.50:1): fails",
                       "Non-text (3.00:1): passes",
                       "APCA Lc 71.1",
                       "Other content text, not body text (Lc 60)"}
        << QStringList{"lblLc",   "lblLcUse", "lblLevel0", "lblLevel2", "lblLevel3",
                       "lblPair", "lblRatio", "strip0",    "strip1",    "strip2"};
}

// Each line's accessible name is all it shows, and a screen reader is told of a change once
// the bars stop: once per line that changed, never for a line that did not. (A suggestion's
// name follows what it shows at once: it says what a click does.)
void TestContrastView::aScreenReaderHearsEveryLine()
{
    QFETCH(colour::Rgb, from);
    QFETCH(colour::Rgb, to);
    QFETCH(QStringList, lines);
    QVERIFY(openByKey());
    w->setPositions(from.red, from.green, from.blue);
    QTRY_COMPARE(heard("lblPair"),
                 QStringLiteral("Text %1 on background #FFFFFF").arg(hexOf(from)));
    listen();
    // The bars are dragged there through every value between, and back through the end value.
    for (int step = 0; step <= 16; ++step) {
        const auto between = [&](int start, int end) { return start + (end - start) * step / 16; };
        w->setPositions(between(from.red, to.red), between(from.green, to.green),
                        between(from.blue, to.blue));
    }
    w->setPositions(from.red, from.green, from.blue);
    w->setPositions(to.red, to.green, to.blue);
    QTRY_VERIFY(!announced->isEmpty());
    QTEST(announcedLines(), "changed");
    for (std::size_t index = 0; index < std::size(figureLines); ++index) {
        QCOMPARE(heard(figureLines[index]), lines.at(qsizetype(index)));
        QCOMPARE(heard(figureLines[index]), label(figureLines[index])->text());
    }
    // A background pasted is heard on its line.
    announced->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("#000080"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(heard("lblPair"), QStringLiteral("Text %1 on background #000080").arg(hexOf(to)));
    QTRY_VERIFY(announcedLines().contains(QStringLiteral("lblPair")));
    QCOMPARE(announcedLines().count(QStringLiteral("lblPair")), 1);
}

// A message shows on its line and is heard there; it goes when a background is taken.
void TestContrastView::aScreenReaderHearsTheMessage()
{
    QVERIFY(openByKey());
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const QString message = QStringLiteral("No color code in the clipboard: the background stays.");
    QTRY_COMPARE(heard("lblMessage"), message);
    QGuiApplication::clipboard()->setText(QStringLiteral("navy"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(heard("lblMessage").isEmpty());
    // A text pasted after a failed background paste takes the message away, even when the
    // window's color stays as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(label("lblMessage")->text(), message);
    QGuiApplication::clipboard()->setText(QStringLiteral("#000000"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(label("lblMessage")->text(), QString());
}

// A text colour with transparency, pasted as the view's text, is measured as it is seen over
// the background; the window takes that colour, opaque, and the view names it.
void TestContrastView::aTextWithTransparencyIsTakenAsSeen()
{
    QVERIFY(openByKey());
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(0, 0, 0, 0.6)"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(hexOf(windowColour()), QStringLiteral("#666666"));
    QCOMPARE(view->background(), (colour::Rgb{255, 255, 255}));
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 5.74:1"));
    QCOMPARE(label("lblMessage")->text(),
             QStringLiteral("#000000 at alpha 0.6 over #FFFFFF is seen as #666666: the window "
                            "takes that color."));
    // Over navy the same paste is seen otherwise; an opaque one is taken as it is.
    view->setBackground({0, 0, 0x80});
    QGuiApplication::clipboard()->setText(QStringLiteral("#FFFFFF40"));
    Window::press(button("cmdPasteText"), Window::Press::Click);
    QTRY_COMPARE(hexOf(windowColour()), QStringLiteral("#4040A0"));
    QGuiApplication::clipboard()->setText(QStringLiteral("navy"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(hexOf(windowColour()), QStringLiteral("#000080"));
    QCOMPARE(label("lblMessage")->text(), QString());
    // In web-safe-only mode the window holds the nearest web-safe color, and the view says so.
    view->setBackground({255, 255, 255});
    QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(0,0,0,0.5)"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(hexOf(windowColour()), QStringLiteral("#999999"));
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #999999 on background #FFFFFF"));
    QCOMPARE(label("lblMessage")->text(),
             QStringLiteral("#000000 at alpha 0.5 over #FFFFFF is seen as #808080; the window "
                            "holds only web-safe colors and takes #999999, the nearest."));
}

void TestContrastView::suggestionsShowBeforeTheyAct_data()
{
    QTest::addColumn<bool>("webSafeOnly");
    QTest::newRow("full range") << false;
    QTest::newRow("web-safe only") << true;
}

// The four suggestions name the nearest text colour and background that reach AA and AAA
// with their ratios; a click on one, or its key, applies it, and nothing else.
void TestContrastView::suggestionsShowBeforeTheyAct()
{
    QFETCH(bool, webSafeOnly);
    if (webSafeOnly)
        QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    const colour::Rgb text{0x99, 0x66, 0x33};
    const colour::Rgb background{0xCC, 0xCC, 0xCC};
    w->form.takeColour(background);
    chooseFromSwatchMenu(QStringLiteral("Use as &Background"));
    w->form.takeColour(text);
    using colour::ContrastLevel;
    const auto nearest = [&](colour::Rgb of, colour::Rgb on, ContrastLevel level) {
        return colour::nearestReaching(of, on, level, webSafeOnly);
    };
    struct Expected
    {
        const char *words;
        std::optional<colour::Rgb> colour;
        colour::Rgb other;
    };
    // A mid brown on a light grey: no background reaches AAA with it.
    const Expected expected[] = {
        {"Text %1, %2", nearest(text, background, ContrastLevel::aaNormal), background},
        {"Background %1, %2", nearest(background, text, ContrastLevel::aaNormal), text},
        {"Text %1, %2", nearest(text, background, ContrastLevel::aaaNormal), background},
        {"No background reaches it", nearest(background, text, ContrastLevel::aaaNormal), text},
        {"Text %1, %2", nearest(text, background, ContrastLevel::nonText), background},
        {"Background %1, %2", nearest(background, text, ContrastLevel::nonText), text},
    };
    QVERIFY(!expected[3].colour);
    const QString levels[] = {"AA: ", "AA: ", "AAA: ", "AAA: ", "Non-text: ", "Non-text: "};
    const ContrastLevel reached[] = {ContrastLevel::aaNormal,  ContrastLevel::aaNormal,
                                     ContrastLevel::aaaNormal, ContrastLevel::aaaNormal,
                                     ContrastLevel::nonText,   ContrastLevel::nonText};
    for (int index = 0; index < 6; ++index) {
        // The button shows the code and ratio; a screen reader hears the level and the kind.
        QString words = QString::fromLatin1(expected[index].words);
        QString caption = QStringLiteral("none");
        if (const std::optional<colour::Rgb> suggested = expected[index].colour) {
            const QString ratio = QString::fromStdString(
                colour::ratioText(colour::contrastRatio(*suggested, expected[index].other)));
            words = words.arg(hexOf(*suggested), ratio);
            caption = QStringLiteral("%1  %2").arg(hexOf(*suggested), ratio);
            QVERIFY(colour::reachesLevel(*suggested, expected[index].other, reached[index]));
        }
        QPushButton *suggestion = button(qPrintable(QStringLiteral("cmdSuggestion%1").arg(index)));
        QTRY_COMPARE(suggestion->text(), QStringLiteral("&%1 ").arg(index + 1) + caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(suggestion)->text(QAccessible::Name),
                 levels[index] + words);
        // One with no colour is still reached by Tab, and says there is nothing to take.
        QVERIFY(suggestion->isEnabled());
        QCOMPARE(suggestion->accessibleDescription().startsWith(QStringLiteral("Nothing to take")),
                 !expected[index].colour.has_value());
    }
    Window::press(button("cmdSuggestion3"), Window::Press::Click);
    QCOMPARE(view->background(), background);
    // Shown, nothing changed. The AA background's key takes it; at once the suggestions show
    // that they are being worked out, and a click on one applies nothing until it shows its
    // colour, which a click then applies.
    QCOMPARE(view->textColour(), text);
    QCOMPARE(view->background(), background);
    QApplication::setActiveWindow(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(hexOf(view->background()), hexOf(*expected[1].colour));
    QCOMPARE(view->textColour(), text);
    QCOMPARE(button("cmdSuggestion2")->text(), QStringLiteral("&3 \u2026"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(button("cmdSuggestion2"))->text(QAccessible::Name),
        QStringLiteral("AAA: Text color being worked out"));
    Window::press(button("cmdSuggestion2"), Window::Press::Click);
    QCOMPARE(windowColour(), text);
    const QString aaaText = hexOf(*nearest(text, *expected[1].colour, ContrastLevel::aaaNormal));
    QTRY_VERIFY(button("cmdSuggestion2")->text().startsWith(QStringLiteral("&3 ") + aaaText));
    Window::press(button("cmdSuggestion2"), Window::Press::Click);
    QCOMPARE(hexOf(windowColour()), aaaText);
    QCOMPARE(hexOf(view->background()), hexOf(*expected[1].colour));
}

void TestContrastView::stripsSayWhereEachBarPasses_data()
{
    QTest::addColumn<bool>("webSafeOnly");
    QTest::addColumn<colour::Rgb>("text");
    QTest::addColumn<colour::Rgb>("background");
    QTest::newRow("#777777 on white")
        << false << colour::Rgb{0x77, 0x77, 0x77} << colour::Rgb{255, 255, 255};
    QTest::newRow("orange on navy") << false << colour::Rgb{255, 165, 0} << colour::Rgb{0, 0, 128};
    QTest::newRow("web-safe, #669933 on #333333")
        << true << colour::Rgb{0x66, 0x99, 0x33} << colour::Rgb{0x33, 0x33, 0x33};
}

// Each strip's words, as a screen reader hears them, against every value of its channel
// tried in turn (the six levels in web-safe mode).
void TestContrastView::stripsSayWhereEachBarPasses()
{
    QFETCH(bool, webSafeOnly);
    QFETCH(colour::Rgb, text);
    QFETCH(colour::Rgb, background);
    if (webSafeOnly)
        QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    w->form.takeColour(background);
    chooseFromSwatchMenu(QStringLiteral("Use as &Background"));
    w->form.takeColour(text);
    QCOMPARE(view->textColour(), text);
    const int step = webSafeOnly ? 51 : 1;
    const char *const names[] = {"Red", "Green", "Blue"};
    for (int channel = 0; channel < 3; ++channel) {
        const auto with = [&](int value) {
            colour::Rgb moved = text;
            (channel == 0 ? moved.red : channel == 1 ? moved.green : moved.blue) = value;
            return moved;
        };
        const auto runs = [&](colour::ContrastLevel level) {
            QStringList found;
            for (int value = 0; value <= 255; value += step) {
                if (!colour::reachesLevel(with(value), background, level))
                    continue;
                int last = value;
                while (last + step <= 255 &&
                       colour::reachesLevel(with(last + step), background, level))
                    last += step;
                found << (last == value ? QStringLiteral("at %1").arg(value)
                                        : QStringLiteral("from %1 to %2").arg(value).arg(last));
                value = last;
            }
            return found.isEmpty() ? QStringLiteral("at no value")
                                   : found.join(QStringLiteral(" and "));
        };
        const int now = channel == 0 ? text.red : channel == 1 ? text.green : text.blue;
        const QString verdict =
            colour::reachesLevel(text, background, colour::ContrastLevel::aaaNormal) ? "reaches AAA"
            : colour::reachesLevel(text, background, colour::ContrastLevel::aaNormal) ? "reaches AA"
                                                                                      : "fails";
        const QString expected =
            QStringLiteral("%1: AA %2, AAA %3; now %4, %5")
                .arg(QLatin1String(names[channel]), runs(colour::ContrastLevel::aaNormal),
                     runs(colour::ContrastLevel::aaaNormal))
                .arg(now)
                .arg(verdict);
        const QByteArray strip = "strip" + QByteArray::number(channel);
        QTRY_COMPARE(
            QAccessible::queryAccessibleInterface(view->findChild<QWidget *>(QLatin1String(strip)))
                ->text(QAccessible::Name),
            expected);
    }
}

// Web Safe Only switched where the window's colour stays (black is web-safe): the suggestions
// follow the mode at once, and a suggestion applies what it shows, which
// reaches its level in the window.
void TestContrastView::webSafeOnlyIsFollowedAtOnce()
{
    w->form.takeColour({0x59, 0x59, 0x59});
    chooseFromSwatchMenu(QStringLiteral("Use as &Background"));
    w->form.takeColour({0, 0, 0});
    using colour::ContrastLevel;
    const colour::Rgb black{0, 0, 0};
    const colour::Rgb grey{0x59, 0x59, 0x59};
    QPushButton *suggestion = button("cmdSuggestion0");
    const auto shows = [&](bool webSafe) {
        return QStringLiteral("&1 ") +
               hexOf(*colour::nearestReaching(black, grey, ContrastLevel::aaNormal, webSafe));
    };
    QTRY_VERIFY(suggestion->text().startsWith(shows(false)));
    QCOMPARE(shows(false), QStringLiteral("&1 #D0D0D0"));
    QTest::mouseClick(w->get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    QCOMPARE(windowColour(), black);
    QVERIFY(!suggestion->text().contains(QStringLiteral("#D0D0D0")));
    QTRY_VERIFY(suggestion->text().startsWith(shows(true)));
    Window::press(suggestion, Window::Press::Click);
    QCOMPARE(hexOf(windowColour()), shows(true).mid(3));
    QVERIFY(colour::reachesLevel(windowColour(), grey, ContrastLevel::aaNormal));
}

// A closed view works nothing out: its lines stay as they were, and no screen reader hears of
// them; opened, it shows the pair as it is now.
void TestContrastView::aClosedViewCatchesUpWhenOpened()
{
    QVERIFY(openByKey());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    listen();
    for (int value = 0; value <= 0x77; value += 7)
        w->setPositions(value, value, value);
    w->setPositions(0x77, 0x77, 0x77);
    QTest::qWait(SpokenLines::settleMilliseconds + 150);
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #000000 on background #FFFFFF"));
    QCOMPARE(button("cmdSuggestion0")->text(), QStringLiteral("&1 #000000  21.00:1"));
    QVERIFY(announced->isEmpty());
    QVERIFY(openByKey());
    QCOMPARE(label("lblPair")->text(), QStringLiteral("Text #777777 on background #FFFFFF"));
    QCOMPARE(label("lblRatio")->text(), QStringLiteral("Contrast ratio 4.47:1"));
    QCOMPARE(button("cmdSuggestion0")->text(), QStringLiteral("&1 #767676  4.54:1"));
}

QTEST_MAIN(TestContrastView)
#include "test_contrastview.moc"
