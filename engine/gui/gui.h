#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/gui/gui_content.h"
#include "engine/gui/gui_skin.h"
#include "engine/gui/gui_style.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture2d.h"

namespace engine {

// The immediate-mode GUI, called from OnGUI. Rects are GUI coordinates: pixels from the
// top-left corner of the screen, y downwards. Controls draw in the repaint event (recorded by
// GuiRecorder) and react to the pointer in the input events; outside OnGUI they throw.
// GUI.enabled, the three colours, depth and the skin choice start afresh in every OnGUI call.
class GUI {
public:
    // The skin in use: the shared default skin unless setSkin chose another for this call.
    static GUISkin& skin();
    static void setSkin(GUISkin* skin);
    // Puts the shared skin back to its default look.
    static void ResetSkin();

    static bool enabled();
    static void setEnabled(bool value);
    static Color color();
    static void setColor(const Color& c);
    static Color contentColor();
    static void setContentColor(const Color& c);
    static Color backgroundColor();
    static void setBackgroundColor(const Color& c);
    // Lower depths draw on top of higher ones.
    static int depth();
    static void setDepth(int value);
    // Set when a control changed its value in this call.
    static bool changed();
    static void setChanged(bool value);

    static void Label(const Rect& rect, const GUIContent& content);
    static void Label(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    static void Box(const Rect& rect, const GUIContent& content);
    static void Box(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    static void DrawTexture(const Rect& rect, Ref<Texture2D> texture);
    // True in the event in which a press that started inside the rect is released inside it.
    static bool Button(const Rect& rect, const GUIContent& content);
    static bool Button(const Rect& rect, const GUIContent& content, const GUIStyle& style);
    // The new value: a press or drag maps the pointer's x across the slider's rect (inside its
    // padding) onto left..right; any other event returns the value unchanged.
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue);
    static float HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                                  const GUIStyle& slider, const GUIStyle& thumb);

    // --- used by the GUI system ---
    static void BeginCall();
};

}  // namespace engine
