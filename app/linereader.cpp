/*
 * Reads lines from a descriptor through a buffer. fill flushes output, then refills the buffer
 * with one read. next scans from start to end for a newline, refilling across pieces, keeping at
 * most longest + 1 bytes and noting any NUL. Once a read returns 0 or fails, ended stays set and
 * readError keeps its errno.
 */
#include "linereader.h"

#include "output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Each read asks for up to 64 KiB.
constexpr std::size_t pieceBytes = 64 * 1024;

} // namespace

LineReader::LineReader(int descriptor, std::size_t longest)
    : descriptor(descriptor), longest(longest), buffer(pieceBytes)
{
}

bool LineReader::fill()
{
    // Every answer to the lines read so far is out before the wait for the next ones.
    flushOutput();
    while (true) {
        const ssize_t got = read(descriptor, buffer.data(), buffer.size());
        // An interrupted read is retried, not taken as an error.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            readError = errno;
        // Zero bytes means end of input; both that and an error set ended so that no further read
        // is tried.
        if (got <= 0) {
            ended = true;
            return false;
        }
        start = 0;
        end = static_cast<std::size_t>(got);
        return true;
    }
}

std::optional<LineReader::Line> LineReader::next()
{
    Line line;
    bool any = false;
    while (true) {
        if (start == end && (ended || !fill()))
            break;
        any = true;
        const char *from = buffer.data() + start;
        const auto *newline = static_cast<const char *>(std::memchr(from, '\n', end - start));
        const std::size_t length = newline ? std::size_t(newline - from) : end - start;
        line.holdsNul = line.holdsNul || std::memchr(from, '\0', length) != nullptr;
        // With longest 10 and 11 bytes already held, room is 0: the rest is dropped, yet still
        // consumed up to the newline.
        const std::size_t room = longest + 1 - std::min(line.text.size(), longest + 1);
        line.text.append(from, std::min(length, room));
        start += length;
        if (newline) {
            ++start;
            return line;
        }
    }
    // The last line, without a line end; or nothing at all.
    if (!any || readError)
        return std::nullopt;
    return line;
}
