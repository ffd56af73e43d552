/*
 * Computes UI rects from anchors, pivot and size delta, and keeps each Transform's local position
 * in step with them. anchored_ holds the offset from the anchor reference point, and written_ the
 * local position the layout last stored. Sync compares the Transform with written_ to tell a
 * direct move, which it adopts, from an outdated layout, which it corrects. World positions depend
 * on the ancestors, so methods that read or set them sync from the top of the chain down.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/instance_list.h"

namespace engine {
namespace {

// Lists parents before their children. A child without a RectTransform ends its branch; rects
// below it have no parentRect() and are laid out as roots of their own.
void CollectTree(const RectTransform& root, std::vector<const RectTransform*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        if (auto rt = child->gameObject().GetComponent<RectTransform>()) CollectTree(*rt, out);
}

}  // namespace

RectTransform::RectTransform() { InstanceList<RectTransform>::Add(this); }
RectTransform::~RectTransform() { InstanceList<RectTransform>::Remove(this); }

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
    // In the parent's local space. A parent rect starting at x -100 and 200 wide, with a.x 0.25,
    // gives -100 + 50 = -50.
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
    if (!gameObject_) return;
    Transform& t = transform();
    Vector3 local = t.localPosition();
    Vector2 ref = AnchorReference();
    // On the first run, or after someone moved the Transform directly, the position found becomes
    // the new offset. Otherwise the offset stands and the position follows the reference: offset
    // 10 with a reference moved from 0 to 50 goes from 10 to 60.
    if (!laidOut_ || !(local == written_)) anchored_ = Vector2(local.x - ref.x, local.y - ref.y);
    Vector3 want(ref.x + anchored_.x, ref.y + anchored_.y, local.z);
    if (!(want == local)) t.setLocalPosition(want);
    // Must record what was just stored, or the next Sync would take the layout's own write for a
    // direct move.
    written_ = want;
    laidOut_ = true;
}

void RectTransform::ForceUpdateRectTransforms() const {
    if (RectTransform* p = parentRect()) p->ForceUpdateRectTransforms();
    Sync();
}

void RectTransform::UpdateAll() {
    for (RectTransform* rt : InstanceList<RectTransform>::items()) {
        if (!rt->alive() || !rt->gameObject_ || !rt->gameObject_->inWorld() || rt->parentRect()) continue;
        std::vector<const RectTransform*> tree;
        CollectTree(*rt, tree);
        for (const RectTransform* r : tree) r->Sync();
    }
}

// Runs a field change between two passes over the subtree. The first pass measures direct moves
// against the old references; the second moves the Transforms to the new ones with anchored_
// unchanged. Without the first, a pending move would be measured from the wrong reference.
void RectTransform::ChangeLayout(const std::function<void()>& change) {
    if (!gameObject_) {
        change();
        return;
    }
    ForceUpdateRectTransforms();
    std::vector<const RectTransform*> tree;
    CollectTree(*this, tree);
    for (const RectTransform* r : tree) r->Sync();  // take any direct moves in first
    change();
    for (const RectTransform* r : tree) r->Sync();  // parents first, so each reference is final
}

Vector2 RectTransform::anchoredPosition() const {
    ForceUpdateRectTransforms();
    return anchored_;
}

void RectTransform::setAnchoredPosition(const Vector2& v) {
    if (!gameObject_) {
        anchored_ = v;
        return;
    }
    // Only the ancestors are synced, because this object's own offset is about to be replaced.
    if (RectTransform* p = parentRect()) p->ForceUpdateRectTransforms();
    Vector2 ref = AnchorReference();
    anchored_ = v;
    written_ = Vector3(ref.x + v.x, ref.y + v.y, transform().localPosition().z);
    transform().setLocalPosition(written_);
    laidOut_ = true;
}

void RectTransform::setAnchorMin(const Vector2& v) {
    ChangeLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(const Vector2& v) {
    ChangeLayout([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(const Vector2& v) {
    ChangeLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(const Vector2& v) {
    ChangeLayout([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = 0.0f;
    if (RectTransform* p = parentRect()) parentSize = p->rect().size()[i];
    Vector2 d = sizeDelta_;
    // The inverse of rect(): for a size of 120 with a parent 200 wide and anchors 0.25 and 0.75,
    // the delta is 120 - 100 = 20.
    d[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    setSizeDelta(d);
}

Vector3 RectTransform::localPosition() const {
    ForceUpdateRectTransforms();
    return transform().localPosition();
}
// Needs no sync, since the next one sees the difference from written_ and turns it into an
// anchored offset.
void RectTransform::setLocalPosition(const Vector3& p) { transform().setLocalPosition(p); }
Vector3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::setLocalScale(const Vector3& s) { transform().setLocalScale(s); }
Vector3 RectTransform::position() const {
    ForceUpdateRectTransforms();
    return transform().position();
}
void RectTransform::setPosition(const Vector3& p) {
    // The ancestors must be in their laid-out places first, or a later layout of them would carry
    // this object away from the position set here.
    ForceUpdateRectTransforms();
    transform().setPosition(p);
}

// Corners run bottom-left, top-left, top-right, bottom-right in the rect's own axes, so rotation
// or negative scale can change where they appear.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    ForceUpdateRectTransforms();
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint(Vector3(r.xMin(), r.yMin(), 0));
    corners[1] = t.TransformPoint(Vector3(r.xMin(), r.yMax(), 0));
    corners[2] = t.TransformPoint(Vector3(r.xMax(), r.yMax(), 0));
    corners[3] = t.TransformPoint(Vector3(r.xMax(), r.yMin(), 0));
}

}  // namespace engine
