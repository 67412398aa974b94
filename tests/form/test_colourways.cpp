// Colours in and out of the window on a private X display: copy and paste through the real X
// clipboard, held and read by another program (xclip) as any other application would, drops
// on the swatch, the swatch's menu, and picking from the screen with real X input.

#include "childserver.h"
#include "contrast.h"
#include "selectionowner.h"
#include "windowfixture.h"
#include "xdisplay.h"

#include <QClipboard>
#include <QDialog>
#include <QDrag>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QToolTip>
#include <xcb/xcb.h>

namespace {

// The X clipboard as another program sees and holds it.
// Waits until the toolkit has handled every X event sent to it so far: a round trip on its
// own connection, then its event loop.
void catchUpWithXServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents();
}

class OtherProgram
{
public:
    ~OtherProgram() { letGo(); }

    // Holds the clipboard with these bytes, as the given type, until let go.
    void hold(const QByteArray &bytes, const QString &type = QStringLiteral("UTF8_STRING"))
    {
        letGo();
        holder.start(QStringLiteral("xclip"),
                     {"-quiet", "-selection", "clipboard", "-t", type, "-i"});
        QVERIFY(holder.waitForStarted());
        holder.write(bytes);
        holder.closeWriteChannel();
        // xclip owns the clipboard once it has read its input, and this program has heard
        // that it no longer does.
        QClipboard *clipboard = QGuiApplication::clipboard();
        QTRY_VERIFY(!clipboard->ownsClipboard() && !clipboard->mimeData()->formats().isEmpty());
        // The toolkit dates its own later claim by the last X event it handled; xclip's
        // claim must be among them, or the server refuses that claim as older.
        catchUpWithXServer();
    }
    void letGo()
    {
        if (holder.state() == QProcess::NotRunning)
            return;
        holder.kill();
        holder.waitForFinished();
    }
    // What the clipboard gives another program asking for the given type; the event loop runs
    // meanwhile, so that this program can answer when it holds the clipboard.
    static QByteArray read(const QString &type = QStringLiteral("UTF8_STRING"))
    {
        QProcess reader;
        reader.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", type, "-o"});
        if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 5000))
            qWarning("xclip did not finish");
        return reader.readAllStandardOutput();
    }

private:
    QProcess holder;
};

// Qt's colour data on X: red, green, blue and alpha, 16 bits each.
QByteArray colourBytes(QColor colour)
{
    const QRgba64 wide = colour.rgba64();
    const quint16 parts[] = {wide.red(), wide.green(), wide.blue(), wide.alpha()};
    return QByteArray(reinterpret_cast<const char *>(parts), sizeof parts);
}

// Runs the menu that opens next: checks it, then chooses from it by its access key.
void chooseFromNextMenu(std::function<void(QMenu *)> check, Qt::Key accessKey)
{
    QTimer::singleShot(0, [=] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        check(menu);
        QTest::keyClick(menu, accessKey);
    });
}

void openSwatchMenu(QLineEdit *swatch)
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                              swatch->mapToGlobal(swatch->rect().center()));
    QApplication::sendEvent(swatch, &request);
}

const QString noAnswer = QStringLiteral("The program holding the clipboard does not answer");

// A tool tip that has gone, so that the next one shows apart from it.
void hideToolTip()
{
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

QStringList itemTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        texts << action->text() + (keys.isEmpty() ? "" : "\t" + keys) +
                     (action->isEnabled() ? "" : " (greyed)");
    }
    return texts;
}

} // namespace

