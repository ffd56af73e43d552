// The save file: the record round trip through the progress keys, refused files, interrupted
// saves, and the wipe switch.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/progress_keys.h"
#include "common/settings_keys.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/storage/atomic_file_faults.h"
#include "engine/storage/player_prefs.h"
#include "levels/progress_mirror.h"
#include "levels/save_system.h"
#include "levels/save_wipe_switch.h"
#include "tests/levels/levels_test.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using game::ProgressKeys;
using game::ProgressMirror;
using game::SaveData;
using game::SaveSystem;

namespace {

// Opened in binary so the bytes come back exactly as stored. A path that cannot be opened gives an
// empty string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line reads it. Truncation keeps the tail of a longer earlier file from surviving.
void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Distinct values per key, so that a swapped pair shows.
void SetDistinctKeys(int base) {
    for (size_t i = 0; i < ProgressKeys.size(); ++i) PlayerPrefs::SetInt(ProgressKeys[i], base + static_cast<int>(i));
}
// The default of -1 tells a key that is not stored from one stored as 0.
std::vector<int> ReadKeys() {
    std::vector<int> out;
    for (const char* k : ProgressKeys) out.push_back(PlayerPrefs::GetInt(k, -1));
    return out;
}

class SaveFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture per test, and its members come first, so the data directory
    // already exists when the mirror is created here.
    void SetUp() override {
        levels_test::Fresh();
        mirror = engine::GameObject::Create("mirror")->AddComponent<ProgressMirror>();
    }
    // The armed fault is shared static state. AFailedFirstSaveLeavesNoFile leaves it armed, so
    // without this clearing it would reach the saves of later tests.
    void TearDown() override { engine::AtomicFileFaults::Clear(); }
    std::filesystem::path SavePath() const { return SaveSystem::Path(); }

    levels_test::DataDir dir{"save"};
    engine::Ref<ProgressMirror> mirror;
};

TEST_F(SaveFileTest, PathIsTheDataPathWithTheFileNameAppended) {
    // Joined as plain strings, not with the path operator, so no separator is put between the two
    // parts.
    EXPECT_EQ(SaveSystem::Path(), dir.path().string() + game::SaveFileName);
}

TEST_F(SaveFileTest, MirrorRoundTripRestoresEveryKeyInKeyOrder) {
    SetDistinctKeys(100);
    // Both overrides must follow SetDistinctKeys, which writes every progress key and would
    // replace them. A negative number and a large one show that the sign and the upper bits
    // survive.
    PlayerPrefs::SetInt(game::PrefCollectiblesScene13, -7);  // slot 9
    PlayerPrefs::SetInt(game::PrefGoal6Done, 1 << 30);       // slot 10
    auto saved = ReadKeys();
    mirror->SaveFromPrefs();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(std::filesystem::file_size(SavePath()), SaveSystem::kFileSize);

    // The values 500 and up share nothing with the saved ones, so a key that the load skipped
    // keeps a number that cannot match.
    SetDistinctKeys(500);
    LogCapture log;
    mirror->LoadIntoPrefs();
    EXPECT_EQ(ReadKeys(), saved);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene13), -7);
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGoal6Done), 1 << 30);
    // The slots noted above count from one and the array from zero: slot 9 is index 8, slot 10 is
    // index 9.
    EXPECT_EQ(mirror->record.values.at(8), -7);
    EXPECT_EQ(mirror->record.values.at(9), 1 << 30);
    EXPECT_TRUE(log.entries().empty());
}

