#include "exacttextcombobox.h"

#include "language.h"

#include <QAbstractItemView>
#include <QLineEdit>

ExactTextComboBox::ExactTextComboBox(QWidget *parent) : QComboBox(parent)
{
    // Made editable by giving it its text field, as setEditable(true) does, but without
    // setEditable's making of the list, its scrollers and its delegates at start-up: the list is
    // made, as it would be made now, when it is first opened.
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ExactTextComboBox::Change);
    connect(this, &QComboBox::activated, this, &ExactTextComboBox::Click);
}

void ExactTextComboBox::showPopup()
{
    // The list is made when it is first opened, not at start-up; it takes the focus while
    // open, so it is named after the box.
    if (view()->accessibleName().isEmpty())
        view()->setAccessibleName(
            tr("%1 list").arg(language::isolated(accessibleName(), language::Argument::words)));
    QComboBox::showPopup();
}