class TestColourWays : public QObject
{
    Q_OBJECT
private slots:
    void copyGivesTheCodeAndTheColour_data();
    void copyGivesTheCodeAndTheColour();
    void copyInATextBoxWithSelectedTextCopiesTheText();
    void pasteSetsTheBars_data();
    void pasteSetsTheBars();
    void pasteOfNoColourChangesNothingAndSaysSo_data();
    void pasteOfNoColourChangesNothingAndSaysSo();
    void pasteInATextBoxStaysText();
    void dragFromTheSwatchCarriesTheColour();
    void dropOnTheSwatch_data();
    void dropOnTheSwatch();
    void aColourWithTransparencyIsRefusedWithItsReason_data();
    void aColourWithTransparencyIsRefusedWithItsReason();
    void swatchMenuCopiesPastesAndPicks();
    void stuckOwnerNeverHoldsUpTheWindow();
    void slowOwnerStillPastes();
    void lateAnswersAreThrownAway();
    void middleClickOnTheSwatchTakesTheSelection_data();
    void middleClickOnTheSwatchTakesTheSelection();
    void aWayInThatTakesAColourTakesBackAFailure_data();
    void aWayInThatTakesAColourTakesBackAFailure();
    void pickTakesThePixelOrPutsTheSwatchBack();
    void contrastViewTakesItsBackgroundFromTheClipboardAndTheScreen();

private:
    OtherProgram other;
};

void TestColourWays::copyGivesTheCodeAndTheColour_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("hex, on a bar") << "Hexadecimal"
                                   << "hsbGreen" << QByteArray("#3A7BC8");
    QTest::newRow("decimal, on a bar") << "Decimal RGB"
                                       << "hsbGreen" << QByteArray("rgb(58, 123, 200)");
    QTest::newRow("typed format, on Exit") << "decimal rgb"
                                           << "cmdExit" << QByteArray("#3A7BC8");
    QTest::newRow("in a text box without selection") << "Hexadecimal"
                                                     << "txtName" << QByteArray("#3A7BC8");
    QTest::newRow("in the format box") << "Decimal RGB"
                                       << "cboCode" << QByteArray("rgb(58, 123, 200)");
}

void TestColourWays::copyGivesTheCodeAndTheColour()
{
    QFETCH(QString, format);
    QFETCH(QString, focus);
    QFETCH(QByteArray, text);
    Window w;
    w.setPositions(58, 123, 200);
    w.format()->setEditText(format);
    QWidget *target = w.get<QWidget>(qPrintable(focus));
    if (auto *box = qobject_cast<QComboBox *>(target))
        target = box->lineEdit();
    target->setFocus();
    if (auto *box = qobject_cast<QLineEdit *>(target))
        box->deselect();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(OtherProgram::read(), text);
    QCOMPARE(OtherProgram::read(QStringLiteral("application/x-color")),
             colourBytes(QColor(58, 123, 200)));
}

void TestColourWays::copyInATextBoxWithSelectedTextCopiesTheText()
{
    Window w;
    w.setPositions(255, 0, 255);
    QLineEdit *name = w.box("txtName");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(OtherProgram::read(), QByteArray("Fuschia"));
}

void TestColourWays::pasteSetsTheBars_data()
{
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("webSafeOnly");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("code");
    const QString text = QStringLiteral("UTF8_STRING");
    QTest::newRow("#RRGGBB") << QByteArray("#3A7BC8") << text << false << QList<int>{58, 123, 200}
                             << "3A7BC8";
    QTest::newRow("rgb() with space around")
        << QByteArray("  rgb(1,2,3)\n") << text << false << QList<int>{1, 2, 3} << "010203";
    // As long as colour data, and offered as any form the reader asks for, as xclip does.
    QTest::newRow("eight bytes of text")
        << QByteArray("#3A7BC8\n") << text << false << QList<int>{58, 123, 200} << "3A7BC8";
    QTest::newRow("a name") << QByteArray("SILVER") << text << false << QList<int>{192, 192, 192}
                            << "C0C0C0";
    QTest::newRow("web-safe: nearest levels")
        << QByteArray("#3A7BC8") << text << true << QList<int>{1, 2, 4} << "3366CC";
    QTest::newRow("colour data") << colourBytes(QColor(12, 34, 56)) << "application/x-color"
                                 << false << QList<int>{12, 34, 56} << "0C2238";
    QTest::newRow("colour data, web-safe")
        << colourBytes(QColor(250, 30, 100)) << "application/x-color" << true << QList<int>{5, 1, 2}
        << "FF3366";
}

