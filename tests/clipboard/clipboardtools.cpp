/*
 * Each helper either runs xclip on the clipboard selection of the current display with a 5 s
 * limit, or scans /proc for processes named tintory-keeper whose command line names this display.
 */
#include "clipboardtools.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QByteArray readClipboard(const QString &type)
{
    QProcess reader;
    reader.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", type, "-o"});
    // A reader that outlives the limit is killed, and whatever it printed by then, often nothing,
    // is returned.
    if (!reader.waitForFinished(5000))
        reader.kill();
    return reader.readAllStandardOutput();
}

bool putOnClipboard(const QByteArray &text)
{
    QProcess writer;
    writer.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    writer.write(text);
    writer.closeWriteChannel();
    return writer.waitForFinished(5000); // xclip goes to the background to serve it
}

QList<int> keepersOnThisDisplay()
{
    QList<int> found;
    // Arguments in cmdline are separated by NUL bytes, so this needle matches only a whole
    // --display argument followed by exactly this display: ":5" matches ":5" but not ":50".
    const QByteArray display = QByteArray("\0--display\0", 11) + qgetenv("DISPLAY") + '\0';
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const int pid = entry.toInt(&isProcess);
        if (!isProcess)
            continue;
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!name.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        // comm ends in a newline; tintory-keeper is 14 characters, within the kernel's
        // 15-character limit for comm, so it is never cut short.
        if (name.readAll() == "tintory-keeper\n" && command.readAll().contains(display))
            found << pid;
    }
    return found;
}
