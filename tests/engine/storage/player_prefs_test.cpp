/*
 * Exercises the PlayerPrefs store in memory and through its JSON file. The store is static, so the
 * fixture resets it around each test, and Reopen plays the next run by dropping the values in
 * memory and loading the file again. Further tests make write steps fail, feed in damaged files,
 * and compare the trace with the calls made. The rule behind many of them is that what was on disk
 * survives: a failed save keeps the old file, a damaged one is moved aside, and one that can be
 * neither read nor moved is not written over.
 */
#include "engine/storage/player_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/trace.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/atomic_file_faults.h"
#include "temp_dir.h"

namespace engine {
namespace {

using json = nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::ResetForTests(); }
    void TearDown() override {
        // Faults are shared state like the store itself and would otherwise stay armed for the
        // next test.
        AtomicFileFaults::Clear();
        PlayerPrefs::ResetForTests();
    }

    // Reopens the file as the next run would, and checks that it loads without a word.
    void Reopen() {
        // Drops the values without saving them, so what is read afterwards can come from the file
        // alone.
        PlayerPrefs::ResetForTests();
        LogCapture log;
        PlayerPrefs::Open(path);
        EXPECT_THAT(log.entries(), IsEmpty()) << "reopening " << path;
    }

    void WriteRaw(const std::string& file, const std::string& bytes) {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete when the caller opens it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Gives bare names, so callers need dir.Path to read the files.
    std::vector<std::string> Asides() const {
        std::vector<std::string> names;
        for (const auto& name : dir.Names())
            if (name.starts_with("prefs.json.damaged-")) names.push_back(name);
        return names;
    }

    // Must be declared before path, whose initializer uses it.
    TempDir dir;
    std::string path = dir.Path("prefs.json");
};

// Compares floats by bit pattern, because == finds NaN unequal to itself and -0.0f equal to 0.0f.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PlayerPrefsTest, AKeyIsAbsentUntilWrittenAndZeroIsAValue) {
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);

    PlayerPrefs::SetInt("coins", 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 0);
}

TEST_F(PlayerPrefsTest, AGetOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "x");

    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 3);
    // No conversion between numbers: the stored int 3 does not come back as 3.0f.
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "x");
}

TEST_F(PlayerPrefsTest, AWriteOfAnotherTypeReplacesValueAndType) {
    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::SetString("k", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "three");
    // The snapshot holds bare values without the type tags of the file. A single member shows that
    // a key has one type at a time.
    EXPECT_EQ(PlayerPrefs::Snapshot(), json({{"k", "three"}}));
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOneKeyAndDeleteAllEvery) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "3");

    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key does nothing: b and c are still there below.
    PlayerPrefs::DeleteKey("never-written");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::Snapshot(), json({{"b", 2.0}, {"c", "3"}}));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::Snapshot(), json::object());
}

TEST_F(PlayerPrefsTest, SavedValuesComeBackExactlyAfterReopening) {
    // None of these directories exist yet, so Save has to create them.
    path = dir.Path("not/yet/made/prefs.json");
    PlayerPrefs::Open(path);
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}};
    // JSON has no numbers for infinity and NaN, so these need another form in the file. The
    // smallest denormal and FLT_MAX test both ends of the range.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f}, {"negzero", -0.0f}, {"tiny", std::numeric_limits<float>::denorm_min()},
        {"big", FLT_MAX}, {"inf", INFINITY}, {"neginf", -INFINITY}, {"nan", NAN}};
    // The explicit length 3 keeps the NUL inside the value. The last entry has an empty key, which
    // is a key like the others.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""}, {"text", "Ünïcødé \"quoted\" \\ back\nslash\t"}, {"nul", std::string("a\0b", 3)},
        {"", "empty key"}};
    for (const auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
    for (const auto& [k, v] : floats) PlayerPrefs::SetFloat(k, v);
    for (const auto& [k, v] : strings) PlayerPrefs::SetString(k, v);
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    Reopen();
    // The default 42 is none of the stored values, so a lost key cannot pass for a stored zero.
    for (const auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k, 42), v) << k;
    for (const auto& [k, v] : floats) EXPECT_EQ(Bits(PlayerPrefs::GetFloat(k, 42.0f)), Bits(v)) << k;
    for (const auto& [k, v] : strings) EXPECT_EQ(PlayerPrefs::GetString(k, "?"), v) << k;
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // 3 ints + 7 floats + 4 strings = 14, so there is no room for an extra key.
    EXPECT_EQ(PlayerPrefs::Snapshot().size(), ints.size() + floats.size() + strings.size());
}

