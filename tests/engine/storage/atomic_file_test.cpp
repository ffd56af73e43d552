/*
 * Checks that WriteFileAtomic replaces a file as a whole or not at all, and that ReadFile tells an
 * empty file from an absent one. Each test works in a fresh directory and lists its entries
 * afterwards, because a write goes through a temporary named after the target plus ".tmp", which
 * must be gone whether the write succeeds or fails. The parameterised tests arm a failure at one
 * step of the write and look at what is left on disk.
 */
#include "engine/storage/atomic_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/atomic_file_faults.h"
#include "temp_dir.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AtomicFileTest : public ::testing::Test {
protected:
    // The armed fault is static state shared by all tests; cleared here, it cannot reach the next
    // test even if this one ended early.
    void TearDown() override { AtomicFileFaults::Clear(); }
    // Must stay declared before path, whose initialiser uses it: members are initialised in order
    // of declaration.
    TempDir dir;
    std::string path = dir.Path("save.bin");
};

TEST_F(AtomicFileTest, ReplacesTheFileWithExactlyTheNewBytes) {
    // The length is given because the second byte is zero and would otherwise end the string: a,
    // zero, b, CR, LF and 0xFF make 6.
    const std::string binary("a\0b\r\n\xff", 6);
    ASSERT_TRUE(WriteFileAtomic(path, binary));
    EXPECT_EQ(ReadFile(path), binary);

    // A shorter write must not keep the old file's tail.
    ASSERT_TRUE(WriteFileAtomic(path, "z"));
    EXPECT_EQ(ReadFile(path), "z");
    // Empty data gives an existing, empty file, not a missing one.
    ASSERT_TRUE(WriteFileAtomic(path, ""));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_THAT(dir.Names(), ElementsAre("save.bin"));
}

TEST_F(AtomicFileTest, CreatesMissingParentDirectories) {
    const std::string nested = dir.Path("a/b/c/save.bin");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(nested, "data", &error)) << error;
    EXPECT_EQ(ReadFile(nested), "data");
}

TEST_F(AtomicFileTest, ATemporaryLeftByAnEarlierCrashDoesNotLeakIntoTheFile) {
    // Plants the leftover: 1000 bytes where the next write puts 3, so reuse without truncation
    // would leave a tail of x.
    ASSERT_TRUE(WriteFileAtomic(path + ".tmp", std::string(1000, 'x')));
    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_THAT(dir.Names(), ElementsAre("save.bin"));
}

// A link planted under the temporary's name must not lead the write to the file it names: that
// file keeps its bytes, and the target becomes a file of its own, not the link.
TEST_F(AtomicFileTest, ALinkAtTheTemporaryNameIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const std::string outside = dir.Path("outside");
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        ASSERT_TRUE(WriteFileAtomic(outside, "not yours"));
        // Makes both rounds start without a target; removing a missing file is no error, which the
        // first round needs.
        fs::remove(path);
        if (hard) fs::create_hard_link(outside, path + ".tmp");
        else fs::create_symlink(outside, path + ".tmp");
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, "saved", &error)) << error;
        EXPECT_EQ(ReadFile(outside), "not yours");
        EXPECT_EQ(ReadFile(path), "saved");
        EXPECT_FALSE(fs::is_symlink(path));
        // is_symlink cannot recognise a hard link, but the link count can: 1 on each side means
        // the two names share no data.
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_EQ(fs::hard_link_count(outside), 1u);
        EXPECT_THAT(dir.Names(), ElementsAre("outside", "save.bin"));
    }
    // A dangling link, whose target would be created by a write through it.
    fs::create_symlink(dir.Path("made"), path + ".tmp");
    ASSERT_TRUE(WriteFileAtomic(path, "again"));
    EXPECT_FALSE(fs::exists(dir.Path("made")));
    EXPECT_EQ(ReadFile(path), "again");
}

TEST_F(AtomicFileTest, RealFailuresGiveTheReasonAndLeaveNoTemporary) {
    // A parent that is a file, and a target that is a directory with something in it.
    ASSERT_TRUE(WriteFileAtomic(dir.Path("blocker"), "keep"));
    std::filesystem::create_directories(dir.Path("taken/inside"));
    // The first target's parent cannot be made a directory, and a file cannot replace the second,
    // a directory that is not empty.
    for (const std::string& target : {dir.Path("blocker/save.bin"), dir.Path("taken")}) {
        SCOPED_TRACE(target);
        std::string error;
        EXPECT_FALSE(WriteFileAtomic(target, "data", &error));
        EXPECT_THAT(error, HasSubstr(target));
    }
    EXPECT_THAT(dir.Names(), ElementsAre("blocker", "taken"));
    EXPECT_EQ(ReadFile(dir.Path("blocker")), "keep");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("taken/inside")));
}

TEST_F(AtomicFileTest, ReadFileGivesNothingForWhatIsNotAReadableFile) {
    // nullopt, not an empty string, also for a directory.
    EXPECT_EQ(ReadFile(dir.Path("missing")), std::nullopt);
    EXPECT_EQ(ReadFile(dir.path()), std::nullopt);
}

class AtomicFileFaultTest : public AtomicFileTest, public ::testing::WithParamInterface<AtomicWriteStep> {};

TEST_P(AtomicFileFaultTest, AFailureLeavesTheOldFileWholeAndNoTemporary) {
    // Old and new differ in letter and in length, so a mixed or cut file cannot pass as the old
    // one.
    const std::string oldBytes(5000, 'o');
    ASSERT_TRUE(WriteFileAtomic(path, oldBytes));

    AtomicFileFaults::FailAt(GetParam());
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(path, std::string(8000, 'n'), &error));
    EXPECT_THAT(error, HasSubstr(AtomicWriteStepName(GetParam())));
    EXPECT_EQ(ReadFile(path), oldBytes);
    EXPECT_THAT(dir.Names(), ElementsAre("save.bin"));

    // The same path must work again once the fault is gone.
    AtomicFileFaults::Clear();
    ASSERT_TRUE(WriteFileAtomic(path, "after"));
    EXPECT_EQ(ReadFile(path), "after");
}

// With no old file to keep, even an empty target would be wrong.
TEST_P(AtomicFileFaultTest, AFailedFirstWriteLeavesNoFileAtAll) {
    AtomicFileFaults::FailAt(GetParam());
    EXPECT_FALSE(WriteFileAtomic(path, "data"));
    EXPECT_THAT(dir.Names(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFaultTest,
                         ::testing::Values(AtomicWriteStep::OpenTemp, AtomicWriteStep::Write,
                                           AtomicWriteStep::Flush, AtomicWriteStep::Rename),
                         [](const auto& info) {
                             std::string name = AtomicWriteStepName(info.param);
                             // gtest allows no spaces in test names, and the step names may have
                             // them.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace engine
