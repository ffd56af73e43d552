#pragma once
#include "engine/core/component.h"

namespace engine {

class GameObject;

// Alpha, interaction and raycast blocking for a UI subtree. Values are stored as given.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float value) { alpha_ = value; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether the enabled groups on the object and above it (up to one that ignores its
    // parents) allow interaction, or let raycasts through.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // The product of the enabled groups' alphas on the object and above it.
    static float CombinedAlpha(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
