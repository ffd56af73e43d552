// Scene and prefab files: loaded with every registered type and the game's assets, and when
// the file is good, played for a few frames, so that field values reach the code that uses them.
#include <memory>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/runtime.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/platform/engine_setup.h"
#include "engine/storage/player_prefs.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    game::InitGame();
    auto& db = engine::AssetDatabase::Instance();
    std::string error;
    if (!db.LoadText(fuzz::SourceFile("assets.json"), "assets.json", error)) fuzz::Fail(error);
    db.SetPrefabDirectory(std::string(SOURCE_DIR) + "/scenes/prefabs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<engine::GameObject>> objects;
    std::string error;
    if (!engine::SceneLoader::LoadText(std::string(fuzz::Text(data, size)), "fuzz.json", objects, error)) {
        if (!objects.empty()) fuzz::Fail("a refused scene built objects: " + error);
        if (error.empty()) fuzz::Fail("a refused scene without a message");
        return 0;
    }
    auto& runtime = engine::Runtime::Get();
    runtime.AdoptScene(std::move(objects));
    for (int frame = 0; frame < 3; ++frame) runtime.Step(1.0 / 60.0);
    (void)engine::DumpState();
    runtime.Reset();
    engine::InputSystem::Reset();
    engine::PlayerPrefs::ResetForTests();
    return 0;
}
