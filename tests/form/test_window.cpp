/*
 * Checks the colour window's starting state, its layout and the fit of its texts, and how scroll
 * bars, keys, the format box, the text boxes, the focus order and both ways out behave. Each test
 * builds its own Window fixture, finds controls by object name and compares bar positions, the
 * code, name and web-safe readouts, and the swatch colour. Layout rows are given in twips and
 * divided by 15 to get pixels. The readout checks rely on bars that run from 0 to 255 with a
 * single step of 1 and a page step of 51. The trough test runs under every style the factory
 * offers plus the Themed plug-in, and puts the previous style back afterwards.
 */
#include "textroom.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void startsAsBlackInFullRange();
    void controlsStandWhereTheyShould_data();
    void controlsStandWhereTheyShould();
    void textsFitTheirControls();
    void userMovesRerunTheReadout_data();
    void userMovesRerunTheReadout();
    void keysMoveTowardsZeroOrTheMaximum();
    void troughClicksPageInEveryStyle_data();
    void troughClicksPageInEveryStyle();
    void otherMouseButtonsDoNotJump();
    void draggingTheThumbScrollsThenChanges();
    void formatChosenFromTheList();
    void formatTyped_data();
    void formatTyped();
    void typedTextStaysUntilTheNextReadout();
    void readoutBoxesLookLikePlainTextBoxes();
    void accessKeysFocusTheScrollBars();
    void tabVisitsControlsInOrder();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
};

// Every bar starts at 0 in the range 0 to 255, with a step of 1 and a page of 51, so the swatch is
// black, the code reads 000000 and the colour counts as web safe.
void TestWindow::startsAsBlackInFullRange()
{
    Window w;
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Websafe Color Tintory"));
    QVERIFY(!w.form.windowIcon().isNull());
    QCOMPARE(w.form.size(), QSize(375, 311));
    QCOMPARE(w.form.factor(), 1);
    QVERIFY(!w.form.buttonDown());
    for (QScrollBar *bar : w.bars()) {
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 51);
    }
    QCOMPARE(w.swatch(), QColor(Qt::black));
    QCOMPARE(w.text("txtWindow"), QString());
    QCOMPARE(w.text("txtCode"), QStringLiteral("000000"));
    QCOMPARE(w.text("txtName"), QStringLiteral("Black"));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral("Web Safe"));
    QCOMPARE(w.format()->currentText(), QStringLiteral("Hexadecimal"));
    // The editable box shows "Hexadecimal" as its text while no entry of its two items is chosen,
    // which is why two Down presses are needed in formatChosenFromTheList.
    QCOMPARE(w.format()->currentIndex(), -1);
    QCOMPARE(w.format()->count(), 2);
    QCOMPARE(w.format()->itemText(0), QStringLiteral("Hexadecimal"));
    QCOMPARE(w.format()->itemText(1), QStringLiteral("Decimal RGB"));
    QVERIFY(!w.get<QCheckBox>("chkSafeOnly")->isChecked());
    // The focus starts on the red bar; tabVisitsControlsInOrder and accessKeysFocusTheScrollBars
    // both begin from here.
    QCOMPARE(QApplication::focusWidget(), w.bar("hsbRed"));

    const auto textColour = [&](const char *name) {
        return w.get<QLabel>(name)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(textColour("lblRed"), QColor(255, 0, 0));
    QCOMPARE(textColour("lblGreen"), QColor(0, 128, 0));
    QCOMPARE(textColour("lblBlue"), QColor(0, 0, 192));
    // The code box's text takes the form's ButtonText colour rather than the palette's usual Text
    // colour.
    QCOMPARE(w.box("txtCode")->palette().color(QPalette::Text),
             w.form.palette().color(QPalette::ButtonText));
}