TEST_F(PlayerPrefsTest, TheFileIsTaggedVersionedAndTyped) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("n", 3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Both sides are parsed, so spacing and member order in the file do not matter.
    EXPECT_EQ(json::parse(ReadFile(path).value()), json::parse(R"({"format": "engine-prefs", "version": 1,
        "entries": {"n": {"int": 3}, "f": {"float": 0.5}, "s": {"string": "x"}}})"));
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8StillSavesALoadableStore) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("kept", 1);
    // The byte e9 opens a longer UTF-8 sequence that never comes, so this is not valid UTF-8. The
    // test asks that the key survives and the store loads, not that the bytes come back unchanged.
    PlayerPrefs::SetString("latin1", "caf\xe9");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("latin1"));
}

TEST_F(PlayerPrefsTest, AMissingFileIsAnEmptyStoreAndNotCreatedByOpening) {
    LogCapture log;
    PlayerPrefs::Open(path);
    EXPECT_THAT(log.entries(), IsEmpty());
    EXPECT_EQ(PlayerPrefs::Snapshot(), json::object());
    // Opening alone leaves no file behind; that waits for a save.
    EXPECT_THAT(dir.Names(), IsEmpty());
}

TEST_F(PlayerPrefsTest, WithoutAFileSaveWritesNothing) {
    PlayerPrefs::Open(path);
    // Makes the store forget the path. Save then has nowhere to write, and that counts as success.
    PlayerPrefs::ResetForTests();
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_THAT(dir.Names(), IsEmpty());
}

