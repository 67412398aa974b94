/*
 * Shows the kept colours in a fixed-size dialog and turns each change the user makes to them
 * (remove, name, move, keep by drop or import) into a Step on the undo stack. QUndoStack::push
 * runs the step's redo at once, so the first change and every replay go through the same function.
 * Each step changes KeptColours and then selects the rows it touched. When the model resets, the
 * handlers set in connectControls save the selection and current row before and restore them
 * after. Messages pass through tell, which leaves KeptColours' problem showing whenever there is
 * nothing newer to say.
 */
#include "paletteview.h"

#include "colourcopy.h"
#include "instantbuttons.h"
#include "keptcolours.h"
#include "language.h"
#include "palette.h"
#include "palettelist.h"
#include "palettemodel.h"
#include "websafe.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Strings from the colour:: functions and kept names are std::string; QString::fromStdString reads
// them as UTF-8.
QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// A file to import is read whole; a larger one is no list of colours.
constexpr qint64 largestImport = 16 * 1024 * 1024;

// One step Ctrl+Z takes back: what it does, and what undoes it.
class Step : public QUndoCommand
{
public:
    // QUndoStack::push calls redo once on pushing, so forth both makes the change and replays it.
    // Each function holds its own copies of the values its lambda captured, so a step acts on the
    // same colours at the same places however often it runs.
    Step(const QString &text, std::function<void()> forth, std::function<void()> back)
        : QUndoCommand(text), forth(std::move(forth)), back(std::move(back))
    {
    }
    void redo() override { forth(); }
    void undo() override { back(); }

private:
    std::function<void()> forth;
    std::function<void()> back;
};

// The places of the given colours, in their order, as selectRows and KeptColours::move take them.
std::vector<std::size_t> indicesOf(const std::vector<KeptColours::Placed> &placed)
{
    std::vector<std::size_t> indices;
    for (const auto &colour : placed)
        indices.push_back(colour.index);
    return indices;
}

// What a key does, for a tool tip: "Import colors from a file (Ctrl+O)".
QString withKeys(const QString &text, const QKeySequence &keys)
{
    // NativeText writes the keys as the platform shows them, so the tip matches the menu.
    return QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText));
}

} // namespace

// The controls must exist before placeControls lays them out and connectControls wires them; a
// problem KeptColours already holds is shown from the start.
PaletteView::PaletteView(KeptColours *kept, QWidget *parent) : QDialog(parent), kept(kept)
{
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(tr("Palette"));
    setAccessibleName(tr("Palette"));
    setAccessibleDescription(tr("The colors kept for later, in the order they were kept"));
    createControls();
    placeControls();
    connectControls();
    showProblem(kept->problem());
}

