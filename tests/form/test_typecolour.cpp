// The line to type a colour into, on a private X display with real keys and clicks where
// they matter: Ctrl+L opens it below the code box, it reads what is typed as a paste reads
// it, Enter takes the colour as a paste does, and Escape or a click elsewhere takes nothing.

#include "childserver.h"
#include "windowfixture.h"
#include "xdisplay.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

// The line's parts, as a user sees them.
struct Line
{
    QWidget *popup;
    QLineEdit *field;
    QLabel *reading;
    QWidget *swatch;

    explicit Line(Window &w)
        : popup(w.get<QWidget>("colourLine")), field(w.box("txtTyped")),
          reading(w.get<QLabel>("lblReading")), swatch(w.get<QWidget>("typedSwatch"))
    {
    }
    QColor preview() const
    {
        const QImage image = swatch->grab().toImage();
        return image.pixelColor(image.rect().center());
    }
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
    }
};

// Opens the line with Ctrl+L as a user presses it, and waits until it has the keys.
Line openLine(XDisplay &x, Window &w)
{
    x.pressKey("l", "Control_L");
    if (!QTest::qWaitFor([&] {
            auto *popup = w.form.findChild<QWidget *>(QStringLiteral("colourLine"));
            return popup && popup->isVisible() && w.box("txtTyped")->hasFocus();
        }))
        qWarning("the line did not open");
    return Line(w);
}

// Types into the line, replacing what it holds.
void typeInto(const Line &line, const QString &text)
{
    line.field->selectAll();
    QTest::keyClicks(line.field, text);
}

// What a line says, without the marks that keep a code left to right within it.
QString withoutMarks(QString words)
{
    return words.remove(QChar(0x2066)).remove(QChar(0x2069));
}

const QString notAColour =
    QStringLiteral("Not a color; type a code such as #3A7BC8, or a color name");

} // namespace

class TestTypeColour : public QObject
{
    Q_OBJECT
private slots:
    void enterTakesTheTypedColour_data();
    void enterTakesTheTypedColour();
    void aTextThatIsNoColourKeepsTheLineOpen_data();
    void aTextThatIsNoColourKeepsTheLineOpen();
    void escapeOrAClickElsewhereTakesNothing_data();
    void escapeOrAClickElsewhereTakesNothing();
    void upAndDownBringBackWhatWasEntered();
    void namesCompleteAsTheyAreTyped_data();
    void namesCompleteAsTheyAreTyped();
    void theSwatchMenuOpensTheLine();
    void theCodeBoxStillChangesNothing();
};

void TestTypeColour::enterTakesTheTypedColour_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("webSafeOnly");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("code");
    QTest::newRow("bare digits") << "3a7bc8" << false << "#3A7BC8" << QList<int>{58, 123, 200}
                                 << "3A7BC8";
    QTest::newRow("#RGB") << "#38c" << false << "#3388CC" << QList<int>{51, 136, 204} << "3388CC";
    QTest::newRow("rgb() with blanks")
        << "rgb(58 123 200)" << false << "#3A7BC8" << QList<int>{58, 123, 200} << "3A7BC8";
    QTest::newRow("oklch()") << "oklch(62% 0.14 255)" << false << "#4687D8"
                             << QList<int>{70, 135, 216} << "4687D8";
    QTest::newRow("a name, any case")
        << "RebeccaPurple" << false << "#663399" << QList<int>{102, 51, 153} << "663399";
    QTest::newRow("a declaration")
        << "color: #3a7bc8;" << false << "#3A7BC8" << QList<int>{58, 123, 200} << "3A7BC8";
    // Web-safe, the colour goes to its nearest levels, as a paste's does.
    QTest::newRow("web-safe: nearest levels")
        << "#3A7BC8" << true << "#3A7BC8" << QList<int>{1, 2, 4} << "3366CC";
}

