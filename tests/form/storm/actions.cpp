// The storm's actions: clicks and drags on the scroll bars, keys to whatever has the focus,
// access keys, the check box, Make Safe, short clicks on the picture buttons, editing of the
// format box and the text boxes, and colours in and out: copies, pastes of whatever a
// clipboard may hold, drops on the swatch and its menu. Each plan draws its random choices
// in a fixed order, so that a seed always makes the same storm.

#include "storm.h"

#include "typing.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace storm {

namespace {

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// The text box the focus is in, if any; the format box's text field is one.
QLineEdit *textBoxWithFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *box = qobject_cast<QComboBox *>(focus))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(focus);
}

QList<QAction *> itemsOf(QMenu *menu)
{
    QList<QAction *> items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items << action;
    }
    return items;
}

enum MenuItem
{
    copyHexItem,
    copyRgbItem,
    copyHslItem,
    copyOklchItem,
    pasteItem,
    escape
};

// What a copy item gives for a colour: the two forms the storm knows itself, and the style
// sheets' forms as the colour core writes them.
QString copiedBy(MenuItem item, const colour::Rgb &colour)
{
    switch (item) {
    case copyHexItem:
        return offers::hexOf(colour);
    case copyRgbItem:
        return offers::rgbOf(colour);
    case copyHslItem:
        return QString::fromStdString(colour::cssHsl(colour));
    case copyOklchItem:
        return QString::fromStdString(colour::cssOklch(colour));
    default:
        return {};
    }
}

} // namespace

const std::vector<Storm::Choice> &Storm::choices()
{
    static const std::vector<Choice> table{
        {12, &Storm::clickScrollBar}, {5, &Storm::dragThumb},          {22, &Storm::keyOnTheFocus},
        {8, &Storm::moveTheFocus},    {5, &Storm::pressAccessKey},     {4, &Storm::clickCheckBox},
        {3, &Storm::clickMakeSafe},   {8, &Storm::clickPictureButton}, {9, &Storm::editFormat},
        {3, &Storm::chooseFormat},    {6, &Storm::typeInTextBox},      {1, &Storm::clickExit},
        {5, &Storm::copyWithKeys},    {8, &Storm::pasteWithKeys},      {5, &Storm::dropOnSwatch},
        {4, &Storm::useSwatchMenu},
    };
    return table;
}

Action Storm::planAny()
{
    int total = 0;
    for (const Choice &choice : choices())
        total += choice.weight;
    int pick = pickBelow(total);
    for (const Choice &choice : choices()) {
        if (pick < choice.weight)
            return (this->*choice.plan)();
        pick -= choice.weight;
    }
    Q_UNREACHABLE();
}

Before Storm::before()
{
    return {w.positions(), w.form.factor(), checkBox()->isChecked(), w.format()->currentText()};
}

Action Storm::clickScrollBar()
{
    static const std::array<std::pair<QStyle::SubControl, const char *>, 4> parts{{
        {QStyle::SC_ScrollBarAddLine, "right arrow"},
        {QStyle::SC_ScrollBarSubLine, "left arrow"},
        {QStyle::SC_ScrollBarAddPage, "trough right of the thumb"},
        {QStyle::SC_ScrollBarSubPage, "trough left of the thumb"},
    }};
    static const std::array<std::pair<Qt::MouseButton, const char *>, 4> buttons{{
        {Qt::LeftButton, "left"},
        {Qt::LeftButton, "left"},
        {Qt::MiddleButton, "middle"},
        {Qt::RightButton, "right"},
    }};
    QScrollBar *bar = randomBar();
    const auto [part, partName] = pickFrom(parts);
    const auto [button, buttonName] = pickFrom(buttons);
    Action action;
    action.name = QStringLiteral("%1 click on %2's %3")
                      .arg(QLatin1String(buttonName), bar->objectName(), QLatin1String(partName));
    // At an end the trough on that side has no room: there is nothing to click.
    if (Window::partOf(bar, part).isEmpty()) {
        action.name += QStringLiteral(" (not there)");
        return action;
    }
    action.expected.positions = w.positions();
    if (button == Qt::LeftButton)
        action.expected.positions->replace(barIndex(bar), afterPartClick(bar, part));
    action.perform = [bar, part, button] { Window::clickPart(bar, part, button); };
    return action;
}

