#pragma once

#include "keptoffer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

// Keeps an offer on the X clipboard with no window of the program left: takes the clipboard
// over from the window that holds it, serves the offer, and hands it to the desktop's
// clipboard manager when one runs.
class Keeper
{
public:
    Keeper(xcb_connection_t *connection, KeptOffer offer);

    // Takes the clipboard from `owner`, claimed with the time stamp `ownersTime` of that
    // window's own copy: only while that window still holds it, and never once another
    // program has copied since, as the X server refuses a claim older than the last one.
    // True once the server says this keeper holds it.
    bool takeOver(xcb_window_t owner, xcb_timestamp_t ownersTime);

    // Asks the clipboard manager, if one runs, to save the offer (SAVE_TARGETS, naming a
    // property with the list of targets to save, as the convention asks).
    void askManagerToSave();

    // Serves the clipboard until another program (the manager, too) takes it and the manager
    // asked to save it has answered, or has not answered within managerLimit of the keeper
    // losing the clipboard; or until the display goes. Returns the exit status.
    int serve();

private:
    struct Atoms
    {
        xcb_atom_t clipboard, targets, timestamp, multiple, atomPair, utf8, textUtf8, textPlain,
            text, colourData, manager, saveTargets, toSave, timeMark;
    };
    Atoms internAtoms();
    xcb_timestamp_t serverTime();
    bool handle(const xcb_generic_event_t *event);
    void answer(const xcb_selection_request_event_t &request);
    bool put(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool answerMultiple(xcb_window_t requestor, xcb_atom_t property);
    std::vector<xcb_atom_t> offeredTargets() const;
    int managerWaitMs() const;
    bool workDone() const;
    bool beforeTheCopy(xcb_timestamp_t time) const;

    xcb_connection_t *connection;
    KeptOffer offer;
    std::optional<std::string> latin1; // the text as STRING, when Latin-1 holds it
    Atoms atoms;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_timestamp_t since = XCB_CURRENT_TIME; // when the offer was copied
    xcb_timestamp_t requestTime = XCB_CURRENT_TIME;
    bool managerAnswerAwaited = false;
    bool clipboardLost = false;
    std::chrono::steady_clock::time_point managerDeadline; // once the clipboard is lost
};
