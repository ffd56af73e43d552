#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_ordered_list.h"

namespace engine {

// An engine service that takes part in the frame (input, physics, rendering...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput(double realTime) {}
    virtual void StepPhysics() {}
    virtual void Render() {}
    // Called before a component's memory is released (also at scene switches).
    virtual void OnComponentDestroyed(Component* component) {}
    virtual void OnActiveChanged(GameObject* object) {}
    // A fresh run: forget everything.
    virtual void Reset() {}
};

// Where scenes come from: the build list.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual int Count() const = 0;
    virtual std::string Name(int buildIndex) const = 0;
    // Builds every object of the scene without running any callback; false and a
    // message if the scene cannot be loaded (then nothing was built).
    virtual bool Build(int buildIndex, std::vector<std::unique_ptr<GameObject>>& out, std::string& error) = 0;
};

// The frame loop and the world. Frame order, in one place:
//   1 a pending scene switch completes
//   2 time advances (game time by at most Time.maximumDeltaTime)
//   3 input is polled
//   4 as many fixed steps of Time.fixedDeltaTime as the game time owes (none while it
//     stands still), each: FixedUpdate, then physics (rigid bodies, triggers)
//   5 Start for components enabled since the last frame
//   6 Update (character moves happen here)
//   7 due Invokes, in due order
//   8 coroutines, in start order
//   9 LateUpdate
//  10 rendering and OnGUI
//  11 deferred destroys
//  12 a resolution asked for during the frame takes effect
class Runtime {
public:
    static Runtime& Get();

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* sceneSource() const { return sceneSource_; }

    // A fresh run: destroys every object, resets the clock, class-wide state and systems.
    void Reset();
    // Class-wide state of game classes registers how to forget itself.
    static void AddResetHook(std::function<void()> hook);

    // Loads a scene at once (start-up and tests); false with a logged error on failure.
    bool LoadSceneNow(int buildIndex);
    void Step(double realDeltaTime);
    void RunFrames(int frames, double realDeltaTime = 1.0 / 60.0);

    // Objects in scene order (persistent ones included).
    std::vector<GameObject*> Objects() const;
    std::vector<MonoBehaviour*> Behaviours() const;  // in call order
    const Scene& activeScene() const { return activeScene_; }
    int pendingScene() const { return pendingScene_; }

    // --- used by the engine's classes ---
    void RequestLoad(int buildIndex, int framesAhead);
    void Adopt(std::unique_ptr<GameObject> object);  // into the world, callbacks as the engine
    void AdoptScene(std::vector<std::unique_ptr<GameObject>> objects);
    void ComponentAdded(GameObject& owner, Component& component);
    void ActiveChanged(GameObject& object, bool wasActive);
    void EnabledChanged(Behaviour& behaviour, bool wasEnabled);
    void ScheduleDestroy(Object* obj, double atGameTime);
    void MarkPersistent(GameObject* object);
    void CallGuarded(Component* component, const char* callback, const std::function<void()>& fn);
    // Only the behaviours whose class has OnGUI, active and enabled when their turn comes, in
    // scene order (the GUI calls this once per GUI event).
    void ForEachOnGUI(const std::function<void(MonoBehaviour&)>& fn);

    CoroutineHandle StartCoroutine(MonoBehaviour& owner, Coroutine routine, std::string name);
    void StopCoroutines(MonoBehaviour& owner, const std::string* name, int id);
    void AddInvoke(MonoBehaviour& owner, std::string method, double delay, double repeat);
    void CancelInvokes(MonoBehaviour& owner, const std::string* method);
    bool IsInvoking(const MonoBehaviour& owner, const std::string& method) const;

    // Clock.
    // Before the first frame the step reads as one default frame, so that smoothing done in the
    // first scene's Awake moves (a zero step would leave it where it started).
    struct Clock {
        double time = 0, unscaledTime = 0, realtime = 0, timeSinceLevelLoad = 0;
        float deltaTime = 1.0f / 60.0f, unscaledDeltaTime = 1.0f / 60.0f, timeScale = 1;
        int frameCount = 0;
        // The physics clock: game time reached by the fixed steps, and their count.
        double fixedTime = 0;
        long long fixedStepCount = 0;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        bool inFixedStep = false;
    };
    static constexpr float kMinFixedDeltaTime = 0.0001f;
    Clock& clock() { return clock_; }
    void SetTimeScale(float scale);
    // A behaviour found it has no Update, LateUpdate or FixedUpdate: the lists are rebuilt.
    void CallbackListsChanged() { listsDirty_ = true; }

private:
    Runtime() = default;
    struct CoroutineEntry;
    struct InvokeEntry;
    void DestroyNow(Object* obj);
    void DestroyObjectTree(GameObject* object, bool compact = true);
    void CompactObjects();
    void ReleaseComponent(GameObject& owner, Component* component);
    void AwakeObject(GameObject& object);
    void RunFixedSteps();
    void RunStarts();
    void QueueStart(MonoBehaviour* mb);
    void RunInvokes();
    void RunCoroutines();
    void RunDestroys();
    void RebuildBehaviourList();
    // Tells the component, and the OnGUI list, that it may have joined or left the running world.
    void StateChanged(Component& component);
    void SyncGuiEntry(MonoBehaviour& mb);
    static MonoBehaviour* AsMonoBehaviour(Component* c) {
        return c && c->isMonoBehaviour_ ? static_cast<MonoBehaviour*>(c) : nullptr;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<MonoBehaviour*> behaviours_;
    std::vector<MonoBehaviour*> updateList_, lateUpdateList_, fixedUpdateList_;  // only classes that have the callback
    std::vector<Ref<MonoBehaviour>> startQueue_;
    // Active and enabled behaviours whose class may have OnGUI (those without leave after one call).
    SceneOrderedList<MonoBehaviour> guiList_;
    std::uint64_t nextSceneOrder_ = 1;
    bool behavioursDirty_ = false;
    bool listsDirty_ = false;
    void RefreshLists();
    template <class F> void Guard(Component* component, const char* callback, F&& fn);
    void ReportError(Component* component, const char* callback, const std::exception& e);
    std::vector<EngineSystem*> systems_;
    SceneSource* sceneSource_ = nullptr;
    Scene activeScene_;
    int pendingScene_ = -1;
    int pendingFrame_ = 0;
    Clock clock_;
    std::vector<std::unique_ptr<CoroutineEntry>> coroutines_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    long long nextSeq_ = 1;
    int nextCoroutineId_ = 1;
    struct PendingDestroy {
        std::shared_ptr<LifeToken> token;
        Object* obj;
        double at;
    };
    std::vector<PendingDestroy> destroys_;
};


}  // namespace engine
