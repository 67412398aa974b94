#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the clipboard tests do as other programs on the test's X display do: read and fill the
// clipboard with xclip, and find the keepers serving this display.

// The clipboard in this form, as xclip prints it; empty when nothing answers within 5 s.
QByteArray readClipboard(const QString &type = QStringLiteral("UTF8_STRING"));
// Another program copies this text; xclip goes on to serve it in the background.
bool putOnClipboard(const QByteArray &text);
// The keepers running on this test's display, by process id.
QList<int> keepersOnThisDisplay();
