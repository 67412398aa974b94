#pragma once

// The program's last act before it ends, on every way out: when it holds the clipboard on
// X11, a colour it copied stays there. A process of its own, with no window, takes the offer
// over (and hands it to the desktop's clipboard manager when there is one); this returns once
// that process holds the clipboard, or at once when there is nothing to keep.
void keepClipboardOnExit();