void TestTypeColour::enterTakesTheTypedColour()
{
    QFETCH(QString, typed);
    QFETCH(bool, webSafeOnly);
    QFETCH(QString, reading);
    QFETCH(QList<int>, positions);
    QFETCH(QString, code);
    XDisplay x;
    Window w;
    if (webSafeOnly)
        w.form.switchWebSafeOnly();
    w.setPositions(0, webSafeOnly ? 5 : 255, 0);
    const QRect codeBox(w.box("txtCode")->mapToGlobal(QPoint(0, 0)), w.box("txtCode")->size());
    Line line = openLine(x, w);
    // Below the code box, holding the window's colour as a copy gives it, all selected.
    QCOMPARE(line.popup->geometry().top(), codeBox.bottom() + 1);
    QCOMPARE(line.popup->geometry().left(), codeBox.left());
    QCOMPARE(line.field->text(), QStringLiteral("#00FF00"));
    QCOMPARE(line.field->selectedText(), QStringLiteral("#00FF00"));
    QCOMPARE(line.field->accessibleName(), QStringLiteral("Type a color"));
    QCOMPARE(line.description(), QStringLiteral("#00FF00"));

    typeInto(line, typed);
    // Left to right the code stands as it is; right to left it is isolated (test_catalogues).
    QCOMPARE(line.reading->text(), reading);
    QCOMPARE(line.preview(), QColor(reading));
    QTRY_COMPARE(line.description(), reading);
    // Nothing is taken before Enter.
    QCOMPARE(w.text("txtCode"), QStringLiteral("00FF00"));

    x.pressKey("Return");
    QTRY_COMPARE(w.positions(), positions);
    QVERIFY(!line.popup->isVisible());
    QCOMPARE(w.text("txtCode"), code);
    QCOMPARE(w.form.findChild<QCheckBox *>("chkSafeOnly")->isChecked(), webSafeOnly);
    // The keys are the window's again.
    QTRY_VERIFY(w.form.isActiveWindow());
}

void TestTypeColour::aTextThatIsNoColourKeepsTheLineOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing") << ""
                             << "Type a color code or a color name";
    QTest::newRow("other text") << "hello" << notAColour;
    QTest::newRow("two colours") << "#112233 #445566" << notAColour;
    QTest::newRow("transparency")
        << "#3A7BC880"
        << "#3A7BC880 has transparency (alpha 0.5); colors here are opaque";
    QTest::newRow("transparent") << "transparent"
                                 << "transparent has no color of its own; colors here are opaque";
    QTest::newRow("currentcolor")
        << "currentColor"
        << "currentColor stands for the color of the text around it, unknown here";
    QTest::newRow("too long") << QString(257, QLatin1Char('1'))
                              << "Too long for a color: at most 256 characters";
}

void TestTypeColour::aTextThatIsNoColourKeepsTheLineOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    w.markReadout();
    Line line = openLine(x, w);
    if (typed.isEmpty())
        QTest::keyClick(line.field, Qt::Key_Delete);
    else
        typeInto(line, typed);
    QCOMPARE(withoutMarks(line.reading->text()), reason);
    QCOMPARE(line.preview(), line.field->palette().color(QPalette::Base));
    x.pressKey("Return");
    // The reason is heard at once, without waiting for the text to settle.
    QTRY_COMPARE(line.description(), reason);
    QVERIFY(line.popup->isVisible());
    QCOMPARE(line.field->text(), typed);
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
    QVERIFY(!w.readoutRan());
}

void TestTypeColour::escapeOrAClickElsewhereTakesNothing_data()
{
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Escape") << false << "#123";
    QTest::newRow("a click on a scroll bar") << true << "#123";
    // The names' list that "navy" opens is a popup of its own; it goes with the line.
    QTest::newRow("Escape, with the names' list open") << false << "navy";
    QTest::newRow("a click on a scroll bar, with the names' list open") << true << "navy";
}

void TestTypeColour::escapeOrAClickElsewhereTakesNothing()
{
    QFETCH(bool, click);
    QFETCH(QString, typed);
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    w.markReadout();
    Line line = openLine(x, w);
    typeInto(line, typed);
    QCOMPARE(line.field->completer()->popup()->isVisible(), typed == QLatin1String("navy"));
    if (click) {
        // On the red bar's trough, where a click of its own would page it.
        QScrollBar *red = w.bar("hsbRed");
        const QRect trough = Window::partOf(red, QStyle::SC_ScrollBarAddPage);
        x.movePointer(red->mapToGlobal(trough.center()));
        x.click(1);
    } else {
        x.pressKey("Escape");
    }
    QTRY_VERIFY(!line.popup->isVisible());
    QVERIFY(!line.field->completer()->popup()->isVisible());
    QTRY_VERIFY(w.form.isActiveWindow());
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
    QVERIFY(!w.readoutRan());
    // Opened again, it holds the window's colour, not what was typed.
    line = openLine(x, w);
    QCOMPARE(line.field->text(), QStringLiteral("#0A141E"));
    x.pressKey("Escape");
    QTRY_VERIFY(!line.popup->isVisible());
}

