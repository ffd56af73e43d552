/*
 * Holds the pointer to the event now being handled and decides how an event is classified and
 * consumed.
 */
#include "engine/gui/event.h"

#include "engine/core/debug.h"

namespace engine {
namespace {
Event* g_current = nullptr;
}

Event* Event::current() { return g_current; }
void Event::setCurrent(Event* event) { g_current = event; }

bool Event::isMouse() const {
    return type_ == EventType::MouseDown || type_ == EventType::MouseUp || type_ == EventType::MouseMove ||
           type_ == EventType::MouseDrag;
}

void Event::Use() {
    if (type_ == EventType::Layout || type_ == EventType::Repaint) {
        Debug::LogWarning("Event.Use() should not be called for layout or repaint events");
        return;
    }
    // From here isMouse and isKey both return false, while rawType_ still holds the original type.
    type_ = EventType::Used;
}

}  // namespace engine
