/*
 * Checks the window's web-safe mode, which the chkSafeOnly box switches on and off and the
 * cmdMakeSafe button applies once. With the mode on, each scroll bar counts levels 0 to 5 that the
 * form multiplies by a factor of 51, with a page step of one level; with it off, the bars run 0 to
 * 255 with a page step of 51. Each test drives widgets through the shared Window fixture, then
 * reads bar positions, the txtCode and txtWebSafe text, the swatch, and whether the readout ran.
 * checkModeRows is the common check that every bar's range and steps match the box's state after a
 * toggle.
 */
#include "readout.h"
#include "websafe.h"
#include "windowfixture.h"

class TestModes : public QObject
{
    Q_OBJECT
private slots:
    void togglesKeepTheModeRowsInStep_data();
    void togglesKeepTheModeRowsInStep();
    void aClickAnywhereOnTheCheckBoxToggles();
    void switchingOnAndOffKeepsLevels();
    void switchingOnShowsOnlyFinishedOrHalfwayColours();
    void switchingOnAtBlackRunsNoReadout();
    void makeSafeSnapsToTheNearestMultiple_data();
    void makeSafeSnapsToTheNearestMultiple();
    void makeSafeLeavesSafeColoursAlone();
    void troughClicksMoveOneLevelInWebSafeMode();
    void aColourTakenThenTheModeSwitchedOnIsRounded();

private:
    // Presses the check box in the way a data row names (click, Space or access key); plain tests
    // take the default click.
    static void toggle(Window &w, Window::Press how = Window::Press::Click);
    static void checkModeRows(Window &w);
};

void TestModes::toggle(Window &w, Window::Press how)
{
    Window::press(w.get<QCheckBox>("chkSafeOnly"), how);
}

void TestModes::checkModeRows(Window &w)
{
    // Reads the box's own state rather than an expected flag, so the check holds after any number
    // of toggles.
    const bool on = w.get<QCheckBox>("chkSafeOnly")->isChecked();
    QCOMPARE(w.form.factor(), on ? 51 : 1);
    for (QScrollBar *bar : w.bars()) {
        QCOMPARE(bar->maximum(), on ? 5 : 255);
        QCOMPARE(bar->pageStep(), on ? 1 : 51);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->singleStep(), 1);
    }
}

void TestModes::togglesKeepTheModeRowsInStep_data()
{
    using Press = Window::Press;
    // One data row for each way of pressing the box, fetched later as "how".
    Window::addPressRows({Press::Click, Press::Space, Press::AccessKey});
}