Action Storm::dragThumb()
{
    QScrollBar *bar = randomBar();
    const QRect thumb = Window::partOf(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = Window::partOf(bar, QStyle::SC_ScrollBarGroove);
    Action action;
    action.name = QStringLiteral("drag of %1's thumb from %2 through")
                      .arg(bar->objectName())
                      .arg(thumb.center().x());
    QList<QPoint> through;
    for (int moves = 1 + pickBelow(3); moves > 0; --moves) {
        // Past both ends too: the thumb stops there.
        through << QPoint(groove.left() - 20 + pickBelow(groove.width() + 40), thumb.center().y());
        action.name += QStringLiteral(" %1").arg(through.last().x());
    }
    action.perform = [this, bar, thumb, through] {
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
        for (const QPoint &at : through) {
            QTest::mouseMove(bar, at);
            // The window must agree with itself at every step of the drag.
            fail(broken());
        }
        // Letting go keeps the thumb where the drag left it.
        expected.positions = w.positions();
        expected.positions->replace(barIndex(bar), bar->sliderPosition());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, through.last());
    };
    return action;
}

Action Storm::keyOnTheFocus()
{
    static const std::array<Qt::Key, 10> keys{
        Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,  Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End, Qt::Key_Space, Qt::Key_Return};
    const Qt::Key key = pickFrom(keys);
    QWidget *focus = QApplication::focusWidget();
    Action action;
    action.name = QStringLiteral("%1 on %2").arg(describe(key), nameOf(focus));
    if (!focus)
        return action;
    if (auto *bar = qobject_cast<QScrollBar *>(focus)) {
        action.expected.positions = w.positions();
        action.expected.positions->replace(barIndex(bar), afterKey(bar, key));
    }
    const QString name = focus->objectName();
    if (key == Qt::Key_Space && (name == "cmdUp" || name == "cmdDown")) {
        action.expected.positions = afterOneStep(w.positions(), w.form.factor(), name == "cmdUp");
        action.perform = [this, focus] {
            // The press runs until its release, so the release must come from within it.
            releaseDuringPress([focus] { QTest::keyRelease(focus, Qt::Key_Space); });
            QTest::keyPress(focus, Qt::Key_Space);
            sendPendingRelease();
        };
        return action;
    }
    if (name == "cmdExit" && (key == Qt::Key_Space || key == Qt::Key_Return))
        action.expected.exits = 1;
    action.perform = [this, focus, key] {
        QTest::keyClick(focus, key);
        if (auto *box = qobject_cast<QLineEdit *>(focus))
            noteTyping(box);
    };
    return action;
}

Action Storm::moveTheFocus()
{
    static const std::array<std::pair<Qt::Key, const char *>, 5> moves{{
        {Qt::Key_R, "hsbRed"},
        {Qt::Key_G, "hsbGreen"},
        {Qt::Key_B, "hsbBlue"},
        {Qt::Key_Tab, nullptr},
        {Qt::Key_Backtab, nullptr},
    }};
    const auto [key, target] = pickFrom(moves);
    const Qt::KeyboardModifiers modifiers = target ? Qt::AltModifier : Qt::NoModifier;
    Action action;
    action.name = describe(key, modifiers);
    if (target)
        action.expected.focus = w.bar(target);
    action.perform = [this, key, modifiers] {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &w.form, key, modifiers);
    };
    return action;
}