void TestWindow::controlsStandWhereTheyShould_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    // Each row holds a name, a rectangle in twips and the text to expect; an empty text means the
    // text is not checked.
    const auto row = [](const char *name, int l, int t, int w, int h, const char *text = "") {
        QTest::newRow(name) << name << QRect(l, t, w, h) << text;
    };
    row("cmdUp", 240, 240, 375, 375);
    row("Image1", 270, 690, 300, 300);
    row("cmdDown", 240, 1080, 375, 375);
    row("hsbRed", 840, 240, 3615, 255);
    row("hsbGreen", 840, 720, 3615, 255);
    row("hsbBlue", 840, 1200, 3615, 255);
    row("lblRed", 4680, 240, 375, 255, "&Red");
    row("lblGreen", 4680, 720, 615, 255, "&Green");
    row("lblBlue", 4680, 1200, 375, 255, "&Blue");
    row("cmdMakeSafe", 840, 1680, 1215, 495, "&Make Safe");
    row("chkSafeOnly", 2880, 1680, 1695, 495, "&Web Safe Only");
    row("txtWindow", 240, 2520, 1335, 1335);
    row("txtCode", 1680, 2520, 1335, 285, "000000");
    row("cboCode", 3120, 2520, 1455, 315, "Hexadecimal");
    row("txtName", 1680, 3000, 1335, 285, "Black");
    row("lblName", 3120, 3000, 1215, 255, "Name of Color");
    row("txtWebSafe", 1680, 3480, 1335, 285, "Web Safe");
    row("lblWebSafe", 3120, 3480, 1215, 255, "Web Safe?");
    row("cmdExit", 240, 3960, 1335, 495, "E&xit");
    row("lblAuthor", 2400, 3960, 2055, 615);
}

// Reads the visible text of a label, button, line edit or combo box; any other kind of control
// yields an empty string.
QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    return {};
}

void TestWindow::controlsStandWhereTheyShould()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    Window w;
    QWidget *control = w.get<QWidget>(name.toLatin1().constData());
    // Integer division by 15 turns twips into pixels, e.g. hsbRed's 840, 240, 3615, 255 becomes
    // 56, 16, 241, 17.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(control->geometry(), pixels);
    if (!text.isEmpty())
        QCOMPARE(shownText(control), text);
    QVERIFY(control->isVisible());
}

void TestWindow::textsFitTheirControls()
{
    Window w;
    // The widest texts each control can show; txtCode and txtName appear twice so that both
    // formats and the longer names are covered.
    const QList<std::pair<const char *, QString>> texts{
        {"lblRed", "Red"},
        {"lblGreen", "Green"},
        {"lblBlue", "Blue"},
        {"cmdMakeSafe", "Make Safe"},
        {"chkSafeOnly", "Web Safe Only"},
        {"txtCode", "FFFFFF"},
        {"txtCode", " 255, 255, 255"},
        {"txtName", "Fuschia"},
        {"txtName", "Maroon"},
        {"txtWebSafe", "Web Safe"},
        {"cboCode", "Hexadecimal"},
        {"cboCode", "Decimal RGB"},
        {"lblName", "Name of Color"},
        {"lblWebSafe", "Web Safe?"},
        {"cmdExit", "Exit"},
    };
    for (const auto &[name, text] : texts) {
        QWidget *control = w.get<QWidget>(name);
        const QFontMetrics metrics(control->font());
        const QRect room = textRoom(control);
        const QString what = QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), text);
        // The width must fit inside textRoom's area, but the height may go past it by up to 2
        // pixels.
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(what));
        QVERIFY2(metrics.height() <= room.height() + 2, qPrintable(what));
    }
    auto *author = w.get<QLabel>("lblAuthor");
    // The author label's wrapped text must need no more height than the label has at its current
    // width.
    QVERIFY(author->heightForWidth(author->width()) <= author->height());
}

void TestWindow::userMovesRerunTheReadout_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::newRow("arrow click") << "right arrow" << 1 << "010000";
    QTest::newRow("trough click") << "trough" << 51 << "330000";
    QTest::newRow("Right key") << "Key_Right" << 1 << "010000";
    QTest::newRow("Down key") << "Key_Down" << 1 << "010000";
    QTest::newRow("Page Down key") << "Key_PageDown" << 51 << "330000";
    QTest::newRow("End key") << "Key_End" << 255 << "FF0000";
}

// Each row acts once on the red bar from 0, then checks the position, the code and the swatch
// against it.
void TestWindow::userMovesRerunTheReadout()
{
    QFETCH(QString, action);
    Window w;
    QScrollBar *red = w.bar("hsbRed");
    if (action == QLatin1String("right arrow"))
        Window::clickPart(red, QStyle::SC_ScrollBarAddLine);
    else if (action == QLatin1String("trough"))
        Window::clickPart(red, QStyle::SC_ScrollBarAddPage);
    else if (action == QLatin1String("Key_Right"))
        QTest::keyClick(red, Qt::Key_Right);
    else if (action == QLatin1String("Key_Down"))
        QTest::keyClick(red, Qt::Key_Down);
    else if (action == QLatin1String("Key_PageDown"))
        QTest::keyClick(red, Qt::Key_PageDown);
    else if (action == QLatin1String("Key_End"))
        QTest::keyClick(red, Qt::Key_End);
    QTEST(red->value(), "position");
    QTEST(w.text("txtCode"), "code");
    QCOMPARE(w.swatch(), QColor(red->value(), 0, 0));
    // Only 255 has a name here ("Red"); every other red-only position shows a single space.
    QCOMPARE(w.text("txtName"), red->value() == 255 ? QStringLiteral("Red") : QStringLiteral(" "));
    QCOMPARE(w.text("txtWebSafe"),
             red->value() % 51 ? QStringLiteral(" ") : QStringLiteral("Web Safe"));
}

