#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <cstdint>

class QSocketNotifier;
struct xcb_connection_t;

// A clipboard manager as desktops run one, on a connection of its own driven by the test's
// event loop: it owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS, reads the targets the
// request's property lists (or, with no property, every target the clipboard's owner
// offers), keeps them, takes the clipboard and serves them itself, even when the list was
// empty and it kept nothing, as real ones do. A slow one sets to work only lateMs after the
// request, as on a loaded desktop; a stuck one owns CLIPBOARD_MANAGER and answers nothing.
class StandInManager : public QObject
{
    Q_OBJECT
public:
    enum class Pace
    {
        prompt,
        slow,
        stuck
    };
    explicit StandInManager(Pace pace);
    static constexpr int lateMs = 1500; // longer than the keeper waits while it holds the clipboard
    ~StandInManager() override;

    // What it saved, by target name.
    QMap<QByteArray, QByteArray> saved() const { return kept; }
    bool holdsClipboard() const { return serving; }
    // Whether the saver's window was still there for the manager's answer.
    bool answerReachedSaver() const { return saverWasThere; }

private:
    void readEvents();
    void startSaving();
    QList<std::uint32_t> targetsToSave();
    void askNext();
    void finishSaving();
    void serve(std::uint32_t requestor, std::uint32_t target, std::uint32_t property,
               std::uint32_t time, std::uint32_t selection);
    std::uint32_t atom(const char *name);
    QByteArray nameOf(std::uint32_t atom);

    xcb_connection_t *connection;
    QSocketNotifier *incoming;
    Pace pace;
    std::uint32_t window = 0;
    std::uint32_t clipboard, managerSelection, saveTargets, targets, property;
    // The SAVE_TARGETS request being carried out.
    std::uint32_t saver = 0, saverProperty = 0, saverTime = 0;
    QList<std::uint32_t> toRead;
    QMap<std::uint32_t, QPair<std::uint32_t, QByteArray>> keptByAtom; // type and bytes
    QMap<QByteArray, QByteArray> kept;
    bool serving = false;
    bool saverWasThere = false;
};
