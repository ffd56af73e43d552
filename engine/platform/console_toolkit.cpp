/*
 * Current returns the toolkit last given to SetCurrent, which is not owned here and must outlive
 * its use, or a shared NoConsoleToolkit.
 */
#include "engine/platform/console_toolkit.h"

namespace engine {

namespace {
ConsoleToolkit*& Override() {
    static ConsoleToolkit* toolkit = nullptr;
    return toolkit;
}
}  // namespace

ConsoleToolkit& ConsoleToolkit::Current() {
    static NoConsoleToolkit none;
    return Override() ? *Override() : none;
}

void ConsoleToolkit::SetCurrent(ConsoleToolkit* toolkit) { Override() = toolkit; }

}  // namespace engine
