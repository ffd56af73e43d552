#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/mono_behaviour.h"

namespace game {

// A boxed list of the last 16 log lines, shared by every console and kept across scenes. Log
// also writes each line to standard output.
class OnScreenLogConsole : public engine::MonoBehaviour {
public:
    static constexpr int kMaxLines = 16;
    static constexpr int kBoxPadding = 6;

    int fontSize = 24;
    int x = 70;
    int y = 70;
    float marginPercent = 0.0f;
    int width = 0;
    int topPercent = 0;
    int leftPercent = 0;
    int widthPercent = 0;

    static inline std::deque<std::string> lines;

    void Start() override;
    void OnGUI() override;

    // One entry, on one line: the strip text and line feeds become separators.
    static void Log(std::string_view message);
    static void Clear();
    // The message as one line: every strip text (none when it is empty) and every line feed
    // becomes JoinSeparator.
    static std::string OneLine(std::string_view message, std::string_view stripText);

    // x, y and width on a screen of this size, as Start leaves them.
    void ApplyLayout(int screenWidth, int screenHeight);
};

}  // namespace game