void PaletteView::createControls()
{
    // Set on the dialog, the 10-point size reaches every control in it that sets no font of its
    // own.
    QFont readable = font();
    readable.setPointSize(10);
    setFont(readable);

    model = new PaletteModel(kept, this);
    colours = new PaletteList(this);
    colours->setObjectName(QStringLiteral("lstColours"));
    colours->setModel(model);
    colours->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the edit key opens the name editor; a double click never does.
    colours->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Every row alike: ten thousand colours lay out at once.
    colours->setUniformItemSizes(true);
    colours->setIconSize(QSize(24, 24));
    colours->setAccessibleName(tr("Kept colors"));
    colours->setEmptyText(tr("No colors kept yet. Press Ctrl+D in the main window to keep its "
                             "color, or drop a color here."));
    colours->setToolTip(tr("Enter or a click sets the window's color. F2 names a color, "
                           "Delete removes it (Ctrl+Z brings it back), Ctrl+Up and Ctrl+Down "
                           "move it."));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    // Each button's tip is also its accessible description. Auto-default is off, so no button
    // becomes the dialog's default and Enter in the list does not also press a button.
    const auto button = [this](const QString &text, const char *name, const QString &tip) {
        auto *pushButton = new InstantPushButton(text, this);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setToolTip(tip);
        pushButton->setAccessibleDescription(tip);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    const QKeySequence importKeys(QKeySequence::Open);
    const QKeySequence exportKeys(QKeySequence::Save);
    cmdImport = button(tr("&Import..."), "cmdImport",
                       withKeys(tr("Keep the colors of a GIMP palette, a style sheet or any text "
                                   "file"),
                                importKeys));
    cmdExport = button(tr("&Export..."), "cmdExport",
                       withKeys(tr("Save the colors as a GIMP palette, CSS custom properties or "
                                   "lines of text"),
                                exportKeys));
    // No shortcut is set for Escape: QDialog closes on it by itself, and the tip only names the
    // key.
    cmdClose = button(tr("&Close"), "cmdClose", withKeys(tr("Close this window"), Qt::Key_Escape));

    // Ctrl+D only asks: the main window keeps its own colour on keepAsked.
    actKeep = new QAction(tr("&Keep the Window's Color"), this);
    actKeep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actKeep->setShortcutVisibleInContextMenu(true);
    addAction(actKeep);
    connect(actKeep, &QAction::triggered, this, &PaletteView::keepAsked);
    actUse = addViewAction(tr("&Use Color"), Qt::Key_Return, &PaletteView::useCurrent);
    actRename = addViewAction(tr("&Name..."), Qt::Key_F2, &PaletteView::renameCurrent);
    actUp =
        addViewAction(tr("Move &Up"), QKeySequence(Qt::CTRL | Qt::Key_Up), &PaletteView::moveUp);
    actDown = addViewAction(tr("Move &Down"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                            &PaletteView::moveDown);
    actDelete = addViewAction(tr("&Remove"), QKeySequence::Delete, &PaletteView::removeSelected);
    // The stack enables these only when there is a step to take back or replay, and adds the
    // step's text to the given one, as in "Undo Remove".
    actUndo = steps.createUndoAction(this, tr("Undo"));
    actUndo->setShortcut(QKeySequence::Undo);
    actRedo = steps.createRedoAction(this, tr("Redo"));
    actRedo->setShortcut(QKeySequence::Redo);
    for (QAction *action : {actUndo, actRedo}) {
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
    // Import and Export share the buttons' text, mnemonic included, and their keys.
    actImport = addViewAction(cmdImport->text(), importKeys, &PaletteView::askImport);
    actExport = addViewAction(cmdExport->text(), exportKeys, &PaletteView::askExport);
    // Enter on the list is its own (QListView::activated); the action serves the menu.
    actUse->setShortcutContext(Qt::WidgetShortcut);
}

// Added to the dialog, the action's key works wherever focus is in the window, since a QAction's
// shortcut context defaults to the window; the same action is what showMenu puts in the context
// menu.
QAction *PaletteView::addViewAction(const QString &text, const QKeySequence &keys,
                                    void (PaletteView::*act)())
{
    auto *action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    connect(action, &QAction::triggered, this, act);
    return action;
}

void PaletteView::placeControls()
{
    auto *buttons = new QGridLayout;
    buttons->addWidget(cmdImport, 0, 0);
    buttons->addWidget(cmdExport, 0, 1);
    buttons->addWidget(cmdClose, 0, 2);
    auto *whole = new QVBoxLayout(this);
    // Stretch 1: the list takes all the height the message and buttons leave, so a message wrapped
    // over more lines shrinks the list.
    whole->addWidget(colours, 1);
    whole->addWidget(lblMessage);
    whole->addLayout(buttons);
    // A size of its own, whatever the colours and the language: it fits beside the main window
    // on a screen 1024 pixels wide.
    setFixedSize(300, 400);
    // Focus starts in the list, so the keys act on the colours as soon as the window opens.
    colours->setFocus();
}

void PaletteView::connectControls()
{
    connect(cmdImport, &QPushButton::clicked, this, &PaletteView::askImport);
    connect(cmdExport, &QPushButton::clicked, this, &PaletteView::askExport);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(colours, &QListView::activated, this, &PaletteView::chooseColour);
    connect(colours, &QListView::clicked, this, [this](const QModelIndex &index) {
        // A click that extends the selection only selects.
        if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
            chooseColour(index);
    });
    // A custom menu, so showMenu can enable the row actions by the selection each time it opens.
    colours->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(colours, &QWidget::customContextMenuRequested, this, &PaletteView::showMenu);
    // Once the editor has closed: the list changes with the name.
    connect(model, &PaletteModel::renameAsked, this, &PaletteView::rename, Qt::QueuedConnection);
    // The rows arrive in the model's numbering, and to is the row they were dropped before,
    // counted with the dragged colours still in place.
    connect(model, &PaletteModel::moveAsked, this, [this](const QList<int> &rows, int to) {
        std::vector<std::size_t> moved(rows.begin(), rows.end());
        // The place before which they go, counted without them.
        const auto before =
            std::ranges::count_if(moved, [to](std::size_t row) { return row < std::size_t(to); });
        // Rows 1 and 2 of six dropped before row 5: both lie before 5, so they take places 3 and
        // 4, just before the colour that was row 5.
        moveRows(moved, std::size_t(to) - std::size_t(before));
    });
    connect(model, &PaletteModel::dropAsked, this, &PaletteView::takeDrop);
    // A change made elsewhere keeps the selection where it was, as far as the list reaches.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Taken before the reset, since a reset clears the selection model.
        selectedBeforeReset = selectedRows();
        currentBeforeReset = colours->currentIndex().row();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        selectRows(selectedBeforeReset);
        // The current row is kept by number and held to the last row: current row 9 with five rows
        // left becomes row 4. With no current row before, or an empty list after, none is set.
        if (currentBeforeReset >= 0 && model->rowCount() > 0)
            colours->setCurrentIndex(
                model->index(std::min(currentBeforeReset, model->rowCount() - 1)));
        // The empty text is also the list's accessible description, and only while the list is
        // empty.
        colours->setAccessibleDescription(model->rowCount() == 0 ? colours->emptyText()
                                                                 : QString());
    });
    // A problem shows at once, in place of any message.
    connect(kept, &KeptColours::problemChanged, this, &PaletteView::showProblem);
    // The same description at start, before any reset.
    colours->setAccessibleDescription(model->rowCount() == 0 ? colours->emptyText() : QString());
}

void PaletteView::setCodeForm(colour::TextForm form)
{
    model->setCodeForm(form);
}

void PaletteView::showEvent(QShowEvent *event)
{
    // KeptColours is watched only while this window shows.
    kept->setWatched(true);
    QDialog::showEvent(event);
}

void PaletteView::hideEvent(QHideEvent *event)
{
    kept->setWatched(false);
    QDialog::hideEvent(event);
}

// The list has one column, so each selected row gives one index. Sorted ascending: moveUp and
// moveDown read the first and last, and removeSelected's redo selects near the first.
std::vector<std::size_t> PaletteView::selectedRows() const
{
    std::vector<std::size_t> rows;
    for (const QModelIndex &index : colours->selectionModel()->selectedIndexes())
        rows.push_back(std::size_t(index.row()));
    std::ranges::sort(rows);
    return rows;
}

// Rows past the end are skipped, as after a removal shortened the list. The old selection is
// replaced; the first row kept becomes current without changing the selection, and when none is
// kept the selection is only cleared.
void PaletteView::selectRows(const std::vector<std::size_t> &rows)
{
    QItemSelection selection;
    for (std::size_t row : rows) {
        if (row < std::size_t(model->rowCount()))
            selection.select(model->index(int(row)), model->index(int(row)));
    }
    colours->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty())
        colours->selectionModel()->setCurrentIndex(selection.indexes().first(),
                                                   QItemSelectionModel::NoUpdate);
}