// Tells whether a file was replaced. The new file is written beside the old one and renamed over
// it; as both exist for a moment, their inode numbers differ. Gives 0 when stat fails, for example
// on a missing file.
ino_t Inode(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct CloseCase {
    const char* name;
    std::function<void()> action;
    // True when Close is expected to replace the file after the action.
    bool rewrites;
};

TEST_F(PlayerPrefsTest, CloseSavesOnlyWhenSomethingChanged) {
    // Writing an equal value is no change, but 1 to 2 and back to 1 is one: changes are noted as
    // they happen, not found by comparing with the file. Equality goes by type and bits, so int 1
    // to float 1.0 and 0.0 to -0.0 both count.
    const std::vector<CloseCase> cases = {
        {"nothing written", [] {}, false},
        {"same value written back", [] { PlayerPrefs::SetInt("a", PlayerPrefs::GetInt("a")); }, false},
        {"absent key deleted", [] { PlayerPrefs::DeleteKey("zz"); }, false},
        {"changed then saved", [] { PlayerPrefs::SetInt("a", 2); PlayerPrefs::Save(); }, false},
        {"changed back before exit", [] { PlayerPrefs::SetInt("a", 2); PlayerPrefs::SetInt("a", 1); }, true},
        {"value changed", [] { PlayerPrefs::SetInt("a", 2); }, true},
        {"key added with 0", [] { PlayerPrefs::SetInt("b", 0); }, true},
        {"type changed", [] { PlayerPrefs::SetFloat("a", 1.0f); }, true},
        {"sign of zero changed", [] { PlayerPrefs::SetFloat("z", -0.0f); }, true},
        {"key deleted", [] { PlayerPrefs::DeleteKey("a"); }, true},
        {"all deleted", [] { PlayerPrefs::DeleteAll(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::ResetForTests();
        PlayerPrefs::Open(path);
        // Open has loaded what the previous case left, so each case first goes back to a saved
        // store with a = 1 and z = 0.0.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetFloat("z", 0.0f);
        ASSERT_TRUE(PlayerPrefs::Save());

        c.action();
        const json expected = PlayerPrefs::Snapshot();
        // Taken after the action, because "changed then saved" replaces the file itself and only
        // the work of Close is measured.
        const ino_t before = Inode(path);
        PlayerPrefs::Close();
        EXPECT_EQ(Inode(path) != before, c.rewrites);
        Reopen();
        // Holds for the cases without a rewrite too: the file already had these values.
        EXPECT_EQ(PlayerPrefs::Snapshot(), expected);
    }
}

TEST_F(PlayerPrefsTest, AfterCloseValuesStayReadableButAreNoLongerSaved) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    // Close has let go of the file, so this 2 lives in memory and the file keeps the 1.
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

class PlayerPrefsCrashTest : public PlayerPrefsTest, public ::testing::WithParamInterface<AtomicWriteStep> {};

TEST_P(PlayerPrefsCrashTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::SetString("name", "old");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::DeleteKey("name");
    PlayerPrefs::SetInt("new", 5);
    // Armed after the first save, which has to leave an old file to protect.
    AtomicFileFaults::FailAt(GetParam());
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // Count also takes text: the one error names the file.
        EXPECT_EQ(log.Count(path), 1);
    }
    // A failed save does not roll the values back, so the run goes on with its own changes.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_THAT(dir.Names(), ElementsAre("prefs.json"));

    // The write fault is still armed, but loading does not pass through those steps.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("new"));
}

TEST_P(PlayerPrefsCrashTest, ChangesThatFailedToSaveAreSavedAtCloseOnceStorageRecovers) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("coins", 3);
    AtomicFileFaults::FailAt(GetParam());
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    AtomicFileFaults::Clear();
    // The failed save left the store marked as changed, so Close writes it again without another
    // Set call.
    PlayerPrefs::Close();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(EachStep, PlayerPrefsCrashTest,
                         ::testing::Values(AtomicWriteStep::OpenTemp, AtomicWriteStep::Write,
                                           AtomicWriteStep::Flush, AtomicWriteStep::Rename),
                         [](const auto& info) {
                             std::string name = AtomicWriteStepName(info.param);
                             // Test names may not contain spaces.
                             std::erase(name, ' ');
                             return name;
                         });

struct DamagedCase {
    const char* name;
    std::string bytes;
};
// GoogleTest finds this by argument type and prints the case name instead of the raw bytes, some
// of which are not text.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Puts a valid header around the entries, so a case can damage just that part. The text goes in
// unescaped and may be broken JSON: Store("[]") gives an array where an object belongs.
std::string Store(const std::string& entries) {
    return R"({"format": "engine-prefs", "version": 1, "entries": )" + entries + "}";
}

class PlayerPrefsDamagedTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PlayerPrefsDamagedTest, IsReportedOnceKeptAsideWholeAndReplacedByAnEmptyStore) {
    const std::string bytes = GetParam().bytes;
    WriteRaw(path, bytes);
    {
        LogCapture log;
        PlayerPrefs::Open(path);
        // One entry in all and one warning means that nothing else was logged.
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(path), 1);
    }
    EXPECT_EQ(PlayerPrefs::Snapshot(), json::object());
    const auto asides = Asides();
    ASSERT_EQ(asides.size(), 1u);
    // The bytes must be identical, so the player's data can still be recovered by hand.
    EXPECT_EQ(ReadFile(dir.Path(asides[0])), bytes);
    // The file was moved, not copied: its old name is gone.
    EXPECT_THAT(dir.Names(), ElementsAre(asides[0]));

    // The next start finds no file; the game then saves a fresh store beside the kept one.
    Reopen();
    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::Snapshot(), json({{"fresh", 1}}));
    // Neither the new save nor the later openings touched the kept file or made another.
    EXPECT_EQ(Asides(), asides);
}

