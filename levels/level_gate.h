#pragma once
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/ui/graphic.h"
#include "levels/timed_scene_loader.h"

namespace engine {
class Collider;
}

namespace game {

// The end of a level. Player one entering with its three markers shown opens it: the lit object
// and the revealed objects appear, the message target fades them in and the markers out, progress
// may be saved, the opening sound plays, the music fades out over 3 s and the scene loader starts.
// Entering with a marker hidden shows the refusal notice: 61 fade-in steps of 0.02 a frame, a hold
// from the 50th step, then 0.02 off a frame for good. Nothing here is ever reset, so the notice
// shows once per gate, and each later opening entry sends and plays everything again.
class LevelGate : public engine::MonoBehaviour {
public:
    static constexpr float kNoticeStep = 0.02f;    // alpha added, later taken off, per frame
    static constexpr int kNoticeVisibleSteps = 50;  // the step that makes the notice fully visible
    static constexpr int kNoticeStepLimit = 60;     // no step in once more than this many are done

    engine::Ref<TimedSceneLoader> sceneLoader;  // the gate object's own when not set
    engine::Ref<engine::Graphic> noticeGraphic1;
    engine::Ref<engine::Graphic> noticeGraphic2;
    float noticeDelay = 0.0f;
    float noticeDelayTimer = 0.0f;
    float noticeHold = 7.0f;
    float noticeHoldTimer = 0.0f;
    int fadeSteps = 0;
    bool refused = false;
    engine::Ref<engine::GameObject> openingSoundObject;
    engine::Ref<engine::GameObject> litObject;  // carries a disabled AlphaRampUp
    engine::Ref<engine::GameObject> revealedObject1;
    engine::Ref<engine::GameObject> revealedObject2;
    engine::Ref<engine::GameObject> revealedObject3;
    engine::Ref<engine::GameObject> marker1;
    engine::Ref<engine::GameObject> marker2;
    engine::Ref<engine::GameObject> marker3;
    bool open = false;
    float musicFadeTime = 3.0f;
    float musicFadeTimer = 0.0f;
    engine::Ref<engine::GameObject> musicObject;
    bool saveProgress = false;

    void Awake() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void Update() override;

private:
    void UpdateNotice();
    static void AddAlpha(const engine::Ref<engine::Graphic>& graphic, float amount);
};

}  // namespace game
