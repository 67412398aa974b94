#include "combobox.h"

#include <QAbstractItemView>
#include <QLineEdit>

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Change);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::showPopup()
{
    // The list is made when it is first opened, not at start-up; it takes the focus while
    // open, so it is named after the box.
    if (view()->accessibleName().isEmpty())
        view()->setAccessibleName(accessibleName() + QStringLiteral(" list"));
    QComboBox::showPopup();
}