// The limits are exact where it matters: 2147483648 is INT_MAX + 1, and 1e39 fits a double but not
// a float, whose maximum is about 3.4e38. In the last case a valid entry comes before the bad one,
// and the empty snapshot shows that a store is taken whole or not at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPrefsDamagedTest,
    ::testing::Values(
        DamagedCase{"not_json", "coins=3\n"},
        DamagedCase{"empty_file", ""},
        DamagedCase{"binary", std::string("\0\xff\xfe", 3)},
        DamagedCase{"truncated_json", Store(R"({"a": {"int": 3}, "b": {"str)")},
        DamagedCase{"trailing_bytes", Store("{}") + "}"},
        DamagedCase{"foreign_json", R"({"volume": 3, "name": "x"})"},
        DamagedCase{"top_level_array", R"([{"int": 3}])"},
        DamagedCase{"wrong_format_tag", R"({"format": "other-prefs", "version": 1, "entries": {}})"},
        DamagedCase{"wrong_version", R"({"format": "engine-prefs", "version": 2, "entries": {}})"},
        DamagedCase{"version_as_text", R"({"format": "engine-prefs", "version": "1", "entries": {}})"},
        DamagedCase{"no_entries", R"({"format": "engine-prefs", "version": 1})"},
        DamagedCase{"unexpected_member", R"({"format": "engine-prefs", "version": 1, "entries": {}, "x": 0})"},
        DamagedCase{"entries_not_object", Store("[]")},
        DamagedCase{"bare_value", Store(R"({"a": 3})")},
        DamagedCase{"wrong_entry_type", Store(R"({"a": {"int": "three"}})")},
        DamagedCase{"unknown_entry_type", Store(R"({"a": {"bool": true}})")},
        DamagedCase{"two_types_in_one_entry", Store(R"({"a": {"int": 1, "float": 1.0}})")},
        DamagedCase{"int_with_fraction", Store(R"({"a": {"int": 1.5}})")},
        DamagedCase{"int_out_of_range", Store(R"({"a": {"int": 2147483648}})")},
        DamagedCase{"float_out_of_range", Store(R"({"a": {"float": 1e39}})")},
        DamagedCase{"float_as_other_text", Store(R"({"a": {"float": "half"}})")},
        DamagedCase{"good_entries_before_a_bad_one", Store(R"({"a": {"int": 1}, "b": {"string": 2}})")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, KeepingADamagedFileAsideNeverOverwritesAnEarlierOne) {
    // Earlier damaged copies, with a gap: the first free number is taken.
    std::vector<std::string> decoys;
    // Numbers 1, 2, 3 and 5 are taken, so the junk file must become number 4, not 6.
    for (int n : {1, 2, 3, 5}) decoys.push_back(path + ".damaged-" + std::to_string(n));
    // Each decoy holds its own path, so one that was overwritten or swapped would show.
    for (const auto& d : decoys) WriteRaw(d, d);
    WriteRaw(path, "junk");
    {
        LogCapture log;
        PlayerPrefs::Open(path);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    for (const auto& d : decoys) EXPECT_EQ(ReadFile(d), d);
    const auto asides = Asides();
    ASSERT_EQ(asides.size(), decoys.size() + 1);
    int holdingJunk = 0;
    // The comparison adds 1 for a match and 0 otherwise, so the sum counts the copies of the junk.
    for (const auto& a : asides) holdingJunk += ReadFile(dir.Path(a)) == "junk";
    EXPECT_EQ(holdingJunk, 1);
    EXPECT_EQ(ReadFile(path + ".damaged-4"), "junk");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlayerPrefsTest, AStoreThatCannotBeReadIsReportedAndLeftInPlace) {
    // Makes prefs.json itself a directory, which can be opened by name but not read as a file.
    std::filesystem::create_directories(path + "/inside");
    {
        LogCapture log;
        PlayerPrefs::Open(path);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(path), 1);
    }
    EXPECT_EQ(PlayerPrefs::Snapshot(), json::object());
    // Unlike a damaged file, this one is not moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

// Tests run as root, where permissions stop no read: the fault hook stands in for an I/O error
// and for a file system that refuses to keep a damaged file aside.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeReadOrKeptAsideIsNeverWrittenOver) {
    // A valid store, so a refusal in the first case can come from the read error alone.
    const std::string good = R"({"format": "engine-prefs", "version": 1, "entries": {"Coins": {"int": 40}}})";
    struct Fault {
        const char* name;
        std::string bytes;
        std::function<void()> arm;
    };
    for (const Fault& f : {Fault{"read error", good, [] { AtomicFileFaults::FailReads(true); }},
                           Fault{"damaged, cannot be kept aside", "junk", [] { AtomicFileFaults::FailMovesAside(true); }}}) {
        SCOPED_TRACE(f.name);
        WriteRaw(path, f.bytes);
        // Armed after the file is in place and before Open, the call that has to meet the fault.
        f.arm();
        {
            LogCapture log;
            PlayerPrefs::Open(path);
            EXPECT_EQ(log.Count(LogLevel::Warning), 1);
            EXPECT_EQ(log.Count("this run will not save"), 1);
        }
        // Storage works again from here on, so the refusal of Save below comes from the store's
        // own decision at Open and not from the fault.
        AtomicFileFaults::Clear();
        EXPECT_EQ(PlayerPrefs::Snapshot(), json::object());
        PlayerPrefs::SetInt("Coins", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1);  // the run goes on with its own values
        // Gives false, unlike a store without a file, where Save reports success: here the values
        // really are lost at exit.
        EXPECT_FALSE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        // Close had an unsaved change and still left the original bytes alone.
        EXPECT_EQ(ReadFile(path), f.bytes);
        EXPECT_THAT(Asides(), IsEmpty());
        PlayerPrefs::ResetForTests();
    }
}

TEST_F(PlayerPrefsTest, TheFormatCheckRefusesWhatTheStoreCannotTakeAndRoundTrips) {
    std::string canonical;
    // Check gives a problem text for bad input and nothing for good input, when it also fills in
    // the canonical form. That output must pass the same check.
    EXPECT_FALSE(PlayerPrefs::Check(R"({"format": "engine-prefs", "version": 1, "entries": {"a": {"float": "inf"}, "b": {"string": "x"}}})",
                                    &canonical));
    EXPECT_FALSE(PlayerPrefs::Check(canonical));
    // A walk that recursed once per bracket could run out of stack at 100000 levels. The check
    // must answer with an ordinary refusal.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string longList = "[0";
    for (int i = 0; i < 5000; ++i) longList += ", 1";
    // 1e999 is too large even for a double. The others put a deep array, a list of 5001 numbers
    // and a 5000-character string where a short, single typed value belongs.
    for (const std::string& bad : {Store(R"({"a": {"float": 1e999}})"), Store(R"({"a": {"string": )" + deep + "}}"),
                                   Store(R"({"a": {"int": )" + longList + "]}}"),
                                   Store(R"({"a": {"string": ")" + std::string(5000, 'x') + R"(", "b": 1}})")}) {
        auto problem = PlayerPrefs::Check(bad);
        // Stops here when the input is accepted, since the next line dereferences the result.
        ASSERT_TRUE(problem);
        EXPECT_LT(problem->size(), 200u) << *problem;  // values are described, not dumped
    }
}

// Finds a member with this name and value at any depth, so as not to depend on how the trace
// lays out an event's stamp and fields.
bool HasMember(const json& j, const std::string& name, const json& value) {
    // Ends the recursion at plain values. Arrays end it too, so members inside an array are not
    // found.
    if (!j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Name and value must match on the same member. A matching name with another value does
        // not stop the search.
        if (it.key() == name && it.value() == value) return true;
        if (HasMember(it.value(), name, value)) return true;
    }
    return false;
}

TEST_F(PlayerPrefsTest, WritesDeletesAndSavesAreTraced) {
    const std::string tracePath = dir.Path("trace.jsonl");
    // Opened before the first change, so that no event is missed.
    ASSERT_TRUE(Trace::Open(tracePath));
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "x");
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Closed before the file is read back, so all its lines are there.
    Trace::Close();

    struct Expected {
        const char* type;
        json fields;
    };
    const std::vector<Expected> expected = {
        {"pref_set", {{"key", "coins"}, {"type", "int"}, {"value", 3}}},
        {"pref_set", {{"key", "volume"}, {"type", "float"}, {"value", 0.5}}},
        {"pref_set", {{"key", "name"}, {"type", "string"}, {"value", "x"}}},
        {"pref_delete", {{"key", "coins"}}},
        {"pref_delete_all", json::object()},
        {"prefs_save", {{"path", path}, {"ok", true}}},
    };
    std::vector<json> events;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
        const json event = json::parse(line);
        // The quotes on both sides keep "pref_delete" from matching "pref_delete_all". Lines of
        // other types are dropped, so other traced events do not disturb the count.
        for (const char* type : {"pref_set", "pref_delete", "pref_delete_all", "prefs_save"})
            if (line.find(std::string("\"") + type + "\"") != std::string::npos) events.push_back(event);
    }
    // Must stop on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].type);
        // Events are compared by position, so the trace has to keep the order of the calls.
        EXPECT_NE(events[i].dump().find(std::string("\"") + expected[i].type + "\""), std::string::npos);
        for (auto it = expected[i].fields.begin(); it != expected[i].fields.end(); ++it)
            EXPECT_TRUE(HasMember(events[i], it.key(), it.value())) << it.key() << " in " << events[i].dump();
    }
}

}  // namespace
}  // namespace engine
