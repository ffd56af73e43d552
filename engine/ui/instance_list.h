#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// Every live instance of a UI class in creation order, so that the UI finds its canvases,
// graphics, selectables and event systems without walking the whole world each frame.
// Members are added by their constructor and removed by their destructor; users still
// check alive() and inWorld() (prefab templates and destroyed components stay listed until freed).
template <class T>
class InstanceList {
public:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) {
        auto& v = items();
        v.erase(std::remove(v.begin(), v.end(), item), v.end());
    }
};

}  // namespace engine