Action Storm::pressAccessKey()
{
    static const std::array<Qt::Key, 3> keys{Qt::Key_W, Qt::Key_M, Qt::Key_X};
    const Qt::Key key = pickFrom(keys);
    Action action;
    action.name = describe(key, Qt::AltModifier);
    action.expected = afterClicking(key, before());
    action.perform = [this, key] {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &w.form, key, Qt::AltModifier);
    };
    return action;
}

Action Storm::clickButton(const char *name, Qt::Key accessKey)
{
    Action action;
    action.name = QStringLiteral("click on %1").arg(QLatin1String(name));
    action.expected = afterClicking(accessKey, before());
    action.perform = [this, name] {
        QTest::mouseClick(w.get<QAbstractButton>(name), Qt::LeftButton);
    };
    return action;
}
Action Storm::clickCheckBox()
{
    return clickButton("chkSafeOnly", Qt::Key_W);
}
Action Storm::clickMakeSafe()
{
    return clickButton("cmdMakeSafe", Qt::Key_M);
}
Action Storm::clickExit()
{
    return clickButton("cmdExit", Qt::Key_X);
}

Action Storm::clickPictureButton()
{
    static const std::array<std::pair<Qt::MouseButton, const char *>, 4> buttons{{
        {Qt::LeftButton, "left"},
        {Qt::LeftButton, "left"},
        {Qt::RightButton, "right"},
        {Qt::MiddleButton, "middle"},
    }};
    const bool up = random.bounded(2) == 0;
    const auto [button, buttonName] = pickFrom(buttons);
    QWidget *picture = w.get<QWidget>(up ? "cmdUp" : "cmdDown");
    const QPoint at = picture->mapTo(&w.form, randomPointIn(picture));
    Action action;
    action.name = QStringLiteral("short %1 click on %2")
                      .arg(QLatin1String(buttonName), picture->objectName());
    action.expected.positions = afterOneStep(w.positions(), w.form.factor(), up);
    action.perform = [this, button, at] {
        // Presses and releases go through the window, as the system delivers them.
        QWindow *window = w.form.windowHandle();
        releaseDuringPress([=] { QTest::mouseRelease(window, button, {}, at); });
        QTest::mousePress(window, button, {}, at);
        sendPendingRelease();
    };
    return action;
}

void Storm::releaseDuringPress(std::function<void()> release)
{
    pendingRelease = std::move(release);
    QTimer::singleShot(0, [this] { sendPendingRelease(); });
}

// A press that returned without running events still gets its release.
void Storm::sendPendingRelease()
{
    if (auto release = std::exchange(pendingRelease, nullptr))
        release();
}

Action Storm::editFormat()
{
    static const std::array<QString, 12> pieces{
        QStringLiteral("Decimal RGB"), QStringLiteral("Hexadecimal"),
        QStringLiteral("decimal rgb"), QStringLiteral("Decimal RGB "),
        QStringLiteral("Decimal"),     QStringLiteral(" RGB"),
        QStringLiteral("B"),           QStringLiteral(" "),
        QStringLiteral("x"),           QStringLiteral("\u00e9"),
        QStringLiteral("RGB"),         QStringLiteral("Decimal\u00a0RGB"),
    };
    QLineEdit *field = w.format()->lineEdit();
    const QPoint clickAt = randomPointIn(field);
    Action action;
    action.name = QStringLiteral("click at %1 in cboCode, then ").arg(clickAt.x());
    std::function<void()> edit;
    switch (pickBelow(4)) {
    case 0:
        action.name += QStringLiteral("Ctrl+A and Backspace");
        edit = [field] {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
        };
        break;
    case 1: {
        const int count = 1 + pickBelow(4);
        action.name += QStringLiteral("%1 Backspace").arg(count);
        edit = [field, count] {
            for (int press = 0; press < count; ++press)
                QTest::keyClick(field, Qt::Key_Backspace);
        };
        break;
    }
    case 2: {
        const QString piece = pickFrom(pieces);
        action.name += QStringLiteral("Ctrl+A and typing \"%1\"").arg(piece);
        edit = [field, piece] {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typing::type(field, piece);
        };
        break;
    }
    default: {
        const QString piece = pickFrom(pieces);
        action.name += QStringLiteral("typing \"%1\"").arg(piece);
        edit = [field, piece] { typing::type(field, piece); };
        break;
    }
    }
    action.perform = [field, clickAt, edit] {
        QTest::mouseClick(field, Qt::LeftButton, {}, clickAt);
        edit();
    };
    return action;
}

