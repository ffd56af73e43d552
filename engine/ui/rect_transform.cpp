#include "engine/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

void CollectTree(RectTransform& root, std::vector<RectTransform*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        if (auto rt = child->gameObject().GetComponent<RectTransform>()) CollectTree(*rt, out);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    if (!gameObject_) return nullptr;
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>().get() : nullptr;
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        size.x += pr.width * (anchorMax_.x - anchorMin_.x);
        size.y += pr.height * (anchorMax_.y - anchorMin_.y);
    }
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2::zero();
    Rect pr = p->rect();
    // The point of the anchor rect at the pivot's proportion.
    Vector2 a(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
    if (!gameObject_) return Vector2::zero();
    Vector3 p = transform().localPosition();
    Vector2 ref = AnchorReference();
    return {p.x - ref.x, p.y - ref.y};
}

void RectTransform::setAnchoredPosition(const Vector2& v) {
    if (!gameObject_) return;
    Vector2 ref = AnchorReference();
    Vector3 p = transform().localPosition();
    transform().setLocalPosition(Vector3(ref.x + v.x, ref.y + v.y, p.z));
}

void RectTransform::KeepAnchoredPositions(const std::function<void()>& change) {
    if (!gameObject_) {
        change();
        return;
    }
    std::vector<RectTransform*> tree;
    CollectTree(*this, tree);
    std::vector<Vector2> kept;
    kept.reserve(tree.size());
    for (RectTransform* rt : tree) kept.push_back(rt->anchoredPosition());
    change();
    // Parents come before their children, so each reference point is already final.
    for (size_t i = 0; i < tree.size(); ++i) tree[i]->setAnchoredPosition(kept[i]);
}

void RectTransform::setAnchorMin(const Vector2& v) {
    KeepAnchoredPositions([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(const Vector2& v) {
    KeepAnchoredPositions([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(const Vector2& v) {
    KeepAnchoredPositions([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(const Vector2& v) {
    KeepAnchoredPositions([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = 0.0f;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size()[i];
    Vector2 d = sizeDelta_;
    d[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(d);
}

Vector3 RectTransform::localPosition() const { return transform().localPosition(); }
void RectTransform::setLocalPosition(const Vector3& p) { transform().setLocalPosition(p); }
Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::setLocalScale(const Vector3& s) { transform().setLocalScale(s); }
Vector3 RectTransform::position() const { return transform().position(); }
void RectTransform::setPosition(const Vector3& p) { transform().setPosition(p); }

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    corners[1] = t.TransformPoint(Vector3(r.xMin(), r.yMax(), 0));
    corners[2] = t.TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    corners[3] = t.TransformPoint(Vector3(r.xMax(), r.yMin(), 0));
}

}  // namespace engine
