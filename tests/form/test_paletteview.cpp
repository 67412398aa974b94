// The Palette view as a user meets it, on a private X display with a real window manager
// (openbox): Ctrl+D keeps the window's colour, Ctrl+Shift+O opens the view beside the window
// and the Contrast view, and the view is driven by keys and by the mouse. The palette is kept
// in a temporary folder (XDG_DATA_HOME), never the user's.

#include "childserver.h"
#include "contrastview.h"
#include "palettefile.h"
#include "palettelist.h"
#include "palettemodel.h"
#include "paletteview.h"
#include "windowfixture.h"
#include "xdisplay.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>

using colour::PaletteEntry;
using Entries = std::vector<PaletteEntry>;

namespace {

const PaletteEntry red{{255, 0, 0}, {}};
const PaletteEntry blue{{58, 123, 200}, "Brand blue"};
const PaletteEntry orange{{255, 128, 0}, {}};

Entries onDisk()
{
    return PaletteFile().read().palette.entries;
}

void keepElsewhere(const Entries &entries)
{
    QVERIFY(PaletteFile().change([&](colour::Palette &palette) { palette.entries = entries; }).ok);
}

// The main window with the view opened by its key.
struct Opened
{
    Window w;
    PaletteView *view = nullptr;
    PaletteList *list = nullptr;

    Opened()
    {
        QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        view = w.form.findChild<PaletteView *>();
        if (!view || !QTest::qWaitForWindowExposed(view))
            qFatal("the palette view did not open");
        QApplication::setActiveWindow(view);
        list = view->list();
        list->setFocus();
    }
    QModelIndex row(int number) const { return list->model()->index(number, 0); }
    void select(int number) { list->setCurrentIndex(row(number)); }
    QPoint middleOf(int number) const { return list->visualRect(row(number)).center(); }
};

} // namespace

class TestPaletteView : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(PaletteFile::defaultPath()); }
    void ctrlDKeepsButNotInATextBox();
    void emptyViewSaysHowToKeep();
    void choosingSetsTheWindowsColour_data();
    void choosingSetsTheWindowsColour();
    void deleteThenUndoInSteps();
    void f2NamesAColourAsTyped();
    void ctrlUpAndDownMove();
    void dropsKeepAndMove();
    void dragOutCarriesTheColour();
    void importKeepsInOrderAndExportWrites();
    void opensBesideTheWindowAndTheContrastView_data();
    void opensBesideTheWindowAndTheContrastView();
};

void TestPaletteView::ctrlDKeepsButNotInATextBox()
{
    Window w;
    w.setPositions(58, 123, 200);
    w.bar("hsbGreen")->setFocus();
    QTest::keyClick(&w.form, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{{blue.colour, {}}}));
    // In a text box Ctrl+D keeps the box's own meaning: it deletes the letter after the caret.
    QLineEdit *code = w.box("txtCode");
    code->setFocus();
    code->setCursorPosition(0);
    QTest::keyClick(code, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(code->text(), QStringLiteral("A7BC8"));
    QCOMPARE(onDisk().size(), std::size_t(1));
    // Kept again, it goes at the end.
    w.setPositions(255, 0, 0);
    w.bar("hsbRed")->setFocus();
    QTest::keyClick(&w.form, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{{blue.colour, {}}, red}));
}