void TestColourWays::pasteSetsTheBars()
{
    QFETCH(QByteArray, held);
    QFETCH(QString, type);
    QFETCH(bool, webSafeOnly);
    QFETCH(QList<int>, positions);
    QFETCH(QString, code);
    Window w;
    if (webSafeOnly)
        Window::press(w.get<QCheckBox>("chkSafeOnly"), Window::Press::Click);
    QList<QString> changed;
    for (QScrollBar *bar : w.bars())
        QObject::connect(bar, &QScrollBar::valueChanged,
                         [&changed, bar] { changed << bar->objectName(); });
    other.hold(held, type);
    QTest::keyClick(w.bar("hsbBlue"), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(w.positions(), positions);
    // Red, then green, then blue, each as a movement of its own; the mode stays.
    QCOMPARE(changed, (QList<QString>{"hsbRed", "hsbGreen", "hsbBlue"}));
    QCOMPARE(w.text("txtCode"), code);
    QCOMPARE(w.get<QCheckBox>("chkSafeOnly")->isChecked(), webSafeOnly);
    QCOMPARE(w.format()->currentText(), QStringLiteral("Hexadecimal"));
}

void TestColourWays::pasteOfNoColourChangesNothingAndSaysSo_data()
{
    QTest::addColumn<QByteArray>("held");
    // xclip hands a megabyte over in pieces, and on a loaded machine sometimes starts later
    // than the paste waits: then the paste gives up, which takes nothing either.
    QTest::addColumn<bool>("mayGiveUp");
    QTest::newRow("other text") << QByteArray("hello") << false;
    QTest::newRow("the window's r, g, b above 255") << QByteArray(" 256, 0, 0") << false;
    QTest::newRow("two colours") << QByteArray("#112233 #445566") << false;
    QTest::newRow("a megabyte") << QByteArray(1 << 20, '1') << true;
    QTest::newRow("an empty clipboard") << QByteArray() << false;
}

void TestColourWays::pasteOfNoColourChangesNothingAndSaysSo()
{
    QFETCH(QByteArray, held);
    QFETCH(bool, mayGiveUp);
    Window w;
    w.setPositions(10, 20, 30);
    if (held.isEmpty())
        other.letGo();
    else
        other.hold(held);
    w.markReadout();
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_V, Qt::ControlModifier);
    const QString noColour = QStringLiteral("No color code in the clipboard");
    QTRY_VERIFY(!QToolTip::text().isEmpty());
    if (!mayGiveUp || QToolTip::text() != noAnswer)
        QCOMPARE(QToolTip::text(), noColour);
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
    QVERIFY(!w.readoutRan());
    QToolTip::hideText();
}

void TestColourWays::pasteInATextBoxStaysText()
{
    Window w;
    other.hold("#123456");
    QLineEdit *name = w.box("txtName");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Black#123456"));
    QCOMPARE(w.positions(), (QList<int>{0, 0, 0}));
}

void TestColourWays::dragFromTheSwatchCarriesTheColour()
{
    Window w;
    w.setPositions(0, 255, 127);
    QLineEdit *swatch = w.box("txtWindow");
    QString text;
    QColor colour;
    // The drag runs a loop of its own: look at what it carries from within, once it has
    // begun, then let go.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto *drag = swatch->findChild<QDrag *>()) {
            text = drag->mimeData()->text();
            colour = qvariant_cast<QColor>(drag->mimeData()->colorData());
            look.stop();
            QDrag::cancel();
        }
    });
    look.start(0);
    QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(swatch, QPoint(40, 40));
    QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(text, QStringLiteral("#00FF7F"));
    QCOMPARE(colour, QColor(0, 255, 127));
    QCOMPARE(w.positions(), (QList<int>{0, 255, 127}));
}

