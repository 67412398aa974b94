// The window in each language the program speaks, as a user of that language meets it: every
// catalogue is built in, its captions fit their controls, its access keys and the contrast
// view's are unique and act, the contrast view's lines are read as they show, a right-to-left
// language mirrors the window, and codes and copies never change with the language.

#include "accesskey.h"
#include "colourswatch.h"
#include "contrast.h"
#include "contrastview.h"
#include "language.h"
#include "textroom.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

namespace {

// The languages whose catalogues translations/ holds, as the build found them.
QStringList builtLanguages()
{
    return QString::fromLatin1(TINTORY_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The program's catalogue for one language, installed as the program installs it at start,
// for as long as the test runs.
class InLanguage
{
public:
    explicit InLanguage(const QString &name)
    {
        language::load(QLocale(name));
        language::install();
    }
    ~InLanguage() { language::unload(); }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};

// The window's Contrast view, opened by its key as a user opens it.
ContrastView *openContrastView(Window &w)
{
    QApplication::setActiveWindow(&w.form);
    QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
    return w.form.findChild<ContrastView *>();
}

void addLanguageRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : builtLanguages())
        QTest::newRow(qPrintable(name)) << name;
}

// The window's captions with an access key: the three labels and the three buttons.
constexpr const char *captioned[] = {"lblRed",      "lblGreen",    "lblBlue",
                                     "cmdMakeSafe", "chkSafeOnly", "cmdExit"};

// The contrast view's buttons, each with an access key of its own within the view.
constexpr const char *contrastButtons[] = {"cmdPaste",   "cmdPick",  "cmdSwap",
                                           "cmdNearest", "cmdClose", "cmdPasteText"};

QString caption(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return qobject_cast<QAbstractButton *>(control)->text();
}

QString shownText(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    return shownCaption(caption(control));
}

// Why the captions' access keys fail, or empty when each has one and no two share it.
QString accessKeyFault(const QStringList &captions)
{
    QHash<QKeySequence, QString> keys;
    for (const QString &text : captions) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return QStringLiteral("%1 has no access key").arg(text);
        if (keys.contains(key))
            return QStringLiteral("\"%1\" and \"%2\" share %3")
                .arg(keys.value(key), text, key.toString(QKeySequence::NativeText));
        keys.insert(key, text);
    }
    return {};
}

// The caption's access key as a keyboard of the language types it: its letter may be no
// ASCII letter.
void pressAccessKey(const QString &caption)
{
    const QKeyCombination key = QKeySequence::mnemonic(caption)[0];
    const char32_t letter = key.key();
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key(),
                        QString::fromUcs4(&letter, 1).toLower(), key.keyboardModifiers());
}

// Whether each code in the line stands as written when the line is laid out right to left:
// its "#" left of its first digit, its last digit right of all the others.
bool codesReadFromTheLeft(const QString &line, const QStringList &codes)
{
    QTextLayout layout(line, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    row.setLineWidth(10000);
    layout.endLayout();
    for (const QString &code : codes) {
        const int at = line.indexOf(code);
        if (at < 0)
            return false;
        // Between two characters of a left-to-right run the cursor moves right as it moves on.
        for (int inside = at + 1; inside < at + code.size() - 1; ++inside) {
            if (row.cursorToX(inside) >= row.cursorToX(inside + 1))
                return false;
        }
    }
    return true;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void everyCatalogueIsBuiltIn();
    void noCatalogueLeavesEveryTextAsWritten_data();
    void noCatalogueLeavesEveryTextAsWritten();
    void captionsFitTheirControls_data() { addLanguageRows(); }
    void captionsFitTheirControls();
    void accessKeysAreUniqueAndAct_data() { addLanguageRows(); }
    void accessKeysAreUniqueAndAct();
    void contrastViewKeysAreUniqueAndAct_data() { addLanguageRows(); }
    void contrastViewKeysAreUniqueAndAct();
    void contrastViewFitsBesideACentredWindow_data() { addLanguageRows(); }
    void contrastViewFitsBesideACentredWindow();
    void contrastViewLinesAreReadAsShown_data() { addLanguageRows(); }
    void contrastViewLinesAreReadAsShown();
    void codesAndCopiesKeepTheirForm_data() { addLanguageRows(); }
    void codesAndCopiesKeepTheirForm();
    void rightToLeftMirrorsTheWindow();
    void rightToLeftReadsFromTheRight();
    void rightToLeftMessagesKeepTheirCodes();
    void refusalsSpeakTheLanguage_data();
    void refusalsSpeakTheLanguage();
};

void TestCatalogues::everyCatalogueIsBuiltIn()
{
    QStringList built = builtLanguages();
    built.sort();
    QCOMPARE(language::available(), built);
    for (const QString &name : built) {
        language::load(QLocale(name));
        QCOMPARE(language::loaded(), name);
        language::unload();
    }
    QVERIFY(built.contains(QStringLiteral("ar")));
}

void TestCatalogues::noCatalogueLeavesEveryTextAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("a language with no catalogue") << QStringLiteral("eo");
}

