#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "levels/save_data.h"

namespace game {

// The save file: one SaveData record beside the preference store.
//
// Layout (little-endian, 72 bytes):
//   0  4 bytes  magic "PSAV"
//   4  u16      format version (1)
//   6  u16      number of values (15)
//   8  15 x i32 the values in key order
//  68  u32      CRC-32 of bytes 0..67
// The file is only read back by this game, so Load accepts exactly this and nothing else.
class SaveSystem {
public:
    static constexpr std::string_view kMagic = "PSAV";
    static constexpr int kVersion = 1;
    static constexpr size_t kFileSize = 8 + 4 * ProgressKeyCount + 4;

    // Replaces the save file with the record; the old file stays whole if the write fails.
    static void Save(const SaveData& record);
    // The record in the save file, or none: none without a word for a file that is not ours,
    // with one log line for a missing, unreadable or damaged one.
    static std::optional<SaveData> Load();

    // The persistent data path with the file name appended as it stands.
    static std::string Path();

    static std::string Encode(const SaveData& record);
    enum class DecodeStatus { Ok, Foreign, Damaged };
    struct Decoded {
        DecodeStatus status = DecodeStatus::Damaged;
        SaveData record;
        std::string problem;  // why a damaged file was refused
    };
    static Decoded Decode(std::string_view bytes);
};

}  // namespace game