void TestPaletteView::emptyViewSaysHowToKeep()
{
    Opened o;
    QCOMPARE(o.list->model()->rowCount(), 0);
    QVERIFY(o.list->emptyText().contains(QStringLiteral("Ctrl+D")));
    QCOMPARE(o.list->accessibleDescription(), o.list->emptyText());
    // Ctrl+D in the view keeps the main window's colour too, and it shows at once.
    o.w.setPositions(255, 128, 0);
    QTest::keyClick(o.list, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(o.list->model()->rowCount(), 1);
    QCOMPARE(o.row(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("#FF8000, 1 of 1"));
}

void TestPaletteView::choosingSetsTheWindowsColour_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QList<int>>("positions");
    for (const char *how : {"Enter", "click", "double click"})
        QTest::newRow(how) << QString::fromLatin1(how) << false << QList<int>{58, 123, 200};
    // Web-safe mode takes the nearest web-safe colour, as a paste does, and the view says so.
    QTest::newRow("Enter, web-safe") << QStringLiteral("Enter") << true << QList<int>{1, 2, 4};
}

void TestPaletteView::choosingSetsTheWindowsColour()
{
    QFETCH(QString, how);
    QFETCH(bool, webSafe);
    QFETCH(QList<int>, positions);
    keepElsewhere({red, blue, orange});
    Opened o;
    if (webSafe)
        o.w.form.switchWebSafeOnly();
    QApplication::setActiveWindow(o.view);
    if (how == QLatin1String("Enter")) {
        o.select(1);
        QTest::keyClick(o.list, Qt::Key_Return);
    } else {
        // Real clicks, from the X server, as a user's pointer gives them.
        XDisplay x;
        QTest::qWait(100);
        x.movePointer(o.list->viewport()->mapToGlobal(o.middleOf(1)));
        x.click(1);
        if (how == QLatin1String("double click"))
            x.click(1);
    }
    QTRY_COMPARE(o.w.positions(), positions);
    QCOMPARE(o.view->message().contains(QStringLiteral("#3366CC")), webSafe);
    QVERIFY(o.view->isVisible());
}

void TestPaletteView::deleteThenUndoInSteps()
{
    keepElsewhere({red, blue, orange});
    Opened o;
    o.select(0);
    QTest::keyClick(o.list, Qt::Key_Delete);
    QCOMPARE(onDisk(), (Entries{blue, orange}));
    // Two selected at once go in one step.
    o.list->selectAll();
    QTest::keyClick(o.list, Qt::Key_Delete);
    QCOMPARE(onDisk(), Entries{});
    QCOMPARE(o.list->model()->rowCount(), 0);
    QTest::keyClick(o.list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, orange}));
    QCOMPARE(o.list->selectionModel()->selectedIndexes().size(), 2);
    QTest::keyClick(o.list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{red, blue, orange}));
    QCOMPARE(o.list->model()->rowCount(), 3);
}

void TestPaletteView::f2NamesAColourAsTyped()
{
    keepElsewhere({red, {blue.colour, {}}, orange});
    Opened o;
    o.select(1);
    QTest::keyClick(o.list, Qt::Key_F2);
    auto *editor = o.list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral(" Brand  blue "));
    QTest::keyClick(editor, Qt::Key_Return);
    // Kept as typed, but for the blanks around it, which the file cannot hold.
    QTRY_COMPARE(onDisk().at(1).name, std::string("Brand  blue"));
    QCOMPARE(o.row(1).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("#3A7BC8, Brand  blue, 2 of 3"));
    // Ctrl+Z takes the name back.
    QTest::keyClick(o.list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk().at(1).name, std::string());
    QCOMPARE(onDisk().size(), std::size_t(3));
}

void TestPaletteView::ctrlUpAndDownMove()
{
    keepElsewhere({red, blue, orange});
    Opened o;
    o.select(0);
    QTest::keyClick(o.list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, red, orange}));
    QTest::keyClick(o.list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, orange, red}));
    // At the end it stays.
    QTest::keyClick(o.list, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, orange, red}));
    QTest::keyClick(o.list, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, red, orange}));
    QCOMPARE(o.list->currentIndex().row(), 1);
    QTest::keyClick(o.list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk(), (Entries{blue, orange, red}));
}

