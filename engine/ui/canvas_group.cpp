/*
 * Combines the settings of the enabled canvas groups on an object and its ancestors. One upward
 * walk serves the three queries: interaction and raycasts stop at the first group that refuses,
 * while alpha multiplies through the whole walk. With no groups the answers are true, true and 1.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Visits the enabled groups from the object upwards; the visitor returns false to stop.
template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
    const Transform* t = &object.transform();
    while (t) {
        bool stop = false;
        for (auto& group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Only ends the climb after this object: its remaining groups are still visited.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
        t = t->parent();
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable()) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) allowed = false;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Alphas of 0.5 on a child and 0.5 on its parent give 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