// A save moment writes the store to storage before the save file, so that a crash afterwards
// cannot leave a file ahead of the stored keys, which the next save would write back over it.
TEST_F(SaveFileTest, MirrorSaveWritesTheStoreBeforeTheSaveFile) {
    const auto store = dir.path() / "prefs.json";
    PlayerPrefs::Open(store.string());
    PlayerPrefs::SetInt(game::PrefCollectiblesScene3, 3);
    mirror->SaveFromPrefs();
    ASSERT_TRUE(std::filesystem::exists(store));
    // As the next run finds them: the store and the file agree.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::Open(store.string());
    // The default here is 0, so a 3 can come only from the reopened store.
    EXPECT_EQ(PlayerPrefs::GetInt(game::PrefCollectiblesScene3), 3);
    ASSERT_TRUE(SaveSystem::Load());
    EXPECT_EQ(SaveSystem::Load()->values.at(1), 3);
    PlayerPrefs::ResetForTests();
}

TEST_F(SaveFileTest, SaveOnAnEmptyStoreWritesFifteenZeros) {
    mirror->SaveFromPrefs();
    auto loaded = SaveSystem::Load();
    ASSERT_TRUE(loaded);
    // Keys that were never set are saved as 0, which equals a value-initialised record. A file is
    // still written, so an empty store does not look like a missing save.
    EXPECT_EQ(*loaded, SaveData{});
}

TEST_F(SaveFileTest, EveryValueSurvivesTheEncodingIncludingTheExtremes) {
    SaveData d;
    // Index 1 becomes 0x01010101 and index 3 becomes 0x03030303. The multiplication is unsigned,
    // so it cannot overflow a signed int.
    for (size_t i = 0; i < d.values.size(); ++i) d.values[i] = static_cast<std::int32_t>(i * 0x01010101u);
    d.values[0] = INT32_MIN;
    d.values[14] = INT32_MAX;
    SaveSystem::Save(d);
    // Load returns an optional, and an empty one never equals a record, so a refused file fails
    // here too.
    EXPECT_EQ(SaveSystem::Load(), d);
    // Little-endian, value by value after the eight header bytes.
    std::string bytes = ReadAll(SavePath());
    EXPECT_EQ(bytes.substr(0, 4), "PSAV");
    // All four bytes of value 1 are the same, so this line checks only where the value lies: 8
    // header bytes plus 4 for value 0 gives offset 12.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8 + 4 * 1]), 0x01);
    // This one checks the byte order. INT32_MAX is 0x7FFFFFFF, and its high byte 0x7F comes last
    // at 8 + 56 + 3 = 67, directly before the checksum.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8 + 4 * 14 + 3]), 0x7F);
}

