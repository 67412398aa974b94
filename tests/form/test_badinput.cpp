// Whatever a user types, enters or pastes into the format box and the text boxes leaves the
// colour alone, and only the exact words "Decimal RGB" choose the decimal code.

#include "typing.h"
#include "windowfixture.h"

namespace {

// Joins the piece to itself the given number of times; zero times gives an empty string.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

// Texts that are hard on a text field, each with a name for the row.
QList<std::pair<const char *, QString>> awkwardTexts()
{
    // The first text is the only one that must choose decimal; the others are near misses
    // (look-alike letters, invisible characters, line breaks) or strain the field by length,
    // direction or encoding.
    return {
        {"the exact words", QStringLiteral("Decimal RGB")},
        {"very long", repeated(QStringLiteral("Decimal RGB "), 20000)},
        {"very long without spaces", QString(70000, QLatin1Char('W'))},
        {"control characters",
         QStringLiteral("\t\r\n\x1b[2J\x7f\x01\b") + QChar(0) + QStringLiteral("Decimal RGB")},
        {"a line break after the words", QStringLiteral("Decimal RGB\n")},
        {"a line break before the words", QStringLiteral("\nDecimal RGB")},
        {"accented letters", QStringLiteral("D\u00e9cimal RGB \u00c4\u00d6\u00dc\u00df")},
        {"a Cyrillic look-alike", QStringLiteral("D\u0435cimal RGB")},
        {"full-width letters", QStringLiteral("\uff24\uff45\uff43\uff49\uff4d\uff41\uff4c "
                                              "\uff32\uff27\uff22")},
        {"a no-break space", QStringLiteral("Decimal\u00a0RGB")},
        {"a zero-width space", QStringLiteral("Decimal RGB\u200b")},
        {"right-to-left scripts", QStringLiteral("\u05e2\u05d1\u05e8\u05d9\u05ea "
                                                 "\u0627\u0644\u0639\u0631\u0628\u064a\u0629")},
        {"a right-to-left override", QStringLiteral("\u202eBGR lamiceD")},
        {"emoji", QStringLiteral("\U0001F600\U0001F469\u200d\U0001F469\u200d\U0001F467"
                                 "\U0001F1E9\U0001F1EA\U0001F44D\U0001F3FD")},
        {"stacked combining marks", QStringLiteral("Z") + QString(300, QChar(0x0336))},
        {"a lone surrogate", QStringLiteral("Decimal") + QChar(0xd800) + QStringLiteral(" RGB")},
    };
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT
private slots:
    void leavesTheColourAlone_data();
    void leavesTheColourAlone();

private:
    static void enter(QWidget *field, const QString &way, const QString &text);
    static void checkColourIsMaroon(Window &w);
};

void TestBadInput::leavesTheColourAlone_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    // Each text is tried three ways, key by key, committed by an input method and pasted, and the
    // row is named by the way and the text's name.
    for (const QString way : {"typed", "input method", "pasted"}) {
        for (const auto &[name, text] : awkwardTexts()) {
            // Typing tens of thousands of keys takes long and shows nothing pasting doesn't.
            if (way == QLatin1String("typed") && text.size() > 1000)
                continue;
            QTest::addRow("%s, %s", qPrintable(way), name) << way << text;
        }
    }
}

void TestBadInput::enter(QWidget *field, const QString &way, const QString &text)
{
    // The click gives the field the focus and Ctrl+A selects everything, so the text replaces what
    // the field held rather than adding to it.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (way == QLatin1String("typed"))
        typing::type(field, text);
    else if (way == QLatin1String("input method"))
        typing::commitFromInputMethod(field, text);
    else
        typing::paste(field, text);
}

void TestBadInput::checkColourIsMaroon(Window &w)
{
    // Maroon at factor 1: the bars stand for the colour's own components, not for web-safe levels.
    QCOMPARE(w.positions(), (QList<int>{128, 0, 0}));
    QCOMPARE(w.form.factor(), 1);
    QCOMPARE(w.swatch(), QColor(128, 0, 0));
}

void TestBadInput::leavesTheColourAlone()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    Window w;
    w.setPositions(128, 0, 0);
    // The format box is editable, so the text goes into its line edit.
    QLineEdit *format = w.format()->lineEdit();

    enter(format, way, text);
    // Painting the strange text must not fail either.
    QVERIFY(!w.form.grab().isNull());
    checkColourIsMaroon(w);
    // Whatever the field ends up holding, the decimal code shows only for exactly "Decimal RGB",
    // as " 128, 0, 0" with a leading blank; any other text leaves the hex code "800000".
    const bool exact = w.format()->currentText() == QLatin1String("Decimal RGB");
    QCOMPARE(w.text("txtCode"), exact ? QStringLiteral(" 128, 0, 0") : QStringLiteral("800000"));
    QCOMPARE(w.text("txtName"), QStringLiteral("Maroon"));
    // Only the exact words must choose decimal; for the other texts the code check above accepts
    // either outcome, as long as the code matches it.
    if (text == QLatin1String("Decimal RGB"))
        QVERIFY(exact);
    // Entering text must not add a format: the list still holds its two.
    QCOMPARE(w.format()->count(), 2);

    for (const char *name : {"txtWindow", "txtCode", "txtName", "txtWebSafe"}) {
        enter(w.box(name), way, text);
        QVERIFY(!w.form.grab().isNull());
        checkColourIsMaroon(w);
    }
    // The window still answers, and the next readout replaces what was typed.
    const QString swatchText = w.text("txtWindow");
    // End moves green to its maximum, 255 at factor 1, so the colour becomes 128, 255, 0 and the
    // readout is rewritten over the typed text.
    QTest::keyClick(w.bar("hsbGreen"), Qt::Key_End);
    QCOMPARE(w.swatch(), QColor(128, 255, 0));
    QCOMPARE(w.text("txtCode"), exact ? QStringLiteral(" 128, 255, 0") : QStringLiteral("80FF00"));
    // For this colour the name and web-safe boxes each show a single blank, replacing whatever was
    // typed into them.
    QCOMPARE(w.text("txtName"), QStringLiteral(" "));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral(" "));
    // The swatch box is compared with what it held before the key, not with a fixed text: the
    // readout does not rewrite it.
    QCOMPARE(w.text("txtWindow"), swatchText);
}

// QTEST_MAIN builds the application and runs each private slot, once per data row.
QTEST_MAIN(TestBadInput)
#include "test_badinput.moc"
