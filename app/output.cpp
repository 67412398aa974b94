#include "output.h"

#include "commandline.h"
#include "language.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why standard output first failed, as the flush that met it said; 0 until then.
int firstWriteError = 0;

} // namespace

void flushOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 && firstWriteError == 0)
        firstWriteError = errno != 0 ? errno : EIO;
}

int finishedOutput(int status)
{
    flushOutput();
    if (!std::ferror(stdout) && firstWriteError == 0)
        return status;
    // A write that failed inside the C library's buffering left its flag, not its errno.
    const int error = firstWriteError != 0 ? firstWriteError : EIO;
    std::fprintf(stderr, "tintory: %s\n",
                 qPrintable(language::translate("commandline", "write error: %1")
                                .arg(language::isolated(reason(error)))));
    return status != 0 ? status : commandline::inputOutputStatus;
}

void sayInputError(int error)
{
    std::fprintf(stderr, "tintory: %s\n",
                 qPrintable(language::translate("commandline", "cannot read standard input: %1")
                                .arg(language::isolated(reason(error)))));
}