// Hands the colour over first, then says whether the main window shows it exactly.
void PaletteView::chooseColour(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const colour::Rgb chosen = kept->entries().at(std::size_t(index.row())).colour;
    emit colourChosen(chosen);
    // The main window takes the colour as a paste does: in web-safe mode the nearest web-safe
    // colour, which is said here with the way to have it exactly.
    if (webSafeOnly && webSafeOnly()) {
        // The colour the main window will show, component by component; when setWebSafeOnly was
        // never called, webSafeOnly is empty and no check is made.
        const auto snap = [](int component) {
            return int(colour::snapToWebSafe(std::int16_t(component)));
        };
        const colour::Rgb taken{snap(chosen.red), snap(chosen.green), snap(chosen.blue)};
        if (!(taken == chosen)) {
            tell(tr("The window holds only web-safe colors: it shows %1, the nearest to %2. "
                    "Uncheck Web Safe Only to have it exactly.")
                     .arg(language::isolated(fromStd(colour::cssHex(taken))),
                          language::isolated(fromStd(colour::cssHex(chosen)))));
            return;
        }
    }
    // An exact take clears any earlier message, down to a standing problem.
    tell({});
}

void PaletteView::useCurrent()
{
    chooseColour(colours->currentIndex());
}

// The rows are read with their colours once, when the step is made, so undo and redo act on the
// same colours.
void PaletteView::removeSelected()
{
    const std::vector<KeptColours::Placed> removed = kept->placed(selectedRows());
    if (removed.empty())
        return;
    steps.push(new Step(
        tr("Remove"),
        [this, removed] {
            kept->remove(removed);
            // The row where the first removed colour was is selected, held to the last row:
            // removing rows 3 and 4 of five leaves three and selects row 2. An emptied list
            // selects nothing, as row 0 is past its end.
            selectRows(
                {std::min(removed.front().index, std::size_t(std::max(0, model->rowCount() - 1)))});
        },
        [this, removed] {
            // Undo puts the colours back at their places and selects them all.
            kept->restore(removed);
            selectRows(indicesOf(removed));
        }));
}

