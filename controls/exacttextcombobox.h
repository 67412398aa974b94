#pragma once

#include <QComboBox>

// An editable combo box whose text is exactly what the user typed or chose.
//
// Change follows each edit of the text by the user, Click each choice from the list.
// The toolkit's completion and its habit of replacing a typed text by a list entry that
// matches it in another case are switched off: "decimal rgb" stays as typed.
class ExactTextComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ExactTextComboBox(QWidget *parent);

    void showPopup() override;

signals:
    void Change();
    void Click();
};