void TestColourWays::dropOnTheSwatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("a code") << "#00FF7F" << QColor() << QList<int>{0, 255, 127};
    QTest::newRow("colour data") << QString() << QColor(1, 2, 3) << QList<int>{1, 2, 3};
    QTest::newRow("colour data before text") << "#FFFFFF" << QColor(4, 5, 6) << QList<int>{4, 5, 6};
    QTest::newRow("no colour") << "a note" << QColor() << QList<int>{9, 9, 9};
    QTest::newRow("a declaration") << "color: #3a7bc8;" << QColor() << QList<int>{58, 123, 200};
    QTest::newRow("lab()") << "lab(50% 40 30)" << QColor() << QList<int>{187, 88, 70};
}

void TestColourWays::dropOnTheSwatch()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QList<int>, positions);
    Window w;
    w.setPositions(9, 9, 9);
    QLineEdit *swatch = w.box("txtWindow");
    QMimeData data;
    if (!text.isEmpty())
        data.setText(text);
    if (colour.isValid())
        data.setColorData(colour);
    const QPoint middle = swatch->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(swatch, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(swatch, &drop);
    QCOMPARE(w.positions(), positions);
    // The swatch takes colours, never the dropped text.
    QCOMPARE(w.text("txtWindow"), QString());
    if (positions == QList<int>{9, 9, 9})
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("No color code in what was dropped"));
    QToolTip::hideText();
}

// A colour the window cannot take is refused with the reason, by a paste from another
// program's clipboard and by a drop; the bars stay.
void TestColourWays::aColourWithTransparencyIsRefusedWithItsReason_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("paste, #RRGGBBAA")
        << true << QByteArray("#3A7BC880")
        << "No opaque color in the clipboard: #3A7BC880 has transparency (alpha 0.5); colors "
           "here are opaque";
    QTest::newRow("paste, a declaration")
        << true << QByteArray("  color: rgba(0, 0, 0, 0.25);\n")
        << "No opaque color in the clipboard: color: rgba(0, 0, 0, 0.25); has transparency "
           "(alpha 0.25); colors here are opaque";
    QTest::newRow("drop, transparent")
        << false << QByteArray("transparent")
        << "No opaque color in what was dropped: transparent has no color of its own; colors "
           "here are opaque";
    QTest::newRow("drop, currentColor")
        << false << QByteArray("currentColor")
        << "No opaque color in what was dropped: currentColor stands for the color of the text "
           "around it, unknown here";
}

void TestColourWays::aColourWithTransparencyIsRefusedWithItsReason()
{
    QFETCH(bool, paste);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    Window w;
    w.setPositions(10, 20, 30);
    if (paste) {
        other.hold(text);
        QTest::keyClick(w.bar("hsbRed"), Qt::Key_V, Qt::ControlModifier);
    } else {
        QLineEdit *swatch = w.box("txtWindow");
        QMimeData data;
        data.setText(QString::fromUtf8(text));
        const QPoint middle = swatch->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &drop);
    }
    QTRY_COMPARE(QToolTip::text(), message);
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
    QToolTip::hideText();
}