void TestCatalogues::noCatalogueLeavesEveryTextAsWritten()
{
    QFETCH(QString, name);
    InLanguage language(name);
    QCOMPARE(language::loaded(), QString());
    Window w;
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Websafe Color Tintory"));
    QCOMPARE(w.form.layoutDirection(), Qt::LeftToRight);
    QCOMPARE(w.get<QLabel>("lblRed")->text(), QStringLiteral("&Red"));
    QCOMPARE(w.get<QCheckBox>("chkSafeOnly")->text(), QStringLiteral("&Web Safe Only"));
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral("Web Safe"));
    QCOMPARE(w.format()->itemText(1), QStringLiteral("Decimal RGB"));
}

void TestCatalogues::captionsFitTheirControls()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    QCOMPARE(language::loaded(), name);
    // Each text as the window shows it at one time or another: the captions, the readout's
    // "Web Safe" and both entries of the format box.
    QList<std::pair<const char *, QString>> texts;
    for (const char *control : captioned)
        texts.append({control, shownText(w.get<QWidget>(control))});
    for (const char *label : {"lblName", "lblWebSafe"})
        texts.append({label, shownText(w.get<QWidget>(label))});
    texts.append({"txtWebSafe", w.text("txtWebSafe")});
    for (int entry = 0; entry < w.format()->count(); ++entry)
        texts.append({"cboCode", w.format()->itemText(entry)});

    for (const auto &[name, text] : texts) {
        QWidget *control = w.get<QWidget>(name);
        const QFontMetrics metrics(control->font());
        const QRect room = textRoom(control);
        const QString what = QStringLiteral("%1 \"%2\" is %3 pixels wide, room for %4")
                                 .arg(QLatin1String(name), text)
                                 .arg(metrics.horizontalAdvance(text))
                                 .arg(room.width());
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(what));
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(what));
        QVERIFY2(metrics.height() <= room.height() + 2, qPrintable(what));
    }
    auto *author = w.get<QLabel>("lblAuthor");
    QVERIFY2(author->heightForWidth(author->width()) <= author->height(),
             qPrintable(author->text()));
}

void TestCatalogues::accessKeysAreUniqueAndAct()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    QStringList captions;
    for (const char *control : captioned)
        captions.append(caption(w.get<QWidget>(control)));
    const QString fault = accessKeyFault(captions);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const auto press = [&](const char *control) {
        pressAccessKey(caption(w.get<QWidget>(control)));
    };
    // Each label's key takes the focus to its scroll bar; the focus starts on red.
    for (const char *label : {"lblGreen", "lblBlue", "lblRed"}) {
        press(label);
        QCOMPARE(QApplication::focusWidget(), w.get<QLabel>(label)->buddy());
    }
    w.setPositions(20, 110, 240);
    press("cmdMakeSafe");
    QCOMPARE(w.positions(), QList<int>({0, 102, 255}));
    press("chkSafeOnly");
    QVERIFY(w.get<QCheckBox>("chkSafeOnly")->isChecked());
    press("cmdExit");
    QCOMPARE(w.ends, 1);
}

