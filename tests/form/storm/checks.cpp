// What the storm checks after every action (and at every step of a drag): the window agrees
// with itself, and with what the action must have left behind.

#include "storm.h"

#include <QClipboard>
#include <QMimeData>
#include <QToolTip>

namespace storm {

namespace {

QString barNames(const std::vector<int> &indexes)
{
    QStringList names;
    for (int index : indexes)
        names << QLatin1String(Window::channelNames[index]);
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QLatin1String(", "));
}

QString listed(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1String(", "));
}

} // namespace

int Storm::barIndex(QScrollBar *bar) const
{
    for (int index = 0; index < 3; ++index) {
        if (bar->objectName() == QLatin1String(Window::channelNames[index]))
            return index;
    }
    return -1;
}

Inputs Storm::inputs()
{
    Inputs now;
    for (int index = 0; index < 3; ++index)
        now.positions[index] = w.bar(Window::channelNames[index])->sliderPosition();
    now.factor = w.form.factor();
    now.format = w.format()->currentText();
    return now;
}

// Keeps the first fault an action shows.
void Storm::fail(const QString &fault)
{
    if (failure.isEmpty())
        failure = fault;
}

// Every Change shows the colour of the positions as they stand, as after any movement.
void Storm::changed(int index)
{
    changes.push_back(index);
    if (!failure.isEmpty())
        return;
    const QString code = QString::fromStdString(readoutOf(inputs()).code);
    if (w.text("txtCode") != code)
        fail(QStringLiteral("after %1's Change the code shows \"%2\", expected \"%3\"")
                 .arg(QLatin1String(Window::channelNames[index]), w.text("txtCode"), code));
}

QString Storm::broken()
{
    if (QString fault = rangeFault(); !fault.isEmpty())
        return fault;
    if (QString fault = expectationFault(); !fault.isEmpty())
        return fault;
    return readoutFault();
}

// Every position within 0 and its maximum, and the mode's rows in step with the box.
QString Storm::rangeFault()
{
    const colour::RangeMode mode = colour::rangeMode(checkBox()->isChecked());
    if (w.form.factor() != mode.factor)
        return QStringLiteral("Factor is %1 with the check box %2")
            .arg(w.form.factor())
            .arg(checkBox()->isChecked() ? "checked" : "clear");
    for (const char *name : Window::channelNames) {
        QScrollBar *bar = w.bar(name);
        if (bar->minimum() != 0 || bar->maximum() != mode.maximum ||
            bar->pageStep() != mode.largeChange || bar->singleStep() != 1)
            return QStringLiteral("%1 has range %2 to %3, steps %4 and %5, Factor %6")
                .arg(QLatin1String(name))
                .arg(bar->minimum())
                .arg(bar->maximum())
                .arg(bar->singleStep())
                .arg(bar->pageStep())
                .arg(w.form.factor());
        for (int position : {bar->value(), bar->sliderPosition()}) {
            if (position < 0 || position > bar->maximum())
                return QStringLiteral("%1 stands at %2 of %3")
                    .arg(QLatin1String(name))
                    .arg(position)
                    .arg(bar->maximum());
        }
    }
    return {};
}