Action Storm::chooseFormat()
{
    QComboBox *format = w.format();
    if (random.bounded(3) == 0)
        return chooseFormatFromTheList(format);
    const Qt::Key key = random.bounded(2) ? Qt::Key_Down : Qt::Key_Up;
    Action action;
    action.name = QStringLiteral("%1 in cboCode").arg(describe(key));
    action.perform = [format, key] {
        QTest::mouseClick(format->lineEdit(), Qt::LeftButton);
        QTest::keyClick(format->lineEdit(), key);
    };
    return action;
}

// Opens the list and clicks an entry.
Action Storm::chooseFormatFromTheList(QComboBox *format)
{
    const int entry = pickBelow(format->count());
    Action action;
    action.name =
        QStringLiteral("choosing \"%1\" from cboCode's list").arg(format->itemText(entry));
    action.perform = [this, format, entry] {
        // Opened from the keyboard: a list opened by a mouse press ignores clicks for the
        // length of a double click, longer than a storm can wait.
        QTest::mouseClick(format->lineEdit(), Qt::LeftButton);
        QTest::keyClick(format->lineEdit(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = format->view();
        if (!QTest::qWaitForWindowExposed(list->window())) {
            fail(QStringLiteral("the list did not open"));
            return;
        }
        const QRect place = list->visualRect(list->model()->index(entry, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        if (list->window()->isVisible())
            fail(QStringLiteral("the list stayed open"));
        else if (format->currentText() != format->itemText(entry))
            fail(QStringLiteral("the format box shows \"%1\"").arg(format->currentText()));
    };
    return action;
}

Action Storm::typeInTextBox()
{
    static const std::array<QString, 12> characters{
        QStringLiteral("a"),      QStringLiteral("Z"),          QStringLiteral("0"),
        QStringLiteral("F"),      QStringLiteral(" "),          QStringLiteral(","),
        QStringLiteral("\u00df"), QStringLiteral("\u4e2d"),     QStringLiteral("\u05d0"),
        QStringLiteral("\u0628"), QStringLiteral("\U0001F600"), QStringLiteral("\u202e"),
    };
    static const std::array<const char *, 3> ways{"typing", "input method", "pasting"};
    QLineEdit *box = w.box(pickFrom(textBoxNames));
    QString text;
    for (int count = 1 + pickBelow(6); count > 0; --count)
        text += pickFrom(characters);
    const QPoint clickAt = randomPointIn(box);
    const int way = pickBelow(3);
    Action action;
    action.name =
        QStringLiteral("%1 \"%2\" in %3").arg(QLatin1String(ways[way]), text, box->objectName());
    action.expected.positions = w.positions();
    action.expected.checked = checkBox()->isChecked();
    action.perform = [this, box, text, clickAt, way] {
        QTest::mouseClick(box, Qt::LeftButton, {}, clickAt);
        if (way == 0) {
            typing::type(box, text);
        } else if (way == 1) {
            typing::commitFromInputMethod(box, text);
        } else {
            typing::paste(box, text);
            held.reset();
        }
        noteTyping(box);
    };
    return action;
}

// What the user's typing left in a text box (the format box's text is an input instead).
void Storm::noteTyping(QLineEdit *box)
{
    if (box->objectName() == QLatin1String("txtWindow"))
        windowText = box->text();
    else if (std::find(textBoxNames.begin(), textBoxNames.end(), box->objectName()) !=
             textBoxNames.end())
        typedInto[box] = box->text();
}

// Clicks into a text box, and selects part of its text, all of it, or none.
QString Storm::clickIntoTextBox()
{
    static const std::array<const char *, 5> names{"txtWindow", "txtCode", "cboCode", "txtName",
                                                   "txtWebSafe"};
    const QLatin1String name(pickFrom(names));
    QLineEdit *box = name == QLatin1String("cboCode") ? w.format()->lineEdit() : w.box(name.data());
    QTest::mouseClick(box, Qt::LeftButton, {}, randomPointIn(box));
    switch (pickBelow(4)) {
    case 0:
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        break;
    case 1:
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        break;
    case 2:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        break;
    default:
        break;
    }
    return QStringLiteral("click in %1 selecting \"%2\", then ").arg(name, box->selectedText());
}

// What the clipboard holds for a paste or the swatch's menu: now and then what it holds
// already (the colour a copy left there), mostly something new.
offers::Offer Storm::offerInClipboard()
{
    if (held && pickBelow(3) == 0)
        return *held;
    const offers::Offer made = offer.any();
    if (made.text || made.colourData)
        clipboard()->setMimeData(made.mimeData());
    else
        clipboard()->clear();
    held = made;
    return made;
}

// A copy leaves the colour shown in the clipboard, as this text and as colour data, and moves
// nothing.
Expected Storm::copyOf(const QString &text)
{
    Expected copied = nothingMoves(before());
    const colour::Rgb colour = shown();
    copied.clipboardText = text;
    copied.clipboardColour = QColor(colour.red, colour.green, colour.blue);
    return copied;
}

// What the clipboard holds after a copy, for a later paste.
void Storm::noteCopied(const QString &text)
{
    const colour::Rgb colour = shown();
    held = offers::Offer{QStringLiteral("the copied \"%1\"").arg(text), text,
                         QColor(colour.red, colour.green, colour.blue), colour};
}

Action Storm::copyWithKeys()
{
    const QString scene = pickBelow(3) == 0 ? clickIntoTextBox() : QString();
    QWidget *focus = QApplication::focusWidget();
    const QLineEdit *box = textBoxWithFocus();
    const QString selected = box ? box->selectedText() : QString();
    Action action;
    action.name = scene + QStringLiteral("Ctrl+C on %1").arg(nameOf(focus));
    // Selected text is copied as text, as in any text box.
    const QString text = !selected.isEmpty() ? selected
                         : decimalFormat()   ? offers::rgbOf(shown())
                                             : offers::hexOf(shown());
    if (selected.isEmpty()) {
        action.expected = copyOf(text);
    } else {
        action.expected = nothingMoves(before());
        action.expected.clipboardText = text;
    }
    action.expected.focus = focus;
    action.perform = [this, focus, text, selected] {
        clipboard()->clear();
        QTest::keyClick(focus ? focus : &w.form, Qt::Key_C, Qt::ControlModifier);
        if (selected.isEmpty())
            noteCopied(text);
        else
            held.reset();
    };
    return action;
}

Action Storm::pasteWithKeys()
{
    const QString scene = pickBelow(4) == 0 ? clickIntoTextBox() : QString();
    const offers::Offer holding = offerInClipboard();
    QWidget *focus = QApplication::focusWidget();
    QLineEdit *box = textBoxWithFocus();
    Action action;
    action.name =
        scene + QStringLiteral("Ctrl+V of %1 on %2").arg(holding.description, nameOf(focus));
    action.answersLater = true;
    if (!box) {
        action.expected = wayIn(before(), holding.colour, noColourPasted);
        action.expected.focus = focus;
        action.perform = [this, focus] {
            closeMessage();
            QTest::keyClick(focus ? focus : &w.form, Qt::Key_V, Qt::ControlModifier);
        };
        return action;
    }
    // In a text box the text is pasted as text, in place of the selection. (In the format
    // box that text is the format.)
    action.expected = nothingMoves(before());
    action.expected.format.reset();
    action.expected.focus = focus;
    QString text = box->text();
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    text.remove(at, box->selectionLength());
    text.insert(at, holding.pastedText());
    action.expected.boxText = {box, text};
    action.perform = [this, box] {
        closeMessage();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        noteTyping(box);
    };
    return action;
}

Action Storm::dropOnSwatch()
{
    const offers::Offer dragged = offer.any();
    // Some drags only pass over the swatch and leave.
    const bool passing = pickBelow(5) == 0;
    QLineEdit *swatch = w.box("txtWindow");
    const QPoint at = randomPointIn(swatch);
    Action action;
    action.name = QStringLiteral("%1 %2 on the swatch")
                      .arg(passing ? "drag passing with" : "drop of", dragged.description);
    action.perform = [this, dragged, passing, swatch, at, state = before()] {
        closeMessage();
        const std::unique_ptr<QMimeData> data(dragged.mimeData());
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        if (enter.isAccepted())
            QApplication::sendEvent(swatch, &move);
        const bool welcome = enter.isAccepted() && move.isAccepted();
        // Whether text holds a colour may be told only on the drop; colour itself is welcome.
        if (dragged.colour && !welcome)
            fail(QStringLiteral("the swatch refused the drag"));
        if (passing || !welcome) {
            expected = nothingMoves(state);
            QDragLeaveEvent leave;
            QApplication::sendEvent(swatch, &leave);
            return;
        }
        expected = wayIn(state, dragged.colour, noColourDropped);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &drop);
    };
    return action;
}

// The swatch's menu, opened by the right button or the menu key; from it a copy in either
// form, a paste, or Escape.
Action Storm::useSwatchMenu()
{
    static const std::array<const char *, 6> choices{"copy as hex",   "copy as rgb", "copy as hsl",
                                                     "copy as oklch", "paste color", "Escape"};
    const offers::Offer holding = offerInClipboard();
    const int choice = pickBelow(static_cast<int>(choices.size()));
    const bool byMouse = pickBelow(2) == 0;
    const bool menuKey = pickBelow(2) == 0;
    QLineEdit *swatch = w.box("txtWindow");
    const QPoint at = menuKey ? swatch->rect().center() : randomPointIn(swatch);
    Action action;
    action.name = QStringLiteral("%1 on the swatch with %2 held, %3%4")
                      .arg(menuKey ? "menu key" : "right click", holding.description,
                           QLatin1String(choices[choice]),
                           choice == escape ? ""
                           : byMouse        ? " clicked"
                                            : " by its access key");
    const QString copied = copiedBy(static_cast<MenuItem>(choice), shown());
    if (choice == pasteItem && holding.colour) {
        action.expected = wayIn(before(), holding.colour, noColourPasted);
        action.answersLater = true;
    } else if (!copied.isEmpty()) {
        action.expected = copyOf(copied);
    } else {
        action.expected = nothingMoves(before()); // a greyed paste takes nothing
    }
    action.expected.focus = QApplication::focusWidget();
    const bool holdsColour = holding.colour.has_value();
    action.perform = [=, this] {
        closeMessage();
        pendingMenuChoice = [=, this] { chooseFromMenu(choice, byMouse, holdsColour); };
        QTimer::singleShot(0, &w.form, [this] {
            if (auto choose = std::exchange(pendingMenuChoice, nullptr))
                choose();
        });
        QContextMenuEvent request(menuKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                  at, swatch->mapToGlobal(at));
        QApplication::sendEvent(swatch, &request);
        giveActivationBack();
        if (std::exchange(pendingMenuChoice, nullptr)) {
            fail(QStringLiteral("no menu opened"));
            return;
        }
        if (!copied.isEmpty())
            noteCopied(copied);
    };
    return action;
}

// The offscreen platform makes every window it shows the active one, a menu too, and
// leaves the closed menu active; a window system gives the activation back to the window,
// and with it the focus to where it was.
void Storm::giveActivationBack()
{
    if (QApplication::activeWindow() == &w.form)
        return;
    w.form.activateWindow();
    QApplication::setActiveWindow(&w.form);
}

// Runs inside the menu: checks what it offers, then chooses.
void Storm::chooseFromMenu(int choice, bool byMouse, bool clipboardHoldsColour)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        fail(QStringLiteral("no menu opened"));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return;
    }
    if (QString fault = menuFault(menu, clipboardHoldsColour); !fault.isEmpty()) {
        fail(fault);
        menu->close();
        return;
    }
    if (choice == escape) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    QAction *item = itemsOf(menu)[choice];
    if (choice != pasteItem)
        clipboard()->clear(); // so that the copy shows
    if (byMouse)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    else
        QTest::keyClick(menu, QKeySequence::mnemonic(item->text())[0].key());
    if (!menu->isVisible())
        return;
    // A greyed item takes no choice; the menu stays until Escape.
    if (item->isEnabled())
        fail(QStringLiteral("the menu stayed open after \"%1\"").arg(item->text()));
    QTest::keyClick(menu, Qt::Key_Escape);
}

// The menu names the four forms of the colour shown, greys out its paste when the clipboard
// holds no colour, offers the line to type a colour into, then the contrast view's two items
// and the palette's two, and every item has an access key.
QString Storm::menuFault(QMenu *menu, bool clipboardHoldsColour)
{
    const QList<QAction *> items = itemsOf(menu);
    if (items.size() != 11)
        return QStringLiteral("the menu has %1 items").arg(items.size());
    const auto plain = [](const QAction *item) { return QString(item->text()).remove('&'); };
    // After the copies, the paste and the pick: the line to type a colour into, the contrast
    // view, the colour as its background, the colour kept, and the palette. The storm never
    // chooses them: each opens a window of its own or writes the palette.
    const QStringList last{QStringLiteral("Type a color..."), QStringLiteral("Contrast..."),
                           QStringLiteral("Use as Background"), QStringLiteral("Keep Color"),
                           QStringLiteral("Palette...")};
    for (qsizetype index = 0; index < last.size(); ++index) {
        if (plain(items[6 + index]) != last[index])
            return QStringLiteral("the menu's item %1 is \"%2\"")
                .arg(7 + index)
                .arg(items[6 + index]->text());
    }
    const colour::Rgb colour = shown();
    for (const MenuItem copy : {copyHexItem, copyRgbItem, copyHslItem, copyOklchItem}) {
        if (!plain(items[copy]).contains(copiedBy(copy, colour)))
            return QStringLiteral("the menu offers \"%1\" for %2")
                .arg(items[copy]->text(), offers::hexOf(colour));
    }
    if (items[pasteItem]->isEnabled() != clipboardHoldsColour)
        return QStringLiteral("the menu's paste is %1 with %2 in the clipboard")
            .arg(items[pasteItem]->isEnabled() ? "enabled" : "greyed",
                 clipboardHoldsColour ? "a colour" : "no colour");
    for (QAction *item : items) {
        if (QKeySequence::mnemonic(item->text()).isEmpty())
            return QStringLiteral("\"%1\" has no access key").arg(item->text());
    }
    return {};
}

QString describe(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(key | modifiers).toString();
}

QString nameOf(QWidget *control)
{
    if (!control)
        return QStringLiteral("nothing");
    // The format box's text field holds the focus on the box's behalf.
    if (control->objectName().isEmpty() && control->parentWidget())
        return control->parentWidget()->objectName();
    return control->objectName();
}

void closeMessage()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            window->close();
    }
}

} // namespace storm
