#pragma once
#include <string>
#include <string_view>

namespace engine {

// A file the game writes for the user (the dump, the trace, a screenshot, a recording). The
// open never blocks: a FIFO, a device (other than /dev/null) or a directory under the name is
// refused at once instead of stalling the run for a reader that never comes. Every write and
// the close are checked, so a full disk is reported instead of leaving a short file behind.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False with the reason in `why` ("it is not a regular file", the system's error text).
    bool Open(const std::string& path, std::string& why);
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // Buffered; after a failed write the rest is dropped and Close reports the failure.
    void Write(std::string_view bytes);
    // Hands what is buffered to the system (so a crash keeps it).
    void Flush();
    bool failed() const { return error_ != 0; }
    // Flushes and closes; false with the reason of the first failed write, or of the close.
    bool Close(std::string& why);

private:
    int fd_ = -1;
    int error_ = 0;
    std::string path_;
    std::string buffer_;
};

}  // namespace engine
