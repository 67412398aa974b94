// A seeded storm of user actions on the real window: clicks and drags on the scroll bars,
// keys to whatever has the focus, access keys, the check box, Make Safe, short clicks on
// the picture buttons, editing of the format box and the text boxes, and colours in and out:
// copies, pastes of whatever a clipboard may hold, drops on the swatch and its menu. After
// every action (and at every step of a drag) the window must agree with itself.
//
// A failure names the seed and the action. To replay or extend a storm:
//   TINTORY_STORM_SEED=1234 TINTORY_STORM_ACTIONS=20000 tests/test_storm

#include "channelscrollbar.h"
#include "colouroffers.h"
#include "readout.h"
#include "typing.h"
#include "websafe.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define TINTORY_SANITIZED 1
#endif

namespace {

const std::array<const char *, 4> textBoxNames{"txtWindow", "txtCode", "txtName", "txtWebSafe"};

const QString noColourPasted = QStringLiteral("No color code in the clipboard");
const QString noColourDropped = QStringLiteral("No color code in what was dropped");

// What the storm is doing, kept where a crash can still print it.
char currentAction[600];

void printCurrentAction()
{
    const ssize_t written = ::write(STDERR_FILENO, currentAction, std::strlen(currentAction));
    (void)written;
}

// Prints the storm's current action when the test dies, then lets the handler that was
// there (the test library's, or a sanitizer's) do its work.
class CrashNote
{
public:
    CrashNote()
    {
        for (int signal : fatalSignals) {
            struct sigaction action = {};
            action.sa_handler = &CrashNote::onSignal;
            sigemptyset(&action.sa_mask);
            sigaction(signal, &action, &previous()[signal]);
        }
#ifdef TINTORY_SANITIZED
        __sanitizer_set_death_callback(printCurrentAction);
#endif
    }
    ~CrashNote()
    {
        for (int signal : fatalSignals)
            sigaction(signal, &previous()[signal], nullptr);
        currentAction[0] = '\0';
    }
    CrashNote(const CrashNote &) = delete;
    CrashNote &operator=(const CrashNote &) = delete;

private:
    static constexpr std::array<int, 5> fatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
    static struct sigaction *previous()
    {
        static struct sigaction saved[NSIG];
        return saved;
    }
    static void onSignal(int signal)
    {
        printCurrentAction();
        sigaction(signal, &previous()[signal], nullptr);
        raise(signal);
    }
};

// What the readout is computed from.
struct Inputs
{
    std::array<int, 3> positions{};
    std::int16_t factor = 0;
    QString format;
    bool operator==(const Inputs &) const = default;
};

QString describe(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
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

class Storm
{
public:
    explicit Storm(quint32 seed) : seed(seed), random(seed), offer(random)
    {
        windowText = w.text("txtWindow");
        for (int index = 0; index < 3; ++index) {
            auto *bar = qobject_cast<ChannelScrollBar *>(w.bar(Window::channelNames[index]));
            QObject::connect(bar, &ChannelScrollBar::Change, bar,
                             [this, index] { changed(index); });
        }
    }

    // Runs the actions and returns what broke first, or nothing.
    QString run(int actions)
    {
        CrashNote crashNote;
        for (step = 1; step <= actions; ++step) {
            QString action = act();
            if (failure.isEmpty())
                failure = broken();
            if (!failure.isEmpty())
                return report(action);
            recent << action;
            if (recent.size() > 8)
                recent.removeFirst();
        }
        return {};
    }

private:
    using Action = QString (Storm::*)();
    struct Choice
    {
        int weight;
        Action action;
    };

    QString act()
    {
        static const std::array<Choice, 16> choices{{
            {12, &Storm::clickScrollBar},
            {5, &Storm::dragThumb},
            {22, &Storm::keyOnTheFocus},
            {8, &Storm::moveTheFocus},
            {5, &Storm::pressAccessKey},
            {4, &Storm::clickCheckBox},
            {3, &Storm::clickMakeSafe},
            {8, &Storm::clickPictureButton},
            {9, &Storm::editFormat},
            {3, &Storm::chooseFormat},
            {6, &Storm::typeInTextBox},
            {1, &Storm::clickExit},
            {5, &Storm::copyWithKeys},
            {8, &Storm::pasteWithKeys},
            {5, &Storm::dropOnSwatch},
            {4, &Storm::useSwatchMenu},
        }};
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        int pick = pickBelow(total);
        for (const Choice &choice : choices) {
            if (pick < choice.weight) {
                expected = {};
                changes.clear();
                return (this->*choice.action)();
            }
            pick -= choice.weight;
        }
        Q_UNREACHABLE();
    }

    int pickBelow(int bound) { return static_cast<int>(random.bounded(bound)); }
    template <typename List> auto pickFrom(const List &list)
    {
        return list[pickBelow(static_cast<int>(std::size(list)))];
    }
    QScrollBar *randomBar() { return w.bar(pickFrom(Window::channelNames)); }
    QPoint randomPointIn(QWidget *control)
    {
        return {pickBelow(control->width()), pickBelow(control->height())};
    }

    void noteAction(const QString &action)
    {
        const QByteArray text =
            QStringLiteral("storm seed %1, action %2: %3 (the test died here)\n")
                .arg(seed)
                .arg(step)
                .arg(action)
                .toUtf8();
        std::snprintf(currentAction, sizeof currentAction, "%s", text.constData());
    }

    // --- actions -------------------------------------------------------------------------

    QString clickScrollBar()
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
        const QString action =
            QStringLiteral("%1 click on %2's %3")
                .arg(QLatin1String(buttonName), bar->objectName(), QLatin1String(partName));
        noteAction(action);
        // At an end the trough on that side has no room: there is nothing to click.
        if (Window::partOf(bar, part).isEmpty())
            return action + QStringLiteral(" (not there)");
        expected.positions = w.positions();
        if (button == Qt::LeftButton)
            expected.positions->replace(barIndex(bar), afterPartClick(bar, part));
        Window::clickPart(bar, part, button);
        return action;
    }

    static int afterPartClick(QScrollBar *bar, QStyle::SubControl part)
    {
        const int value = bar->value();
        switch (part) {
        case QStyle::SC_ScrollBarAddLine:
            return qMin(value + 1, bar->maximum());
        case QStyle::SC_ScrollBarSubLine:
            return qMax(value - 1, 0);
        case QStyle::SC_ScrollBarAddPage:
            return qMin(value + bar->pageStep(), bar->maximum());
        default:
            return qMax(value - bar->pageStep(), 0);
        }
    }

    QString dragThumb()
    {
        QScrollBar *bar = randomBar();
        const QRect thumb = Window::partOf(bar, QStyle::SC_ScrollBarSlider);
        const QRect groove = Window::partOf(bar, QStyle::SC_ScrollBarGroove);
        QString action = QStringLiteral("drag of %1's thumb from %2 through")
                             .arg(bar->objectName())
                             .arg(thumb.center().x());
        noteAction(action);
        QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
        const int moves = 1 + pickBelow(3);
        QPoint at = thumb.center();
        for (int move = 0; move < moves; ++move) {
            // Past both ends too: the thumb stops there.
            at.setX(groove.left() - 20 + pickBelow(groove.width() + 40));
            action += QStringLiteral(" %1").arg(at.x());
            noteAction(action);
            QTest::mouseMove(bar, at);
            if (failure.isEmpty())
                failure = broken();
        }
        expected.positions = w.positions();
        expected.positions->replace(barIndex(bar), bar->sliderPosition());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        return action;
    }

    QString keyOnTheFocus()
    {
        static const std::array<Qt::Key, 10> keys{
            Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,  Qt::Key_PageUp,
            Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End, Qt::Key_Space, Qt::Key_Return};
        const Qt::Key key = pickFrom(keys);
        QWidget *focus = QApplication::focusWidget();
        const QString action = QStringLiteral("%1 on %2").arg(describe(key), nameOf(focus));
        noteAction(action);
        if (!focus)
            return action;
        if (auto *bar = qobject_cast<QScrollBar *>(focus)) {
            expected.positions = w.positions();
            expected.positions->replace(barIndex(bar), afterKey(bar, key));
        }
        const QString name = focus->objectName();
        if (key == Qt::Key_Space && (name == "cmdUp" || name == "cmdDown")) {
            expectOneStep(name == "cmdUp");
            // The press runs until its release, so the release must come from within it.
            releaseDuringPress([focus] { QTest::keyRelease(focus, Qt::Key_Space); });
            QTest::keyPress(focus, Qt::Key_Space);
            finishPress();
            return action;
        }
        if (name == "cmdExit" && (key == Qt::Key_Space || key == Qt::Key_Return))
            ++expectedEnds;
        QTest::keyClick(focus, key);
        if (auto *box = qobject_cast<QLineEdit *>(focus))
            noteTyping(box);
        return action;
    }

    static int afterKey(QScrollBar *bar, Qt::Key key)
    {
        const int value = bar->value();
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return qMax(value - 1, 0);
        case Qt::Key_Right:
        case Qt::Key_Down:
            return qMin(value + 1, bar->maximum());
        case Qt::Key_PageUp:
            return qMax(value - bar->pageStep(), 0);
        case Qt::Key_PageDown:
            return qMin(value + bar->pageStep(), bar->maximum());
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return bar->maximum();
        default:
            return value;
        }
    }

