// Fixed figures of a class and class-wide records: shown in the dump, never set by a scene.
#include <gtest/gtest.h>

#include "engine/core/class_state.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "tests/engine/core/probe.h"

using namespace engine;

namespace {

// Registers a type with one ordinary field and one constant, then follows both through scene
// loading, cloning and the state dump. The dump lists the constant beside the field, while a scene
// that tries to set it is refused. ClassState records enter the same dump under the names they
// were added with.
class Pusher : public MonoBehaviour {
public:
    float interval = 1.5f;
};

class FixedFigures : public ::testing::Test {
protected:
    void SetUp() override {
        probe::Fresh();
        TypeRegistry::Instance()
            .Add<Pusher>("Pusher")
            .Base("MonoBehaviour")
            .Field("interval", &Pusher::interval)
            .Constant("force", 1000.0f);
    }
    // Finds the object by its scene id and returns the fields of its first component. A missing id
    // gives a null Json, which equals none of the expected values.
    static Json FieldsOf(const std::string& id) {
        const Json dump = DumpState();
        for (const auto& o : dump["objects"])
            if (o["id"] == id) return o["components"][0]["fields"];
        return nullptr;
    }
};

TEST_F(FixedFigures, AreDumpedBesideTheFieldsAndSurviveAClone) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(
        R"({"objects": [{"id": "p", "name": "P", "components": [{"type": "Pusher", "interval": 2}]}]})", error))
        << error;
    // The interval of 2 differs from the default of 1.5, so it must have come from the scene.
    // Comparing the whole object also rules out extra entries.
    EXPECT_EQ(FieldsOf("p"), Json({{"interval", 2.0}, {"force", 1000.0}}));
    auto copy = Object::Instantiate(GameObject::Find("P"));
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<Pusher>()->interval, 2.0f);
}

TEST_F(FixedFigures, AreRefusedInSceneFilesNamingTheField) {
    std::string error;
    EXPECT_FALSE(SceneLoader::Spawn(
        R"({"objects": [{"id": "p", "name": "P", "components": [{"type": "Pusher", "force": 5}]}]})", error));
    EXPECT_NE(error.find("'force'"), std::string::npos) << error;
    EXPECT_NE(error.find("fixed"), std::string::npos) << error;
}

TEST_F(FixedFigures, ClassWideRecordsAreDumpedByNameAndTheLatestRegistrationWins) {
    ClassState::Add("Record", [](FieldWriter&) { return Json{{"limit", 1}}; });
    ClassState::Add("Record", [](FieldWriter&) { return Json{{"limit", 480}}; });
    // The differing limits show which record was kept: 480 means that the second Add replaced the
    // first.
    EXPECT_EQ(DumpState()["classState"]["Record"], Json({{"limit", 480}}));
}

}  // namespace