// The editor's text returns through the model's renameAsked signal to rename.
void PaletteView::renameCurrent()
{
    const QModelIndex current = colours->currentIndex();
    if (current.isValid())
        colours->edit(current);
}

// Example: "  Brand\tblue\n" is kept as "Brand blue".
void PaletteView::rename(int row, const QString &typed)
{
    // As the palette file holds it: on one line, without blanks around it.
    QString name = typed;
    for (const QChar lineBreak : {u'\t', u'\n', u'\r'})
        name.replace(lineBreak, QLatin1Char(' '));
    name = name.trimmed();
    const std::vector<KeptColours::Placed> named = kept->placed({std::size_t(row)});
    // A row no longer kept, or a name that tidies to the one it has, makes no step, so Ctrl+Z has
    // nothing empty to take back.
    if (named.empty() || fromStd(named.front().entry.name) == name)
        return;
    const KeptColours::Placed before = named.front();
    KeptColours::Placed after = before;
    after.entry.name = name.toStdString();
    steps.push(new Step(
        tr("Name"),
        [this, before, after] {
            // KeptColours::rename is given the colour as it stands before the change: before for
            // redo, after for undo; both have the same place.
            kept->rename(before, after.entry.name);
            selectRows({after.index});
        },
        [this, before, after] {
            kept->rename(after, before.entry.name);
            selectRows({before.index});
        }));
}

// All selected colours move as one block starting a row above the first: rows 2 and 5 go to 1 and
// 2.
void PaletteView::moveUp()
{
    const std::vector<std::size_t> rows = selectedRows();
    if (!rows.empty() && rows.front() > 0)
        moveRows(rows, rows.front() - 1);
}

// Once the last is not at the end, the block starts a row below the first selected: rows 2 and 5
// of seven go to 3 and 4.
void PaletteView::moveDown()
{
    const std::vector<std::size_t> rows = selectedRows();
    if (!rows.empty() && rows.back() + 1 < std::size_t(model->rowCount()))
        moveRows(rows, rows.front() + 1);
}