    QString moveTheFocus()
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
        const QString action = describe(key, modifiers);
        noteAction(action);
        QWidget *focus = QApplication::focusWidget();
        if (target)
            expected.focus = w.bar(target);
        QTest::keyClick(focus ? focus : &w.form, key, modifiers);
        return action;
    }

    QString pressAccessKey()
    {
        static const std::array<Qt::Key, 3> keys{Qt::Key_W, Qt::Key_M, Qt::Key_X};
        const Qt::Key key = pickFrom(keys);
        const QString action = describe(key, Qt::AltModifier);
        noteAction(action);
        expectAfterClicking(key);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &w.form, key, Qt::AltModifier);
        return action;
    }

    // What Alt+W, Alt+M and Alt+X, or a click on their controls, must do.
    void expectAfterClicking(Qt::Key accessKey)
    {
        if (accessKey == Qt::Key_W) {
            // Switching on takes the nearest level; switching off keeps the colour exactly.
            const bool on = !checkBox()->isChecked();
            QList<int> switched = w.positions();
            for (int &position : switched) {
                position = on ? colour::nearestLevel(static_cast<std::int16_t>(position))
                              : position * colour::unitsPerLevel;
            }
            expected.checked = on;
            expected.positions = switched;
        } else if (accessKey == Qt::Key_M) {
            QList<int> snapped = w.positions();
            if (!checkBox()->isChecked()) {
                for (int &position : snapped)
                    position = colour::snapToWebSafe(static_cast<std::int16_t>(position));
            }
            expected.positions = snapped;
        } else {
            ++expectedEnds;
        }
    }

    QString clickButton(const char *name, Qt::Key accessKey)
    {
        const QString action = QStringLiteral("click on %1").arg(QLatin1String(name));
        noteAction(action);
        expectAfterClicking(accessKey);
        QTest::mouseClick(w.get<QAbstractButton>(name), Qt::LeftButton);
        return action;
    }
    QString clickCheckBox() { return clickButton("chkSafeOnly", Qt::Key_W); }
    QString clickMakeSafe() { return clickButton("cmdMakeSafe", Qt::Key_M); }
    QString clickExit() { return clickButton("cmdExit", Qt::Key_X); }

    QString clickPictureButton()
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
        const QString action = QStringLiteral("short %1 click on %2")
                                   .arg(QLatin1String(buttonName), picture->objectName());
        noteAction(action);
        expectOneStep(up);
        // Presses and releases go through the window, as the system delivers them.
        QWindow *window = w.form.windowHandle();
        releaseDuringPress([=] { QTest::mouseRelease(window, button, {}, at); });
        QTest::mousePress(window, button, {}, at);
        finishPress();
        return action;
    }

    // A short click moves every channel that can move one step, once.
    void expectOneStep(bool up)
    {
        QList<int> stepped = w.positions();
        for (int index = 0; index < 3; ++index) {
            const auto position = static_cast<std::int16_t>(stepped[index]);
            if (up && colour::canBrighten(position, w.form.factor()))
                ++stepped[index];
            else if (!up && colour::canDarken(position))
                --stepped[index];
        }
        expected.positions = stepped;
    }

    void releaseDuringPress(std::function<void()> release)
    {
        pendingRelease = std::move(release);
        QTimer::singleShot(0, [this] { sendPendingRelease(); });
    }
    void sendPendingRelease()
    {
        if (auto release = std::exchange(pendingRelease, nullptr))
            release();
    }
    // A press that returned without running events still gets its release.
    void finishPress() { sendPendingRelease(); }

    QString editFormat()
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
        QTest::mouseClick(field, Qt::LeftButton, {}, randomPointIn(field));
        QString action;
        switch (pickBelow(4)) {
        case 0:
            action = QStringLiteral("Ctrl+A and Backspace in cboCode");
            noteAction(action);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case 1: {
            const int count = 1 + pickBelow(4);
            action = QStringLiteral("%1 Backspace in cboCode").arg(count);
            noteAction(action);
            for (int press = 0; press < count; ++press)
                QTest::keyClick(field, Qt::Key_Backspace);
            break;
        }
        case 2: {
            const QString piece = pickFrom(pieces);
            action = QStringLiteral("Ctrl+A and typing \"%1\" in cboCode").arg(piece);
            noteAction(action);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typing::type(field, piece);
            break;
        }
        default: {
            const QString piece = pickFrom(pieces);
            action = QStringLiteral("typing \"%1\" at %2 in cboCode")
                         .arg(piece)
                         .arg(field->cursorPosition());
            noteAction(action);
            typing::type(field, piece);
            break;
        }
        }
        return action;
    }

    QString chooseFormat()
    {
        QComboBox *format = w.format();
        if (random.bounded(3) == 0)
            return chooseFormatFromTheList(format);
        QTest::mouseClick(format->lineEdit(), Qt::LeftButton);
        const Qt::Key key = random.bounded(2) ? Qt::Key_Down : Qt::Key_Up;
        const QString action = QStringLiteral("%1 in cboCode").arg(describe(key));
        noteAction(action);
        QTest::keyClick(format->lineEdit(), key);
        return action;
    }

    // Opens the list and clicks an entry.
    QString chooseFormatFromTheList(QComboBox *format)
    {
        const int entry = pickBelow(format->count());
        const QString action =
            QStringLiteral("choosing \"%1\" from cboCode's list").arg(format->itemText(entry));
        noteAction(action);
        // Opened from the keyboard: a list opened by a mouse press ignores clicks for the
        // length of a double click, longer than a storm can wait.
        QTest::mouseClick(format->lineEdit(), Qt::LeftButton);
        QTest::keyClick(format->lineEdit(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *list = format->view();
        if (!QTest::qWaitForWindowExposed(list->window())) {
            failure = QStringLiteral("the list did not open");
            return action;
        }
        const QRect place = list->visualRect(list->model()->index(entry, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        if (list->window()->isVisible())
            failure = QStringLiteral("the list stayed open");
        else if (format->currentText() != format->itemText(entry))
            failure = QStringLiteral("the format box shows \"%1\"").arg(format->currentText());
        return action;
    }

    QString typeInTextBox()
    {
        static const std::array<QString, 12> characters{
            QStringLiteral("a"),      QStringLiteral("Z"),          QStringLiteral("0"),
            QStringLiteral("F"),      QStringLiteral(" "),          QStringLiteral(","),
            QStringLiteral("\u00df"), QStringLiteral("\u4e2d"),     QStringLiteral("\u05d0"),
            QStringLiteral("\u0628"), QStringLiteral("\U0001F600"), QStringLiteral("\u202e"),
        };
        QLineEdit *box = w.box(pickFrom(textBoxNames));
        QString text;
        for (int count = 1 + pickBelow(6); count > 0; --count)
            text += pickFrom(characters);
        QTest::mouseClick(box, Qt::LeftButton, {}, randomPointIn(box));
        static const std::array<const char *, 3> ways{"typing", "input method", "pasting"};
        const int way = pickBelow(3);
        const QString action = QStringLiteral("%1 \"%2\" in %3")
                                   .arg(QLatin1String(ways[way]), text, box->objectName());
        noteAction(action);
        expected.positions = w.positions();
        expected.checked = checkBox()->isChecked();
        if (way == 0) {
            typing::type(box, text);
        } else if (way == 1) {
            typing::commitFromInputMethod(box, text);
        } else {
            typing::paste(box, text);
            held.reset();
        }
        noteTyping(box);
        return action;
    }

    // What the user's typing left in a text box (the format box's text is an input instead).
    void noteTyping(QLineEdit *box)
    {
        if (box->objectName() == QLatin1String("txtWindow"))
            windowText = box->text();
        else if (std::find(textBoxNames.begin(), textBoxNames.end(), box->objectName()) !=
                 textBoxNames.end())
            typedInto[box] = box->text();
    }

    // --- colours in and out --------------------------------------------------------------

    QClipboard *clipboard() { return QGuiApplication::clipboard(); }

    // The colour the positions stand for, which the swatch shows and a copy gives.
    colour::Rgb shownColour()
    {
        const QList<int> positions = w.positions();
        const int factor = w.form.factor();
        return {positions[0] * factor, positions[1] * factor, positions[2] * factor};
    }
    bool decimalFormat() { return w.format()->currentText() == QLatin1String("Decimal RGB"); }

    // The text box the focus is in, if any; the format box's text field is one.
    static QLineEdit *textBoxWithFocus()
    {
        QWidget *focus = QApplication::focusWidget();
        if (auto *box = qobject_cast<QComboBox *>(focus))
            return box->lineEdit();
        return qobject_cast<QLineEdit *>(focus);
    }

    // Clicks into a text box, and selects part of its text, all of it, or none.
    QString clickIntoTextBox()
    {
        static const std::array<const char *, 5> names{"txtWindow", "txtCode", "cboCode", "txtName",
                                                       "txtWebSafe"};
        const QLatin1String name(pickFrom(names));
        QLineEdit *box =
            name == QLatin1String("cboCode") ? w.format()->lineEdit() : w.box(name.data());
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
    offers::Offer offerInClipboard()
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

    // An action that moves no bar and changes neither the mode nor the format, nor says
    // that it found no colour.
    void expectNothingMoves()
    {
        expected.positions = w.positions();
        expected.checked = checkBox()->isChecked();
        expected.format = w.format()->currentText();
        expected.changes = std::vector<int>();
        expected.refused = false;
    }

    // The one way in: the colour taken sets the bars that differ, red first, each to its
    // nearest level in web-safe mode; the mode and the format stay. A way in that finds no
    // colour changes nothing and says so.
    void expectWayIn(const std::optional<colour::Rgb> &taken, const QString &refusal)
    {
        expectNothingMoves();
        expected.refusal = refusal;
        expected.refused = !taken;
        if (!taken)
            return;
        const bool webSafe = checkBox()->isChecked();
        const std::array<int, 3> components{taken->red, taken->green, taken->blue};
        for (int index = 0; index < 3; ++index) {
            const int position =
                webSafe ? colour::nearestLevel(static_cast<std::int16_t>(components[index]))
                        : components[index];
            if (position != (*expected.positions)[index])
                expected.changes->push_back(index);
            (*expected.positions)[index] = position;
        }
    }

    // A copy left the colour shown in the clipboard, as this text and as colour data.
    void checkCopied(const QString &text)
    {
        const colour::Rgb shown = shownColour();
        const QColor colour(shown.red, shown.green, shown.blue);
        const QMimeData *data = clipboard()->mimeData();
        if (!data || data->text() != text)
            fail(QStringLiteral("the clipboard holds \"%1\", expected \"%2\"")
                     .arg(data ? data->text() : QString(), text));
        else if (!data->hasColor() || qvariant_cast<QColor>(data->colorData()) != colour)
            fail(QStringLiteral("the clipboard's colour data is %1, expected %2")
                     .arg(qvariant_cast<QColor>(data->colorData()).name(), colour.name()));
        held = offers::Offer{QStringLiteral("the copied \"%1\"").arg(text), text, colour, shown};
    }

    QString copyWithKeys()
    {
        const QString before = pickBelow(3) == 0 ? clickIntoTextBox() : QString();
        QWidget *focus = QApplication::focusWidget();
        const QLineEdit *box = textBoxWithFocus();
        const QString selected = box ? box->selectedText() : QString();
        const QString action = before + QStringLiteral("Ctrl+C on %1").arg(nameOf(focus));
        noteAction(action);
        expectNothingMoves();
        expected.focus = focus;
        clipboard()->clear();
        QTest::keyClick(focus ? focus : &w.form, Qt::Key_C, Qt::ControlModifier);
        if (selected.isEmpty()) {
            checkCopied(decimalFormat() ? offers::rgbOf(shownColour())
                                        : offers::hexOf(shownColour()));
            return action;
        }
        // Selected text is copied as text, as in any text box.
        const QString copied = clipboard()->text();
        if (copied != selected)
            fail(QStringLiteral("the clipboard holds \"%1\", not the selected text").arg(copied));
        held.reset();
        return action;
    }

    QString pasteWithKeys()
    {
        const QString before = pickBelow(4) == 0 ? clickIntoTextBox() : QString();
        const offers::Offer holding = offerInClipboard();
        QWidget *focus = QApplication::focusWidget();
        QLineEdit *box = textBoxWithFocus();
        const QString action =
            before + QStringLiteral("Ctrl+V of %1 on %2").arg(holding.description, nameOf(focus));
        noteAction(action);
        closeMessage();
        if (!box) {
            expectWayIn(holding.colour, noColourPasted);
            expected.focus = focus;
            QTest::keyClick(focus ? focus : &w.form, Qt::Key_V, Qt::ControlModifier);
            return action;
        }
        // In a text box the text is pasted as text, in place of the selection. (In the format
        // box that text is the format.)
        expectNothingMoves();
        expected.format.reset();
        expected.focus = focus;
        QString text = box->text();
        const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        text.remove(at, box->selectionLength());
        text.insert(at, holding.pastedText());
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        if (box->text() != text)
            fail(QStringLiteral("%1 reads \"%2\" after the paste, expected \"%3\"")
                     .arg(nameOf(focus), box->text(), text));
        noteTyping(box);
        return action;
    }

    QString dropOnSwatch()
    {
        const offers::Offer dragged = offer.any();
        // Some drags only pass over the swatch and leave.
        const bool passing = pickBelow(5) == 0;
        const QString action =
            QStringLiteral("%1 %2 on the swatch")
                .arg(passing ? "drag passing with" : "drop of", dragged.description);
        noteAction(action);
        closeMessage();
        QLineEdit *swatch = w.box("txtWindow");
        const std::unique_ptr<QMimeData> data(dragged.mimeData());
        const QPoint at = randomPointIn(swatch);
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
            expectNothingMoves();
            QDragLeaveEvent leave;
            QApplication::sendEvent(swatch, &leave);
            return action;
        }
        expectWayIn(dragged.colour, noColourDropped);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(swatch, &drop);
        return action;
    }

    // The swatch's menu, opened by the right button or the menu key; from it a copy in either
    // form, a paste, or Escape.
    QString useSwatchMenu()
    {
        static const std::array<const char *, 6> choices{
            "copy as hex", "copy as rgb", "copy as hsl", "copy as oklch", "paste color", "Escape"};
        const offers::Offer holding = offerInClipboard();
        const int choice = pickBelow(static_cast<int>(choices.size()));
        const bool byMouse = pickBelow(2) == 0;
        const bool menuKey = pickBelow(2) == 0;
        QLineEdit *swatch = w.box("txtWindow");
        const QPoint at = menuKey ? swatch->rect().center() : randomPointIn(swatch);
        QWidget *focus = QApplication::focusWidget();
        const QString action = QStringLiteral("%1 on the swatch with %2 held, %3%4")
                                   .arg(menuKey ? "menu key" : "right click", holding.description,
                                        QLatin1String(choices[choice]),
                                        choice == escape ? ""
                                        : byMouse        ? " clicked"
                                                         : " by its access key");
        noteAction(action);
        closeMessage();
        if (choice == pasteItem && holding.colour)
            expectWayIn(holding.colour, noColourPasted);
        else
            expectNothingMoves(); // a greyed paste takes nothing
        expected.focus = focus;
        pendingMenuChoice = [=, this] {
            chooseFromMenu(choice, byMouse, holding.colour.has_value());
        };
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
            return action;
        }
        if (choice < pasteItem)
            checkCopied(copiedText(static_cast<MenuItem>(choice)));
        return action;
    }

    // The offscreen platform makes every window it shows the active one, a menu too, and
    // leaves the closed menu active; a window system gives the activation back to the window,
    // and with it the focus to where it was.
    void giveActivationBack()
    {
        if (QApplication::activeWindow() == &w.form)
            return;
        w.form.activateWindow();
        QApplication::setActiveWindow(&w.form);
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

    // Runs inside the menu: checks what it offers, then chooses.
    void chooseFromMenu(int choice, bool byMouse, bool clipboardHoldsColour)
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

    static QList<QAction *> itemsOf(QMenu *menu)
    {
        QList<QAction *> items;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items << action;
        }
        return items;
    }

    // What a copy item gives for the colour shown: the two forms the storm knows itself, and
    // the style sheets' forms as the colour core writes them.
    QString copiedText(MenuItem item)
    {
        const colour::Rgb shown = shownColour();
        switch (item) {
        case copyHexItem:
            return offers::hexOf(shown);
        case copyRgbItem:
            return offers::rgbOf(shown);
        case copyHslItem:
            return QString::fromStdString(colour::cssHsl(shown));
        default:
            return QString::fromStdString(colour::cssOklch(shown));
        }
    }

    // The menu names the four forms of the colour shown, greys out its paste when the
    // clipboard holds no colour, and every item has an access key.
    QString menuFault(QMenu *menu, bool clipboardHoldsColour)
    {
        const QList<QAction *> items = itemsOf(menu);
        if (items.size() != 6)
            return QStringLiteral("the menu has %1 items").arg(items.size());
        const auto plain = [](const QAction *item) { return QString(item->text()).remove('&'); };
        const colour::Rgb shown = shownColour();
        for (const MenuItem copy : {copyHexItem, copyRgbItem, copyHslItem, copyOklchItem}) {
            if (!plain(items[copy]).contains(copiedText(copy)))
                return QStringLiteral("the menu offers \"%1\" for %2")
                    .arg(items[copy]->text(), offers::hexOf(shown));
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

    // A message from an earlier action goes, as its own timer would close it, so that the
    // next action shows whether it gave one.
    static void closeMessage()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel") && window->isVisible())
                window->close();
        }
    }

    // --- checks --------------------------------------------------------------------------

    QCheckBox *checkBox() { return w.get<QCheckBox>("chkSafeOnly"); }
    int barIndex(QScrollBar *bar) const
    {
        for (int index = 0; index < 3; ++index) {
            if (bar->objectName() == QLatin1String(Window::channelNames[index]))
                return index;
        }
        return -1;
    }

    Inputs inputs()
    {
        Inputs now;
        for (int index = 0; index < 3; ++index)
            now.positions[index] = w.bar(Window::channelNames[index])->sliderPosition();
        now.factor = w.form.factor();
        now.format = w.format()->currentText();
        return now;
    }

    // Keeps the first fault an action shows.
    void fail(const QString &fault)
    {
        if (failure.isEmpty())
            failure = fault;
    }

    // Every Change shows the colour of the positions as they stand, as after any movement.
    void changed(int index)
    {
        changes.push_back(index);
        if (!failure.isEmpty())
            return;
        const Inputs now = inputs();
        const QString code = QString::fromStdString(
            colour::readout(static_cast<std::int16_t>(now.positions[0] * now.factor),
                            static_cast<std::int16_t>(now.positions[1] * now.factor),
                            static_cast<std::int16_t>(now.positions[2] * now.factor),
                            now.format.toStdString())
                .code);
        if (w.text("txtCode") != code)
            fail(QStringLiteral("after %1's Change the code shows \"%2\", expected \"%3\"")
                     .arg(QLatin1String(Window::channelNames[index]), w.text("txtCode"), code));
    }

    QString broken()
    {
        if (QString fault = rangeFault(); !fault.isEmpty())
            return fault;
        if (QString fault = expectationFault(); !fault.isEmpty())
            return fault;
        return readoutFault();
    }

    // Every position within 0 and its maximum, and the mode's rows in step with the box.
    QString rangeFault()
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

    QString expectationFault()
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
        if (expected.changes && changes != *expected.changes)
            return QStringLiteral("the bars changed in the order %1, expected %2")
                .arg(barNames(changes), barNames(*expected.changes));
        if (expected.refused) {
            const bool said = QToolTip::isVisible() && QToolTip::text() == expected.refusal;
            if (said != *expected.refused)
                return QString::fromLatin1(said ? "it said \"%1\"" : "it did not say \"%1\"")
                    .arg(expected.refusal);
        }
        return {};
    }

    static QString barNames(const std::vector<int> &indexes)
    {
        QStringList names;
        for (int index : indexes)
            names << QLatin1String(Window::channelNames[index]);
        return names.isEmpty() ? QStringLiteral("(none)") : names.join(QLatin1String(", "));
    }

    static QString listed(const QList<int> &values)
    {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1String(", "));
    }

    // The readout is the computation from the positions, Factor and the format text. Text
    // typed into a readout box stays until the readout next runs, and then all of it goes;
    // the readout need not run when its result stays the same (black, whatever Factor).
    QString readoutFault()
    {
        const Inputs now = inputs();
        const colour::Readout readout = colour::readout(
            static_cast<std::int16_t>(now.positions[0] * now.factor),
            static_cast<std::int16_t>(now.positions[1] * now.factor),
            static_cast<std::int16_t>(now.positions[2] * now.factor), now.format.toStdString());
        const QColor colour(readout.swatch.red, readout.swatch.green, readout.swatch.blue);
        if (w.swatch() != colour)
            return QStringLiteral("the swatch is %1, expected %2")
                .arg(w.swatch().name(), colour.name());
        const std::map<QString, QString> shown{
            {QStringLiteral("txtCode"), QString::fromStdString(readout.code)},
            {QStringLiteral("txtName"), QString::fromStdString(readout.name)},
            {QStringLiteral("txtWebSafe"), QString::fromStdString(readout.webSafe)},
        };
        // A readout that had to change must have run.
        if (shown != std::exchange(lastShown, shown)) {
            typedInto.clear();
        } else if (!typedInto.empty()) {
            int kept = 0;
            int replaced = 0;
            for (const auto &[box, typed] : typedInto) {
                kept += box->text() == typed;
                replaced += box->text() == shown.at(box->objectName());
            }
            if (replaced == static_cast<int>(typedInto.size()))
                typedInto.clear();
            else if (kept != static_cast<int>(typedInto.size()))
                return QStringLiteral("typed text was replaced in some readout boxes only");
        }
        for (const auto &[name, text] : shown) {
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

    QString report(const QString &action)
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

    // What the current action must leave behind, where it says.
    struct Expected
    {
        std::optional<QList<int>> positions;
        std::optional<bool> checked;
        std::optional<QWidget *> focus;
        std::optional<QString> format;
        std::optional<std::vector<int>> changes; // the bars' Changes, in order
        std::optional<bool> refused;             // whether the refusal shows
        QString refusal;
    };

    const quint32 seed;
    QRandomGenerator random;
    Window w;
    int step = 0;
    QString failure;
    QStringList recent;
    std::map<QString, QString> lastShown;
    Expected expected;
    int expectedEnds = 0;
    QString windowText;
    std::map<QLineEdit *, QString> typedInto;
    std::function<void()> pendingRelease;
    offers::Maker offer;
    std::optional<offers::Offer> held; // what the clipboard holds, when the storm knows it
    std::vector<int> changes;          // the bars' Changes during the current action
    std::function<void()> pendingMenuChoice;
};

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT
private slots:
    void windowStaysConsistent_data();
    void windowStaysConsistent();
};

void TestStorm::windowStaysConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    const int actions = fromEnvironment("TINTORY_STORM_ACTIONS", 2000);
    if (qEnvironmentVariableIsSet("TINTORY_STORM_SEED")) {
        const auto seed = static_cast<quint32>(qEnvironmentVariable("TINTORY_STORM_SEED").toUInt());
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << actions;
        return;
    }
    for (quint32 seed : {1u, 20260612u, 3141592653u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << actions;
}

void TestStorm::windowStaysConsistent()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    Storm storm(seed);
    const QString failure = storm.run(actions);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("seed %u: %d actions", seed, actions);
}

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
