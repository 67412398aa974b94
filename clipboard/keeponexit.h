#pragma once

// The program's last act before it ends, on every way out: when it holds the clipboard on
// X11, a colour it copied stays there. The keeper, a small program of its own with no window,
// takes the offer over (and hands it to the desktop's clipboard manager when there is one);
// this returns once the keeper holds the clipboard, after keeperReadyLimitMs at most, or at
// once when there is nothing to keep.
void keepClipboardOnExit();

// How long the program waits for the keeper to hold the clipboard before it ends the keeper:
// a keeper takes a few milliseconds, but a loaded machine may keep it from running for
// seconds, and only the process waits, its windows already gone.
inline constexpr int keeperReadyLimitMs = 10000;