// Moves the colours, in their order, together to places from `to` on.
void PaletteView::moveRows(const std::vector<std::size_t> &rows, std::size_t to)
{
    // An empty result, as when no row is still kept, makes no step.
    const std::vector<KeptColours::Placed> from = kept->placed(rows);
    if (from.empty())
        return;
    std::vector<std::size_t> places;
    for (std::size_t index = 0; index < from.size(); ++index)
        places.push_back(to + index);
    // Places equal to the current ones, as rows 1 and 2 dropped back at 1, make no step.
    if (places == indicesOf(from))
        return;
    // The same colours at their new places, from which undo moves them back to their old ones.
    std::vector<KeptColours::Placed> landed;
    for (std::size_t index = 0; index < from.size(); ++index)
        landed.push_back({from[index].entry, places[index]});
    steps.push(new Step(
        tr("Move"),
        [this, from, places] {
            kept->move(from, places);
            selectRows(places);
        },
        [this, from, landed] {
            kept->move(landed, indicesOf(from));
            selectRows(indicesOf(from));
        }));
}

void PaletteView::takeDrop(const QMimeData *data, int row)
{
    // A colour found is kept, unnamed, before the drop row; otherwise the message gives the reason
    // colourOffered has, if any.
    const ColourOffer offered = colourOffered(data);
    if (offered.colour) {
        keepAt({{*offered.colour, {}}}, std::size_t(row));
        tell({});
        return;
    }
    tell(offered.whyNot.isEmpty()
             ? tr("No color code in what was dropped: nothing was kept.")
             : tr("No opaque color in what was dropped: %1")
                   .arg(language::isolated(offered.whyNot, language::Argument::words)));
}

// Keeps colours before place `at`, as one step Ctrl+Z takes back.
void PaletteView::keepAt(const std::vector<colour::PaletteEntry> &entries, std::size_t at)
{
    // A place past the end keeps the colours at the end; a drop row of -1, converted to
    // std::size_t, is its largest value and lands there too.
    const std::size_t place = std::min(at, kept->entries().size());
    // Each colour with the place it will take: three colours at 4 fill 4, 5 and 6.
    std::vector<KeptColours::Placed> added;
    for (std::size_t index = 0; index < entries.size(); ++index)
        added.push_back({entries[index], place + index});
    // Undo only removes them; the selection is then left to the reset handlers.
    steps.push(new Step(
        tr("Keep"),
        [this, entries, place, added] {
            kept->add(entries, place);
            selectRows(indicesOf(added));
        },
        [this, added] { kept->remove(added); }));
}

