// A screen reader walks the window's accessible tree: it must find every control there by
// its name, with the role that tells the user what kind of control it is, and read the
// values it shows.

#include "accesskey.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// Every interface under the window, depth first, as an assistive tool sees them.
QList<QAccessibleInterface *> walk(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> found;
    for (int index = 0; index < root->childCount(); ++index) {
        QAccessibleInterface *child = root->child(index);
        // A null child is skipped rather than walked, so one gap in the tree does not end the
        // search of its siblings.
        if (!child)
            continue;
        // Each child goes in just before its own subtree, so the list is in pre-order; the root
        // itself is never in it.
        found << child << walk(child);
    }
    return found;
}

QString describe(QAccessibleInterface *node)
{
    // One line per node for failure messages: its accessible name, its role as a number, and the
    // object name of the widget behind it, or "no object" when the interface has none.
    return QStringLiteral("\"%1\" (role %2, %3)")
        .arg(node->text(QAccessible::Name))
        .arg(node->role())
        .arg(node->object() ? node->object()->objectName() : QStringLiteral("no object"));
}

} // namespace

class TestAccessible : public QObject
{
    Q_OBJECT
private slots:
    void captionsLoseTheirAccessKeyMarks_data();
    void captionsLoseTheirAccessKeyMarks();
    void theWindowIsAnnouncedByItsTitle();
    void everyControlIsFoundByName_data();
    void everyControlIsFoundByName();
    void everyFocusStopHasAName();
    void valuesAreReadAloud();
};

void TestAccessible::theWindowIsAnnouncedByItsTitle()
{
    Window w;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w.form);
    QVERIFY(window);
    // The form's own interface must say it is a window and be named by the title, which is what a
    // screen reader announces first.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Websafe Color Tintory"));
}

void TestAccessible::everyControlIsFoundByName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    // Each row is named by the widget's object name, which the control column also carries; the
    // name and role columns are what the walk must find for it.
    const auto row = [](const char *control, const char *name, QAccessible::Role role) {
        QTest::newRow(control) << control << name << role;
    };
    row("cmdUp", "Brighten", QAccessible::Button);
    row("Image1", "Sun", QAccessible::Graphic);
    row("cmdDown", "Darken", QAccessible::Button);
    row("hsbRed", "Red", QAccessible::ScrollBar);
    row("hsbGreen", "Green", QAccessible::ScrollBar);
    row("hsbBlue", "Blue", QAccessible::ScrollBar);
    row("lblRed", "Red", QAccessible::StaticText);
    row("lblGreen", "Green", QAccessible::StaticText);
    row("lblBlue", "Blue", QAccessible::StaticText);
    row("cmdMakeSafe", "Make Safe", QAccessible::Button);
    row("chkSafeOnly", "Web Safe Only", QAccessible::CheckBox);
    row("txtWindow", "Color swatch", QAccessible::EditableText);
    row("txtCode", "Color code", QAccessible::EditableText);
    // On Linux a combo box is named by its text; its text field, which takes the focus,
    // carries the name.
    row("cboCode", "Code format", QAccessible::EditableText);
    row("txtName", "Name of color", QAccessible::EditableText);
    row("lblName", "Name of Color", QAccessible::StaticText);
    row("txtWebSafe", "Web safe", QAccessible::EditableText);
    row("lblWebSafe", "Web Safe?", QAccessible::StaticText);
    row("cmdExit", "Exit", QAccessible::Button);
}

void TestAccessible::everyControlIsFoundByName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    Window w;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w.form);
    QList<QAccessibleInterface *> matches;
    for (QAccessibleInterface *node : walk(window)) {
        // A match needs both name and role, so the label "Red" (static text) and the bar "Red"
        // (scroll bar) are told apart.
        if (node->text(QAccessible::Name) == name && node->role() == role)
            matches << node;
    }
    // Exactly one: none means the control is missing or misnamed, two means a screen reader could
    // not tell which control is meant.
    QCOMPARE(matches.size(), 1);
    QObject *found = matches.first()->object();
    QWidget *expected = w.get<QWidget>(qPrintable(control));
    // The node found may belong to the control itself or to a child of it; the child case covers
    // the format box, whose named node is its text field.
    QVERIFY2(found == expected || found->parent() == expected, qPrintable(describe(matches[0])));
}