void TestPaletteView::dropsKeepAndMove()
{
    keepElsewhere({red, blue});
    Opened o;
    const auto drop = [&](const QMimeData &data, QPoint at, Qt::DropAction action) {
        QDragEnterEvent enter(at, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(o.list->viewport(), &enter);
        QDropEvent dropped(at, action, &data, Qt::LeftButton, {});
        QApplication::sendEvent(o.list->viewport(), &dropped);
    };
    // Text another program dropped, below the colours: kept at the end.
    QMimeData text;
    text.setText(QStringLiteral("rgb(255 128 0)"));
    drop(text, o.list->viewport()->rect().bottomLeft() - QPoint(-4, 4), Qt::CopyAction);
    QCOMPARE(onDisk(), (Entries{red, blue, orange}));
    // Colour data on the upper half of the first colour: kept before it.
    QMimeData data;
    data.setColorData(QColor(1, 2, 3));
    drop(data, o.middleOf(0) - QPoint(0, 3), Qt::CopyAction);
    QCOMPARE(onDisk().front(), (PaletteEntry{{1, 2, 3}, {}}));
    // Text without a colour keeps nothing and says so.
    QMimeData words;
    words.setText(QStringLiteral("no colour here"));
    drop(words, o.middleOf(0), Qt::CopyAction);
    QCOMPARE(onDisk().size(), std::size_t(4));
    QVERIFY(!o.view->message().isEmpty());
    // The last colour, dragged within the list onto the upper half of the first: moved there.
    std::unique_ptr<QMimeData> own(o.list->model()->mimeData({o.row(3)}));
    drop(*own, o.middleOf(0) - QPoint(0, 3), Qt::MoveAction);
    QCOMPARE(onDisk(), (Entries{orange, {{1, 2, 3}, {}}, red, blue}));
}

void TestPaletteView::dragOutCarriesTheColour()
{
    keepElsewhere({red, blue});
    Opened o;
    // What a drag of the second colour carries, as the swatch's drag does.
    const std::unique_ptr<QMimeData> data(o.list->model()->mimeData({o.row(1)}));
    QCOMPARE(data->text(), QStringLiteral("#3A7BC8"));
    QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(58, 123, 200));
    // Dropped on another program, nothing leaves the list.
    QVERIFY(!o.list->model()->removeRows(1, 1));
    QCOMPARE(onDisk(), (Entries{red, blue}));
}

