/*
 * Carries a control's text and image, with implicit constructors so that callers can pass a string
 * or a texture straight to the GUI functions.
 */
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture2d.h"

namespace engine {

// What a control shows: a text, an image, or both.
struct GUIContent {
    std::string text;
    Ref<Texture2D> image;
    std::string tooltip;

    GUIContent() = default;
    GUIContent(std::string t) : text(std::move(t)) {}
    // Null becomes empty text, because building a std::string from a null pointer is undefined.
    GUIContent(const char* t) : text(t ? t : "") {}
    GUIContent(Ref<Texture2D> i) : image(std::move(i)) {}
    GUIContent(Texture2D* i) : image(i) {}
    GUIContent(std::string t, Ref<Texture2D> i) : text(std::move(t)), image(std::move(i)) {}

    static const GUIContent& none() {
        static const GUIContent empty;
        return empty;
    }
};

}  // namespace engine
