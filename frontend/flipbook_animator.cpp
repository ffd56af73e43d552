/*
 * Cuts the renderer's main texture into a grid of frame textures and shows one of them according
 * to the time since the start. Start sizes the frame list, fills it and sets the clock; Update
 * then asks FrameAt for an index and writes the scale, the scroll offset and the picture to the
 * material.
 */
#include "frontend/flipbook_animator.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

void FlipbookAnimator::Start() {
    // Sized before the cut, because SliceFrames fills existing slots and stops at the size of the
    // list.
    frames.assign(static_cast<size_t>(frameCount > 0 ? frameCount : 0), engine::Ref<engine::Texture2D>());
    SliceFrames();
    startTime = engine::Time::time();
}

void FlipbookAnimator::SliceFrames() {
    engine::Ref<engine::Material> material = GetComponent<engine::Renderer>()->material();
    // Once Update has run, the main texture is one of the frames, so a new sheet must be set on
    // the material before cutting again.
    engine::Ref<engine::Texture2D> source = material->mainTexture();
    if (columns <= 0 || rows <= 0) {
        engine::Debug::LogError("FlipbookAnimator on '" + gameObject().name() + "': a grid of " +
                                std::to_string(columns) + " x " + std::to_string(rows) + " cells cuts no frames");
        return;
    }
    if (!source || !source->isReadable()) {
        engine::Debug::LogError("FlipbookAnimator on '" + gameObject().name() +
                                "': the main texture is missing or not readable; no frames cut");
        return;
    }
    // Whole pixels only: a sheet 100 wide in 8 columns gives frames of 12, and the last 4 pixels
    // are dropped.
    const int frameWidth = source->width() / columns;
    const int frameHeight = source->height() / rows;
    if (frameWidth <= 0 || frameHeight <= 0) {
        engine::Debug::LogError("FlipbookAnimator on '" + gameObject().name() + "': the main texture '" + source->name() +
                                "' of " + std::to_string(source->width()) + " x " + std::to_string(source->height()) +
                                " is smaller than its grid of " + std::to_string(columns) + " x " + std::to_string(rows) +
                                " cells; its frames would be " + std::to_string(frameWidth) + " x " +
                                std::to_string(frameHeight) + " pixels; no frames cut");
        return;
    }
    size_t index = 0;
    // Texture rows count from the bottom, so the top row is the last one: with 8 rows of 64
    // pixels, frame 0 starts at y 448.
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns && index < frames.size(); ++column) {
            std::vector<engine::Color> pixels =
                source->GetPixels(column * frameWidth, row * frameHeight, frameWidth, frameHeight, 0);
            auto frame = std::make_unique<engine::Texture2D>(frameWidth, frameHeight, engine::TextureFormat::RGBA32, true);
            frame->setName(source->name() + "#" + std::to_string(index));
            frames[index] = frame.get();
            frame->SetPixels(pixels);
            frame->Apply(true, false);
            // Moving the pointer leaves the texture where it is, so the reference in frames stays
            // good while cut_ owns it.
            cut_.push_back(std::move(frame));
            ++index;
        }
    }
}

int FlipbookAnimator::FrameAt(float time) {
    const int cells = columns * rows;
    // Without cells, fmod would divide by zero and give no number to turn into an index.
    if (cells <= 0) return -1;
    // At 26 frames per second and 64 cells, 3 seconds give 78, which wraps to frame 14.
    float f = std::fmod((time - startTime) * static_cast<float>(framesPerSecond), static_cast<float>(cells));
    if (f < 0.0f) f = 0.0f;
    if (f == static_cast<float>(frameCount)) {
        startTime = time;
        f = 0.0f;
    }
    const int index = static_cast<int>(f);
    // With 60 frames in 64 cells, index 62 gives -1, and Update leaves the previous picture up.
    return index < static_cast<int>(frames.size()) ? index : -1;
}

void FlipbookAnimator::Update() {
    const int index = FrameAt(engine::Time::time());
    engine::Ref<engine::Material> material = GetComponent<engine::Renderer>()->material();
    material->setMainTextureScale(tiling);
    // Scaled by the frame time, so the scroll speed is per second whatever the frame rate.
    offset = offset + scrollSpeed * engine::Time::deltaTime();
    material->setMainTextureOffset(offset);
    if (index >= 0) material->setMainTexture(frames.at(static_cast<size_t>(index)));
}

}  // namespace game
