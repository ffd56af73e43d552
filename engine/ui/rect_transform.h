#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The rectangle of a UI object, beside its Transform. anchoredPosition is the pivot's offset
// from the anchor reference point in the parent's rect; the Transform's local position follows
// from it. As in the original engine, a rect keeps its anchored position when its anchors,
// pivot or size change, when its parent's rect changes and when it moves to another parent;
// code that moves the Transform directly moves the anchored position with it.
// The UI re-lays every rect out once a frame; reading a rect's position does it at once.
// An object without a RectTransform above it counts as a parent rect of zero size at its origin.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& v);
    // Normalised within the rect: (0.5, 0.5) is the centre.
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& v);

    // In local space, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The object's Transform, laid out first.
    Vector3 localPosition() const;
    void setLocalPosition(const Vector3& p);
    Vector3 localScale() const;
    void setLocalScale(const Vector3& s);
    Vector3 position() const;
    void setPosition(const Vector3& p);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // Lays out this rect and the rects above it now.
    void ForceUpdateRectTransforms() const;
    // Lays out every rect in the world, parents before children.
    static void UpdateAll();

private:
    Vector2 AnchorReference() const;
    // Takes a direct move of the Transform into the anchored position, then puts the
    // Transform where the anchored position says.
    void Sync() const;
    // Runs a change to this rect's layout while every rect below keeps its anchored position.
    void ChangeLayout(const std::function<void()>& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    mutable Vector3 written_;  // the local position the layout last wrote
    mutable bool laidOut_ = false;
};

}  // namespace engine
