#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/broadphase_grid.h"
#include "engine/physics/shape.h"

namespace engine {

class Collider;
class Rigidbody;

// Not in a physics list.
inline constexpr size_t kNotListed = static_cast<size_t>(-1);

// A fixed physics step (the frame runs as many as its game time owes, see Runtime): rigid
// bodies move, then trigger overlaps are found and reported. The world lists only the
// colliders and bodies that take part (in the world, on an active object, colliders enabled),
// kept up as they come, go, are switched or destroyed, so a step and a query touch nothing
// else.
//
// What blocks what: static colliders and those of kinematic bodies block character moves and
// moving bodies. Moving bodies and character controllers block nothing (they pass through each
// other), and triggers block nothing at all.
//
// Which pairs report: a pair of colliders reports OnTriggerEnter/Stay/Exit when at least one
// of them is a trigger and at least one of them moves with the physics (a CharacterController,
// or a collider with an attached Rigidbody, kinematic or not). Two static colliders never
// report, triggers or not; two colliders of one object or of one body never report.
//
// A touch begins with OnTriggerEnter; from the next step on, each step while it lasts sends
// OnTriggerStay; when it ends (the colliders part, one is disabled, its object deactivated or
// destroyed, or it is moved away) OnTriggerExit follows on the next step. Each goes to every
// MonoBehaviour, enabled or not, on both colliders' objects (and on an attached body's object
// when that is another one), skipping objects that are inactive or destroyed; each side gets
// the other collider. A collider destroyed while touching gives the survivor OnTriggerExit
// with a reference that already tests false. In a step, exits go first, then enters, then
// stays, each in the order of the colliders' creation.
class PhysicsWorld : public EngineSystem {
public:
    static PhysicsWorld& Get();

    // How the trigger pass finds candidate pairs. Automatic uses the grid once the number of
    // possible pairs calls for it; BruteForce tests every possible pair (the reference).
    enum class PairSearch { Automatic, Grid, BruteForce };
    void SetPairSearch(PairSearch mode) { pairSearch_ = mode; }
    PairSearch pairSearch() const { return pairSearch_; }
    void SetBroadphase(bool on) { pairSearch_ = on ? PairSearch::Automatic : PairSearch::BruteForce; }
    // Whether the last trigger pass used the grid.
    bool lastPassUsedGrid() const { return lastPassUsedGrid_; }

    void StepPhysics() override;
    void Reset() override;
    // A destroyed collider ends its overlaps at once, while the survivors can still read it.
    void OnComponentDestroyed(Component* component) override;

    // The two halves of StepPhysics.
    void StepBodies(float dt);
    void UpdateTriggers();
    // Trigger pairs touching after the last pass.
    size_t touchingPairs() const { return pairs_.size(); }

    // Colliders that block moves: static ones and those of kinematic bodies, not triggers,
    // not character controllers, none of `self`'s own hierarchy; only those near `area`.
    struct Solid {
        Collider* collider;
        Shape shape;
        Bounds bounds;
    };
    void CollectSolids(const Bounds& area, const GameObject* self, std::vector<Solid>& out);

    // The colliders and bodies taking part, in the order they joined.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

    // Puts the component in its list or takes it out, as it now takes part or not (the
    // components call this whenever their world state changes).
    void Sync(Collider* collider);
    void Sync(Rigidbody* body);
    // Takes it out for good (destroyed).
    void Remove(Collider* collider);
    void Remove(Rigidbody* body);

private:
    PhysicsWorld() = default;

    struct Entry {
        Collider* collider;
        GameObject* object;
        Rigidbody* body;
        Shape shape;
        int id;
        bool trigger;
        bool moving;
    };
    struct Pair {
        uint64_t key;
        Ref<Collider> side[2];
        Ref<GameObject> receivers[2][2];
        uint32_t stamp;
    };
    enum class Message { Enter, Stay, Exit };

    void RefreshBodyOwners();
    Rigidbody* BodyOf(const Collider& collider) const;
    void GatherEntries();
    void FindPairsBruteForce();
    void FindPairsGrid();
    void Consider(uint32_t i, uint32_t j);
    void Deliver(const Pair& pair, Message message);
    void MoveBody(Rigidbody& body, const std::vector<Collider*>& own, float dt);

    template <class T> static void Join(std::vector<T*>& list, T* item);
    template <class T> static void Leave(std::vector<T*>& list, T* item);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOwners_;
    bool bodyOwnersDirty_ = true;

    PairSearch pairSearch_ = PairSearch::Automatic;
    bool lastPassUsedGrid_ = false;
    std::vector<Entry> entries_;
    std::vector<Bounds> boxes_;
    std::vector<uint32_t> movers_;
    std::vector<std::pair<uint64_t, uint64_t>> found_;  // (key, entry i << 32 | entry j)
    // Static colliders rarely move: their grid is kept while their boxes stay the same.
    BroadphaseGrid staticGrid_, moverGrid_;
    std::vector<uint32_t> statics_;
    std::vector<Bounds> staticBoxes_, moverBoxes_;
    std::vector<int> gridStaticIds_;
    std::vector<Bounds> gridStaticBoxes_;
    std::unordered_map<uint64_t, Pair> pairs_;
    uint32_t stamp_ = 0;
    std::vector<Solid> solids_;
};

}  // namespace engine
