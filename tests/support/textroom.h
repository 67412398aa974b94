#pragma once

// How much room a control gives its text, by the style's own measure, so that tests can
// tell whether a caption or a readout shows whole.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>

// Room for text inside each kind of control, by the style's own measure.
inline QRect textRoom(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QLineEdit *edit = combo->lineEdit();
        return edit->contentsRect().adjusted(2, 1, -2, -1).translated(edit->pos());
    }
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->contentsRect().adjusted(2, 1, -2, -1);
    if (auto *check = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return control->contentsRect();
}
