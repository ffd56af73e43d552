/*
 * Log flattens a message to one line, prints it and appends it to the static list, dropping the
 * oldest entries past the limit. OnGUI draws that same list in a box that grows with the number of
 * lines. Position and width are worked out once in Start, so a later change of screen size needs
 * another ApplyLayout call.
 */
#include "frontend/on_screen_log_console.h"

#include <iostream>
#include <utility>

#include "common/object_names.h"
#include "common/presentation_names.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace game {

namespace {
// Every occurrence of `from`; an empty `from` replaces nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        // The search resumes after the match and never looks at inserted text, so it ends even
        // when the replacement contains the searched text.
        start = at + from.size();
    }
    // Still 0 means no match, since a match moves start by at least one character; the text is
    // then left untouched.
    if (start == 0) return;
    out.append(text, start);
    text = std::move(out);
}
}  // namespace

void OnScreenLogConsole::ApplyLayout(int w, int h) {
    int mx = 0, my = 0;
    if (marginPercent != 0.0f) {
        mx = static_cast<int>(marginPercent / 100.0f * static_cast<float>(w));
        my = static_cast<int>(marginPercent / 100.0f * static_cast<float>(h));
    }
    if (topPercent != 0) y = my + topPercent * h / 100;
    if (leftPercent != 0) x = mx + leftPercent * w / 100;
    // This must follow the x step, because without a width percentage the right gap mirrors x:
    // 1920 wide with x at 70 gives 1780.
    width = widthPercent != 0 ? widthPercent * (w - 2 * mx) / 100 : w - 2 * x;
}

void OnScreenLogConsole::Start() { ApplyLayout(engine::Screen::width(), engine::Screen::height()); }

void OnScreenLogConsole::OnGUI() {
    engine::GUIStyle& style = engine::GUI::skin().GetStyle(LabelStyleName);
    style.fontSize = fontSize;
    style.alignment = engine::TextAnchor::UpperLeft;
    // Without wrapping each entry takes one drawn line, which the height sum below counts on.
    style.wordWrap = false;
    std::string text;
    float height = 0.0f;
    for (const std::string& line : lines) {
        text += std::string(JoinSeparator) + line + "\n";
        height += style.lineHeight();
    }
    const engine::Rect rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                            height + kBoxPadding);
    engine::GUI::Box(rect, engine::GUIContent(LogConsoleTitle));
    engine::GUI::Label(rect, engine::GUIContent(text), style);
}

void OnScreenLogConsole::Log(std::string_view message) {
    std::string line = OneLine(message, LogStripText);
    std::cout << LogLinePrefix << line << std::endl;
    lines.push_back(std::move(line));
    while (static_cast<int>(lines.size()) > kMaxLines) lines.pop_front();
}

void OnScreenLogConsole::Clear() { lines.clear(); }

std::string OnScreenLogConsole::OneLine(std::string_view message, std::string_view stripText) {
    std::string line(message);
    // This goes before the line feeds, so that a strip text containing one can still match.
    ReplaceAll(line, stripText, JoinSeparator);
    ReplaceAll(line, "\n", JoinSeparator);
    return line;
}

}  // namespace game