void TestTypeColour::upAndDownBringBackWhatWasEntered()
{
    XDisplay x;
    Window w;
    for (const QString &typed : {QStringLiteral("navy"), QStringLiteral("#38c")}) {
        Line line = openLine(x, w);
        typeInto(line, typed);
        x.pressKey("Return");
        QTRY_VERIFY(!line.popup->isVisible());
    }
    // A text that is no colour is not entered.
    Line line = openLine(x, w);
    typeInto(line, QStringLiteral("no colour"));
    x.pressKey("Return");
    QTRY_COMPARE(line.description(), notAColour);
    // A text no name starts with: the names' list stays shut, and Up and Down are the line's.
    typeInto(line, QStringLiteral("#12"));
    const auto press = [&](const char *key, const QString &shown) {
        x.pressKey(key);
        QTRY_COMPARE(line.field->text(), shown);
    };
    press("Up", QStringLiteral("#38c"));
    QCOMPARE(line.preview(), QColor(0x33, 0x88, 0xCC));
    press("Up", QStringLiteral("navy"));
    press("Up", QStringLiteral("navy"));
    press("Down", QStringLiteral("#38c"));
    // Past the newest, what the user was typing comes back.
    press("Down", QStringLiteral("#12"));
    press("Down", QStringLiteral("#12"));
    press("Up", QStringLiteral("#38c"));
    x.pressKey("Return");
    QTRY_COMPARE(w.positions(), (QList<int>{51, 136, 204}));
}

void TestTypeColour::namesCompleteAsTheyAreTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QList<int>>("positions"); // after Down and Enter: the first offered
    QTest::newRow("lower case") << "rebe" << QStringList{"rebeccapurple"}
                                << QList<int>{102, 51, 153};
    QTest::newRow("any case") << "LightS"
                              << QStringList{"lightsalmon",    "lightseagreen",  "lightskyblue",
                                             "lightslategray", "lightslategrey", "lightsteelblue"}
                              << QList<int>{255, 160, 122};
}

void TestTypeColour::namesCompleteAsTheyAreTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QFETCH(QList<int>, positions);
    XDisplay x;
    Window w;
    Line line = openLine(x, w);
    typeInto(line, typed);
    QCompleter *names = line.field->completer();
    QTRY_VERIFY(names->popup()->isVisible());
    QStringList shown;
    for (int row = 0; row < names->completionModel()->rowCount(); ++row)
        shown << names->completionModel()->index(row, 0).data().toString();
    QCOMPARE(shown, offered);
    x.pressKey("Down");
    QTRY_COMPARE(line.field->text(), offered.first());
    x.pressKey("Return");
    QTRY_COMPARE(w.positions(), positions);
    QTRY_VERIFY(!line.popup->isVisible());
}

void TestTypeColour::theSwatchMenuOpensTheLine()
{
    Window w;
    w.setPositions(255, 0, 255);
    QStringList items;
    QTimer::singleShot(0, [&items] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions())
            items << action->text() + '\t' + action->shortcut().toString();
        QTest::keyClick(menu, Qt::Key_L);
    });
    QLineEdit *swatch = w.box("txtWindow");
    QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                              swatch->mapToGlobal(swatch->rect().center()));
    QApplication::sendEvent(swatch, &request);
    QVERIFY2(items.contains(QStringLiteral("Type a co&lor...\tCtrl+L")),
             qPrintable(items.join('|')));
    QTRY_VERIFY(w.get<QWidget>("colourLine")->isVisible());
    QCOMPARE(w.text("txtTyped"), QStringLiteral("#FF00FF"));
    QTest::keyClick(w.box("txtTyped"), Qt::Key_Escape);
    QTRY_VERIFY(!w.get<QWidget>("colourLine")->isVisible());
}

// Text typed into the code box stays there and changes nothing; Ctrl+L from it opens the
// line with the window's own colour.
void TestTypeColour::theCodeBoxStillChangesNothing()
{
    XDisplay x;
    Window w;
    w.setPositions(10, 20, 30);
    QLineEdit *code = w.box("txtCode");
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("3a7bc8"));
    x.pressKey("Return");
    QTRY_COMPARE(code->text(), QStringLiteral("3a7bc8"));
    QCOMPARE(w.positions(), (QList<int>{10, 20, 30}));
    Line line = openLine(x, w);
    QCOMPARE(line.field->text(), QStringLiteral("#0A141E"));
    x.pressKey("Escape");
    QTRY_VERIFY(!line.popup->isVisible());
    QCOMPARE(code->text(), QStringLiteral("3a7bc8"));
    QTRY_COMPARE(QApplication::focusWidget(), code);
}

int main(int argc, char **argv)
{
    const ChildServer display = privateXDisplay({"-screen", "0", "640x480x24"});
    const ChildServer bus = privateSessionBus(PRIVATE_BUS_CONFIG);
    QApplication app(argc, argv);
    TestTypeColour test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_typecolour.moc"
