/*
 * Switches the cursor off once, at start, not on every frame.
 */
#include "frontend/hide_cursor.h"

#include "engine/core/screen.h"

namespace game {

void HideCursor::Start() { engine::Cursor::setVisible(false); }

}  // namespace game