void TestColourWays::swatchMenuCopiesPastesAndPicks()
{
    Window w;
    w.setPositions(255, 0, 255);
    QLineEdit *swatch = w.box("txtWindow");
    const auto openMenu = [swatch] {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                                  swatch->mapToGlobal(swatch->rect().center()));
        QApplication::sendEvent(swatch, &request);
    };

    other.hold("no colour here");
    chooseFromNextMenu(
        [](QMenu *menu) {
            // The paste item is settled once the clipboard has answered.
            QTRY_COMPARE(
                itemTexts(menu),
                (QStringList{"&Copy as #FF00FF\tCtrl+C", "Copy as &rgb(255, 0, 255)",
                             "Copy as &hsl(300, 100%, 50%)", "Copy as &oklch(70.17% 0.3225 328.36)",
                             "&Paste color\tCtrl+V (greyed)", "Pick from the &screen\tCtrl+P",
                             "Type a co&lor...\tCtrl+L", "Con&trast...\tCtrl+T",
                             "Use as &Background", "&Keep Color\tCtrl+D",
                             "P&alette...\tCtrl+Shift+O"}));
        },
        Qt::Key_R);
    openMenu();
    QCOMPARE(OtherProgram::read(), QByteArray("rgb(255, 0, 255)"));
    // The style sheets' forms, each by its access key.
    for (const auto &[key, copied] : {std::pair{Qt::Key_H, "hsl(300, 100%, 50%)"},
                                      std::pair{Qt::Key_O, "oklch(70.17% 0.3225 328.36)"}}) {
        chooseFromNextMenu([](QMenu *) {}, key);
        openMenu();
        QCOMPARE(OtherProgram::read(), QByteArray(copied));
    }

    other.hold("navy");
    chooseFromNextMenu(
        [](QMenu *menu) {
            const QList<QAction *> items = menu->actions();
            const auto paste = std::ranges::find(items, QString("&Paste color"), &QAction::text);
            QVERIFY(paste != items.end() && (*paste)->isEnabled());
        },
        Qt::Key_P);
    openMenu();
    QTRY_COMPARE(w.positions(), (QList<int>{0, 0, 128}));
}

void TestColourWays::stuckOwnerNeverHoldsUpTheWindow()
{
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    SelectionOwner stuck;
    stuck.hold("#FFFFFF", SelectionOwner::never);
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QScrollBar *red = w.bar("hsbRed");
    red->setFocus();

    QElapsedTimer waiting;
    waiting.start();
    x.pressKey("v", "Control_L");
    QTRY_VERIFY(stuck.requestsSeen() > 0);
    // Real keys from the server move the bar, right and back, all the while the paste waits.
    int moved = 0;
    qint64 slowest = 0;
    while (QToolTip::text() != noAnswer && waiting.elapsed() < 3000) {
        const bool right = moved % 2 == 0;
        QElapsedTimer key;
        key.start();
        x.pressKey(right ? "Right" : "Left");
        QVERIFY(QTest::qWaitFor([&] { return red->value() == (right ? 11 : 10); }, 1000));
        ++moved;
        slowest = std::max(slowest, key.elapsed());
    }
    qInfo("the paste gave up after %lld ms; %d keys meanwhile, the slowest shown after %lld ms",
          waiting.elapsed(), moved, slowest);
    QCOMPARE(QToolTip::text(), noAnswer);
    QCOMPARE(w.positions(), (QList<int>{10 + moved % 2, 20, 30}));
    hideToolTip();

    // The swatch's menu opens at once; its paste, chosen before any answer, gives up alike.
    chooseFromNextMenu([](QMenu *menu) { QVERIFY(menu->actions().at(3)->isEnabled()); }, Qt::Key_P);
    openSwatchMenu(w.box("txtWindow"));
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), noAnswer, 3000);
    QCOMPARE(w.positions(), (QList<int>{10 + moved % 2, 20, 30}));
    hideToolTip();
}

void TestColourWays::slowOwnerStillPastes()
{
    Window w;
    SelectionOwner slow;
    slow.hold("#3A7BC8", 300);
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(w.positions(), (QList<int>{58, 123, 200}));
    QCOMPARE(QToolTip::text(), QString());
}

void TestColourWays::lateAnswersAreThrownAway()
{
    Window w;
    w.setPositions(10, 20, 30);
    QScrollBar *red = w.bar("hsbRed");
    QList<int> redMoves;
    QObject::connect(red, &QScrollBar::valueChanged, [&redMoves](int value) { redMoves << value; });
    SelectionOwner owner;
    // The first answers come after their paste gave up.
    owner.hold("#010203", 1500);
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), noAnswer, 3000);
    const int firstAsked = owner.requestsSeen();
    QTRY_COMPARE_WITH_TIMEOUT(owner.answersSent(), firstAsked, 3000);
    hideToolTip();
    // The next come after a newer paste started, and has finished.
    owner.change("#040506", 600);
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(owner.requestsSeen() > firstAsked);
    owner.change("#070809", 0);
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(w.positions(), (QList<int>{7, 8, 9}));
    QTRY_COMPARE(owner.answersSent(), owner.requestsSeen());
    // One more paste, answered after all the late answers: only the two pastes that were
    // answered in time moved the bars.
    owner.change("#0A0B0C", 0);
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(w.positions(), (QList<int>{10, 11, 12}));
    QCOMPARE(redMoves, (QList<int>{7, 10}));
}