void TestCatalogues::contrastViewKeysAreUniqueAndAct()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    w.setPositions(0x88, 0x88, 0x88);
    auto *view = openContrastView(w);
    QVERIFY(view && QTest::qWaitForWindowExposed(view));
    QStringList captions;
    for (const char *button : contrastButtons)
        captions.append(view->findChild<QPushButton *>(QLatin1String(button))->text());
    const QString fault = accessKeyFault(captions);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    const auto press = [&](int index) {
        QApplication::setActiveWindow(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        pressAccessKey(captions[index]);
    };
    view->setBackground({255, 255, 255});
    press(2); // swap: grey text on white becomes white text on grey
    QTRY_COMPARE(view->background(), (colour::Rgb{0x88, 0x88, 0x88}));
    press(3); // white on grey falls short of AA; the nearest colour that reaches it is taken
    QTRY_VERIFY(view->textColour() != (colour::Rgb{255, 255, 255}));
    QVERIFY(colour::reachesLevel(view->textColour(), view->background(),
                                 colour::ContrastLevel::aaNormal));
    press(4);
    QTRY_VERIFY(!view->isVisible());
}

// A translation never widens the Contrast view past what stands beside a centred window on a
// 1280 x 800 screen, nor makes it taller than a 768-pixel screen holds, and every line of it
// shows whole, whatever the pair: a long line wraps or elides within the view.
void TestCatalogues::contrastViewFitsBesideACentredWindow()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    auto *view = openContrastView(w);
    QVERIFY(view);
    // The window manager's frame around each window, generously: a border each side and a
    // title bar.
    constexpr int border = 4;
    constexpr int titleBar = 32;
    const int besideCentred = (1280 - (w.form.width() + 2 * border)) / 2;
    const QString size = QStringLiteral("the view is %1 x %2, the window %3 wide")
                             .arg(view->width())
                             .arg(view->height())
                             .arg(w.form.width());
    QVERIFY2(view->width() + 2 * border <= besideCentred, qPrintable(size));
    QVERIFY2(view->height() + titleBar + border <= 768, qPrintable(size));
    const QSize opened = view->size();
    for (const colour::Rgb &pair : {colour::Rgb{0x77, 0x77, 0x77}, colour::Rgb{0, 0, 0},
                                    colour::Rgb{0xD9, 0xD2, 0xC5}, colour::Rgb{0x20, 0xC8, 0xF0}}) {
        w.setPositions(pair.red, pair.green, pair.blue);
        QCOMPARE(view->size(), opened);
        for (QLabel *line : view->findChildren<QLabel *>()) {
            if (!line->isVisible() || line->text().isEmpty() ||
                line->objectName() == QLatin1String("lblMessage"))
                continue;
            const QString cut = QStringLiteral("\"%1\" is cut: %2 x %3 shown")
                                    .arg(line->text())
                                    .arg(line->width())
                                    .arg(line->height());
            if (line->wordWrap())
                QVERIFY2(line->heightForWidth(line->width()) <= line->height(), qPrintable(cut));
            else
                QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(cut));
        }
    }
}

// A screen reader hears each of the contrast view's lines in the user's language, all of it,
// without the marks that only order a right-to-left line on screen.
void TestCatalogues::contrastViewLinesAreReadAsShown()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    auto *view = openContrastView(w);
    QVERIFY(view);
    w.setPositions(0x77, 0x77, 0x77);
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    for (QLabel *line : view->findChildren<QLabel *>()) {
        if (!(line->focusPolicy() & Qt::TabFocus))
            continue;
        const QString shown = QString(line->text()).remove(marks);
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(line);
        QTRY_COMPARE(heard->text(QAccessible::Name), shown);
    }
    QVERIFY(view->findChild<QLabel *>(QStringLiteral("lblPair"))
                ->text()
                .contains(QStringLiteral("#777777")));
}

void TestCatalogues::codesAndCopiesKeepTheirForm()
{
    QFETCH(QString, name);
    InLanguage language(name);
    Window w;
    w.setPositions(255, 0, 255);
    // The colour's name and code are the web's, in every language.
    QCOMPARE(w.text("txtName"), QStringLiteral("Fuschia"));
    QCOMPARE(w.text("txtCode"), QStringLiteral("FF00FF"));
    QCOMPARE(w.form.copyText(), std::string("#FF00FF"));
    QVERIFY(w.text("txtWebSafe") != QLatin1String("Web Safe"));
    // The format chosen by its name in the user's language.
    QComboBox *format = w.format();
    format->setFocus();
    QTest::keyClick(format, Qt::Key_Down);
    QTest::keyClick(format, Qt::Key_Down);
    QVERIFY(format->currentText() != QLatin1String("Decimal RGB"));
    QCOMPARE(w.text("txtCode"), QStringLiteral(" 255, 0, 255"));
    QCOMPARE(w.form.copyText(), std::string("rgb(255, 0, 255)"));
    QTest::keyClick(format, Qt::Key_Up);
    QCOMPARE(w.text("txtCode"), QStringLiteral("FF00FF"));
    // Typed by hand, the format's English name works in every language.
    format->lineEdit()->selectAll();
    QTest::keyClicks(format->lineEdit(), QStringLiteral("Decimal RGB"));
    QCOMPARE(w.text("txtCode"), QStringLiteral(" 255, 0, 255"));
    w.setPositions(0, 0, 1);
    QCOMPARE(w.text("txtWebSafe"), QStringLiteral(" "));
}

