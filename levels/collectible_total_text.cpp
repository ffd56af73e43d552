/*
 * Sums the collectible counters each frame and writes the result as text to a TextMesh.
 */
#include "levels/collectible_total_text.h"

#include "engine/render/text_mesh.h"
#include "levels/collectible_total.h"

namespace game {

void CollectibleTotalText::Update() {
    total = CollectibleTotal();
    totalText = std::to_string(total);
    textObject->GetComponent<engine::TextMesh>()->setText(totalText);
}

}  // namespace game