// The file is read as a GIMP palette only when it looks like one; otherwise the colours
// coloursInText finds in its text are kept.
bool PaletteView::importFrom(const QString &path)
{
    const QString shownName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(tr("%1 cannot be read: %2")
                 .arg(language::isolated(shownName),
                      language::isolated(file.errorString(), language::Argument::words)));
        return false;
    }
    // Checked before reading, so a larger file is never read into memory.
    if (file.size() > largestImport) {
        tell(tr("%1 is too large to hold a list of colors.").arg(language::isolated(shownName)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    std::vector<colour::PaletteEntry> found;
    if (colour::looksLikeGimpPalette(text)) {
        const colour::PaletteReading reading = colour::readGimpPalette(text);
        // A palette that fails to read keeps nothing: the message names the bad line, or else says
        // the text is not UTF-8.
        if (!reading.palette) {
            tell(reading.fault == colour::PaletteFault::badLine
                     ? tr("%1 is not a GIMP palette that can be read: line %2 is neither a "
                          "color nor a comment.")
                           .arg(language::isolated(shownName))
                           .arg(language::isolated(reading.line))
                     : tr("%1 is not a GIMP palette that can be read: it is not UTF-8 text.")
                           .arg(language::isolated(shownName)));
            return false;
        }
        found = reading.palette->entries;
    } else {
        found = colour::coloursInText(text);
    }
    if (found.empty()) {
        tell(tr("No colors found in %1: nothing was kept.").arg(language::isolated(shownName)));
        return false;
    }
    // All found colours go to the end as one step, so one Ctrl+Z takes the whole import back.
    keepAt(found, kept->entries().size());
    tell(tr("Colors kept from %1: %2.")
             .arg(language::isolated(shownName))
             .arg(language::isolated(found.size())));
    return true;
}

bool PaletteView::exportTo(const QString &path, Export form)
{
    const std::vector<colour::PaletteEntry> &entries = kept->entries();
    std::string text;
    switch (form) {
    case Export::gimpPalette:
        // The palette's name is the file's name without its last suffix: "brand.colours.gpl" names
        // it "brand.colours".
        text = colour::gimpPaletteText({QFileInfo(path).completeBaseName().toStdString(), entries});
        break;
    case Export::cssProperties:
        text = colour::cssCustomProperties(entries);
        break;
    case Export::lines:
        // Lines use the codes in the form the model shows.
        text = colour::paletteLines(entries, model->codeForm(), true);
        break;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was. An empty list is written too, and said as 0
    // colours.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
                         file.commit();
    const QString shownName = QFileInfo(path).fileName();
    if (!written) {
        tell(tr("%1 could not be written: %2. Choose another folder.")
                 .arg(language::isolated(shownName),
                      language::isolated(file.errorString(), language::Argument::words)));
        return false;
    }
    tell(tr("Colors saved in %1: %2.")
             .arg(language::isolated(shownName))
             .arg(language::isolated(entries.size())));
    return true;
}

void PaletteView::askImport()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Colors"), QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
        tr("Palettes and style sheets (*.gpl *.css *.scss *.less *.html *.svg *.txt);;"
           "All files (*)"));
    // A cancelled dialog gives an empty path and nothing happens.
    if (!path.isEmpty())
        importFrom(path);
}

void PaletteView::askExport()
{
    const QString gimp = tr("GIMP palette (*.gpl)");
    const QString css = tr("CSS custom properties (*.css)");
    const QString lines = tr("Plain text, one color a line (*.txt)");
    QString chosen = gimp;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export Colors"),
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
            QStringLiteral("/palette.gpl"),
        QStringList{gimp, css, lines}.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return;
    // The filter chosen decides the form; any other filter text counts as a GIMP palette.
    const Export form = chosen == css     ? Export::cssProperties
                        : chosen == lines ? Export::lines
                                          : Export::gimpPalette;
    const QString suffix = form == Export::cssProperties ? QStringLiteral(".css")
                           : form == Export::lines       ? QStringLiteral(".txt")
                                                         : QStringLiteral(".gpl");
    // The suffix is added only to a name without one: "brand" with the CSS filter becomes
    // "brand.css", while "brand.txt" keeps its suffix and is still written as CSS.
    if (QFileInfo(path).suffix().isEmpty())
        path += suffix;
    exportTo(path, form);
}

void PaletteView::showMenu(const QPoint &at)
{
    QMenu menu(this);
    menu.setAccessibleName(tr("Palette"));
    // The row actions are enabled only with a selection while the menu shows, then enabled again
    // after exec returns, since a disabled action's key would not work.
    const bool any = !selectedRows().empty();
    for (QAction *action : {actUse, actRename, actUp, actDown, actDelete})
        action->setEnabled(any);
    menu.addActions({actUse, actRename, actUp, actDown, actDelete});
    menu.addSeparator();
    menu.addActions({actUndo, actRedo});
    menu.addSeparator();
    menu.addActions({actKeep, actImport, actExport});
    // exec waits until the menu closes; customContextMenuRequested gives the point in the
    // viewport's coordinates.
    menu.exec(colours->viewport()->mapToGlobal(at));
    for (QAction *action : {actUse, actRename, actUp, actDown, actDelete})
        action->setEnabled(true);
}

QString PaletteView::message() const
{
    return lblMessage->text();
}

void PaletteView::tell(const QString &message)
{
    // A failure to write outlasts every other message until a write succeeds.
    if (!kept->problem().isEmpty() && message.isEmpty())
        return;
    // Reached with an empty message only when there is no problem, which clears the label.
    lblMessage->setText(message.isEmpty() ? kept->problem() : message);
}

void PaletteView::showProblem(const QString &problem)
{
    // The label takes the problem as it is: an empty one clears it, and any message with it.
    lblMessage->setText(problem);
}