void TestPaletteView::importKeepsInOrderAndExportWrites()
{
    keepElsewhere({red});
    Opened o;
    QTemporaryDir files;
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(files.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    // A style sheet's colours in the order they first appear, each once.
    QVERIFY(o.view->importFrom(write("page.css", "a { color: #3A7BC8; }\n"
                                                 "b { background: rgb(255 128 0); color: "
                                                 "#3a7bc8; border-color: navy }\n")));
    QCOMPARE(onDisk(), (Entries{red, {blue.colour, {}}, orange, {{0, 0, 128}, {}}}));
    // A GIMP palette with its names; Ctrl+Z takes the whole import back.
    QVERIFY(o.view->importFrom(write("theirs.gpl", "GIMP Palette\nName: Theirs\n#\n"
                                                   " 58 123 200\tBrand blue\n")));
    QCOMPARE(onDisk().back(), blue);
    QTest::keyClick(o.list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(onDisk().size(), std::size_t(4));
    // A file with no colour keeps nothing and says so.
    QVERIFY(!o.view->importFrom(write("notes.txt", "nothing here")));
    QVERIFY(o.view->message().contains(QStringLiteral("notes.txt")));

    const auto exported = [&](PaletteView::Export form) {
        const QString path = files.filePath(QStringLiteral("out"));
        if (!o.view->exportTo(path, form))
            return QByteArray("(not written)");
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray gimp = exported(PaletteView::Export::gimpPalette);
    QVERIFY2(gimp.startsWith("GIMP Palette\n") && gimp.contains("  0   0 128\t"), gimp);
    QCOMPARE(exported(PaletteView::Export::cssProperties),
             QByteArray(":root {\n  --color-1: #FF0000;\n  --color-2: #3A7BC8;\n"
                        "  --color-3: #FF8000;\n  --color-4: #000080;\n}\n"));
    QCOMPARE(exported(PaletteView::Export::lines),
             QByteArray("#FF0000\n#3A7BC8\n#FF8000\n#000080\n"));
}

void TestPaletteView::opensBesideTheWindowAndTheContrastView_data()
{
    QTest::addColumn<bool>("contrastFirst");
    QTest::addColumn<double>("across"); // where the main window stands: 0 left edge, 1 right
    for (const double across : {0.0, 0.5, 1.0}) {
        QTest::addRow("contrast first, window at %.1f", across) << true << across;
        QTest::addRow("palette first, window at %.1f", across) << false << across;
    }
}

void TestPaletteView::opensBesideTheWindowAndTheContrastView()
{
    QFETCH(bool, contrastFirst);
    QFETCH(double, across);
    Window w;
    // Each frame where the user sees it, as the X server has it now: the frame Qt keeps for a
    // widget can lag behind the one the window manager drew.
    XDisplay server;
    const auto onScreen = [&server](const QWidget *window) {
        return server.frameOf(window->winId());
    };
    const QRect screen = w.form.screen()->availableGeometry();
    QTRY_VERIFY(w.form.frameGeometry() != w.form.geometry());
    const QSize mainSize = onScreen(&w.form).size();
    const QPoint mainAt(screen.left() + int(across * (screen.width() - mainSize.width())),
                        screen.top() + 20);
    w.form.move(mainAt);
    QTRY_COMPARE(onScreen(&w.form).topLeft(), mainAt);
    const auto open = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) -> QWidget * {
        QApplication::setActiveWindow(&w.form);
        QTest::keyClick(&w.form, key, modifiers);
        QWidget *view = key == Qt::Key_T
                            ? static_cast<QWidget *>(w.form.findChild<ContrastView *>())
                            : w.form.findChild<PaletteView *>();
        if (!view || !QTest::qWaitForWindowExposed(view))
            return nullptr;
        QTest::qWait(200); // the window manager's last word on the place
        return view;
    };
    const auto openContrast = [&] { return open(Qt::Key_T, Qt::ControlModifier); };
    const auto openPalette = [&] {
        return open(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    };
    QWidget *first = contrastFirst ? openContrast() : openPalette();
    QWidget *second = contrastFirst ? openPalette() : openContrast();
    QVERIFY(first && second);
    auto *palette = w.form.findChild<PaletteView *>();
    QCOMPARE(palette->size(), QSize(300, 400));
    const QRect main = onScreen(&w.form);
    const QRect one = onScreen(first);
    const QRect two = onScreen(second);
    const QString where =
        QStringLiteral("main %1,%2 %3x%4; first %5,%6 %7x%8; second %9,%10 %11x%12")
            .arg(main.x())
            .arg(main.y())
            .arg(main.width())
            .arg(main.height())
            .arg(one.x())
            .arg(one.y())
            .arg(one.width())
            .arg(one.height())
            .arg(two.x())
            .arg(two.y())
            .arg(two.width())
            .arg(two.height());
    qInfo("%s", qPrintable(where));
    for (const QRect &view : {one, two}) {
        QVERIFY2(screen.contains(view), qPrintable(where));
        QVERIFY2(!view.intersects(main), qPrintable(where));
    }
    QVERIFY2(!one.intersects(two), qPrintable(where));
}

int main(int argc, char **argv)
{
    // The palette of the test's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const ChildServer display = privateXDisplay({"-screen", "0", "1280x1024x24"});
    QTemporaryDir home;
    const std::string private_ = home.path().toStdString();
    const ChildServer windowManager(
        {"sh", "-c",
         "XDG_CONFIG_HOME=" + private_ + " XDG_CACHE_HOME=" + private_ + " XDG_DATA_HOME=" +
             private_ + " exec openbox --sm-disable --startup 'echo ready' >/proc/self/fd/{fd}"});
    QApplication app(argc, argv);
    TestPaletteView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_paletteview.moc"
