#pragma once

#include "colourtext.h"
#include "palette.h"
#include "rgb.h"

#include <QDialog>
#include <QUndoStack>
#include <functional>

class KeptColours;
class PaletteList;
class PaletteModel;
class QAction;
class QLabel;
class QMimeData;
class QPushButton;

// The kept colours, in a window of their own beside the main one, left open while the user
// mixes. A click, Enter or a double click on a colour hands it to the main window, which takes
// it as a paste (colourChosen). Delete removes the selected colours and Ctrl+Z brings them
// back; F2 names a colour; Ctrl+Up and Ctrl+Down, or a drag, move them; a colour dropped here
// is kept; Ctrl+O imports colours from a file and Ctrl+S exports them.
class PaletteView : public QDialog
{
    Q_OBJECT
public:
    PaletteView(KeptColours *kept, QWidget *parent);

    // How an export writes the colours.
    enum class Export
    {
        gimpPalette,
        cssProperties,
        lines
    };

    // The codes in the form the main window's format box shows.
    void setCodeForm(colour::TextForm form);
    // Asked when a colour is chosen: whether the main window holds only web-safe colours.
    void setWebSafeOnly(std::function<bool()> asked) { webSafeOnly = std::move(asked); }

    // Keeps the colours a file holds; says how many, or why none. False when none were kept.
    bool importFrom(const QString &path);
    // Writes every colour to the file; says where, or why it failed.
    bool exportTo(const QString &path, Export form);
    QString message() const;
    PaletteList *list() const { return colours; }

signals:
    // The main window's colour should become this one.
    void colourChosen(const colour::Rgb &colour);
    // Ctrl+D here too keeps the main window's colour.
    void keepAsked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createControls();
    void placeControls();
    void connectControls();
    QAction *addViewAction(const QString &text, const QKeySequence &keys,
                           void (PaletteView::*act)());

    std::vector<std::size_t> selectedRows() const;
    void selectRows(const std::vector<std::size_t> &rows);
    void chooseColour(const QModelIndex &index);
    void useCurrent();
    void removeSelected();
    void renameCurrent();
    void rename(int row, const QString &typed);
    void moveUp();
    void moveDown();
    void moveRows(const std::vector<std::size_t> &rows, std::size_t to);
    void takeDrop(const QMimeData *data, int row);
    void keepAt(const std::vector<colour::PaletteEntry> &entries, std::size_t at);
    void askImport();
    void askExport();
    void showMenu(const QPoint &at);
    void tell(const QString &message);
    void showProblem(const QString &problem);

    KeptColours *kept;
    PaletteModel *model;
    QUndoStack steps;
    std::function<bool()> webSafeOnly;
    std::vector<std::size_t> selectedBeforeReset;
    int currentBeforeReset = -1;

    PaletteList *colours;
    QLabel *lblMessage;
    QPushButton *cmdImport;
    QPushButton *cmdExport;
    QPushButton *cmdClose;
    QAction *actKeep;
    QAction *actUse;
    QAction *actRename;
    QAction *actUp;
    QAction *actDown;
    QAction *actDelete;
    QAction *actUndo;
    QAction *actRedo;
    QAction *actImport;
    QAction *actExport;
};