void TestCatalogues::rightToLeftMirrorsTheWindow()
{
    QHash<QString, QRect> leftToRight;
    {
        Window w;
        for (QWidget *control : w.form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            leftToRight.insert(control->objectName(), control->geometry());
    }
    InLanguage arabic(QStringLiteral("ar"));
    Window w;
    QCOMPARE(w.form.layoutDirection(), Qt::RightToLeft);
    const QRect window = w.form.rect();
    for (auto written = leftToRight.cbegin(); written != leftToRight.cend(); ++written) {
        const QRect mirrored = QStyle::visualRect(Qt::RightToLeft, window, written.value());
        QCOMPARE(w.get<QWidget>(qPrintable(written.key()))->geometry(), mirrored);
    }
    // The triangle buttons and the swatch stand on the right.
    for (const char *name : {"cmdUp", "cmdDown", "txtWindow"})
        QVERIFY(w.get<QWidget>(name)->geometry().left() > window.center().x());

    // A scroll bar runs from the right, as the toolkit's do in this direction: at 0 its
    // thumb is at the right end, and the Left key moves it away from there.
    QScrollBar *red = w.bar("hsbRed");
    QVERIFY(Window::partOf(red, QStyle::SC_ScrollBarSlider).center().x() > red->width() / 2);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Left);
    QCOMPARE(red->value(), 1);
    red->setValue(255);
    QVERIFY(Window::partOf(red, QStyle::SC_ScrollBarSlider).center().x() < red->width() / 2);
}

// Right to left, a code inside a sentence stays one left-to-right whole, every line reads from
// the right even when it starts with a Latin word, and a message or the line to type a colour
// into hangs inside the window.
void TestCatalogues::rightToLeftReadsFromTheRight()
{
    InLanguage arabic(QStringLiteral("ar"));
    Window w;
    w.setPositions(255, 128, 0);
    const QChar readFromTheRight(0x200F);
    QVERIFY(w.form.windowTitle().startsWith(readFromTheRight));
    for (const QString &line : w.get<QWidget>("txtWindow")->toolTip().split(QLatin1Char('\n')))
        QVERIFY2(line.startsWith(readFromTheRight), qPrintable(line));

    // The swatch's menu: each code isolated, its access key still on the code's first letter.
    QStringList items;
    QTimer::singleShot(0, [&items] {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        for (QAction *action : menu->actions())
            items << action->text();
        menu->close();
    });
    QLineEdit *swatch = w.box("txtWindow");
    QContextMenuEvent request(QContextMenuEvent::Keyboard, swatch->rect().center(),
                              swatch->mapToGlobal(swatch->rect().center()));
    QApplication::sendEvent(swatch, &request);
    const QString isolated = QStringLiteral("\u2068%1\u2069");
    QVERIFY2(items.value(0).contains(isolated.arg(QStringLiteral("#FF8000"))),
             qPrintable(items.join(QLatin1Char('|'))));
    QVERIFY2(items.value(1).contains(isolated.arg(QStringLiteral("&rgb(255, 128, 0)"))),
             qPrintable(items.value(1)));
    QCOMPARE(QKeySequence::mnemonic(items.value(1)), QKeySequence(Qt::ALT | Qt::Key_R));

    // The format box's field reads from the right, as its list does, whatever the name
    // starts with ("RGB ..."): its first character stands at the right.
    QComboBox *format = w.format();
    format->setCurrentIndex(1);
    QLineEdit *field = format->lineEdit();
    QVERIFY(field->text().startsWith(QLatin1String("RGB")));
    field->setCursorPosition(0);
    QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() >
            field->width() / 2);

    // The line to type a colour into hangs from the code box's right edge; what is typed,
    // and the code in the reading, stay left to right.
    QApplication::setActiveWindow(&w.form);
    QTest::keyClick(&w.form, Qt::Key_L, Qt::ControlModifier);
    auto *line = w.get<QWidget>("colourLine");
    QTRY_VERIFY(line->isVisible());
    QLineEdit *typed = w.box("txtTyped");
    QCOMPARE(typed->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(typed->text(), QStringLiteral("rgb(255, 128, 0)")); // the format box shows decimal
    QCOMPARE(w.get<QLabel>("lblReading")->text(), QStringLiteral("\u200F\u2068#FF8000\u2069"));
    const QWidget *code = w.box("txtCode");
    QCOMPARE(line->geometry().right(), code->mapToGlobal(code->rect().bottomRight()).x());
    line->close();

    // A message below the swatch hangs from the swatch's right edge into the window, not
    // out of it.
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("no color here"));
    emit w.get<ColourSwatch>("txtWindow")->dropped(data.get());
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY(tip);
    const QRect windowOnScreen(w.form.mapToGlobal(QPoint(0, 0)), w.form.size());
    const QRect swatchOnScreen(swatch->mapToGlobal(QPoint(0, 0)), swatch->size());
    const QString where = QStringLiteral("tip %1..%2, swatch %3..%4, window %5..%6")
                              .arg(tip->geometry().left())
                              .arg(tip->geometry().right())
                              .arg(swatchOnScreen.left())
                              .arg(swatchOnScreen.right())
                              .arg(windowOnScreen.left())
                              .arg(windowOnScreen.right());
    QVERIFY2(windowOnScreen.contains(tip->geometry().topLeft()), qPrintable(where));
    QVERIFY2(tip->geometry().right() <= windowOnScreen.right(), qPrintable(where));
    QVERIFY2(tip->geometry().right() > swatchOnScreen.center().x(), qPrintable(where));
    QToolTip::hideText();
}