void TestWindow::keysMoveTowardsZeroOrTheMaximum()
{
    Window w;
    QScrollBar *red = w.bar("hsbRed");
    // From 100, the arrows and Up/Down move by 1, with Left and Up going towards zero; Page keys
    // move by 51 (100 - 51 = 49, 100 + 51 = 151); Home and End go to 0 and 255.
    const QList<std::pair<Qt::Key, int>> keys{
        {Qt::Key_Left, 99},   {Qt::Key_Right, 101},    {Qt::Key_Up, 99},  {Qt::Key_Down, 101},
        {Qt::Key_PageUp, 49}, {Qt::Key_PageDown, 151}, {Qt::Key_Home, 0}, {Qt::Key_End, 255}};
    for (const auto &[key, expected] : keys) {
        // Resetting to 100 before each key makes every expectation independent of the key before
        // it.
        red->setValue(100);
        QTest::keyClick(red, key);
        QCOMPARE(red->value(), expected);
        QCOMPARE(w.swatch(), QColor(expected, 0, 0));
    }
}

void TestWindow::troughClicksPageInEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    // "Themed" is a plug-in built beside this test: a style that jumps to the clicked spot
    // of a trough and paints text boxes from its theme.
    QStringList styles = QStyleFactory::keys();
    // Adds Themed when the factory does not list it, so that the plug-in is always tried.
    if (!styles.contains(QLatin1String("Themed")))
        styles << QStringLiteral("Themed");
    for (const QString &style : styles)
        QTest::newRow(qPrintable(style)) << style;
}

