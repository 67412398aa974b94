#pragma once

#include <QString>

// A caption's access key, as the toolkit marks it: a single "&" before the letter that is the
// key, and "&&" for an "&" the caption shows.

// A caption as its control shows it: "&Red" shows "Red", "R&&D" shows "R&D", and "閉じる(&C)"
// shows "閉じる(C)".
QString shownCaption(const QString &caption);

// A caption as a screen reader says it: as shown, without the key East Asian captions add in
// brackets after their words ("閉じる(&C)" says "閉じる"), which is no word.
QString spokenCaption(const QString &caption);