// What the current action said it must leave behind. Reads the window only, so that it can
// be asked again while waiting for an answer.
QString Storm::expectationFault()
{
    if (w.form.buttonDown())
        return QStringLiteral("a picture button still counts as held");
    if (w.ends != expectedEnds)
        return QStringLiteral("Exit ran %1 times, expected %2").arg(w.ends).arg(expectedEnds);
    if (expected.positions && w.positions() != *expected.positions)
        return QStringLiteral("positions %1, expected %2")
            .arg(listed(w.positions()), listed(*expected.positions));
    if (expected.checked && checkBox()->isChecked() != *expected.checked)
        return QStringLiteral("the check box did not toggle as expected");
    if (expected.focus && QApplication::focusWidget() != *expected.focus)
        return QStringLiteral("the focus is on %1, expected %2")
            .arg(nameOf(QApplication::focusWidget()), nameOf(*expected.focus));
    if (w.text("txtWindow") != windowText)
        return QStringLiteral("the swatch's text changed to \"%1\"").arg(w.text("txtWindow"));
    if (expected.format && w.format()->currentText() != *expected.format)
        return QStringLiteral("the format box reads \"%1\", expected \"%2\"")
            .arg(w.format()->currentText(), *expected.format);
    if (expected.boxText && expected.boxText->first->text() != expected.boxText->second)
        return QStringLiteral("%1 reads \"%2\" after the paste, expected \"%3\"")
            .arg(nameOf(expected.boxText->first), expected.boxText->first->text(),
                 expected.boxText->second);
    if (expected.changes && changes != *expected.changes)
        return QStringLiteral("the bars changed in the order %1, expected %2")
            .arg(barNames(changes), barNames(*expected.changes));
    if (expected.refused) {
        const bool said = QToolTip::isVisible() && QToolTip::text() == expected.refusal;
        if (said != *expected.refused)
            return QString::fromLatin1(said ? "it said \"%1\"" : "it did not say \"%1\"")
                .arg(expected.refusal);
    }
    if (expected.clipboardText) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || data->text() != *expected.clipboardText)
            return QStringLiteral("the clipboard holds \"%1\", expected \"%2\"")
                .arg(data ? data->text() : QString(), *expected.clipboardText);
        if (expected.clipboardColour &&
            (!data->hasColor() ||
             qvariant_cast<QColor>(data->colorData()) != *expected.clipboardColour))
            return QStringLiteral("the clipboard's colour data is %1, expected %2")
                .arg(qvariant_cast<QColor>(data->colorData()).name(),
                     expected.clipboardColour->name());
    }
    return {};
}

// The readout is the computation from the positions, Factor and the format text. Text
// typed into a readout box stays until the readout next runs, and then all of it goes;
// the readout need not run when its result stays the same (black, whatever Factor).
QString Storm::readoutFault()
{
    const Inputs now = inputs();
    const colour::Readout readout = readoutOf(now);
    const QColor colour(readout.swatch.red, readout.swatch.green, readout.swatch.blue);
    if (w.swatch() != colour)
        return QStringLiteral("the swatch is %1, expected %2")
            .arg(w.swatch().name(), colour.name());
    const std::map<QString, QString> shownTexts{
        {QStringLiteral("txtCode"), QString::fromStdString(readout.code)},
        {QStringLiteral("txtName"), QString::fromStdString(readout.name)},
        {QStringLiteral("txtWebSafe"), QString::fromStdString(readout.webSafe)},
    };
    // A readout that had to change must have run.
    if (shownTexts != std::exchange(lastShown, shownTexts)) {
        typedInto.clear();
    } else if (!typedInto.empty()) {
        int kept = 0;
        int replaced = 0;
        for (const auto &[box, typed] : typedInto) {
            kept += box->text() == typed;
            replaced += box->text() == shownTexts.at(box->objectName());
        }
        if (replaced == static_cast<int>(typedInto.size()))
            typedInto.clear();
        else if (kept != static_cast<int>(typedInto.size()))
            return QStringLiteral("typed text was replaced in some readout boxes only");
    }
    for (const auto &[name, text] : shownTexts) {
        QLineEdit *box = w.box(qPrintable(name));
        if (!typedInto.contains(box) && box->text() != text)
            return QStringLiteral("%1 shows \"%2\", expected \"%3\" (format \"%4\")")
                .arg(name, box->text(), text, now.format);
    }
    // Only the exact words choose the decimal code, which alone begins with a space.
    const bool decimal = now.format == QLatin1String("Decimal RGB");
    if (!typedInto.contains(w.box("txtCode")) && w.text("txtCode").startsWith(' ') != decimal)
        return QStringLiteral("the code \"%1\" is in the wrong format for \"%2\"")
            .arg(w.text("txtCode"), now.format);
    return {};
}

QString Storm::report(const QString &action)
{
    return QStringLiteral("storm seed %1, action %2 of the run: %3\n  broke: %4\n"
                          "  positions %5, Factor %6, format \"%7\"\n  before it: %8")
        .arg(seed)
        .arg(step)
        .arg(action, failure)
        .arg(listed(w.positions()))
        .arg(w.form.factor())
        .arg(w.format()->currentText(), recent.join(QLatin1String("; ")));
}

} // namespace storm
