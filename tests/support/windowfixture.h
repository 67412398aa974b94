#pragma once

// A shown window whose Exit is counted instead of ending the test, and ways to reach its
// controls by name and act on them as a user does.

#include "frmtintory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <array>
#include <initializer_list>

class Window
{
public:
    // How far the window gets before the test begins: active, as a user's window is, or only
    // shown, where the platform never makes it active (a compositor without a keyboard or a
    // pointer); input then goes to it directly, as the platform delivers it.
    enum class Until
    {
        Active,
        Exposed
    };

    explicit Window(Until until = Until::Active)
    {
        form.setEndAction([this] { ++ends; });
        form.show();
        // On a real display the window can take the focus only once it is mapped.
        exposed = QTest::qWaitForWindowExposed(&form);
        if (!exposed)
            qWarning("the window was not shown");
        if (until == Until::Exposed)
            return;
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the window did not become active");
    }
    // On Wayland the window goes only once the compositor has answered for its last frame:
    // Qt 6.4's Wayland client can release that answer twice, and abort, when the window
    // closes as it arrives.
    ~Window()
    {
        if (exposed && QGuiApplication::platformName() == QLatin1String("wayland"))
            waitForTheLastFrame();
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    template <typename Control> Control *get(const char *name)
    {
        auto *control = form.findChild<Control *>(QLatin1String(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }
    QScrollBar *bar(const char *name) { return get<QScrollBar>(name); }
    QLineEdit *box(const char *name) { return get<QLineEdit>(name); }
    QString text(const char *name) { return box(name)->text(); }
    QComboBox *format() { return get<QComboBox>("cboCode"); }
    // The middle of a control, in the window's coordinates, where events sent to the window
    // itself go.
    QPoint centreOf(const char *name)
    {
        QWidget *control = get<QWidget>(name);
        return control->mapTo(&form, control->rect().center());
    }

    QColor swatch()
    {
        // The colour as it is painted, read below the middle of the swatch, where text typed
        // into it never reaches.
        const QImage image = box("txtWindow")->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() - 8);
    }

    // The three channels' scroll bars, red first.
    static constexpr std::array<const char *, 3> channelNames{"hsbRed", "hsbGreen", "hsbBlue"};
    QList<QScrollBar *> bars()
    {
        QList<QScrollBar *> channels;
        for (const char *name : channelNames)
            channels << bar(name);
        return channels;
    }
    // The three positions, red first.
    QList<int> positions()
    {
        QList<int> values;
        for (QScrollBar *channel : bars())
            values << channel->value();
        return values;
    }
    void setPositions(int red, int green, int blue)
    {
        bar("hsbRed")->setValue(red);
        bar("hsbGreen")->setValue(green);
        bar("hsbBlue")->setValue(blue);
    }

    // The ways a user presses a button: a click, Alt and the underlined letter, or Space or
    // Enter with the focus on it.
    enum class Press
    {
        Click,
        AccessKey,
        Space,
        Enter
    };
    static void press(QAbstractButton *button, Press how)
    {
        switch (how) {
        case Press::Click:
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        case Press::AccessKey: {
            const QKeyCombination key = QKeySequence::mnemonic(button->text())[0];
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            return;
        }
        case Press::Space:
        case Press::Enter:
            button->setFocus();
            QTest::keyClick(button, how == Press::Space ? Qt::Key_Space : Qt::Key_Return);
            return;
        }
    }
    // A data column "how" with a row for each of the given ways of pressing.
    static void addPressRows(std::initializer_list<Press> ways)
    {
        QTest::addColumn<Press>("how");
        for (const Press how : ways)
            QTest::newRow(pressName(how)) << how;
    }
    static const char *pressName(Press how)
    {
        switch (how) {
        case Press::Click:
            return "click";
        case Press::AccessKey:
            return "access key";
        case Press::Space:
            return "Space on the focused button";
        case Press::Enter:
            return "Enter on the focused button";
        }
        return "";
    }

    // Text typed into the code box stays until the readout next runs, so it shows whether
    // the readout ran since.
    void markReadout() { box("txtCode")->setText(QStringLiteral("untouched")); }
    bool readoutRan() { return text("txtCode") != QLatin1String("untouched"); }

    static QRect partOf(QScrollBar *bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }
    static void clickPart(QScrollBar *bar, QStyle::SubControl part,
                          Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(bar, button, {}, partOf(bar, part).center());
    }

    frmTintory form;
    bool exposed = false;
    int ends = 0;

private:
    // An update asked for now comes only after the answer for the frame on screen; with
    // painting stopped first, no frame follows that one.
    void waitForTheLastFrame()
    {
        form.setUpdatesEnabled(false);
        struct UpdateSeen : QObject
        {
            bool seen = false;
            bool eventFilter(QObject *, QEvent *event) override
            {
                seen = seen || event->type() == QEvent::UpdateRequest;
                return false;
            }
        } update;
        QWindow *window = form.windowHandle();
        window->installEventFilter(&update);
        window->requestUpdate();
        if (!QTest::qWaitFor([&] { return update.seen; }, 2000))
            qWarning("the compositor did not answer for the last frame");
        window->removeEventFilter(&update);
    }
};
