#pragma once

#include "palette.h"

#include <QString>
#include <functional>

// The kept colours' one file, $XDG_DATA_HOME/tintory/palette.gpl (~/.local/share/... when the
// variable is unset or not absolute), a GIMP palette. Nothing is ever lost: each change is
// made under a lock on the file as it stands on disk (QLockFile, palette.gpl.lock), never on
// a copy held in memory, so that two windows and the command line changing it at one instant
// each keep their change; and it is written whole to a new file renamed over the old one
// (QSaveFile), so that a crash, a kill or a power cut leaves the old palette or the new one.
// A file that is not a palette is never written over nor deleted.
class PaletteFile
{
public:
    explicit PaletteFile(QString path = defaultPath());

    // Where the palette is kept, from the environment as it is now.
    static QString defaultPath();
    QString path() const { return filePath; }

    // What a read or a change found. On failure, `problem` is one line, in the user's
    // language, naming the file and saying why and what to do; `palette` is then empty.
    struct Outcome
    {
        bool ok = false;
        colour::Palette palette; // as on disk after the read or the change
        QString problem;
    };

    // The palette as it stands on disk; no file yet is an empty palette titled "Tintory",
    // the name GIMP lists it by once written.
    Outcome read() const;

    // Makes one change: under the lock, reads the file as it stands, lets `edit` change that
    // palette, and writes it whole. Fails, with nothing written, when the file cannot be read
    // as a palette, another program's change keeps the lock for 20 seconds or more, or
    // the folder cannot be written (read-only, full).
    Outcome change(const std::function<void(colour::Palette &)> &edit) const;

private:
    QString filePath;
};