// Right to left, a code inside a message reads as written, "#666666" and never "666666#": the
// swap message in web-safe mode, the alpha message and a refusal quoting the text.
void TestCatalogues::rightToLeftMessagesKeepTheirCodes()
{
    InLanguage arabic(QStringLiteral("ar"));
    Window w;
    w.setPositions(0x77, 0x77, 0x77);
    QApplication::setActiveWindow(&w.form);
    QTest::mouseClick(w.get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
    auto *view = w.form.findChild<ContrastView *>();
    QVERIFY(view);
    view->setBackground({0x3A, 0x7B, 0xC8});
    view->findChild<QPushButton *>(QStringLiteral("cmdSwap"))->click();
    const QString swapped = view->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
    QVERIFY2(codesReadFromTheLeft(swapped, {QStringLiteral("#3366CC"), QStringLiteral("#3A7BC8")}),
             qPrintable(swapped));

    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("#3A7BC880"));
    emit w.get<ColourSwatch>("txtWindow")->dropped(data.get());
    QTRY_VERIFY(QToolTip::isVisible());
    const QString told = QToolTip::text();
    QVERIFY2(codesReadFromTheLeft(told, {QStringLiteral("#3A7BC880")}), qPrintable(told));
    QToolTip::hideText();
}

void TestCatalogues::refusalsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("reason");
    QTest::newRow("de, transparency")
        << "de"
        << "#3A7BC880"
        << "#3A7BC880 hat Transparenz (Alpha 0.5); Farben sind hier deckend";
    QTest::newRow("fr, currentcolor")
        << "fr"
        << "currentcolor"
        << "currentcolor désigne la couleur du texte environnant, inconnue ici";
    QTest::newRow("ja, two colours") << "ja"
                                     << "border-color: red blue"
                                     << "border-color: red blue には複数の色が含まれています";
}

// A drop the window cannot take says why in the user's language, in the words the command
// line uses for the same text.
void TestCatalogues::refusalsSpeakTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, dropped);
    QFETCH(QString, reason);
    InLanguage speaking(name);
    Window w;
    auto data = std::make_unique<QMimeData>();
    data->setText(dropped);
    emit w.get<ColourSwatch>("txtWindow")->dropped(data.get());
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(reason), qPrintable(QToolTip::text()));
    QToolTip::hideText();
}

QTEST_MAIN(TestCatalogues)
#include "test_catalogues.moc"
