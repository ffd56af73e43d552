/*
 * Runs the controls against the current Event. Pointer events may claim or free GUIUtility's
 * hotControl, which ties a press to its later drags and release, while a repaint becomes draw
 * calls handed to GuiRecorder. Colours, depth and the enabled flag sit in one shared State that
 * Draw copies into each draw call, so a setter affects only the controls called after it.
 * BeginCall resets that State and has to come before each OnGUI call.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <stdexcept>

#include "engine/gui/event.h"
#include "engine/gui/gui_recorder.h"
#include "engine/gui/gui_utility.h"

namespace engine {
namespace {

struct State {
    GUISkin* skin = nullptr;
    bool enabled = true;
    Color color = Color::white();
    Color contentColor = Color::white();
    Color backgroundColor = Color::white();
    int depth = 0;
    bool changed = false;
};
State& S() {
    static State state;
    return state;
}
// Built on first use and kept for the whole run. BeginCall does not touch it, so edits to its
// styles last until ResetSkin.
GUISkin& SharedSkin() {
    static GUISkin skin;
    return skin;
}

Event& CurrentEvent() {
    Event* e = Event::current();
    if (!e) throw std::logic_error("GUI functions can only be called from inside OnGUI");
    return *e;
}

void Draw(GuiDrawKind kind, const Rect& rect, const GUIContent& content, const GUIStyle& style, int id = 0,
          float value = 0.0f) {
    const Event& e = CurrentEvent();
    if (e.type() != EventType::Repaint || !GuiRecorder::recording()) return;
    GuiDrawCall call;
    call.kind = kind;
    call.rect = rect;
    call.text = content.text;
    if (content.image) call.texture = content.image->name();
    call.style = style;
    call.enabled = S().enabled;
    call.hover = rect.Contains(e.mousePosition());
    // 0 means no id here and no held control in hotControl, so without the first test a label
    // would count as pressed whenever nothing is held.
    call.active = id != 0 && GUIUtility::hotControl() == id;
    call.color = S().color;
    call.contentColor = S().contentColor;
    call.backgroundColor = S().backgroundColor;
    call.depth = S().depth;
    call.value = value;
    call.owner = GUIUtility::ownerName();
    GuiRecorder::Record(std::move(call));
}

}  // namespace

GUISkin& GUI::skin() { return S().skin ? *S().skin : SharedSkin(); }
// Stores the bare pointer without owning it, so the skin must outlive its use here; null selects
// the shared skin again.
void GUI::setSkin(GUISkin* skin) { S().skin = skin; }
void GUI::ResetSkin() { SharedSkin() = GUISkin(); }

bool GUI::enabled() { return S().enabled; }
void GUI::setEnabled(bool value) { S().enabled = value; }
Color GUI::color() { return S().color; }
void GUI::setColor(const Color& c) { S().color = c; }
Color GUI::contentColor() { return S().contentColor; }
void GUI::setContentColor(const Color& c) { S().contentColor = c; }
Color GUI::backgroundColor() { return S().backgroundColor; }
void GUI::setBackgroundColor(const Color& c) { S().backgroundColor = c; }
int GUI::depth() { return S().depth; }
void GUI::setDepth(int value) { S().depth = value; }
bool GUI::changed() { return S().changed; }
void GUI::setChanged(bool value) { S().changed = value; }

void GUI::BeginCall() { S() = State{}; }

void GUI::Label(const Rect& rect, const GUIContent& content) { Label(rect, content, skin().label); }
void GUI::Label(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    Draw(GuiDrawKind::Label, rect, content, style);
}

void GUI::Box(const Rect& rect, const GUIContent& content) { Box(rect, content, skin().box); }
void GUI::Box(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    Draw(GuiDrawKind::Box, rect, content, style);
}

void GUI::DrawTexture(const Rect& rect, Ref<Texture2D> texture) {
    if (!texture) return;
    Draw(GuiDrawKind::Texture, rect, GUIContent(texture), GUIStyle::none());
}

bool GUI::Button(const Rect& rect, const GUIContent& content) { return Button(rect, content, skin().button); }
bool GUI::Button(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    Event& e = CurrentEvent();
    // Taken before the switch whatever the event is, so a button asks for the same number of ids
    // in layout, input and repaint, and hotControl can be matched between them.
    const int id = GUIUtility::GetControlID();
    switch (e.type()) {
        case EventType::MouseDown:
            if (S().enabled && rect.Contains(e.mousePosition())) {
                // Claiming hotControl makes the later drag and release belong to this button
                // wherever the pointer goes. Use then turns the type into Used, so an overlapping
                // control called later falls into its default case.
                GUIUtility::setHotControl(id);
                e.Use();
            }
            return false;
        case EventType::MouseUp:
            if (GUIUtility::hotControl() != id) return false;
            GUIUtility::setHotControl(0);
            e.Use();
            // Use changes only the type, so the position can still be tested. A release outside
            // the rect has already freed hotControl but does not count as a click.
            return rect.Contains(e.mousePosition());
        case EventType::MouseDrag:
            if (GUIUtility::hotControl() == id) e.Use();
            return false;
        case EventType::Repaint:
            Draw(GuiDrawKind::Button, rect, content, style, id);
            return false;
        default:
            return false;
    }
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    return HorizontalSlider(rect, value, leftValue, rightValue, skin().horizontalSlider, skin().horizontalSliderThumb);
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                            const GUIStyle& slider, const GUIStyle& thumb) {
    Event& e = CurrentEvent();
    const int id = GUIUtility::GetControlID();
    auto valueAt = [&](float x) {
        Rect track = slider.padding.Remove(rect);
        // With a track at x 10, 200 wide, and values 0 to 8, a pointer at x 60 gives t = 0.25 and
        // the value 2. Dragging past an end clamps to that end, and a track without width gives
        // leftValue instead of dividing by zero.
        float t = track.width > 0 ? std::clamp((x - track.x) / track.width, 0.0f, 1.0f) : 0.0f;
        return leftValue + (rightValue - leftValue) * t;
    };
    switch (e.type()) {
        case EventType::MouseDown:
            if (!S().enabled || !rect.Contains(e.mousePosition())) return value;
            GUIUtility::setHotControl(id);
            e.Use();
            S().changed = true;
            return valueAt(e.mousePosition().x);
        case EventType::MouseDrag:
            if (GUIUtility::hotControl() != id) return value;
            e.Use();
            S().changed = true;
            return valueAt(e.mousePosition().x);
        case EventType::MouseUp:
            if (GUIUtility::hotControl() == id) {
                GUIUtility::setHotControl(0);
                e.Use();
            }
            return value;
        case EventType::Repaint: {
            Draw(GuiDrawKind::Slider, rect, GUIContent(), slider, id, value);
            // The thumb is centred on the value's place along the track.
            Rect track = slider.padding.Remove(rect);
            float range = rightValue - leftValue;
            // Also works when the values run downwards: 7.5 between 10 and 0 is -2.5 / -10 = 0.25.
            // Equal ends would divide by zero, so the thumb then sits at the left.
            float t = range != 0.0f ? std::clamp((value - leftValue) / range, 0.0f, 1.0f) : 0.0f;
            float w = thumb.fixedWidth > 0 ? thumb.fixedWidth : rect.height;
            float h = thumb.fixedHeight > 0 ? thumb.fixedHeight : rect.height;
            // With the track at x 10, 200 wide, t = 0.25 and w = 10, the left edge is 10 + 50 - 5
            // = 55. At either end half the thumb reaches beyond the track.
            Rect thumbRect(track.x + t * track.width - w * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h);
            Draw(GuiDrawKind::SliderThumb, thumbRect, GUIContent(), thumb, id, value);
            return value;
        }
        default:
            return value;
    }
}

}  // namespace engine