void TestColourWays::middleClickOnTheSwatchTakesTheSelection_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("message");
    QTest::newRow("a colour code")
        << QByteArray("#3A7BC8") << QList<int>{58, 123, 200} << QString();
    QTest::newRow("no colour") << QByteArray("a note") << QList<int>{9, 9, 9}
                               << "No color code in the selection";
}

void TestColourWays::middleClickOnTheSwatchTakesTheSelection()
{
    QFETCH(QByteArray, selected);
    QFETCH(QList<int>, positions);
    QFETCH(QString, message);
    Window w;
    w.setPositions(9, 9, 9);
    QProcess holder;
    holder.start(QStringLiteral("xclip"), {"-quiet", "-selection", "primary", "-i"});
    QVERIFY(holder.waitForStarted());
    holder.write(selected);
    holder.closeWriteChannel();
    QTRY_VERIFY(!QGuiApplication::clipboard()->ownsSelection() &&
                QGuiApplication::clipboard()->text(QClipboard::Selection) == selected);

    QLineEdit *swatch = w.box("txtWindow");
    QTest::mouseClick(swatch, Qt::MiddleButton, {}, swatch->rect().center());
    if (message.isEmpty())
        QTRY_COMPARE(w.positions(), positions);
    else
        QTRY_COMPARE(QToolTip::text(), message);
    QCOMPARE(w.positions(), positions);
    QCOMPARE(w.text("txtWindow"), QString());
    hideToolTip();
    // The other text boxes paste the selection's text as usual.
    QLineEdit *name = w.box("txtName");
    QTest::mouseClick(name, Qt::MiddleButton, {}, name->rect().center());
    QVERIFY(name->text().contains(QString::fromUtf8(selected)));
    holder.kill();
    holder.waitForFinished();
}

void TestColourWays::aWayInThatTakesAColourTakesBackAFailure_data()
{
    // Each way in, first with text that holds no colour, then a moment later with a colour.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("succeeding");
    QTest::newRow("a paste after a paste") << "paste"
                                           << "paste";
    QTest::newRow("a drop after a paste") << "paste"
                                          << "drop";
    QTest::newRow("a paste after a drop") << "drop"
                                          << "paste";
    QTest::newRow("a middle click after a paste") << "paste"
                                                  << "middle click";
    QTest::newRow("a paste after a middle click") << "middle click"
                                                  << "paste";
}

void TestColourWays::aWayInThatTakesAColourTakesBackAFailure()
{
    QFETCH(QString, failing);
    QFETCH(QString, succeeding);
    Window w;
    QLineEdit *swatch = w.box("txtWindow");
    QProcess selectionHolder;
    const auto offer = [&](const QString &way, const QByteArray &text) {
        if (way == QLatin1String("paste")) {
            other.hold(text);
            QTest::keyClick(w.bar("hsbRed"), Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setText(QString::fromUtf8(text));
            const QPoint middle = swatch->rect().center();
            QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(swatch, &enter);
            QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(swatch, &drop);
        } else {
            selectionHolder.kill();
            selectionHolder.waitForFinished();
            selectionHolder.start(QStringLiteral("xclip"),
                                  {"-quiet", "-selection", "primary", "-i"});
            QVERIFY(selectionHolder.waitForStarted());
            selectionHolder.write(text);
            selectionHolder.closeWriteChannel();
            QTRY_VERIFY(QGuiApplication::clipboard()->text(QClipboard::Selection) == text);
            QTest::mouseClick(swatch, Qt::MiddleButton, {}, swatch->rect().center());
        }
    };
    offer(failing, "nope");
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QLatin1String("No color code in")));
    offer(succeeding, "#00ff00");
    QTRY_COMPARE(w.positions(), (QList<int>{0, 255, 0}));
    // The failure is no longer said once the colour is taken.
    QTRY_VERIFY(!QToolTip::isVisible());
    selectionHolder.kill();
    selectionHolder.waitForFinished();
}

