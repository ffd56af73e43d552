/*
 * Runs the scene-set callbacks that match a received UI event, and converts trigger entries to and
 * from scene JSON. Reading and writing share the kNames table, so a new event type must be added
 * there to be written by name and to be accepted when read. Malformed entries are reported by
 * throwing FieldError.
 */
#include "engine/ui/event_trigger.h"

#include <utility>

namespace engine {
namespace {

constexpr std::pair<EventTriggerType, const char*> kNames[] = {
    {EventTriggerType::PointerEnter, "PointerEnter"}, {EventTriggerType::PointerExit, "PointerExit"},
    {EventTriggerType::PointerDown, "PointerDown"}, {EventTriggerType::PointerUp, "PointerUp"},
    {EventTriggerType::PointerClick, "PointerClick"}, {EventTriggerType::Select, "Select"},
    {EventTriggerType::Deselect, "Deselect"},       {EventTriggerType::Move, "Move"},
    {EventTriggerType::Submit, "Submit"},           {EventTriggerType::Cancel, "Cancel"}};

}  // namespace

void EventTrigger::Run(EventTriggerType type) const {
    auto entries = triggers_;  // a call may change the list
    for (const Entry& e : entries)
        if (e.eventID == type) e.callback.Invoke();
}

Json FieldCodec<EventTrigger::Entry>::Write(const EventTrigger::Entry& e, FieldWriter& w) {
    // The number remains as the value when kNames has no name for the type.
    Json id = static_cast<int>(e.eventID);
    for (auto& [type, name] : kNames)
        if (type == e.eventID) id = name;
    return Json{{"eventID", id}, {"callback", FieldCodec<SceneEvent>::Write(e.callback, w)}};
}

void FieldCodec<EventTrigger::Entry>::Read(const Json& j, EventTrigger::Entry& e, FieldReader& r) {
    if (!j.is_object() || !j.contains("eventID")) throw FieldError("expected {\"eventID\", \"callback\"}");
    for (auto& [key, value] : j.items())
        if (key != "eventID" && key != "callback") throw FieldError("unknown key '" + key + "'");
    const Json& id = j["eventID"];
    bool found = false;
    // Either form is accepted: "Select" and 9 both give EventTriggerType::Select, while 5 is
    // refused because no table entry has that number.
    for (auto& [type, name] : kNames)
        if ((id.is_string() && id.get<std::string>() == name) ||
            (id.is_number_integer() && id.get<int>() == static_cast<int>(type))) {
            e.eventID = type;
            found = true;
        }
    if (!found)
        throw FieldError("eventID: not one of PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, "
                         "Select, Deselect, Move, Submit, Cancel");
    // Cleared first, so an entry without a "callback" key ends up with a default one instead of
    // whatever `e` held before.
    e.callback = SceneEvent();
    if (j.contains("callback")) FieldCodec<SceneEvent>::Read(j["callback"], e.callback, r);
}

}  // namespace engine
