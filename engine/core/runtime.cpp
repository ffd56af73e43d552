/*
 * Runs the game world: it owns the objects, drives their callbacks frame by frame and frees them.
 * Step is the centre. Starts, invokes, destroys and scene loads asked for by game code are queued
 * and picked up by their own phase. Callbacks go through Guard, which turns a thrown
 * std::exception into a logged error, so that one failing behaviour does not end the frame. The
 * phase lists hold raw pointers into objects_; dirty flags have them rebuilt between phases, and
 * memory is released in RunDestroys, at a scene load or in Reset.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/core/trace.h"
#include "engine/core/type_registry.h"

namespace engine {

void ResetAppState();
void ResetDisplayState();
void ApplyPendingDisplay();

namespace {
// A function-local static, so a hook can be registered from another file's static initialiser
// whatever the order in which they run.
std::vector<std::function<void()>>& ResetHooks() {
    static auto* hooks = new std::vector<std::function<void()>>();
    return *hooks;
}
}  // namespace


struct Runtime::CoroutineEntry {
    MonoBehaviour* owner;
    // Tells whether owner may still be dereferenced, which the raw pointer alone cannot.
    std::shared_ptr<LifeToken> ownerToken;
    Coroutine routine;
    std::string name;
    int id;
    // Starts as the frame of the StartCoroutine call: a routine begun in Update of frame 10 takes
    // its first step there and is next resumed in frame 11.
    int lastFrame;
    // Set instead of erasing, because a running pass may hold pointers to entries; RunDestroys
    // drops the flagged ones at the end of the frame.
    bool dead = false;
};

struct Runtime::InvokeEntry {
    MonoBehaviour* owner;
    std::shared_ptr<LifeToken> ownerToken;
    std::string method;
    // Measured in game time, so a time scale of 0 holds the call back.
    double due;
    // Above 0 the entry is scheduled again by this much; otherwise it runs once.
    double repeat;
    long long seq;
    bool dead = false;
};

Runtime& Runtime::Get() {
    // Never destroyed: objects may outlive static destruction order at exit.
    static Runtime* runtime = [] {
        Mathf::SetDeltaTimeSource(&Time::deltaTime);
        return new Runtime();
    }();
    return *runtime;
}

// Systems are called in the order they were added, within each phase; adding one twice has no
// effect.
void Runtime::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Runtime::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Runtime::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Runtime::Reset() {
    // Systems forget first, so that tearing the world down calls no game code.
    for (EngineSystem* s : systems_) s->Reset();
    // These entries point at behaviours, so they go before the objects do. No OnDisable or
    // OnDestroy runs in a reset.
    coroutines_.clear();
    invokes_.clear();
    destroys_.clear();
    for (auto& g : objects_) {
        for (auto& c : g->components_) {
            for (EngineSystem* s : systems_) s->OnComponentDestroyed(c.get());
            c->MarkDead();
            StateChanged(*c);
        }
        g->MarkDead();
    }
    // Every token was cleared in the loop above, so a destructor that tests a Ref to another
    // object already finds it dead, whichever is freed first.
    objects_.clear();
    behaviours_.clear();
    updateList_.clear();
    lateUpdateList_.clear();
    fixedUpdateList_.clear();
    startQueue_.clear();
    guiList_.Clear();
    behavioursDirty_ = false;
    listsDirty_ = false;
    clock_ = Clock{};
    pendingScene_ = -1;
    activeScene_ = Scene{};
    ResetAppState();
    ResetDisplayState();
    // The same seed the generator starts with, so a run after a reset draws the same sequence as a
    // first one.
    Random::InitState(12345u);
    for (auto& hook : ResetHooks()) hook();
}

// Skips objects marked dead but not yet compacted away, as happens while a scene load tears down
// several trees.
std::vector<GameObject*> Runtime::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& g : objects_)
        if (g->alive()) out.push_back(g.get());
    return out;
}

// Object order, then component order within the object, gives the call order in each phase. The
// phase lists are filtered from this one, so they become stale with it.
void Runtime::RebuildBehaviourList() {
    behaviours_.clear();
    for (auto& g : objects_)
        for (auto& c : g->components_)
            if (auto* mb = AsMonoBehaviour(c.get())) behaviours_.push_back(mb);
    behavioursDirty_ = false;
    listsDirty_ = true;
}

// Two levels of caching: behavioursDirty_ means components came or went, listsDirty_ that only the
// filtering changed. Disabled behaviours stay in the lists and are skipped through callable_, so
// switching one on or off needs no rebuild.
void Runtime::RefreshLists() {
    if (behavioursDirty_) RebuildBehaviourList();
    if (!listsDirty_) return;
    updateList_.clear();
    lateUpdateList_.clear();
    fixedUpdateList_.clear();
    for (MonoBehaviour* mb : behaviours_) {
        if (!mb->noUpdate_) updateList_.push_back(mb);
        if (!mb->noLateUpdate_) lateUpdateList_.push_back(mb);
        if (!mb->noFixedUpdate_) fixedUpdateList_.push_back(mb);
    }
    listsDirty_ = false;
}


// May be called in the middle of a phase: it refreshes behaviours_ but leaves the phase lists
// being walked alone until the next RefreshLists.
std::vector<MonoBehaviour*> Runtime::Behaviours() const {
    if (behavioursDirty_) const_cast<Runtime*>(this)->RebuildBehaviourList();
    return behaviours_;
}

// Catches what derives from std::exception, NullReferenceError included. Code after the call runs
// either way, so callers set their state flags before it.
template <class F>
void Runtime::Guard(Component* component, const char* callback, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportError(component, callback, e);
    }
}

// Gives for example "message (in Mover.Update on 'Player')". A dead component is not asked for its
// object and shows "?"; without a component only the callback's name is given.
void Runtime::ReportError(Component* component, const char* callback, const std::exception& e) {
    std::string where = component ? component->TypeName() + "." + callback + " on '" +
                                        (component->alive() ? component->gameObject().name() : "?") + "'"
                                  : std::string(callback);
    Debug::LogError(std::string(e.what()) + " (in " + where + ")");
}

void Runtime::CallGuarded(Component* component, const char* callback, const std::function<void()>& fn) {
    Guard(component, callback, fn);
}

void Runtime::ForEachOnGUI(const std::function<void(MonoBehaviour&)>& fn) {
    // OnGUI may switch behaviours on and off: after each call the pass goes on from the
    // caller's place in scene order, so that it sees the list as it is now.
    const auto& list = guiList_.items();
    size_t i = 0;
    unsigned long long seen = guiList_.changes();
    MonoBehaviour* last = nullptr;
    for (;;) {
        // With a list of A, B, C where B leaves during its own call, C moves to index 1; a plain
        // ++i would go to 2 and miss it, whereas searching for the place after B finds it.
        if (last) {
            if (guiList_.changes() == seen) ++i;
            else i = guiList_.UpperBound(last), seen = guiList_.changes();
        }
        if (i >= list.size()) break;
        MonoBehaviour* mb = list[i];
        last = mb;
        if (!mb->awoken_) continue;
        Guard(mb, "OnGUI", [&] { fn(*mb); });
        if (mb->noGUI_) SyncGuiEntry(*mb);  // its class has no OnGUI: never again
    }
}

// inGuiList_ mirrors membership in guiList_, so the two must change together. Calling this with
// nothing changed is free of effect and does not disturb a running OnGUI pass.
void Runtime::SyncGuiEntry(MonoBehaviour& mb) {
    bool want = !mb.noGUI_ && mb.inActiveWorldAndEnabled();
    if (want == mb.inGuiList_) return;
    mb.inGuiList_ = want;
    if (want) guiList_.Insert(&mb);
    else guiList_.Erase(&mb);
}

// To be called after each change of a component's active, enabled or alive state; without it the
// OnGUI list would keep the old answer.
void Runtime::StateChanged(Component& component) {
    component.OnWorldStateChanged();
    if (MonoBehaviour* mb = AsMonoBehaviour(&component)) SyncGuiEntry(*mb);
}

// --- objects entering the world ---

void Runtime::Adopt(std::unique_ptr<GameObject> object) {
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(object));
    AdoptScene(std::move(one));
}

// Works in full passes over the batch: every object is in the world with its active state settled
// before the first Awake runs, so an Awake can reach objects that come later in the same scene.
void Runtime::AdoptScene(std::vector<std::unique_ptr<GameObject>> objects) {
    std::vector<GameObject*> added;
    std::unordered_set<const GameObject*> arriving;
    for (auto& g : objects) {
        g->inWorld_ = true;
        // Numbers only grow, also across scene loads, so they agree with the order of objects_.
        g->sceneOrder_ = nextSceneOrder_++;
        arriving.insert(g.get());
    }
    // Each tree once from its top: updating every object's subtree would cost the square of a
    // chain's length.
    for (auto& g : objects) {
        // A top is an object without a parent or with one that is already in the world, as for a
        // copy made under an existing parent.
        Transform* p = g->transform().parent();
        if (!p || !arriving.count(&p->gameObject())) g->UpdateActiveInHierarchy();
    }
    for (auto& g : objects) {
        // The raw pointers outlast the move into objects_, and walking them stays valid when an
        // Awake adopts further objects and objects_ grows.
        added.push_back(g.get());
        objects_.push_back(std::move(g));
    }
    behavioursDirty_ = true;
    for (GameObject* g : added)
        for (auto& c : g->components_) StateChanged(*c);
    for (GameObject* g : added)
        if (g->alive() && g->activeInHierarchy()) AwakeObject(*g);
}

void Runtime::AwakeObject(GameObject& object) {
    // Walks a copy, since Awake may add components and move the original vector. Those newcomers
    // get their Awake from ComponentAdded.
    std::vector<Ref<Component>> comps;
    for (auto& c : object.components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        auto* mb = AsMonoBehaviour(ref.get());
        if (!mb || !object.activeInHierarchy()) continue;
        if (!mb->awoken_) {
            // Set before the call, so that an Awake which leads back here does not run a second
            // time.
            mb->awoken_ = true;
            CallGuarded(mb, "Awake", [&] { mb->Awake(); });
        }
        // Asked again after Awake, which may have disabled the behaviour or deactivated its
        // object.
        if (ref && mb->enabled() && object.activeInHierarchy()) {
            QueueStart(mb);
            Guard(mb, "OnEnable", [&] { mb->OnEnable(); });
        }
    }
}

// On an inactive owner nothing is called yet: ActiveChanged runs Awake through AwakeObject once
// the object becomes active.
void Runtime::ComponentAdded(GameObject& owner, Component& component) {
    behavioursDirty_ = true;
    StateChanged(component);
    auto* mb = AsMonoBehaviour(&component);
    if (!mb || !owner.activeInHierarchy()) return;
    Ref<Component> ref(&component);
    mb->awoken_ = true;
    CallGuarded(mb, "Awake", [&] { mb->Awake(); });
    if (ref && mb->enabled() && owner.activeInHierarchy()) {
        QueueStart(mb);
        Guard(mb, "OnEnable", [&] { mb->OnEnable(); });
    }
}

void Runtime::ActiveChanged(GameObject& object, bool wasActive) {
    bool now = object.activeInHierarchy();
    // A change that leaves the effective state as it was, such as switching on a child of an
    // inactive parent, calls nothing.
    if (now == wasActive) return;
    for (auto& c : object.components_) StateChanged(*c);
    if (now) {
        AwakeObject(object);
    } else {
        for (auto& c : object.components_) {
            auto* mb = AsMonoBehaviour(c.get());
            if (!mb || !mb->alive()) continue;
            // Deactivating stops the object's coroutines; disabling a component does not.
            StopCoroutines(*mb, nullptr, 0);
            if (mb->awoken_ && mb->enabled()) CallGuarded(mb, "OnDisable", [&] { mb->OnDisable(); });
        }
    }
    for (EngineSystem* s : systems_) s->OnActiveChanged(&object);
}

void Runtime::EnabledChanged(Behaviour& behaviour, bool wasEnabled) {
    StateChanged(behaviour);
    auto* mb = AsMonoBehaviour(&behaviour);
    // A behaviour that has not had its Awake gets no callback here; AwakeObject looks at enabled()
    // when its turn comes.
    if (!mb || !mb->gameObject().activeInHierarchy() || !mb->awoken_) return;
    if (mb->enabled()) {
        QueueStart(mb);
        Guard(mb, "OnEnable", [&] { mb->OnEnable(); });
    } else {
        CallGuarded(mb, "OnDisable", [&] { mb->OnDisable(); });
    }
}

void Runtime::MarkPersistent(GameObject* object) {
    // The whole hierarchy goes with its root.
    GameObject* root = &object->transform().root()->gameObject();
    // Marks the tree as it stands now. LoadSceneNow tests the flag on roots only, so a child
    // attached later still survives along with a persistent root.
    root->ForEachInTree([](GameObject& g) { g.persistent_ = true; });
}

// --- destruction ---

void Runtime::ScheduleDestroy(Object* obj, double atGameTime) {
    destroys_.push_back(PendingDestroy{obj->lifeToken(), obj, atGameTime});
}

// Ends all the engine holds on a component, while its memory is still valid: systems hear of it
// before the token is cleared. Freeing the memory is left to the caller.
void Runtime::ReleaseComponent(GameObject& owner, Component* component) {
    if (auto* mb = AsMonoBehaviour(component)) {
        StopCoroutines(*mb, nullptr, 0);
        CancelInvokes(*mb, nullptr);
    }
    for (EngineSystem* s : systems_) s->OnComponentDestroyed(component);
    component->MarkDead();
    StateChanged(*component);
    behavioursDirty_ = true;
}

// Goes through the whole tree once per stage: OnDisable everywhere, then OnDestroy everywhere,
// then release. An OnDestroy therefore still finds the other objects of its tree alive.
void Runtime::DestroyObjectTree(GameObject* root, bool compact) {
    std::vector<GameObject*> tree;
    root->ForEachInTree([&](GameObject& g) { tree.push_back(&g); });
    for (GameObject* g : tree) g->destroying_ = true;
    for (GameObject* g : tree) {
        if (!g->activeInHierarchy()) continue;
        for (auto& c : g->components_)
            if (auto* mb = AsMonoBehaviour(c.get()))
                if (mb->alive() && mb->awoken_ && mb->enabled())
                    CallGuarded(mb, "OnDisable", [&] { mb->OnDisable(); });
    }
    for (GameObject* g : tree)
        for (auto& c : g->components_)
            if (auto* mb = AsMonoBehaviour(c.get()))
                if (mb->alive() && mb->awoken_) CallGuarded(mb, "OnDestroy", [&] { mb->OnDestroy(); });
    for (GameObject* g : tree) {
        for (auto& c : g->components_)
            if (c->alive()) ReleaseComponent(*g, c.get());
        g->MarkDead();
    }
    // A surviving parent must not keep a pointer to the freed root. Links inside the tree need no
    // such care, as both ends go together.
    if (Transform* p = root->transform().parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root->transform()), siblings.end());
        root->transform().parent_ = nullptr;
    }
    // Frees the memory; a caller passing false has to call CompactObjects itself.
    if (compact) CompactObjects();
}

void Runtime::CompactObjects() {
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->alive(); }),
                   objects_.end());
}

void Runtime::DestroyNow(Object* obj) {
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        // An object that never entered the world has had no callbacks and is not in objects_, so
        // only its token is cleared.
        if (g->inWorld()) DestroyObjectTree(g);
        else g->MarkDead();
        return;
    }
    auto* c = dynamic_cast<Component*>(obj);
    if (!c) {
        obj->MarkDead();  // assets: unusable from now on
        return;
    }
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the Transform of '" + c->gameObject().name() + "' is not allowed");
        return;
    }
    GameObject& owner = c->gameObject();
    if (auto* mb = AsMonoBehaviour(c)) {
        if (mb->awoken_ && mb->enabled() && owner.activeInHierarchy())
            CallGuarded(mb, "OnDisable", [&] { mb->OnDisable(); });
        if (mb->awoken_) CallGuarded(mb, "OnDestroy", [&] { mb->OnDestroy(); });
    }
    ReleaseComponent(owner, c);
    // Frees the component, so c must not be used after this.
    auto& comps = owner.components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; }), comps.end());
}

void Runtime::RunDestroys() {
    // An OnDestroy may ask for more destroys that are due at once; they land in destroys_ and are
    // taken by the next round. After 16 rounds the rest waits for the next frame.
    for (int guard = 0; guard < 16 && !destroys_.empty(); ++guard) {
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroys_) {
            if (!d.token->alive) continue;
            (TimeReached(clock_.time, d.at) ? due : later).push_back(d);
        }
        // Replaced before anything is destroyed, so that requests made by the callbacks are
        // appended to the new list and not lost.
        destroys_ = std::move(later);
        if (due.empty()) break;
        // The token is tested again because an earlier entry may have taken this target along: the
        // same object asked for twice, or a component whose object went first.
        for (auto& d : due)
            if (d.token->alive) DestroyNow(d.obj);
    }
    // Flagged entries are erased here, after the passes that hold pointers to them have ended.
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(), [](auto& e) { return e->dead; }),
                      coroutines_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& e) { return e->dead; }),
                   invokes_.end());
}

// --- scenes ---

void Runtime::RequestLoad(int buildIndex, int framesAhead) {
    int count = sceneSource_ ? sceneSource_->Count() : 0;
    if (buildIndex < 0 || buildIndex >= count) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list (" + std::to_string(count) +
                        " scenes)");
        return;
    }
    // Asking again for the scene already on its way does not put it off.
    if (pendingScene_ == buildIndex) return;
    pendingScene_ = buildIndex;
    // Asked for in frame 10, framesAhead 1 loads at the start of frame 11 and 2 at the start of
    // frame 12. A request for a different scene replaces the pending one.
    pendingFrame_ = clock_.frameCount + framesAhead;
    Trace::Event("scene_request", {{"index", buildIndex}, {"async", framesAhead > 1}});
}

bool Runtime::LoadSceneNow(int buildIndex) {
    int count = sceneSource_ ? sceneSource_->Count() : 0;
    if (buildIndex < 0 || buildIndex >= count) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    // The new scene is built before the old one is touched, so a failed build leaves the running
    // scene as it was.
    std::vector<std::unique_ptr<GameObject>> built;
    std::string error;
    if (!sceneSource_->Build(buildIndex, built, error)) {
        Debug::LogError(error);
        return false;
    }
    // Everything that does not persist goes with the old scene.
    std::vector<GameObject*> roots;
    for (auto& g : objects_)
        if (g->alive() && !g->persistent_ && !g->transform().parent()) roots.push_back(g.get());
    // One pass over the object list at the end, not one per tree.
    for (GameObject* g : roots)
        if (g->alive()) DestroyObjectTree(g, false);
    CompactObjects();
    // Set between teardown and adoption: OnDestroy of the old scene still reads the old scene,
    // Awake of the new one reads the new.
    activeScene_ = Scene{buildIndex, sceneSource_->Name(buildIndex), ""};
    clock_.timeSinceLevelLoad = 0;
    Trace::Event("scene", {{"index", buildIndex}, {"name", activeScene_.name}});
    AdoptScene(std::move(built));
    return true;
}

// --- invokes and coroutines ---

void Runtime::AddInvoke(MonoBehaviour& owner, std::string method, double delay, double repeat) {
    bool found = false;
    if (owner.typeInfo())
        for (const OperationInfo* op : owner.typeInfo()->FindOperations(method))
            if (op->call && !op->takesArgument) found = true;
    if (!found) {
        Debug::LogError("Trying to Invoke method: " + owner.TypeName() + "." + method + " couldn't be called.");
        return;
    }
    invokes_.push_back(std::make_unique<InvokeEntry>(InvokeEntry{
        &owner, owner.lifeToken(), std::move(method), clock_.time + std::max(0.0, delay), repeat, nextSeq_++}));
}

void Runtime::CancelInvokes(MonoBehaviour& owner, const std::string* method) {
    for (auto& e : invokes_)
        if (e->owner == &owner && (!method || e->method == *method)) e->dead = true;
}

bool Runtime::IsInvoking(const MonoBehaviour& owner, const std::string& method) const {
    for (auto& e : invokes_)
        if (!e->dead && e->owner == &owner && e->method == method) return true;
    return false;
}

// Only the owner's life counts, so a call falls due on a disabled or inactive behaviour too. Calls
// added during this pass are not in the local list and wait for the next frame.
void Runtime::RunInvokes() {
    std::vector<InvokeEntry*> due;
    for (auto& e : invokes_)
        if (!e->dead && e->ownerToken->alive && TimeReached(clock_.time, e->due)) due.push_back(e.get());
    // Stable, so calls with equal due times keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->due < b->due; });
    for (InvokeEntry* e : due) {
        if (e->dead || !e->ownerToken->alive) continue;
        // Settled before the call, so the method can cancel or re-invoke itself. The next due time
        // builds on the last one and does not drift: due 1.0 with repeat 0.5, run at 1.02, is next
        // due at 1.5. An entry runs at most once per frame.
        if (e->repeat > 0) e->due += e->repeat;
        else e->dead = true;
        MonoBehaviour* owner = e->owner;
        for (const OperationInfo* op : owner->typeInfo()->FindOperations(e->method))
            if (op->call && !op->takesArgument) {
                CallGuarded(owner, e->method.c_str(), [&] { op->call(*owner, MessageArg{}); });
                break;
            }
    }
}

CoroutineHandle Runtime::StartCoroutine(MonoBehaviour& owner, Coroutine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.gameObject().name() +
                        "' is inactive!");
        return {};
    }
    int id = nextCoroutineId_++;
    coroutines_.push_back(std::make_unique<CoroutineEntry>(
        CoroutineEntry{&owner, owner.lifeToken(), std::move(routine), std::move(name), id, clock_.frameCount}));
    CoroutineEntry* entry = coroutines_.back().get();
    // Stays true when the first step throws, so a routine that failed at once is flagged dead
    // below.
    bool finished = true;
    CallGuarded(&owner, entry->name.empty() ? "coroutine" : entry->name.c_str(),
                [&] { finished = entry->routine.Resume(true); });
    // The entry may have been stopped by its own first step.
    for (auto& e : coroutines_)
        if (e->id == id && finished) e->dead = true;
    return CoroutineHandle{id};
}

// A null name and id 0 act as wildcards, so passing both stops all of the owner's routines. Real
// ids start at 1.
void Runtime::StopCoroutines(MonoBehaviour& owner, const std::string* name, int id) {
    for (auto& e : coroutines_)
        if (e->owner == &owner && (!name || e->name == *name) && (id == 0 || e->id == id)) e->dead = true;
}

void Runtime::RunCoroutines() {
    // New routines started during this pass are appended and wait for the next frame.
    size_t count = coroutines_.size();
    // Indexed, not iterated, because a step may start a routine and make the vector reallocate;
    // the entries themselves stay in place.
    for (size_t i = 0; i < count && i < coroutines_.size(); ++i) {
        CoroutineEntry* e = coroutines_[i].get();
        if (e->dead || !e->ownerToken->alive || e->lastFrame >= clock_.frameCount) continue;
        bool finished = true;
        bool stepped = false;
        CallGuarded(e->owner, e->name.empty() ? "coroutine" : e->name.c_str(), [&] {
            finished = false;
            finished = e->routine.Resume(false);
            stepped = true;
        });
        e = coroutines_[i].get();
        if (stepped) e->lastFrame = clock_.frameCount;
        if (finished) e->dead = true;
    }
}

// --- the frame ---

void Runtime::SetTimeScale(float scale) {
    // Game time can stand still but never run backwards. The new scale takes effect in the next
    // Step, as this frame's times are already set.
    if (scale < 0) scale = 0;
    if (scale == clock_.timeScale) return;
    clock_.timeScale = scale;
    Trace::Event("timescale", {{"value", scale}});
}

void Runtime::QueueStart(MonoBehaviour* mb) {
    // startPending_ keeps a behaviour enabled several times before its turn from being queued more
    // than once.
    if (mb->started_ || mb->startPending_) return;
    mb->startPending_ = true;
    startQueue_.emplace_back(mb);
}

void Runtime::RunStarts() {
    // Taken out first, so that behaviours enabled by a Start are queued for the next frame and not
    // added to the list being walked.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        MonoBehaviour* mb = ref.get();
        if (!mb || !mb->startPending_) continue;
        if (!mb->isActiveAndEnabled()) {
            mb->startPending_ = false;  // queued again when it is enabled
            continue;
        }
        mb->startPending_ = false;
        // Marked as started before the call, so a Start that throws is not repeated. Being
        // callable from here on, the behaviour gets its Update later in this same frame.
        mb->started_ = true;
        mb->RefreshCallable();
        Guard(mb, "Start", [&] { mb->Start(); });
    }
}

// Steps of fixed length, as many as the game time owes: a force or a trigger then does the
// same whatever the frame rate. The physics clock lags the frame's by less than a step.
void Runtime::RunFixedSteps() {
    // Game time moves at most maximumDeltaTime a frame, so this bound is only a guard.
    constexpr int kMaxSteps = 100000;
    // A copy, so a callback may add or remove systems while the steps run.
    auto systems = systems_;
    for (int n = 0; n < kMaxSteps; ++n) {
        // Read anew for each step, so a FixedUpdate that changes it affects the following one.
        // With 0.02 at 60 frames per second the first frame (0.0167) owes no step and the second
        // (0.0333) owes one.
        const double step = clock_.fixedDeltaTime;
        if (!TimeReached(clock_.time, clock_.fixedTime + step)) return;
        clock_.fixedTime += step;
        clock_.fixedStepCount++;
        clock_.inFixedStep = true;
        RefreshLists();
        for (size_t i = 0, count = fixedUpdateList_.size(); i < count; ++i) {
            MonoBehaviour* mb = fixedUpdateList_[i];
            if (!mb->callable_) continue;
            Guard(mb, "FixedUpdate", [mb] { mb->FixedUpdate(); });
        }
        for (EngineSystem* s : systems) s->StepPhysics();
        clock_.inFixedStep = false;
    }
    clock_.fixedTime = clock_.time;  // what could not be caught up is let go
}

void Runtime::Step(double realDeltaTime) {
    if (realDeltaTime <= 0) realDeltaTime = 1.0 / 60.0;  // the first frame's step is never 0
    if (pendingScene_ >= 0 && clock_.frameCount + 1 >= pendingFrame_) {
        int index = pendingScene_;
        pendingScene_ = -1;
        LoadSceneNow(index);
    }
    clock_.frameCount++;
    clock_.unscaledDeltaTime = static_cast<float>(realDeltaTime);
    // The cap applies after scaling: a real 0.5 s at scale 1 becomes 1/3 s of game time, while at
    // scale 0.5 it stays 0.25 s. The unscaled clocks below take the full real time.
    double scaled = realDeltaTime * clock_.timeScale;
    // A long frame slows the game down rather than running a burst of physics steps.
    if (scaled > clock_.maximumDeltaTime) scaled = clock_.maximumDeltaTime;
    clock_.deltaTime = static_cast<float>(scaled);
    clock_.time += scaled;
    clock_.timeSinceLevelLoad += scaled;
    clock_.unscaledTime += realDeltaTime;
    clock_.realtime += realDeltaTime;

    auto systems = systems_;
    for (EngineSystem* s : systems) s->PollInput(clock_.realtime);
    // Runs before RunStarts, so a behaviour gets its first FixedUpdate no earlier than the frame
    // after its Start.
    RunFixedSteps();
    RunStarts();
    // Components added during a phase join the lists at the next phase.
    RefreshLists();
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        MonoBehaviour* mb = updateList_[i];
        // Lists hold live components only: destruction happens between phases and marks them stale.
        if (!mb->callable_) continue;
        Guard(mb, "Update", [mb] { mb->Update(); });
    }
    RunInvokes();
    RunCoroutines();
    // Update, invokes and coroutines may have added components. Those have not had their Start, so
    // they are in the list but not callable until the next frame.
    RefreshLists();
    for (size_t i = 0, n = lateUpdateList_.size(); i < n; ++i) {
        MonoBehaviour* mb = lateUpdateList_[i];
        if (!mb->callable_) continue;
        Guard(mb, "LateUpdate", [mb] { mb->LateUpdate(); });
    }
    for (EngineSystem* s : systems) s->Render();
    // Last of the callback phases, so an object destroyed in Update is still alive in LateUpdate
    // and Render of this frame.
    RunDestroys();
    ApplyPendingDisplay();
}

void Runtime::RunFrames(int frames, double realDeltaTime) {
    for (int i = 0; i < frames; ++i) Step(realDeltaTime);
}

}  // namespace engine
