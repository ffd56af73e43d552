#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The rectangle of a UI object, beside its Transform. The Transform's local position stays the
// truth; anchoredPosition is the pivot's offset from the anchor reference point in the parent's
// rect. As in the original engine, changing anchors, pivot or size (here or in a parent) keeps
// the anchored position, so children follow their anchors.
// An object without a RectTransform above it counts as a parent rect of zero size at its origin.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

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

    // The object's Transform, for code written against the rect transform.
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

private:
    Vector2 AnchorReference() const;
    // Runs a change that moves rects while every rect of the subtree keeps its anchored position.
    void KeepAnchoredPositions(const std::function<void()>& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
