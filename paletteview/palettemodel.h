#pragma once

#include "colourtext.h"

#include <QAbstractListModel>
#include <QMimeData>

class KeptColours;

// The kept colours as a list: each a swatch with its code (in the form the window's format box
// shows) and its name, read by a screen reader as "#3A7BC8, Brand blue, 3 of 12". Its name is
// what F2 edits. Dragged out, colours carry colour data and their code, as the swatch gives
// them; dropped here, colours from another program are kept, and colours of this list move.
class PaletteModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PaletteModel(KeptColours *kept, QObject *parent = nullptr);

    static constexpr int ColourRole = Qt::UserRole;

    void setCodeForm(colour::TextForm form);
    colour::TextForm codeForm() const { return form; }
    QString codeOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    // A name typed with F2, colours of this list dropped at a new place, and colours dropped
    // from elsewhere: the view makes each a step that Ctrl+Z takes back.
    void renameAsked(int row, const QString &name);
    void moveAsked(const QList<int> &rows, int to);
    void dropAsked(const QMimeData *data, int row);

private:
    KeptColours *kept;
    colour::TextForm form = colour::TextForm::hex;
};