void TestWindow::troughClicksPageInEveryStyle()
{
    QFETCH(QString, style);
    // The previous style's name is kept so it can be restored; the inner block destroys the window
    // before that happens.
    const QString beforeName = QApplication::style()->name();
    QVERIFY2(QApplication::setStyle(style), qPrintable(style + " cannot be made"));
    {
        Window w;
        QScrollBar *green = w.bar("hsbGreen");
        // The bars stand on a style of the very kind the application has.
        const auto *onTop = qobject_cast<const QProxyStyle *>(green->style());
        QVERIFY(onTop);
        // The base style's name is compared against the lower-case form of the factory key.
        QCOMPARE(onTop->baseStyle()->name(), style.toLower());
        QCOMPARE(onTop->baseStyle()->metaObject()->className(),
                 QApplication::style()->metaObject()->className());
        QList<int> stops;
        // Six trough clicks from 0 give 51, 102, 153, 204 and 255, and the sixth click stays
        // clamped at 255.
        for (int click = 0; click < 6; ++click) {
            Window::clickPart(green, QStyle::SC_ScrollBarAddPage);
            stops << green->value();
        }
        QCOMPARE(stops, (QList<int>{51, 102, 153, 204, 255, 255}));
        Window::clickPart(green, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(green->value(), 254);
        Window::clickPart(green, QStyle::SC_ScrollBarSubPage);
        QCOMPARE(green->value(), 203);
        // 255 - 1 = 254, and then 254 - 51 = 203, which is CB in hex.
        QCOMPARE(w.text("txtCode"), QStringLiteral("00CB00"));
        QCOMPARE(w.swatch(), QColor(0, 203, 0));
    }
    QApplication::setStyle(beforeName);
}

void TestWindow::otherMouseButtonsDoNotJump()
{
    Window w;
    QScrollBar *blue = w.bar("hsbBlue");
    // A middle click in the trough jumps in some styles; a right click opens a menu.
    Window::clickPart(blue, QStyle::SC_ScrollBarAddPage, Qt::MiddleButton);
    // Neither the middle nor the right click may move the bar; only the left click afterwards
    // pages it to 51.
    Window::clickPart(blue, QStyle::SC_ScrollBarAddPage, Qt::RightButton);
    QCOMPARE(blue->value(), 0);
    Window::clickPart(blue, QStyle::SC_ScrollBarAddPage, Qt::LeftButton);
    QCOMPARE(blue->value(), 51);
}

void TestWindow::draggingTheThumbScrollsThenChanges()
{
    Window w;
    QScrollBar *blue = w.bar("hsbBlue");
    const QRect thumb = Window::partOf(blue, QStyle::SC_ScrollBarSlider);
    const QRect groove = Window::partOf(blue, QStyle::SC_ScrollBarGroove);
    QTest::mousePress(blue, Qt::LeftButton, {}, thumb.center());
    // Dragging the thumb to the groove's centre should land somewhere mid-range, between 100 and
    // 155.
    QTest::mouseMove(blue, QPoint(groove.center().x(), thumb.center().y()));
    // While the thumb moves the readout follows it.
    const int dragged = blue->sliderPosition();
    QVERIFY(dragged > 100 && dragged < 155);
    // During the drag the readout follows sliderPosition, written as two upper-case hex digits,
    // e.g. 128 gives 000080.
    QCOMPARE(w.text("txtCode"), QStringLiteral("0000") +
                                    QString::number(dragged, 16).toUpper().rightJustified(2, '0'));
    // The mark is set just before the release, so readoutRan proves that the release itself runs
    // the readout again.
    w.markReadout();
    QTest::mouseRelease(blue, Qt::LeftButton, {}, QPoint(groove.center().x(), thumb.center().y()));
    QCOMPARE(blue->value(), dragged);
    QVERIFY(w.readoutRan());
    QCOMPARE(w.swatch(), QColor(0, 0, dragged));
}

void TestWindow::formatChosenFromTheList()
{
    Window w;
    QComboBox *format = w.format();
    format->setFocus();
    // Down moves to the next entry of the list, as choosing it does.
    QTest::keyClick(format, Qt::Key_Down);
    // From no chosen entry, the first Down picks Hexadecimal and the second picks Decimal RGB.
    QTest::keyClick(format, Qt::Key_Down);
    QCOMPARE(format->currentText(), QStringLiteral("Decimal RGB"));
    // The decimal form starts with a space and separates the values with a comma and a space.
    QCOMPARE(w.text("txtCode"), QStringLiteral(" 0, 0, 0"));
    QCOMPARE(w.text("txtName"), QStringLiteral("Black"));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral("Web Safe"));
    w.setPositions(255, 0, 51);
    QCOMPARE(w.text("txtCode"), QStringLiteral(" 255, 0, 51"));
    // 255, 0, 51 has no name, so the name box shows a single space.
    QCOMPARE(w.text("txtName"), QStringLiteral(" "));
    QTest::keyClick(format, Qt::Key_Up);
    QCOMPARE(w.text("txtCode"), QStringLiteral("FF0033"));

    // A mouse click on the entry in the open list.
    format->showPopup();
    QAbstractItemView *list = format->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QRect entry = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QCOMPARE(format->currentText(), QStringLiteral("Decimal RGB"));
    QCOMPARE(w.text("txtCode"), QStringLiteral(" 255, 0, 51"));
}

void TestWindow::formatTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    // Only the exact text switches to decimal; lower case, a trailing space, a prefix and an empty
    // text all keep the hex "800000" (128 is 0x80, named Maroon).
    QTest::newRow("exact") << "Decimal RGB"
                           << " 128, 0, 0";
    QTest::newRow("lower case") << "decimal rgb"
                                << "800000";
    QTest::newRow("trailing space") << "Decimal RGB "
                                    << "800000";
    QTest::newRow("a start") << "Decimal"
                             << "800000";
    QTest::newRow("empty") << ""
                           << "800000";
}

void TestWindow::formatTyped()
{
    QFETCH(QString, typed);
    Window w;
    w.bar("hsbRed")->setValue(128);
    QComboBox *format = w.format();
    format->setFocus();
    format->lineEdit()->selectAll();
    // Clearing the box's text through select-all and Delete leaves the hex readout in place.
    QTest::keyClick(format, Qt::Key_Delete);
    QCOMPARE(w.text("txtCode"), QStringLiteral("800000"));
    QTest::keyClicks(format, typed);
    QTEST(w.text("txtCode"), "code");
    QCOMPARE(w.text("txtName"), QStringLiteral("Maroon"));
    // Neither Enter nor leaving the box turns the typed text into an entry of the list.
    QTest::keyClick(format, Qt::Key_Return);
    w.bar("hsbGreen")->setFocus();
    // The typed text stays as it was, and the list still holds only its two items.
    QCOMPARE(format->currentText(), typed);
    QCOMPARE(format->count(), 2);
    QTEST(w.text("txtCode"), "code");
}

