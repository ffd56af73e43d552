/*
 * Writes a file through a memory buffer, remembering the first failure until it can be told. Open
 * vets what stands under the name, Write collects bytes and passes them on at 64 KiB, and Flush
 * hands them to the system. An error stored by Flush makes later writes drop their bytes, and
 * Close turns it into text; the next Open clears it.
 */
#include "engine/core/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// Compares device numbers rather than names, so a link or another node for the same device also
// counts.
bool IsDevNull(const struct stat& st) {
    struct stat null {};
    return S_ISCHR(st.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && st.st_rdev == null.st_rdev;
}

}  // namespace

OutputFile::~OutputFile() {
    std::string ignored;
    if (isOpen()) Close(ignored);
}

bool OutputFile::Open(const std::string& path, std::string& why) {
    if (isOpen()) Close(why);
    path_ = path;
    error_ = 0;
    buffer_.clear();
    if (path.empty()) {
        why = "no file name";
        return false;
    }
    // No O_TRUNC yet: whatever stands under the name is looked at before anything is cut.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A FIFO with no reader answers the non-blocking open with ENXIO.
        why = errno == ENXIO ? "it is not a regular file" : errno == EISDIR ? "it is a directory" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        if (::ftruncate(fd, 0) != 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
    } else if (!IsDevNull(st)) {
        why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return false;
    }
    // Regular files do not block; the flag goes so that writes see a plain descriptor.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    return true;
}

void OutputFile::Write(std::string_view bytes) {
    if (!isOpen() || error_) return;
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize) Flush();
}

void OutputFile::Flush() {
    if (!isOpen() || error_) {
        buffer_.clear();
        return;
    }
    const char* at = buffer_.data();
    std::size_t left = buffer_.size();
    // One call may take only part: of 70000 bytes, 4096 taken leave 65904 for the next turn. A
    // signal that arrives before anything is written just repeats the call.
    while (left > 0) {
        ssize_t n = ::write(fd_, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so it is stored as a full disk and ends the loop.
            error_ = n < 0 ? errno : ENOSPC;
            break;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

bool OutputFile::Close(std::string& why) {
    if (!isOpen()) return error_ == 0;
    Flush();
    // The descriptor is closed even after a failed write, whose error is kept over that of the
    // close.
    if (::close(fd_) != 0 && !error_) error_ = errno;
    fd_ = -1;
    if (error_) {
        why = std::strerror(error_);
        return false;
    }
    return true;
}

}  // namespace engine
