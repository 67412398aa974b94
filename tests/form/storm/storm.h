#pragma once

// A seeded storm of user actions on the real window. Each action is planned first (what the
// user does, and what it must leave behind, from the model), then noted, done and checked,
// in that order, by run(); the weighted table of actions is in actions.cpp, the checks in
// checks.cpp.

#include "colouroffers.h"
#include "model.h"
#include "windowfixture.h"

#include <QRandomGenerator>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace storm {

// One action, planned: what it is called in a report, what it must leave behind, and the
// doing of it. A plan may first set the scene as a user would (a click into a text box,
// something new in the clipboard); the doing may complete the expectation where only it can
// tell (where a dragged thumb stops, whether the swatch welcomes a drag).
struct Action
{
    QString name;
    Expected expected;
    std::function<void()> perform;
    // Its outcome may come after the doing returns (a paste reads the clipboard, which may
    // answer later): the checks wait a little for the expected state to show.
    bool answersLater = false;
};

class Storm
{
public:
    explicit Storm(quint32 seed);

    // Runs the actions and returns what broke first, or nothing.
    QString run(int actions);

private:
    using Plan = Action (Storm::*)();
    struct Choice
    {
        int weight;
        Plan plan;
    };
    static const std::vector<Choice> &choices();

    // --- actions.cpp: the table, and a plan for each action -------------------------------
    Action planAny();
    Action clickScrollBar();
    Action dragThumb();
    Action keyOnTheFocus();
    Action moveTheFocus();
    Action pressAccessKey();
    Action clickButton(const char *name, Qt::Key accessKey);
    Action clickCheckBox();
    Action clickMakeSafe();
    Action clickExit();
    Action clickPictureButton();
    Action editFormat();
    Action chooseFormat();
    Action chooseFormatFromTheList(QComboBox *format);
    Action typeInTextBox();
    Action copyWithKeys();
    Action pasteWithKeys();
    Action dropOnSwatch();
    Action useSwatchMenu();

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
    Before before();
    void releaseDuringPress(std::function<void()> release);
    void sendPendingRelease();
    QString clickIntoTextBox();
    offers::Offer offerInClipboard();
    Expected copyOf(const QString &text);
    void noteCopied(const QString &text);
    void noteTyping(QLineEdit *box);
    void giveActivationBack();
    void chooseFromMenu(int choice, bool byMouse, bool clipboardHoldsColour);
    QString menuFault(QMenu *menu, bool clipboardHoldsColour);

    // --- checks.cpp ------------------------------------------------------------------------
    void fail(const QString &fault);
    void changed(int index);
    QString broken();
    QString rangeFault();
    QString expectationFault();
    QString readoutFault();
    QString report(const QString &action);
    Inputs inputs();

    QCheckBox *checkBox() { return w.get<QCheckBox>("chkSafeOnly"); }
    int barIndex(QScrollBar *bar) const;
    colour::Rgb shown() { return shownColour(w.positions(), w.form.factor()); }
    bool decimalFormat() { return w.format()->currentText() == QLatin1String("Decimal RGB"); }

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

// The readout boxes that typing may reach.
inline const std::array<const char *, 4> textBoxNames{"txtWindow", "txtCode", "txtName",
                                                      "txtWebSafe"};
inline const QString noColourPasted = QStringLiteral("No color code in the clipboard");
inline const QString noColourDropped = QStringLiteral("No color code in what was dropped");

QString nameOf(QWidget *control);
QString describe(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// A message from an earlier action goes, as its own timer would close it, so that the next
// action shows whether it gave one.
void closeMessage();

} // namespace storm
