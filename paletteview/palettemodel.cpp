/*
 * A list model over KeptColours that shows each colour as its code in the chosen text form,
 * followed by its name. It turns renames and drops into signals rather than changing anything
 * itself, and any change of the kept colours resets the model. A drag carries the top-most
 * selected colour as colour data and #RRGGBB, plus its rows tagged with the process id and this
 * model's address. A drop carrying this model's tag asks for a move; any other asks for a drop at
 * the target row.
 */
#include "palettemodel.h"

#include "colourcopy.h"
#include "keptcolours.h"
#include "language.h"

#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {

// The rows of this list a drag carries, for a move within it: whose list, and which rows.
const QString rowsType = QStringLiteral("application/x-tintory-palette-rows");

QByteArray rowsData(const void *model, const QList<int> &rows)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The process id and the model's address together tell this list's own rows apart from rows
    // dragged out of another list or another running copy.
    out << QCoreApplication::applicationPid() << quintptr(model) << rows;
    return bytes;
}

// The rows, when the drag came from this very list.
std::optional<QList<int>> rowsFrom(const QMimeData *data, const void *model)
{
    if (!data || !data->hasFormat(rowsType))
        return std::nullopt;
    QDataStream in(data->data(rowsType));
    qint64 process = 0;
    quintptr source = 0;
    QList<int> rows;
    in >> process >> source >> rows;
    // Rows from another list or process are not a move; the caller then looks at the colour or
    // text data instead.
    if (process != QCoreApplication::applicationPid() || source != quintptr(model))
        return std::nullopt;
    return rows;
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

PaletteModel::PaletteModel(KeptColours *kept, QObject *parent)
    : QAbstractListModel(parent), kept(kept)
{
    connect(kept, &KeptColours::changed, this, [this] {
        // The kept colours are replaced whole on each change, so the view fetches the count and
        // every row again.
        beginResetModel();
        endResetModel();
    });
}

void PaletteModel::setCodeForm(colour::TextForm codeForm)
{
    if (form == codeForm)
        return;
    form = codeForm;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QString PaletteModel::codeOf(int row) const
{
    return fromStd(colour::colourText(kept->entries().at(std::size_t(row)).colour, form));
}

int PaletteModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kept->entries().size());
}

QVariant PaletteModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const colour::PaletteEntry &entry = kept->entries()[std::size_t(index.row())];
    const QString name = fromStd(entry.name);
    switch (role) {
    case Qt::DisplayRole: {
        // Right to left, the code stands as one left-to-right whole ("#3A7BC8", never
        // "3A7BC8#").
        const QString code = language::isolated(codeOf(index.row()));
        // Three spaces part the code from a name; a colour without a name shows its code alone.
        return name.isEmpty() ? code : code + QStringLiteral("   ") + name;
    }
    case Qt::EditRole:
        return name;
    case Qt::DecorationRole:
        return QColor(entry.colour.red, entry.colour.green, entry.colour.blue);
    case Qt::AccessibleTextRole: {
        const QString code = codeOf(index.row());
        // Places count from one: the first of five colours reads as 1 of 5.
        return name.isEmpty()
                   ? tr("%1, %2 of %3", "a color's code, its place and how many there are")
                         .arg(language::isolated(code))
                         .arg(language::isolated(index.row() + 1))
                         .arg(language::isolated(rowCount()))
                   : tr("%1, %2, %3 of %4",
                        "a color's code, its name, its place and how many there are")
                         .arg(language::isolated(code), language::isolated(name))
                         .arg(language::isolated(index.row() + 1))
                         .arg(language::isolated(rowCount()));
    }
    case ColourRole:
        return QColor(entry.colour.red, entry.colour.green, entry.colour.blue);
    default:
        return {};
    }
}

bool PaletteModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The model changes nothing itself. It passes the row and the new text on and reports the edit
    // as taken; the row shows the new name only once the kept colours change.
    emit renameAsked(index.row(), value.toString());
    return true;
}

Qt::ItemFlags PaletteModel::flags(const QModelIndex &index) const
{
    // Drops go between colours, or after the last.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemNeverHasChildren;
}

QStringList PaletteModel::mimeTypes() const
{
    return {rowsType, QStringLiteral("application/x-color"), QStringLiteral("text/plain")};
}

QMimeData *PaletteModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows << index.row();
    // Sorted, so the drag's colour is the top-most selected row, whatever order the selection came
    // in.
    std::ranges::sort(rows);
    if (rows.isEmpty())
        return nullptr;
    // The first colour, as the swatch gives it: its colour data and #RRGGBB.
    const colour::Rgb first = kept->entries().at(std::size_t(rows.first())).colour;
    QMimeData *data = colourMimeData(colour::cssHex(first), first);
    data->setData(rowsType, rowsData(this, rows));
    return data;
}

Qt::DropActions PaletteModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions PaletteModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool PaletteModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                   const QModelIndex &parent) const
{
    // Taken are this list's own rows, colour data or text, and only at the top level, never into
    // an item.
    return !parent.isValid() && data &&
           (rowsFrom(data, this) || data->hasColor() || data->hasText());
}

bool PaletteModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction || parent.isValid())
        return false;
    // A row of -1 means after the last: with four colours, to is 4.
    const int to = row < 0 ? rowCount() : row;
    if (const auto rows = rowsFrom(data, this)) {
        emit moveAsked(*rows, to);
        // The move is done: the list has nothing to remove after the drag.
        return false;
    }
    // Colour or text data goes on with its target row; reading a colour from it is left to whoever
    // listens.
    emit dropAsked(data, to);
    return true;
}
