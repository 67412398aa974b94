#pragma once

// Keeping a colour on the X clipboard after the window is gone: a process of its own, with
// no window and no toolkit, started as the program's own binary with this option.
inline constexpr const char *clipboardKeeperOption = "--keep-clipboard";

// Reads the offer (see keptoffer.h) from offerFd to its end, takes the clipboard, writes one
// byte to readyFd once it holds it and closes readyFd. Then it offers the clipboard manager,
// if there is one, to save it, and serves requests until another program takes the
// clipboard, the manager has saved it, or the display goes away. Returns the exit status.
int runClipboardKeeper(int offerFd, int readyFd);
