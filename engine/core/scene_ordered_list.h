#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// An engine system's members kept in scene order (SceneOrderLess), for the passes whose order
// shows: the frame record, OnGUI, Camera::main. Objects enter the world in order, so members
// mostly join at the end. A member's place must not change while it is listed.
template <class T>
class SceneOrderedList {
public:
    void Insert(T* item) {
        auto it = std::lower_bound(items_.begin(), items_.end(), item, Less);
        if (it != items_.end() && *it == item) return;
        items_.insert(it, item);
        ++changes_;
    }
    void Erase(T* item) {
        auto it = std::lower_bound(items_.begin(), items_.end(), item, Less);
        if (it == items_.end() || *it != item) return;
        items_.erase(it);
        ++changes_;
    }
    // Without the scene order, for a member whose object may be half torn down.
    void EraseAnywhere(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        items_.erase(it);
        ++changes_;
    }
    void Clear() {
        items_.clear();
        ++changes_;
    }
    // The index of the first member after `item` in scene order (`item` need not be listed).
    size_t UpperBound(const T* item) const {
        return static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), item, Less) - items_.begin());
    }
    // Counts insertions and removals, so that a pass that calls game code notices them.
    unsigned long long changes() const { return changes_; }

    const std::vector<T*>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }

private:
    static bool Less(const T* a, const T* b) { return SceneOrderLess(a, b); }
    std::vector<T*> items_;
    unsigned long long changes_ = 0;
};

}  // namespace engine
