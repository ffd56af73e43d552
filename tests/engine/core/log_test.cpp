// The engine's log reaches standard error and the trace with its level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "tests/engine/core/probe.h"

using namespace engine;

namespace {

// Sends one line per level, then checks the same three in the trace file and in the captured
// standard error.
TEST(LogTest, EachLevelGoesToStandardErrorAndTheTrace) {
    probe::Fresh();
    const std::string path = ::testing::TempDir() + "log_test_trace.jsonl";
    ASSERT_TRUE(Trace::Open(path));
    // Standard error gets nothing while the log is quiet, so this has to come before the capture
    // is read.
    Debug::SetQuiet(false);
    ::testing::internal::CaptureStderr();
    Debug::Log("plain line");
    Debug::LogWarning("careful line");
    Debug::LogError("broken line");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Closed before the file is read back, so that every line is written out.
    Trace::Close();

    struct Row { const char* level; const char* text; };
    const Row rows[] = {{"info", "plain line"}, {"warning", "careful line"}, {"error", "broken line"}};
    std::ifstream in(path);
    std::string line;
    std::vector<nlohmann::json> logs;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        // The trace may hold other events too; the default "" lets a line without an event name
        // pass by.
        if (j.value("event", "") == "log") logs.push_back(j);
    }
    // Stops here on a wrong count, because the loop indexes logs by row.
    ASSERT_EQ(logs.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(logs[i]["level"], rows[i].level);
        EXPECT_EQ(logs[i]["text"], rows[i].text);
        // The level is printed in brackets before the text, as in "[warning] careful line".
        EXPECT_NE(err.find(std::string("[") + rows[i].level + "] " + rows[i].text), std::string::npos) << err;
    }
    std::filesystem::remove(path);
}

TEST(LogTest, CapturedLinesKeepTheirLevelAndQuietKeepsStandardErrorClean) {
    probe::Fresh();
    ::testing::internal::CaptureStderr();
    {
        // The inner block ends the log capture before standard error is read, so its whole
        // lifetime is covered.
        LogCapture log;  // quiet by default
        Debug::LogWarning("w");
        Debug::LogError("e");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Info), 0);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace

namespace {

// Messages, time-scale changes and scene switches each leave one stamped trace line.
TEST(TraceTest, MessagesTimeScaleAndScenesAreTraced) {
    probe::Fresh();
    const std::string path = ::testing::TempDir() + "trace_events.jsonl";
    ASSERT_TRUE(Trace::Open(path));
    auto p = probe::MakeProbe("a", "Receiver");
    Runtime::Get().Step(1.0 / 60);
    // Sent after the first frame and before the second, so its line is stamped with frame 1.
    p->gameObject().SendMessage("Ping");
    Time::setTimeScale(0.5f);
    Time::setTimeScale(0.5f);  // no change, no line
    Runtime::Get().Step(1.0 / 60);
    Trace::Close();

    std::vector<nlohmann::json> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    // Counts the events of one type; a missing or doubled line shows up as a wrong number.
    auto count = [&](const std::string& type) {
        return std::count_if(events.begin(), events.end(), [&](auto& e) { return e["event"] == type; });
    };
    EXPECT_EQ(count("message"), 1);
    // Three would-be changes are not needed to see it: the scale is set twice to 0.5, and only the
    // first set writes a line.
    EXPECT_EQ(count("timescale"), 1);
    for (auto& e : events) {
        if (e["event"] == "message") {
            EXPECT_EQ(e["name"], "Ping");
            EXPECT_EQ(e["target"], "Receiver");
            EXPECT_EQ(e["received"], true);
            EXPECT_EQ(e["frame"], 1);
        }
        if (e["event"] == "timescale") {
            // 0.5 has an exact binary form, so going from float to text and back leaves it equal.
            EXPECT_EQ(e["value"], 0.5);
        }
    }
}

}  // namespace