void TestAccessible::everyFocusStopHasAName()
{
    Window w;
    // With the format list open, so that it is in the tree too.
    w.format()->showPopup();
    QStringList unnamed;
    // Only nodes that can take the focus are checked, and a name of blanks counts as none because
    // of trimmed(); all unnamed nodes are gathered so that one failure lists every one.
    for (QAccessibleInterface *node : walk(QAccessible::queryAccessibleInterface(&w.form))) {
        if (node->state().focusable && node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(node);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

void TestAccessible::valuesAreReadAloud()
{
    Window w;
    w.setPositions(255, 0, 255);
    // Switching web-safe on turns the bars from units into levels: red at 255 goes to its nearest
    // level, 5, which is also the bar's maximum.
    QTest::mouseClick(w.get<QCheckBox>("chkSafeOnly"), Qt::LeftButton);
    const auto node = [&](const char *name) {
        return QAccessible::queryAccessibleInterface(w.get<QWidget>(name));
    };
    QAccessibleValueInterface *red = node("hsbRed")->valueInterface();
    QVERIFY(red);
    QCOMPARE(red->currentValue().toInt(), 5);
    QCOMPARE(red->maximumValue().toInt(), 5);
    QCOMPARE(node("txtCode")->text(QAccessible::Value), QStringLiteral("FF00FF"));
    QCOMPARE(node("txtName")->text(QAccessible::Value), QStringLiteral("Fuschia"));
    QCOMPARE(node("txtWebSafe")->text(QAccessible::Value), QStringLiteral("Web Safe"));
    // Asked directly, the format box's own interface is a combo box whose value is the chosen
    // format, unlike the walk above, where the named node is its text field.
    QCOMPARE(node("cboCode")->role(), QAccessible::ComboBox);
    QCOMPARE(node("cboCode")->text(QAccessible::Value), QStringLiteral("Hexadecimal"));
    QVERIFY(node("chkSafeOnly")->state().checked);
}

void TestAccessible::captionsLoseTheirAccessKeyMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("marked letter") << "&Red"
                                   << "Red"
                                   << "Red";
    QTest::newRow("inside a word") << "E&xit"
                                   << "Exit"
                                   << "Exit";
    QTest::newRow("&& is an &") << "R&&D"
                                << "R&D"
                                << "R&D";
    // The first && gives a literal &, and the lone & after it marks the S, so both forms read
    // "&Save".
    QTest::newRow("&& before a mark") << "&&&Save"
                                      << "&Save"
                                      << "&Save";
    QTest::newRow("&& and a mark") << "Salt && &Pepper"
                                   << "Salt & Pepper"
                                   << "Salt & Pepper";
    // A lone & with nothing after it marks nothing and is dropped, leaving the blank before it.
    QTest::newRow("& at the end") << "Tom &"
                                  << "Tom "
                                  << "Tom ";
    // With the key added in brackets, the shown form keeps the letter in its brackets, while the
    // spoken form drops the brackets.
    QTest::newRow("key added in brackets") << "閉じる(&C)"
                                           << "閉じる(C)"
                                           << "閉じる";
    // The spoken form drops the bracketed key and the blank before it but keeps what follows, so
    // "(&P)..." leaves just the dots.
    QTest::newRow("added key, blank and dots") << "貼り付け (&P)..."
                                               << "貼り付け (P)..."
                                               << "貼り付け...";
    // Brackets that hold only an escaped & are no added key, so both forms keep them.
    QTest::newRow("an & in brackets") << "(&&)"
                                      << "(&)"
                                      << "(&)";
}

// A caption without its marks: as the window measures it to fit, and as a screen reader says
// it.
void TestAccessible::captionsLoseTheirAccessKeyMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(shownCaption(caption), shown);
    QCOMPARE(spokenCaption(caption), spoken);
}

// QTEST_MAIN builds the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