void TestModes::togglesKeepTheModeRowsInStep()
{
    QFETCH(Window::Press, how);
    Window w;
    w.setPositions(255, 128, 25);
    toggle(w, how);
    QVERIFY(w.get<QCheckBox>("chkSafeOnly")->isChecked());
    checkModeRows(w);
    // Levels round to the nearest one: 128/51 is about 2.51, giving 3, and 25/51 is about 0.49,
    // giving 0. Switching back off turns level 3 into 153, not 128, so the code stays FF9900.
    QCOMPARE(w.positions(), (QList<int>{5, 3, 0}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("FF9900"));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral("Web Safe"));
    toggle(w, how);
    QVERIFY(!w.get<QCheckBox>("chkSafeOnly")->isChecked());
    checkModeRows(w);
    QCOMPARE(w.positions(), (QList<int>{255, 153, 0}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("FF9900"));
    QCOMPARE(w.swatch(), QColor(255, 153, 0));
}

void TestModes::aClickAnywhereOnTheCheckBoxToggles()
{
    Window w;
    auto *check = w.get<QCheckBox>("chkSafeOnly");
    for (const QPoint &spot : {check->rect().bottomRight(), check->rect().topLeft(),
                               QPoint(check->width() - 4, check->height() / 2)}) {
        const bool before = check->isChecked();
        QTest::mouseClick(check, Qt::LeftButton, {}, spot);
        QCOMPARE(check->isChecked(), !before);
        checkModeRows(w);
    }
}

void TestModes::switchingOnAndOffKeepsLevels()
{
    Window w;
    w.setPositions(30, 0, 0);
    toggle(w);
    // 30/51 is about 0.59, which rounds to level 1 and shows as 33; switching off gives 1 × 51 =
    // 51, not the old 30.
    QCOMPARE(w.positions(), (QList<int>{1, 0, 0}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("330000"));
    toggle(w);
    QCOMPARE(w.positions(), (QList<int>{51, 0, 0}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("330000"));
}

void TestModes::switchingOnShowsOnlyFinishedOrHalfwayColours()
{
    Window w;
    w.setPositions(255, 255, 255);
    // Every position change reruns the readout, each time with the new multiplier and with
    // every position within its scroll bar's range.
    QStringList codes;
    // The readout runs once per bar moved, red first, so the list records mixed states. Switching
    // on, green and blue still at 255 times the factor 51 give 13005, hex 32CD, hence the
    // ten-digit first code. Switching off, red at level 5 times 1 gives 05.
    QObject::connect(w.box("txtCode"), &QLineEdit::textChanged, [&](const QString &code) {
        codes << code;
        for (QScrollBar *bar : w.bars())
            QVERIFY(bar->value() <= bar->maximum());
    });
    toggle(w);
    QCOMPARE(codes, (QStringList{"FF32CD32CD", "FFFF32CD", "FFFFFF"}));
    codes.clear();
    toggle(w);
    QCOMPARE(codes, (QStringList{"FF0505", "FFFF05", "FFFFFF"}));
}

void TestModes::switchingOnAtBlackRunsNoReadout()
{
    Window w;
    w.markReadout();
    // At black every position is already 0 in both ranges, so switching moves no bar and the
    // readout never runs.
    toggle(w);
    QVERIFY(!w.readoutRan());
    QCOMPARE(w.swatch(), QColor(Qt::black));
    checkModeRows(w);
}

void TestModes::makeSafeSnapsToTheNearestMultiple_data()
{
    using Press = Window::Press;
    Window::addPressRows({Press::Click, Press::AccessKey, Press::Space, Press::Enter});
}

void TestModes::makeSafeSnapsToTheNearestMultiple()
{
    QFETCH(Window::Press, how);
    Window w;
    w.setPositions(25, 26, 255);
    // Make Safe snaps each value to the nearest multiple of 51 and leaves the mode off: 25 goes to
    // 0, 26 to 51, and 255 stays.
    Window::press(w.get<QPushButton>("cmdMakeSafe"), how);
    QCOMPARE(w.positions(), (QList<int>{0, 51, 255}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("0033FF"));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral("Web Safe"));
    checkModeRows(w);
    QVERIFY(!w.get<QCheckBox>("chkSafeOnly")->isChecked());

    // Switching on from the same colour gives the same levels.
    w.setPositions(25, 26, 255);
    toggle(w);
    QCOMPARE(w.positions(), (QList<int>{0, 1, 5}));
}

void TestModes::makeSafeLeavesSafeColoursAlone()
{
    Window w;
    w.setPositions(51, 204, 0);
    // Marked just before the click, so readoutRan reports only a run caused by Make Safe; values
    // already on multiples of 51 leave it unrun.
    w.markReadout();
    QTest::mouseClick(w.get<QPushButton>("cmdMakeSafe"), Qt::LeftButton);
    QCOMPARE(w.positions(), (QList<int>{51, 204, 0}));
    QVERIFY(!w.readoutRan());

    toggle(w);
    w.markReadout();
    QTest::mouseClick(w.get<QPushButton>("cmdMakeSafe"), Qt::LeftButton);
    QCOMPARE(w.positions(), (QList<int>{1, 4, 0}));
    QVERIFY(!w.readoutRan());
    checkModeRows(w);
}

void TestModes::troughClicksMoveOneLevelInWebSafeMode()
{
    Window w;
    QScrollBar *green = w.bar("hsbGreen");
    toggle(w);
    // With the mode on the page step is 1, so each trough click moves one level, which is 51, hex
    // 33.
    Window::clickPart(green, QStyle::SC_ScrollBarAddPage);
    QCOMPARE(green->value(), 1);
    QCOMPARE(w.text("txtCode"), QStringLiteral("003300"));
    Window::clickPart(green, QStyle::SC_ScrollBarAddPage);
    QCOMPARE(w.text("txtCode"), QStringLiteral("006600"));
    // Switching off turns level 2 into 102; the trough then steps by 51, to 153.
    toggle(w);
    QCOMPARE(green->value(), 102);
    Window::clickPart(green, QStyle::SC_ScrollBarAddPage);
    QCOMPARE(green->value(), 153);
}

void TestModes::aColourTakenThenTheModeSwitchedOnIsRounded()
{
    // As the command line starts the window: the colour as a paste takes it, then the mode
    // switched on as a click on its box does.
    Window w;
    w.form.takeColour({26, 156, 128});
    w.form.switchWebSafeOnly();
    QVERIFY(w.get<QCheckBox>("chkSafeOnly")->isChecked());
    checkModeRows(w);
    // Expected levels come from colour::nearestLevel rather than written numbers, so the test
    // follows whatever rounding it applies.
    const auto level = [](int component) {
        return int(colour::nearestLevel(std::int16_t(component)));
    };
    QCOMPARE(w.positions(), (QList<int>{level(26), level(156), level(128)}));
    QCOMPARE(w.form.shownColour(), (colour::Rgb{51, 153, 153}));
    QCOMPARE(w.form.copyText(), std::string("#339999"));
}

QTEST_MAIN(TestModes)
#include "test_modes.moc"