void TestWindow::typedTextStaysUntilTheNextReadout()
{
    Window w;
    // Nothing is selected, so "x" is added after "Black"; neither box moves the bars.
    QTest::keyClicks(w.box("txtWindow"), QStringLiteral("notes"));
    QTest::keyClicks(w.box("txtName"), QStringLiteral("x"));
    QCOMPARE(w.text("txtName"), QStringLiteral("Blackx"));
    QCOMPARE(w.positions(), (QList<int>{0, 0, 0}));
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_Right);
    // The next readout overwrites the name box, but the swatch box keeps the text the user typed.
    QCOMPARE(w.text("txtName"), QStringLiteral(" "));
    QCOMPARE(w.text("txtWindow"), QStringLiteral("notes"));
    QCOMPARE(w.swatch(), QColor(1, 0, 0));
}

void TestWindow::readoutBoxesLookLikePlainTextBoxes()
{
    // The readout boxes copy their panels from a cache; they must look exactly as a plain
    // text box does, focused or not, whatever the text.
    const int flashTime = QApplication::cursorFlashTime();
    // The flash time is saved beforehand and restored at the end.
    QApplication::setCursorFlashTime(0); // a steady cursor, drawn the same in both grabs
    Window w;
    // A plain line edit with txtCode's size and palette serves as the reference, placed at the top
    // left of the form.
    auto *plain = new QLineEdit(&w.form);
    plain->setGeometry(QRect(QPoint(0, 0), w.box("txtCode")->size()));
    plain->setPalette(w.box("txtCode")->palette());
    plain->show();
    for (const char *name : {"txtCode", "txtName", "txtWebSafe"}) {
        QLineEdit *readout = w.box(name);
        for (bool focused : {false, true}) {
            // The plain box takes each readout's text, and then the two grabs must match pixel for
            // pixel, first unfocused and then focused.
            plain->setText(readout->text());
            if (focused) {
                plain->setFocus();
                QApplication::processEvents();
            }
            const QImage expected = plain->grab().toImage();
            if (focused) {
                readout->setFocus();
                QApplication::processEvents();
            }
            QCOMPARE(readout->grab().toImage(), expected);
        }
        // Moving green by 60 between boxes gives each one a different colour and text: 0, then 60,
        // then 120.
        w.bar("hsbGreen")->setValue(w.bar("hsbGreen")->value() + 60);
    }
    QApplication::setCursorFlashTime(flashTime);
}

void TestWindow::accessKeysFocusTheScrollBars()
{
    Window w;
    const QList<std::pair<Qt::Key, const char *>> keys{
        {Qt::Key_G, "hsbGreen"}, {Qt::Key_B, "hsbBlue"}, {Qt::Key_R, "hsbRed"}};
    for (const auto &[key, name] : keys) {
        // Alt plus each access key goes to whatever has the focus, and the order G, B, R means
        // that every key moves the focus away from where it was.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w.bar(name));
    }
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_Right);
    QCOMPARE(w.positions(), (QList<int>{1, 0, 0}));
}

void TestWindow::tabVisitsControlsInOrder()
{
    Window w;
    // The list ends on hsbRed again, so the 13 Tabs must wrap around the whole cycle.
    const QStringList cycle{"hsbRed",  "hsbGreen", "hsbBlue",    "txtWindow",   "txtCode",
                            "txtName", "cmdExit",  "txtWebSafe", "cmdMakeSafe", "chkSafeOnly",
                            "cboCode", "cmdUp",    "cmdDown",    "hsbRed"};
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The format box's text field holds the focus on the box's behalf.
        if (focus && focus->parentWidget() == w.format())
            focus = w.format();
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, cycle);
}

void TestWindow::exitEndsTheProgram_data()
{
    using Press = Window::Press;
    // Four ways to press Exit: a click, its access key, Space and Enter.
    Window::addPressRows({Press::Click, Press::AccessKey, Press::Space, Press::Enter});
}

void TestWindow::exitEndsTheProgram()
{
    QFETCH(Window::Press, how);
    Window w;
    Window::press(w.get<QPushButton>("cmdExit"), how);
    // At once: no delay for an animation, no confirmation.
    QCOMPARE(w.ends, 1);
}

void TestWindow::closingTheWindowEndsTheProgram()
{
    Window w;
    w.form.close();
    // Closing the form counts as exactly one end of the program, just as Exit does.
    QCOMPARE(w.ends, 1);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
