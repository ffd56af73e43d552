/*
 * Reads a whole regular file into memory up to a size limit, returning nothing and a reason in
 * `why` on failure. Type and size are checked on the open descriptor, so they belong to the very
 * file that is read, even if the path changes meanwhile.
 */
#include "engine/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> TextFile::Read(const std::string& path, std::string& why, std::size_t limit,
                                          bool* missing) {
    if (missing) *missing = false;
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Set before strerror, which may itself change errno. Other failures, such as a denied
        // permission, leave it false.
        if (missing) *missing = errno == ENOENT;
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "it is a directory, not a file" : "it is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    // A file of exactly `limit` bytes is accepted.
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit >> 20) + " MiB";
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The size only spares reallocations; the loop reads until end of file, whatever the size was.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (bytes.size() > limit) {
            why = "it is larger than " + std::to_string(limit >> 20) + " MiB";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