// A version 1 file as the game has always written it, byte for byte: "PSAV", version 1 and 15
// values as 16-bit little-endian, the 15 values as 32-bit little-endian, then the standard
// CRC-32 (reflected 0xEDB88320, start and final XOR 0xFFFFFFFF) of the 68 bytes before it. A
// change of the checksum or the layout that would leave older saves unreadable fails here.
TEST_F(SaveFileTest, AVersionOneFileWrittenBeforeLoads) {
    // Kept as literal bytes and not produced by Encode: an encoder and a decoder changed together
    // would still agree with each other and hide a break with older files.
    const char* hex =
        "5053415601000f00"
        "010000000c000000f9ffffff7856341200000000050000000000000003000000"
        "ffffff7f00000080090000000000000001000000040000000f000000"
        "6f28240e";
    std::string bytes;
    // Takes two hex digits per byte and stops at the terminator. The 144 digits give 72 bytes: 8
    // of header, 60 of values and 4 of checksum.
    for (const char* p = hex; p[0] && p[1]; p += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
    ASSERT_EQ(bytes.size(), SaveSystem::kFileSize);
    WriteAll(SavePath(), bytes);
    LogCapture log;
    auto loaded = SaveSystem::Load();
    // On a refusal the last log text is added to the failure message, so the reason is visible.
    ASSERT_TRUE(loaded) << (log.entries().empty() ? "" : log.entries().back().text);
    const SaveData expected{{1, 12, -7, 0x12345678, 0, 5, 0, 3, INT32_MAX, INT32_MIN, 9, 0, 1, 4, 15}};
    EXPECT_EQ(*loaded, expected);
    EXPECT_TRUE(log.entries().empty());
}

// Each bad file: what Load logs, and no key changes.
TEST_F(SaveFileTest, RefusedFilesChangeNoKeyAndLogAsExpected) {
    SaveData good;
    // Three sources with separate values: the file holds 3, the keys start at 40 and the record
    // holds 9. Data leaking from a refused file would therefore show as a 3.
    good.values.fill(3);
    const std::string valid = SaveSystem::Encode(good);
    std::string otherVersion = valid;
    // Byte 4 is the low byte of the version. The checksum is not recomputed, so the expected
    // "version 2" message also requires the version to be judged before the checksum.
    otherVersion[4] = 2;
    std::string longer = valid + "x";
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: no file at all
        int errors;
        int infos;
        // Null where Load must stay silent. The foreign file is also shorter than a save, so its
        // silence requires the magic to be tested before the size.
        const char* logged;
    } cases[] = {
        {"missing", std::nullopt, 0, 1, game::SaveFileMissingLog},
        {"empty", std::string(), 1, 0, "damaged"},
        {"truncated", valid.substr(0, valid.size() - 1), 1, 0, "damaged"},
        {"header only", valid.substr(0, 8), 1, 0, "damaged"},
        {"longer", longer, 1, 0, "damaged"},
        {"foreign", std::string("\x89PNG\r\n\x1a\n and then some other file's bytes"), 0, 0, nullptr},
        {"other version", otherVersion, 1, 0, "version 2"},
    };
    mirror->record.values.fill(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SavePath());
        if (c.bytes) WriteAll(SavePath(), *c.bytes);
        SetDistinctKeys(40);
        auto before = ReadKeys();
        auto recordBefore = mirror->record;
        // Opened after the file and keys are prepared, so the counts below cover a single load.
        LogCapture log;
        mirror->LoadIntoPrefs();
        EXPECT_EQ(ReadKeys(), before);
        EXPECT_EQ(mirror->record, recordBefore);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
        // The total catches entries of any other level, such as a warning, which the two counts
        // above would miss.
        EXPECT_EQ(static_cast<int>(log.entries().size()), c.errors + c.infos);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_FALSE(SaveSystem::Load());
    }
}

TEST_F(SaveFileTest, EverySingleFlippedByteIsRefused) {
    SaveData good;
    for (size_t i = 0; i < good.values.size(); ++i) good.values[i] = static_cast<int>(i) + 1;
    const std::string valid = SaveSystem::Encode(good);
    for (size_t at = 0; at < valid.size(); ++at) {
        // The lowest and the highest bit of each byte, which makes 144 damaged files of 72 bytes.
        // The four checksum bytes are covered as well.
        for (unsigned char mask : {0x01, 0x80}) {
            std::string bad = valid;
            bad[at] = static_cast<char>(bad[at] ^ mask);
            WriteAll(SavePath(), bad);
            LogCapture log;
            EXPECT_FALSE(SaveSystem::Load()) << "byte " << at;
            // A changed magic makes it someone else's file: refused without a word.
            EXPECT_EQ(log.Count(LogLevel::Error), at < 4 ? 0 : 1) << "byte " << at;
        }
    }
}

