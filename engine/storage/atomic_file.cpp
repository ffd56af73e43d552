#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/text_file.h"
#include "engine/storage/atomic_file_faults.h"

namespace engine {
namespace {

std::string Quote(const std::string& path) { return "'" + path + "'"; }

// errno for a step the fault hook made fail: what a full disk would report.
int InjectedError() { return ENOSPC; }

// Forces the directory entry of a rename to storage. Some file systems refuse to sync a
// directory; the rename has happened by then, so that is not a failed write.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error) *error = "cannot write " + Quote(path) + ": " + reason;
        return false;
    };
    if (path.empty()) return fail("no file name given");

    const std::filesystem::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    if (target.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec) return fail("cannot create directory " + Quote(dir) + ": " + ec.message());
    }

    const std::string temp = path + ".tmp";
    FILE* file = nullptr;
    bool created = false;
    // Only a temporary this write made is removed; unlink, not remove: a directory squatting on
    // the name is not ours to delete.
    auto failStep = [&](AtomicWriteStep step, int err) {
        if (file) std::fclose(file);
        if (created) ::unlink(temp.c_str());
        return fail(std::string(AtomicWriteStepName(step)) + " of " + Quote(temp) + " failed: " +
                    std::strerror(err));
    };

    if (AtomicFileFaults::ShouldFail(AtomicWriteStep::OpenTemp))
        return failStep(AtomicWriteStep::OpenTemp, InjectedError());
    // Whatever holds the temporary's name (a crash's leftover, or a link planted there to make
    // this write go through it to another file) loses only its name, and the temporary is made
    // new: never opened through a link, never an existing file.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return failStep(AtomicWriteStep::OpenTemp, errno);
    created = true;
    file = ::fdopen(fd, "wb");
    if (!file) {
        const int err = errno;
        ::close(fd);
        return failStep(AtomicWriteStep::OpenTemp, err);
    }

    if (AtomicFileFaults::ShouldFail(AtomicWriteStep::Write)) {
        // A disk that fills up mid-write leaves a torn temporary behind.
        std::fwrite(bytes.data(), 1, bytes.size() / 2, file);
        std::fflush(file);
        return failStep(AtomicWriteStep::Write, InjectedError());
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return failStep(AtomicWriteStep::Write, errno);

    if (AtomicFileFaults::ShouldFail(AtomicWriteStep::Flush))
        return failStep(AtomicWriteStep::Flush, InjectedError());
    if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)
        return failStep(AtomicWriteStep::Flush, errno);
    const int closed = std::fclose(file);
    file = nullptr;
    if (closed != 0) return failStep(AtomicWriteStep::Flush, errno);

    if (AtomicFileFaults::ShouldFail(AtomicWriteStep::Rename))
        return failStep(AtomicWriteStep::Rename, InjectedError());
    if (std::rename(temp.c_str(), path.c_str()) != 0) return failStep(AtomicWriteStep::Rename, errno);

    SyncDirectory(dir);
    return true;
}

std::optional<std::string> ReadFile(const std::string& path, std::string* why, bool* missing) {
    std::string reason;
    if (missing) *missing = false;
    std::optional<std::string> bytes;
    if (AtomicFileFaults::ShouldFailRead()) reason = std::strerror(EIO);
    else bytes = TextFile::Read(path, reason, TextFile::kDefaultLimit, missing);
    if (!bytes && why) *why = reason;
    return bytes;
}

}  // namespace engine
