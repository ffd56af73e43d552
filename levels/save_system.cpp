/*
 * Stores a SaveData record as a small binary file and reads it back. Save encodes the record and
 * hands it to WriteFileAtomic; Load checks that the file exists, reads a bounded prefix and
 * returns a record only if Decode accepts it. The layout is the magic, the version at byte 4, the
 * value count at 6, the values from 8, and last a checksum of everything before it. Numbers are
 * stored low byte first, whatever the host's byte order.
 */
#include "levels/save_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/atomic_file.h"

namespace game {
namespace {

// Bitwise CRC-32 in its common reflected form. The term 0u - (crc & 1u) is all ones when the low
// bit is set and zero otherwise, so the polynomial is applied without a branch. Empty input gives
// 0.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The value 0x0102 is written as the bytes 02 01.
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The caller must make sure that at + 1 lies inside the view. The unsigned char casts keep a byte
// above 0x7F from spreading its sign into the high bits.
std::uint16_t GetU16(std::string_view in, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

std::uint32_t GetU32(std::string_view in, size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// Reads at most `limit` bytes, so that a stray huge file costs nothing. Only a regular file is
// opened for reading, and without blocking: a FIFO under the save file's name is refused.
std::optional<std::string> ReadPrefix(const std::string& path, size_t limit, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    size_t got = 0;
    // One read may return fewer bytes than asked, so this goes on until the limit or the end of
    // the file; a call interrupted by a signal is repeated.
    while (got < limit) {
        const ssize_t n = ::read(fd, bytes.data() + got, limit - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // Drops the unfilled tail, so that Decode's size check sees how much was really read.
    bytes.resize(got);
    return bytes;
}

}  // namespace

std::string SaveSystem::Path() { return engine::Application::persistentDataPath() + SaveFileName; }

std::string SaveSystem::Encode(const SaveData& record) {
    std::string out(kMagic);
    PutU16(out, kVersion);
    PutU16(out, static_cast<std::uint16_t>(record.values.size()));
    // The cast keeps the bit pattern: -1 is stored as four FF bytes and decodes to -1 again.
    for (std::int32_t v : record.values) PutU32(out, static_cast<std::uint32_t>(v));
    // The checksum is computed before its own bytes are appended, matching the range Decode
    // checks.
    PutU32(out, Crc32(out));
    return out;
}

// The order of the checks matters: each length test makes the reads after it valid, and the
// version is tested before the exact size, so a file of another version is reported as such. An
// empty file counts as Damaged, not Foreign.
SaveSystem::Decoded SaveSystem::Decode(std::string_view bytes) {
    Decoded d;
    auto damaged = [&](std::string why) {
        d.status = DecodeStatus::Damaged;
        d.problem = std::move(why);
        return d;
    };
    if (bytes.size() < kMagic.size()) return damaged("it is too short");
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        d.status = DecodeStatus::Foreign;
        return d;
    }
    if (bytes.size() < 8) return damaged("it is too short");
    if (int version = GetU16(bytes, 4); version != kVersion)
        return damaged("it has format version " + std::to_string(version) + ", not " + std::to_string(kVersion));
    if (bytes.size() != kFileSize)
        return damaged("it has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(kFileSize));
    if (GetU16(bytes, 6) != ProgressKeyCount) return damaged("it holds the wrong number of values");
    if (GetU32(bytes, kFileSize - 4) != Crc32(bytes.substr(0, kFileSize - 4))) return damaged("its checksum is wrong");
    // Filled only after the checksum matches, so a damaged file never yields part of a record.
    // Value 2, for instance, is read from byte 16.
    for (size_t i = 0; i < d.record.values.size(); ++i)
        d.record.values[i] = static_cast<std::int32_t>(GetU32(bytes, 8 + 4 * i));
    d.status = DecodeStatus::Ok;
    return d;
}

// A failed write is only logged; the caller gets no result to test.
void SaveSystem::Save(const SaveData& record) {
    std::string path = Path();
    std::string error;
    if (!engine::WriteFileAtomic(path, Encode(record), &error))
        engine::Debug::LogError("Could not write the save file " + path + ": " + error);
}

std::optional<SaveData> SaveSystem::Load() {
    std::string path = Path();
    std::error_code ec;
    // The error_code form reports a failed lookup instead of throwing, which keeps it apart from a
    // file that is simply absent.
    bool present = std::filesystem::exists(path, ec);
    if (ec) {
        engine::Debug::LogError("Could not read the save file " + path + ": " + ec.message());
        return std::nullopt;
    }
    if (!present) {
        engine::Debug::Log(SaveFileMissingLog);
        return std::nullopt;
    }
    // One byte more than a record, so that a longer file shows as the wrong size.
    std::string why;
    auto bytes = ReadPrefix(path, kFileSize + 1, why);
    if (!bytes) {
        engine::Debug::LogError("Could not read the save file " + path + ": " + why);
        return std::nullopt;
    }
    Decoded d = Decode(*bytes);
    switch (d.status) {
        case DecodeStatus::Ok: return d.record;
        // Not logged, unlike a damaged file; the caller sees the same empty result as for a
        // missing one.
        case DecodeStatus::Foreign: return std::nullopt;
        case DecodeStatus::Damaged:
            engine::Debug::LogError("The save file " + path + " is damaged: " + d.problem);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace game