void TestColourWays::pickTakesThePixelOrPutsTheSwatchBack()
{
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    QWidget target;
    target.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    target.setGeometry(450, 300, 80, 60);
    QPalette palette = target.palette();
    palette.setColor(QPalette::Window, QColor(200, 100, 50));
    target.setPalette(palette);
    target.setAutoFillBackground(true);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // The keys go to the mixer, as a user at it types them.
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    const QPoint inside = x.originOf(target.winId()) + QPoint(40, 30);

    // Escape puts the swatch back. (Nothing here asks the server about grabs: a grab taken
    // to ask would move the server's grab time past the toolkit's, and spoil the next pick.)
    x.movePointer(inside);
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(w.swatch(), QColor(200, 100, 50));
    x.pressKey("Escape");
    QTRY_COMPARE(w.swatch(), QColor(10, 20, 30));
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));

    // A left click takes the pixel, through the bars. The window is active again once the
    // picker has let go of the keyboard; a user's next key comes after that.
    QTRY_VERIFY(w.form.isActiveWindow());
    x.movePointer(inside + QPoint(1, 0));
    QTest::keyClick(w.bar("hsbRed"), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(w.swatch(), QColor(200, 100, 50));
    x.click(1);
    QTRY_COMPARE(w.positions(), (QList<int>{200, 100, 50}));
    QCOMPARE(w.text("txtCode"), QStringLiteral("C86432"));
}

// The contrast view's background comes through the same clipboard reader and screen picker
// as the window's colour; the window's colour stays.
void TestColourWays::contrastViewTakesItsBackgroundFromTheClipboardAndTheScreen()
{
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    QWidget target;
    target.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    target.setGeometry(20, 380, 80, 60);
    QPalette palette = target.palette();
    palette.setColor(QPalette::Window, QColor(200, 100, 50));
    target.setPalette(palette);
    target.setAutoFillBackground(true);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    QTest::keyClick(w.bar("hsbRed"), Qt::Key_T, Qt::ControlModifier);
    auto *view = w.form.findChild<QDialog *>(QStringLiteral("frmContrast"));
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    auto *background = view->findChild<QLabel *>(QStringLiteral("lblPair"));
    QVERIFY(background->text().endsWith(QStringLiteral(" on background #FFFFFF")));

    other.hold("navy");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(background->text().endsWith(QStringLiteral(" on background #000080")));

    x.movePointer(x.originOf(target.winId()) + QPoint(40, 30));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    // The samples show the colour under the pointer until the click takes it.
    auto *samples = view->findChild<QWidget *>(QStringLiteral("samples"));
    QTRY_COMPARE(samples->palette().color(QPalette::Window), QColor(200, 100, 50));
    // So do every line and the background's swatch: nothing still speaks of navy.
    QVERIFY(background->text().endsWith(QStringLiteral(" on background #C86432")));
    const QString ratio = QString::fromStdString(
        colour::ratioText(colour::contrastRatio({10, 20, 30}, {200, 100, 50})));
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblRatio"))->text(),
             QStringLiteral("Contrast ratio %1").arg(ratio));
    QCOMPARE(view->findChild<QWidget *>(QStringLiteral("backgroundSwatch"))
                 ->palette()
                 .color(QPalette::Window),
             QColor(200, 100, 50));
    x.click(1);
    QTRY_VERIFY(background->text().endsWith(QStringLiteral(" on background #C86432")));
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
}

int main(int argc, char **argv)
{
    const ChildServer display = privateXDisplay({"-screen", "0", "640x480x24"});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    QApplication app(argc, argv);
    TestColourWays test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_colourways.moc"