TEST_F(SaveFileTest, AnInterruptedSaveLeavesTheOldFileWhole) {
    SaveData old;
    old.values.fill(11);
    SaveSystem::Save(old);
    const std::string oldBytes = ReadAll(SavePath());
    SaveData next;
    next.values.fill(22);
    // Each pass starts from the same old file, because the pass before must have left it
    // unchanged.
    for (auto step : {engine::AtomicWriteStep::OpenTemp, engine::AtomicWriteStep::Write,
                      engine::AtomicWriteStep::Flush, engine::AtomicWriteStep::Rename}) {
        SCOPED_TRACE(engine::AtomicWriteStepName(step));
        engine::AtomicFileFaults::FailAt(step);
        LogCapture log;
        SaveSystem::Save(next);
        // Disarmed before the checks, and again free for the next pass to arm its own step.
        engine::AtomicFileFaults::Clear();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(ReadAll(SavePath()), oldBytes);
        EXPECT_EQ(SaveSystem::Load(), old);
        // Nothing but the save is left beside it.
        int files = 0;
        // The bool adds 0 or 1, so a temporary file left behind would raise the count to 2.
        for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
        EXPECT_EQ(files, 1);
    }
    // With no fault armed the same record goes through, so the four failures left nothing that
    // blocks a later save.
    SaveSystem::Save(next);
    EXPECT_EQ(SaveSystem::Load(), next);
}

TEST_F(SaveFileTest, AFifoOrDirectoryNamedLikeTheSaveIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally waits until a writer appears, and this test never opens
    // one.
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0644), 0);
    {
        LogCapture log;
        EXPECT_FALSE(SaveSystem::Load());  // an open that blocked would never return here
        EXPECT_EQ(log.Count("not a regular file"), 1);
    }
    // The FIFO has to go first, since a directory cannot be created where another kind of file
    // holds the name.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath() / "inside");
    LogCapture log;
    EXPECT_FALSE(SaveSystem::Load());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The subdirectory shows that refusing the path did not clear it away.
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() / "inside"));
}

TEST_F(SaveFileTest, AFailedFirstSaveLeavesNoFile) {
    engine::AtomicFileFaults::FailAt(engine::AtomicWriteStep::Write);
    LogCapture log;
    mirror->SaveFromPrefs();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SaveFileTest, LoadedKeysAreReadableAtOnceWithoutForcingTheStore) {
    SaveData d;
    d.values.fill(1);
    SaveSystem::Save(d);
    mirror->LoadIntoPrefs();
    // The default 0 differs from the saved 1, so a key that the load did not write is named in the
    // failure.
    for (const char* k : ProgressKeys) EXPECT_EQ(PlayerPrefs::GetInt(k, 0), 1) << k;
}

class WipeSwitchTest : public ::testing::Test {
protected:
    void SetUp() override { levels_test::Fresh(); }
};

TEST_F(WipeSwitchTest, WipeClearsEveryKeyAtStartAndOnlyWhenSet) {
    for (bool wipe : {false, true}) {
        SCOPED_TRACE(wipe);
        // Each pass needs a clean store and no switch left from the pass before.
        levels_test::Fresh();
        SetDistinctKeys(1);
        PlayerPrefs::SetInt(game::PrefLanguage, 3);
        PlayerPrefs::SetInt(game::PlayerTwoJoined, 1);
        // A key outside the progress list, to show that the wipe takes the whole store and not
        // just the known names.
        PlayerPrefs::SetString("SomethingElse", "x");
        auto sw = engine::GameObject::Create("wipe")->AddComponent<game::SaveWipeSwitch>();
        // Set after the component is added but before the first Step, so Start sees this value.
        sw->wipe = wipe;
        EXPECT_TRUE(PlayerPrefs::HasKey(game::PrefLanguage));  // nothing before Start
        levels_test::Step();
        EXPECT_EQ(PlayerPrefs::HasKey(game::PrefLanguage), !wipe);
        EXPECT_EQ(PlayerPrefs::HasKey(game::PlayerTwoJoined), !wipe);
        EXPECT_EQ(PlayerPrefs::HasKey("SomethingElse"), !wipe);
        // SetDistinctKeys(1) gives the key at index 10 the value 1 + 10 = 11. After a wipe the
        // default 0 comes back.
        EXPECT_EQ(PlayerPrefs::GetInt(game::PrefGoal1Done, 0), wipe ? 0 : 11);
        for (const char* k : ProgressKeys) EXPECT_EQ(PlayerPrefs::HasKey(k), !wipe) << k;
    }
}

}  // namespace
