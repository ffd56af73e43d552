/*
 * Steps moving bodies against solid colliders and turns trigger overlaps into enter, stay and exit
 * messages. StepPhysics moves the bodies first, so UpdateTriggers tests where they ended up. Both
 * halves work from the collider and body lists that Sync and Remove maintain, and find a
 * collider's body through an owner map that is rebuilt only after the body list changed. The
 * trigger pass copies the colliders into entries, collects overlapping pairs by brute force or by
 * grid, and compares them with the pairs remembered from earlier passes. Messages go out last,
 * once the pass has updated its pairs.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Where the grid starts to pay (measured by bench/trigger_bench.cpp): below these, testing every
// possible pair (movers times colliders) is as quick.
constexpr size_t kGridFromPairs = 2048;
// Both limits must be met: 4 movers among 512 entries give 2048 pairs and use the grid, while 3
// movers among 10000 entries do not.
constexpr size_t kGridFromMovers = 4;
// Sliding friction of every surface (the usual default material's).
constexpr float kFriction = 0.6f;
// Contacts no deeper than this are left alone, so that rounding left over from one push does not
// count as another and use up passes.
constexpr float kContactSlop = 1e-5f;

// True for a collider on the object itself as well as on any of its descendants.
bool InHierarchyOf(const Collider& collider, const GameObject& self) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (t == &self.transform()) return true;
    return false;
}

const char* MessageName(int message) {
    // Indexed by the value of Message, so the order here has to follow that enum.
    static const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return names[message];
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders of objects that outlive static destruction still unregister.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

namespace {

bool TakesPart(const Rigidbody& body) {
    const GameObject* g = body.alive() ? &body.gameObject() : nullptr;
    return g && g->inWorld() && g->activeInHierarchy() && !g->destroying();
}

}  // namespace

// Lists keep each member's place in it, so that leaving is a swap with the last.
template <class T> void PhysicsWorld::Join(std::vector<T*>& list, T* item) {
    // An item already listed is left where it is, which makes repeated Sync calls harmless.
    if (item->listIndex_ != kNotListed) return;
    item->listIndex_ = list.size();
    list.push_back(item);
}

template <class T> void PhysicsWorld::Leave(std::vector<T*>& list, T* item) {
    const size_t i = item->listIndex_;
    if (i == kNotListed) return;
    // Taking B out of [A, B, C, D] gives [A, D, C], with D's index now 1. The list order therefore
    // changes when something leaves. If the item is itself the last, its index is written here and
    // cleared below, so the clearing has to come after.
    if (i < list.size() && list[i] == item) {
        list[i] = list.back();
        list[i]->listIndex_ = i;
        list.pop_back();
    }
    item->listIndex_ = kNotListed;
}

void PhysicsWorld::Sync(Collider* collider) {
    if (collider->participates() && !collider->gameObject().destroying()) Join(colliders_, collider);
    else Leave(colliders_, collider);
}

void PhysicsWorld::Sync(Rigidbody* body) {
    const bool listed = body->listIndex_ != kNotListed;
    if (TakesPart(*body)) Join(bodies_, body);
    else Leave(bodies_, body);
    // Only a real change of membership marks the owner map stale; a Sync that leaves the body
    // where it was costs no rebuild.
    if (listed != (body->listIndex_ != kNotListed)) bodyOwnersDirty_ = true;
}

void PhysicsWorld::Remove(Collider* collider) { Leave(colliders_, collider); }

void PhysicsWorld::Remove(Rigidbody* body) {
    if (body->listIndex_ != kNotListed) bodyOwnersDirty_ = true;
    Leave(bodies_, body);
}

void PhysicsWorld::Reset() {
    // The objects may live on after the reset. With an old index still set, Join would take them
    // for listed and never add them again.
    for (Collider* c : colliders_) c->listIndex_ = kNotListed;
    for (Rigidbody* b : bodies_) b->listIndex_ = kNotListed;
    colliders_.clear();
    bodies_.clear();
    bodyOwners_.clear();
    bodyOwnersDirty_ = true;
    pairs_.clear();
    stamp_ = 0;
    pairSearch_ = PairSearch::Automatic;
    lastPassUsedGrid_ = false;
    gridStaticIds_.clear();
    gridStaticBoxes_.clear();
    Physics::ResetSettings();
}

// Ends the pairs of a destroyed collider at once instead of waiting for the next trigger pass. The
// pairs are first moved out of the map and delivered afterwards, so callbacks do not run in the
// middle of the loop over it.
void PhysicsWorld::OnComponentDestroyed(Component* component) {
    if (auto* body = dynamic_cast<Rigidbody*>(component)) Remove(body);
    auto* collider = dynamic_cast<Collider*>(component);
    if (!collider) return;
    Remove(collider);
    if (pairs_.empty()) return;
    std::vector<Pair> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.side[0].raw() == collider || it->second.side[1].raw() == collider) {
            ended.push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Objects being destroyed hear nothing more; the rest hear the exit.
    for (Pair& p : ended) {
        for (auto& side : p.receivers)
            for (auto& r : side)
                if (r && r->destroying()) r = Ref<GameObject>();
        Deliver(p, Message::Exit);
    }
}

void PhysicsWorld::StepPhysics() {
    StepBodies(Time::fixedDeltaTime());
    UpdateTriggers();
}

// --- bodies ---

void PhysicsWorld::RefreshBodyOwners() {
    if (!bodyOwnersDirty_) return;
    bodyOwners_.clear();
    for (Rigidbody* body : bodies_) bodyOwners_.emplace(body->gameObject_, body);
    bodyOwnersDirty_ = false;
}

// Finds the nearest listed body on the collider's object or a parent, so a body that takes no part
// in the world is passed over. It reads the owner map as it stands: RefreshBodyOwners must have
// run since the body list last changed.
Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    if (bodyOwners_.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        auto it = bodyOwners_.find(&t->gameObject());
        if (it != bodyOwners_.end()) return it->second;
    }
    return nullptr;
}

// Solids are what stops a move: static colliders and those of kinematic bodies. Triggers,
// characters and colliders of non-kinematic bodies are left out, so moving bodies do not block one
// another. When self is given, the colliders in its hierarchy are skipped, or it would collide
// with its own parts.
void PhysicsWorld::CollectSolids(const Bounds& area, const GameObject* self, std::vector<Solid>& out) {
    RefreshBodyOwners();
    for (Collider* c : colliders_) {
        if (c->isTrigger() || c->character_) continue;
        Rigidbody* body = BodyOf(*c);
        if (body && !body->isKinematic()) continue;
        if (self && InHierarchyOf(*c, *self)) continue;
        Shape shape = c->WorldShape();
        Bounds box = shape.bounds();
        if (box.Intersects(area)) out.push_back(Solid{c, shape, box});
    }
}

void PhysicsWorld::StepBodies(float dt) {
    if (bodies_.empty()) return;
    Bounds everywhere;
    // An infinite box, so that the area test leaves out no solid for its position. The one list
    // then serves all bodies of this step.
    everywhere.extents = Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
    solids_.clear();
    CollectSolids(everywhere, nullptr, solids_);
    // Each moving body with the colliders that stop it.
    std::vector<std::pair<Rigidbody*, Collider*>> owned;
    for (Collider* c : colliders_) {
        if (c->isTrigger() || c->character_) continue;
        // BodyOf can be used here because CollectSolids has just refreshed the owner map.
        if (Rigidbody* body = BodyOf(*c)) owned.emplace_back(body, c);
    }
    // Sorting by body puts each body's colliders side by side for equal_range below; the stable
    // sort keeps them in list order within a body.
    std::stable_sort(owned.begin(), owned.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Rigidbody*> moving;
    for (Rigidbody* body : bodies_)
        if (!body->isKinematic()) moving.push_back(body);
    std::vector<Collider*> own;
    for (Rigidbody* body : moving) {
        own.clear();
        auto range = std::equal_range(owned.begin(), owned.end(), std::pair<Rigidbody*, Collider*>(body, nullptr),
                                      [](auto& a, auto& b) { return a.first < b.first; });
        for (auto it = range.first; it != range.second; ++it) own.push_back(it->second);
        // Velocity and rotation come before the move, since MoveBody reads the body's velocity and
        // takes its colliders' shapes in their current orientation.
        body->IntegrateVelocities(dt, Physics::gravity());
        body->IntegrateRotation(dt);
        MoveBody(*body, own, dt);
    }
}

void PhysicsWorld::MoveBody(Rigidbody& body, const std::vector<Collider*>& own, float dt) {
    Transform& t = body.transform();
    Vector3 move = body.velocity_ * dt;
    // With no solid collider of its own, nothing can stop the body, so it moves the whole way in
    // one go.
    if (own.empty()) {
        t.setPosition(t.position() + move);
        return;
    }
    // Steps no longer than half the smallest collider, so that nothing is passed through.
    float smallest = Mathf::Infinity;
    Bounds area = own.front()->bounds();
    for (Collider* c : own) {
        const Bounds b = c->bounds();
        smallest = Mathf::Min(smallest, Mathf::Min({b.extents.x, b.extents.y, b.extents.z}) * 2.0f);
        area.Encapsulate(b);
    }
    // The search area covers the colliders at both the start and the end of the move, plus a
    // margin. The nearby solids are picked once from it and serve every step.
    Bounds moved = area;
    moved.center += move;
    area.Encapsulate(moved);
    area.Expand(0.1f);
    std::vector<const Solid*> near;
    for (const Solid& s : solids_)
        if (s.bounds.Intersects(area)) near.push_back(&s);

    // Counted in float first: a huge or NaN move must not overflow the cast.
    const float wanted = std::ceil(move.magnitude() / Mathf::Max(smallest * 0.5f, 0.01f));
    // A move of 1 with a smallest width of 0.5 gives 1 / 0.25 = 4 steps. A zero or NaN count
    // becomes 1, so a body at rest is still pushed out of what it overlaps. The cap of 64 bounds
    // the work, and beyond it the steps grow longer.
    const int steps = !(wanted >= 1.0f) ? 1 : wanted >= 64.0f ? 64 : static_cast<int>(wanted);
    Vector3 step = move / static_cast<float>(steps);
    Vector3& v = body.velocity_;
    for (int s = 0; s < steps; ++s) {
        t.setPosition(t.position() + step);
        // Being pushed out of one solid can press the body into another, as in a corner, so
        // contacts are resolved up to four times per step, stopping at the first pass without a
        // push.
        for (int pass = 0; pass < 4; ++pass) {
            bool pushed = false;
            for (Collider* c : own) {
                Shape shape = c->WorldShape();
                for (const Solid* solid : near) {
                    Vector3 normal;
                    float depth;
                    if (!shape.bounds().Intersects(solid->bounds)) continue;
                    if (!ShapePenetration(shape, solid->shape, normal, depth) || depth <= kContactSlop) continue;
                    t.setPosition(t.position() + normal * depth);
                    // The local shape follows the transform, so that the next solid is tested
                    // against the pushed position.
                    shape = shape.Translated(normal * depth);
                    pushed = true;
                    // Stop the motion into the surface (no bounce); sliding along it loses speed
                    // to friction in proportion to the speed stopped.
                    const float into = Vector3::Dot(v, normal);
                    if (into < 0.0f) {
                        // Landing with v = (3, -2, 0) on a floor with normal (0, 1, 0): into is
                        // -2, which leaves (3, 0, 0). The loss is 0.6 * 2 = 1.2, so the slide
                        // drops to 1.8. A slide no faster than the loss stops dead instead of
                        // reversing.
                        v -= normal * into;
                        const Vector3 along = v - normal * Vector3::Dot(v, normal);
                        const float slide = along.magnitude(), loss = kFriction * -into;
                        v -= slide <= loss ? along : along * (loss / slide);
                    }
                    // The remaining steps lose their inward part too and go on along the surface:
                    // (0.1, -0.1, 0) on that floor becomes (0.1, 0, 0).
                    const float stepInto = Vector3::Dot(step, normal);
                    if (stepInto < 0.0f) step -= normal * stepInto;
                }
            }
            if (!pushed) break;
        }
    }
}

// --- triggers ---

void PhysicsWorld::GatherEntries() {
    RefreshBodyOwners();
    entries_.clear();
    boxes_.clear();
    movers_.clear();
    for (Collider* c : colliders_) {
        Rigidbody* body = BodyOf(*c);
        Entry e{c, &c->gameObject(), body, c->WorldShape(), c->GetInstanceID(), c->isTrigger(),
                body != nullptr || c->character_};
        if (e.moving) movers_.push_back(static_cast<uint32_t>(entries_.size()));
        boxes_.push_back(e.shape.bounds());
        entries_.push_back(e);
    }
}

void PhysicsWorld::Consider(uint32_t i, uint32_t j) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    // At least one side must be a trigger, and parts of the same object or body never report each
    // other. These cheap tests come before the exact shape test.
    if (!a.trigger && !b.trigger) return;
    if (a.object == b.object || (a.body && a.body == b.body)) return;
    if (!ShapesOverlap(a.shape, b.shape)) return;
    const bool aFirst = a.id < b.id;
    // The key holds both ids with the smaller first, so a pair has the same key whichever side
    // found it. The second value holds the entry indices in the same order: entry 3 with id 12 and
    // entry 9 with id 7 give the key 7, 12 and the indices 9, 3.
    const uint64_t lo = static_cast<uint32_t>(aFirst ? a.id : b.id), hi = static_cast<uint32_t>(aFirst ? b.id : a.id);
    const uint64_t first = aFirst ? i : j, second = aFirst ? j : i;
    found_.emplace_back(lo << 32 | hi, first << 32 | second);
}

// Every mover against every collider; two movers meet once, from the earlier one.
void PhysicsWorld::FindPairsBruteForce() {
    const uint32_t count = static_cast<uint32_t>(entries_.size());
    for (uint32_t i : movers_)
        for (uint32_t j = 0; j < count; ++j) {
            // Movers 2 and 5 are tested from 2 and skipped from 5. A static collider is tested
            // whatever its index, because it never starts a search itself.
            if (j == i || (entries_[j].moving && j < i)) continue;
            if (boxes_[i].Intersects(boxes_[j])) Consider(i, j);
        }
}

namespace {

// Cells twice the size of a typical box: most boxes then cover one to eight cells.
float CellSizeFor(const std::vector<Bounds>& boxes) {
    if (boxes.empty()) return 1.0f;
    std::vector<float> sizes;
    sizes.reserve(boxes.size());
    for (const Bounds& b : boxes) sizes.push_back(Mathf::Max({b.extents.x, b.extents.y, b.extents.z}) * 2.0f);
    // The median keeps one huge box from setting the cell size: widths 1, 1 and 100 give a median
    // of 1 and cells of 2.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return std::clamp(2.0f * sizes[sizes.size() / 2], 0.1f, 1000.0f);
}

// Compares exactly, because even a small move can carry a box into another cell. A box with a NaN
// never equals itself and so forces a rebuild.
bool SameBox(const Bounds& a, const Bounds& b) {
    return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
           a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
}

}  // namespace

// Movers are looked up in a grid of the static colliders (rebuilt only when one of them moved,
// came or went) and in a grid of the movers (rebuilt every pass).
void PhysicsWorld::FindPairsGrid() {
    statics_.clear();
    staticBoxes_.clear();
    moverBoxes_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].moving) continue;
        statics_.push_back(i);
        staticBoxes_.push_back(boxes_[i]);
    }
    bool unchanged = statics_.size() == gridStaticIds_.size();
    // Ids and boxes are compared place by place, since the grid answers with positions in this
    // list. A mere change of order, as when a leaving collider is replaced by the last, therefore
    // also rebuilds it.
    for (size_t k = 0; unchanged && k < statics_.size(); ++k)
        unchanged = entries_[statics_[k]].id == gridStaticIds_[k] && SameBox(staticBoxes_[k], gridStaticBoxes_[k]);
    if (!unchanged) {
        staticGrid_.Build(staticBoxes_, CellSizeFor(staticBoxes_));
        gridStaticIds_.clear();
        for (uint32_t i : statics_) gridStaticIds_.push_back(entries_[i].id);
        gridStaticBoxes_ = staticBoxes_;
    }
    for (uint32_t i : movers_) moverBoxes_.push_back(boxes_[i]);
    moverGrid_.Build(moverBoxes_, CellSizeFor(moverBoxes_));
    for (uint32_t m = 0; m < movers_.size(); ++m) {
        const uint32_t i = movers_[m];
        const Bounds& box = boxes_[i];
        staticGrid_.Query(box, [&](uint32_t k) {
            // The grid only proposes candidates from nearby cells, so the boxes are tested before
            // the pair is considered. statics_ turns the grid's index back into an entry index.
            if (box.Intersects(staticBoxes_[k])) Consider(i, statics_[k]);
        });
        // Two movers meet once, from the earlier one.
        moverGrid_.Query(box, [&](uint32_t k) {
            if (k > m && box.Intersects(moverBoxes_[k])) Consider(i, movers_[k]);
        });
    }
}

void PhysicsWorld::UpdateTriggers() {
    GatherEntries();
    found_.clear();
    const bool useGrid = pairSearch_ == PairSearch::Grid ||
                         (pairSearch_ == PairSearch::Automatic && movers_.size() >= kGridFromMovers &&
                          movers_.size() * entries_.size() >= kGridFromPairs);
    lastPassUsedGrid_ = useGrid;
    if (useGrid) FindPairsGrid();
    else FindPairsBruteForce();
    // Sorted by key, enter and stay messages follow the instance ids and not the collider list,
    // whose order shifts as members leave.
    std::sort(found_.begin(), found_.end());

    ++stamp_;
    std::vector<const Pair*> enters, stays;
    for (const auto& [key, which] : found_) {
        // A pair that is already known keeps the receivers recorded when it began, so its exit
        // goes to the objects that heard the enter, even if a collider has since come under
        // another body.
        auto [it, inserted] = pairs_.try_emplace(key);
        Pair& pair = it->second;
        pair.stamp = stamp_;
        if (!inserted) {
            stays.push_back(&pair);
            continue;
        }
        pair.key = key;
        const Entry* sides[2] = {&entries_[which >> 32], &entries_[which & 0xffffffffu]};
        for (int k = 0; k < 2; ++k) {
            pair.side[k] = Ref<Collider>(sides[k]->collider);
            pair.receivers[k][0] = Ref<GameObject>(sides[k]->object);
            // The body's object hears the message too, but only when it is a different one;
            // otherwise one object would be told twice.
            if (sides[k]->body && sides[k]->body->gameObject_ != sides[k]->object)
                pair.receivers[k][1] = Ref<GameObject>(sides[k]->body->gameObject_);
        }
        enters.push_back(&pair);
    }
    std::vector<Pair> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        // Pairs found in this pass carry the new stamp; one with an older stamp no longer overlaps
        // and has ended.
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        exits.push_back(std::move(it->second));
        it = pairs_.erase(it);
    }
    std::sort(exits.begin(), exits.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });

    // Callbacks may move, disable or destroy colliders: that shows in the next pass.
    for (const Pair& p : exits) Deliver(p, Message::Exit);
    for (const Pair* p : enters) Deliver(*p, Message::Enter);
    for (const Pair* p : stays) Deliver(*p, Message::Stay);
}

void PhysicsWorld::Deliver(const Pair& pair, Message message) {
    const char* name = MessageName(static_cast<int>(message));
    for (int k = 0; k < 2; ++k) {
        // Each side's receivers are handed the collider of the opposite side.
        const Ref<Collider>& other = pair.side[1 - k];
        for (const Ref<GameObject>& receiver : pair.receivers[k]) {
            GameObject* g = receiver.get();
            // Skips the unused second slot, objects that are gone and inactive ones.
            if (!g || !g->activeInHierarchy()) continue;
            // Stay repeats every pass while the overlap lasts, so only the changes are traced.
            if (message != Message::Stay && Trace::enabled())
                Trace::Event("trigger", {{"message", name},
                                         {"object", g->name()},
                                         {"other", other ? other->gameObject().name() : std::string()}});
            // By index: a callback may add components to the object.
            for (size_t n = 0; n < g->components().size() && g->activeInHierarchy(); ++n) {
                auto* mb = dynamic_cast<MonoBehaviour*>(g->components()[n].get());
                if (!mb || !mb->alive()) continue;
                Runtime::Get().CallGuarded(mb, name, [&] {
                    switch (message) {
                        case Message::Enter: mb->OnTriggerEnter(other); break;
                        case Message::Stay: mb->OnTriggerStay(other); break;
                        case Message::Exit: mb->OnTriggerExit(other); break;
                    }
                });
            }
        }
    }
}

}  // namespace engine
