#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/core/scene_event.h"

namespace engine {

// The UI events an EventTrigger entry can answer (numbered as scene files of the original).
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Select = 9,
    Deselect = 10,
    Move = 11,
    Submit = 15,
    Cancel = 16
};

// Runs scene-set calls when its object receives UI events (hover, presses, clicks, selection,
// submit, cancel).
// Scene files: "triggers": [{"eventID": "Select", "callback": [calls as in SceneEvent]}];
// the eventID is a name above or its number.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        SceneEvent callback;
    };

    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }
    void setTriggers(std::vector<Entry> value) { triggers_ = std::move(value); }

    void OnPointerEnter(PointerEventData&) override { Run(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Run(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Run(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Run(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Run(EventTriggerType::PointerClick); }
    void OnSelect(BaseEventData&) override { Run(EventTriggerType::Select); }
    void OnDeselect(BaseEventData&) override { Run(EventTriggerType::Deselect); }
    void OnMove(AxisEventData&) override { Run(EventTriggerType::Move); }
    void OnSubmit(BaseEventData&) override { Run(EventTriggerType::Submit); }
    void OnCancel(BaseEventData&) override { Run(EventTriggerType::Cancel); }

private:
    void Run(EventTriggerType type) const;

    std::vector<Entry> triggers_;
};

template <> struct FieldCodec<EventTrigger::Entry> {
    static Json Write(const EventTrigger::Entry& e, FieldWriter& w);
    static void Read(const Json& j, EventTrigger::Entry& e, FieldReader& r);
};

}  // namespace engine
