// A seeded storm of user actions on the real window: clicks and drags on the scroll bars,
// keys to whatever has the focus, access keys, the check box, Make Safe, short clicks on
// the picture buttons, editing of the format box and the text boxes, and colours in and out:
// copies, pastes of whatever a clipboard may hold, drops on the swatch and its menu. After
// every action (and at every step of a drag) the window must agree with itself and with
// what the model (storm/model.h) says the action must do; the actions are in
// storm/actions.cpp, the checks in storm/checks.cpp.
//
// A failure names the seed and the action. To replay or extend a storm:
//   TINTORY_STORM_SEED=1234 TINTORY_STORM_ACTIONS=20000 tests/form/test_storm

#include "storm/storm.h"

#include "channelscrollbar.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define TINTORY_SANITIZED 1
#endif

namespace {

// What the storm is doing, kept where a crash can still print it.
char currentAction[600];

void printCurrentAction()
{
    const ssize_t written = ::write(STDERR_FILENO, currentAction, std::strlen(currentAction));
    (void)written;
}

void noteAction(quint32 seed, int step, const QString &action)
{
    const QByteArray text = QStringLiteral("storm seed %1, action %2: %3 (the test died here)\n")
                                .arg(seed)
                                .arg(step)
                                .arg(action)
                                .toUtf8();
    std::snprintf(currentAction, sizeof currentAction, "%s", text.constData());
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

} // namespace

namespace storm {

Storm::Storm(quint32 seed) : seed(seed), random(seed), offer(random)
{
    windowText = w.text("txtWindow");
    for (int index = 0; index < 3; ++index) {
        auto *bar = qobject_cast<ChannelScrollBar *>(w.bar(Window::channelNames[index]));
        QObject::connect(bar, &ChannelScrollBar::Change, bar, [this, index] { changed(index); });
    }
}

// Each action the same way: planned with what it must do, noted where a crash can still
// print it, done, and checked, waiting a little where its answer may come later.
QString Storm::run(int actions)
{
    CrashNote crashNote;
    for (step = 1; step <= actions; ++step) {
        expected = {};
        changes.clear();
        Action action = planAny();
        noteAction(seed, step, action.name);
        expected = std::move(action.expected);
        expectedEnds += expected.exits;
        if (action.perform)
            action.perform();
        if (action.answersLater && failure.isEmpty())
            (void)QTest::qWaitFor([this] { return expectationFault().isEmpty(); }, 1000);
        fail(broken());
        if (!failure.isEmpty())
            return report(action.name);
        recent << action.name;
        if (recent.size() > 8)
            recent.removeFirst();
    }
    return {};
}

} // namespace storm

namespace {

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
    storm::Storm storm(seed);
    const QString failure = storm.run(actions);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("seed %u: %d actions", seed, actions);
}

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
