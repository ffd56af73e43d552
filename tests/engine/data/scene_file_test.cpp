// Scene files: placement, references, prefabs, scene events, and refusal of bad files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/core/scene_event.h"
#include "engine/core/tag_manager.h"
#include "engine/data/asset_database.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/engine_setup.h"
#include "tests/engine/core/probe.h"

using namespace engine;
using probe::Journal;
using probe::Probe;

namespace {

// A minimal asset kind that exists only in this test, so that asset loading and asset fields can
// be checked without a real asset type.
class Note : public Asset {
public:
    std::string_view AssetKind() const override { return "Note"; }
    std::string text;
};

// Has a field for each sort of value the scene texts below set: references to an object, a
// component, a transform and an asset, a list, a prefab, an event, a vector, a colour, an integer
// and a fixed-size array.
class Linker : public MonoBehaviour {
public:
    Ref<GameObject> target;
    Ref<Probe> probe;
    Ref<Transform> place;
    Ref<Note> note;
    std::vector<Ref<GameObject>> many;
    Ref<GameObject> prefab;
    SceneEvent onDone;
    Vector3 offset;
    Color tint;
    int count = 0;
    std::array<int, 3> slots{};
    // Lets a test raise the event from outside, as game code would from a callback.
    void Fire() { onDone.Invoke(); }
};

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe::Fresh();
        // The registered names are the keys a scene may use, so a new Linker field has to be added
        // here before scene text can set it. "limit" is registered as a constant: the name is
        // known, but a scene that sets it is refused.
        TypeRegistry::Instance()
            .Add<Linker>("Linker")
            .Base("MonoBehaviour")
            .Field("target", &Linker::target)
            .Field("probe", &Linker::probe)
            .Field("place", &Linker::place)
            .Field("note", &Linker::note)
            .Field("many", &Linker::many)
            .Field("prefab", &Linker::prefab)
            .Field("onDone", &Linker::onDone)
            .Field("offset", &Linker::offset)
            .Field("tint", &Linker::tint)
            .Field("count", &Linker::count)
            .Field("slots", &Linker::slots)
            .Constant("limit", 5);
        // Makes a Note from its JSON definition. A FieldError thrown here comes back from LoadJson
        // as a failure, with the file and the asset name put in front of the message.
        AssetDatabase::RegisterKind("Note", [](const std::string&, const Json& def, AssetResolver&) {
            auto n = std::make_unique<Note>();
            // Refusing unknown keys turns a misspelt one, such as "txet", into an error instead of
            // a note with no text.
            for (auto& [k, v] : def.items())
                if (k != "type" && k != "text") throw FieldError("unknown key '" + k + "'");
            // The text may be left out; the note is then empty.
            n->text = def.value("text", "");
            return n;
        });
        std::string error;
        ASSERT_TRUE(AssetDatabase::Instance().LoadJson(
            Json::parse(R"({"assets": {"hello": {"type": "Note", "text": "hi"}}})"), "assets", error))
            << error;
        // Tags have to be defined before a scene uses them: "Player" is accepted below, while
        // "Plaeyr" is refused.
        TagManager::SetTags({"Player"});
    }
    // The tags are set through static calls and not held by the fixture, so they are taken away
    // again for the tests that follow.
    void TearDown() override { TagManager::SetTags({}); }
};

// The Linker comes first in the file and refers to objects listed after it, so references can only
// be resolved once the objects of the file exist.
TEST_F(SceneFileTest, FieldsAndReferencesResolveAcrossTheFile) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
      {"id": "l", "name": "Linker", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Linker", "target": {"ref": "p"}, "probe": {"ref": "p"},
                       "place": {"ref": "kid"}, "note": "hello", "many": [{"ref": "p"}, null],
                       "onDone": [{"ref": "p", "component": "Probe", "call": "Ping"}],
                       "offset": [1, 0, -1], "tint": [2, 0.5, 0], "count": 4, "slots": [7, 0, -2]}]},
      {"id": "p", "name": "Target", "components": [{"type": "Probe", "label": "target"}]},
      {"id": "kid", "parent": "p", "position": [0, 1, 0]}]})", error))
        << error;
    auto l = GameObject::Find("Linker")->GetComponent<Linker>();
    EXPECT_EQ(l->gameObject().tag(), "Player");
    EXPECT_TRUE(l->transform().position() == Vector3(1, 2, 3));
    EXPECT_EQ(l->target->name(), "Target");
    EXPECT_EQ(l->probe->label, "target");
    // "kid" has "p" as its parent, so going up from the transform reference must lead to the very
    // object that "target" holds, not to an equal one.
    EXPECT_EQ(&l->place->parent()->gameObject(), l->target.get());
    EXPECT_EQ(l->note->text, "hi");
    // A null in a list keeps its place as an empty reference; the list has two items, not one.
    ASSERT_EQ(l->many.size(), 2u);
    EXPECT_FALSE(l->many[1]);
    EXPECT_EQ(l->tint.r, 2.0f);  // colours are never clamped
    EXPECT_EQ(l->count, 4);
    EXPECT_EQ(l->slots, (std::array<int, 3>{7, 0, -2}));
    // Loading has already written to the journal as the Probe woke, so it is emptied to leave only
    // what the event causes.
    Journal().clear();
    l->Fire();
    EXPECT_EQ(Journal(), std::vector<std::string>{"target.Ping"});
}

TEST_F(SceneFileTest, SceneEventSkipsATargetThatIsGone) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
      {"id": "l", "name": "Linker", "components": [{"type": "Linker",
         "onDone": [{"ref": "a", "component": "Probe", "call": "Ping"}, {"ref": "b", "component": "Probe", "call": "Ping"}]}]},
      {"id": "a", "name": "A", "components": [{"type": "Probe", "label": "a"}]},
      {"id": "b", "name": "B", "components": [{"type": "Probe", "label": "b"}]}]})", error))
        << error;
    Object::Destroy(GameObject::Find("A"));
    // A frame runs between the destruction and the event, so that A is really gone by the time the
    // event is raised.
    Runtime::Get().Step(1.0 / 60);
    Journal().clear();
    LogCapture log;
    GameObject::Find("Linker")->GetComponent<Linker>()->Fire();
    // A's call comes first in the event. Losing it costs one warning and does not keep the call to
    // B from being made.
    EXPECT_EQ(Journal(), std::vector<std::string>{"b.Ping"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SceneFileTest, BadFilesAreRefusedWithFileObjectComponentAndField) {
    struct Case {
        const char* scene;
        const char* message;
    };
    // Each message is looked for inside the error, so a row may give the whole text from the file
    // name on or just the telling part. The last scene is cut off on purpose, to reach the JSON
    // parser's own failure.
    std::vector<Case> cases = {
        {R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})",
         "bad.json: object 'a', component 'Nope': unknown component type"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "cuont": 1}]}]})",
         "bad.json: object 'a', component 'Linker', field 'cuont': unknown field"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "count": "four"}]}]})",
         "bad.json: object 'a', component 'Linker', field 'count': expected an integer"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "target": {"ref": "zz"}}]}]})",
         "bad.json: object 'a', component 'Linker', field 'target': no object with id 'zz'"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "note": "nothing"}]}]})",
         "bad.json: object 'a', component 'Linker', field 'note': unknown asset 'nothing'"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "probe": {"ref": "a"}}]}]})",
         "bad.json: object 'a', component 'Linker', field 'probe': object 'a' has no Probe"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "onDone": [{"ref": "a", "component": "Linker", "call": "Nope"}]}]}]})",
         "field 'onDone': call 0: Linker has no operation 'Nope'"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "prefab": {"prefab": "../etc"}}]}]})",
         "field 'prefab': bad prefab name"},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "bad.json: object 'a', field 'id': the id is used twice"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "slots": [1, 2]}]}]})",
         "field 'slots': expected a list of 3 items"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "slots": [1, "x", 3]}]}]})",
         "field 'slots': item 1: expected an integer"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Linker", "limit": 5}]}]})",
         "field 'limit': a fixed figure of the class, which a scene cannot set"},
        {R"({"objects": [{"id": "a", "colour": 1}]})", "bad.json: object 'a', field 'colour': unknown object key"},
        {R"({"objects": [{"id": "a", "tag": "Plaeyr"}]})", "tag 'Plaeyr' is not defined"},
        {R"({"objects": [{"id": "a", "layer": "Grund"}]})", "bad.json: object 'a', field 'layer': layer 'Grund' is not defined"},
        {R"({"objects": [{"id": "a", "layer": 8}]})", "bad.json: object 'a', field 'layer': expected a layer name"},
        {R"({"objects": [{"id": "a", "position": [1, 2]}]})", "object 'a', field 'position': expected [x, y, z]"},
        {R"({"objects": [{"id": "a", "parent": "a"}]})", "object 'a', field 'parent': the parents make a cycle"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Transform"}]}]})", "every object has its Transform"},
        {R"({"objects": [{"id": "a",)", "bad.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        // The loader hands its objects to this list, which is new for each case, so an object left
        // over from a refused file would show up here.
        std::vector<std::unique_ptr<GameObject>> out;
        std::string error;
        Journal().clear();
        // LoadText reads no file: "bad.json" is just the name it puts into its messages.
        EXPECT_FALSE(SceneLoader::LoadText(c.scene, "bad.json", out, error)) << c.scene;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        // Loading is all or nothing. Even when the fault lies in the last field of a component, no
        // object comes out and none has run its Awake.
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(Journal().empty());  // nothing woke
    }
    // Checked once after all the cases: a refused scene leaves nothing behind in the world either.
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

TEST_F(SceneFileTest, PrefabsLoadFromTheirFolderAndInstantiate) {
    // The process id in the folder name keeps test runs that go on at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("prefabs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before the loader reads it.
    std::ofstream(dir / "Crate.json") << R"({"objects": [
        {"id": "crate", "name": "Crate", "components": [{"type": "Probe", "label": "crate", "other": {"ref": "lid"}}]},
        {"id": "lid", "name": "Lid", "parent": "crate"}]})";
    // From here on the prefab name "Crate" stands for Crate.json in this folder.
    AssetDatabase::Instance().SetPrefabDirectory(dir.string());
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "l", "name": "Spawner",
        "components": [{"type": "Linker", "prefab": {"prefab": "Crate"}}]}]})", error))
        << error;
    auto l = GameObject::Find("Spawner")->GetComponent<Linker>();
    ASSERT_TRUE(l->prefab);
    EXPECT_FALSE(l->prefab->inWorld());  // the template stays out of the world
    // Emptied so that the entries below can only come from the copy.
    Journal().clear();
    auto crate = Object::Instantiate(l->prefab, Vector3(0, 3, 0), Quaternion::identity());
    // The crate wakes and is enabled once each. The lid adds no entry, as it has no Probe to write
    // one.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"crate.Awake", "crate.OnEnable"}));
    EXPECT_EQ(crate->GetComponent<Probe>()->other->name(), "Lid");
    // The template's lid is out of the world, so a lid that is in it must be the copy's own: the
    // reference was moved over to the copied tree.
    EXPECT_TRUE(crate->GetComponent<Probe>()->other->inWorld());
    std::filesystem::remove_all(dir);
}

// A prefab made from scene text, as if read from prefabs/.
void AddPrefab(const std::string& name, const std::string& text) {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::string error;
    // A failed ASSERT returns from this helper only, so the calling test goes on and may report
    // further failures that stem from this one.
    ASSERT_TRUE(SceneLoader::LoadText(text, name + ".json", objects, error)) << error;
    // The database takes over ownership of the objects. They become the template and stay out of
    // the world; only copies of them enter it.
    AssetDatabase::Instance().AddPrefab(name, std::move(objects));
}

// The lid sits one unit above the crate and is referred to by the crate's Probe, so a copy's lid
// shows both whether references were moved over and whether child positions follow the root.
const char* kCrate = R"({"objects": [
    {"id": "crate", "name": "Crate", "components": [{"type": "Probe", "label": "crate", "other": {"ref": "lid"}}]},
    {"id": "lid", "name": "Lid", "parent": "crate", "position": [0, 1, 0]}]})";

TEST_F(SceneFileTest, PrefabsGoIntoComponentFieldsAndInstantiateAsComponents) {
    AddPrefab("Crate", kCrate);
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [{"id": "l", "name": "Spawner", "components": [
        {"type": "Linker", "probe": {"prefab": "Crate", "component": "Probe"}, "place": {"prefab": "Crate"}}]},
        {"id": "holder", "name": "Holder", "position": [5, 0, 0]}]})", error))
        << error;
    auto l = GameObject::Find("Spawner")->GetComponent<Linker>();
    // A component field can hold a component of a prefab: "component" names which one, and the
    // reference points at the template.
    ASSERT_TRUE(l->probe);
    EXPECT_FALSE(l->probe->gameObject().inWorld());  // the template's own component
    EXPECT_EQ(l->probe->label, "crate");
    // Both fields name the same prefab and lead to the same object, so a prefab has one template
    // that its users share.
    EXPECT_EQ(&l->place->gameObject(), &l->probe->gameObject());

    Journal().clear();
    Ref<Probe> copy = Object::Instantiate(l->probe, Vector3(0, 3, 0), Quaternion::identity());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), l->probe.get());
    EXPECT_TRUE(copy->gameObject().inWorld());
    // Copying a component copies the object it sits on, and the copy's name gets "(Clone)" added.
    EXPECT_EQ(copy->gameObject().name(), "Crate(Clone)");
    EXPECT_EQ(copy->transform().position(), Vector3(0, 3, 0));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"crate.Awake", "crate.OnEnable"}));
    // References inside the copied tree point into the copy.
    EXPECT_EQ(copy->other->name(), "Lid");
    EXPECT_TRUE(copy->other->inWorld());
    // The root was placed at height 3 and the lid keeps its offset of 1, which makes 4.
    EXPECT_EQ(copy->other->transform().position(), Vector3(0, 4, 0));

    Ref<Transform> holder = &GameObject::Find("Holder")->transform();
    // With a parent given instead of a position, the copy keeps its local place. The crate's is
    // the origin, so it lands on the holder at (5, 0, 0).
    Ref<Probe> child = Object::Instantiate(l->probe, holder.get());
    EXPECT_EQ(child->transform().parent(), holder.get());
    EXPECT_EQ(child->transform().position(), Vector3(5, 0, 0));
    // The place field holds a Transform, yet the whole crate is copied, as the Probe found on the
    // result shows.
    Ref<Transform> placed = Object::Instantiate(l->place);
    EXPECT_TRUE(placed->gameObject().GetComponent<Probe>());

    // A scene object's component: its whole object is copied, and fields keep their targets.
    Ref<Linker> linker2 = Object::Instantiate(l);
    EXPECT_EQ(linker2->gameObject().name(), "Spawner(Clone)");
    // The probe lies outside the copied tree, in the prefab template, so the copy refers to the
    // same one and does not get its own.
    EXPECT_EQ(linker2->probe.get(), l->probe.get());
    Ref<Probe> none;
    // An empty reference throws instead of giving back an empty copy.
    EXPECT_THROW(Object::Instantiate(none), NullReferenceError);

    // The dump writes the field back as the file said it.
    Json dump = engine::DumpState();
    for (auto& o : dump["objects"])
        if (o["id"] == "l")
            for (auto& c : o["components"])
                if (c["type"] == "Linker") {
                    // The dump gives the field by prefab and component name, not by the template's
                    // contents, so it can be compared with the scene text above.
                    EXPECT_EQ(c["fields"]["probe"], Json({{"prefab", "Crate"}, {"component", "Probe"}}));
                    EXPECT_EQ(c["fields"]["place"], Json({{"prefab", "Crate"}}));
                }
}

TEST_F(SceneFileTest, BadPrefabReferencesNameTheField) {
    // These two prefabs go straight into the database, so the rows that name them need no folder.
    AddPrefab("Crate", kCrate);
    AddPrefab("Bare", R"({"objects": [{"id": "b"}]})");
    // The folder does not exist, so "Missing" must fail with the path that was tried in its
    // message.
    AssetDatabase::Instance().SetPrefabDirectory("/nonexistent-prefabs");
    // The rows cover a component the prefab lacks, one of the wrong type, an unknown one and a
    // value of the wrong kind. Without a "component" key the field's own type is looked for, hence
    // "prefab 'Bare' has no Probe".
    struct Row {
        const char* field;
        const char* message;
    } rows[] = {
        {R"("probe": {"prefab": "Crate", "component": "Camera"})", "field 'probe': prefab 'Crate' has no Camera"},
        {R"("probe": {"prefab": "Crate", "component": "Transform"})", "field 'probe': Transform does not fit a Probe field"},
        {R"("probe": {"prefab": "Crate", "component": "Nonsense"})", "field 'probe': unknown component type 'Nonsense'"},
        {R"("probe": {"prefab": "Crate", "component": 7})", "field 'probe': \"component\" must be a type name"},
        {R"("probe": {"prefab": "Bare"})", "field 'probe': prefab 'Bare' has no Probe"},
        {R"("probe": {"prefab": "Missing", "component": "Probe"})", "field 'probe': /nonexistent-prefabs/Missing.json"},
        {R"("probe": {"prefab": 3})", "field 'probe': a prefab is {\"prefab\": name}"},
        {R"("target": {"prefab": "Crate", "component": "Probe"})", "field 'target': an object field takes"},
        {R"("note": {"prefab": "Crate"})", "field 'note': expected an asset name"},
    };
    for (const Row& row : rows) {
        std::string text = std::string(R"({"objects": [{"id": "l", "components": [{"type": "Linker", )") + row.field +
                           "}]}]}";
        std::string error;
        EXPECT_FALSE(SceneLoader::Spawn(text, error)) << row.field;
        // The message of a row starts at the field, and the object and component are put in front
        // here, so each row also checks that the error names all three.
        EXPECT_NE(error.find("object 'l', component 'Linker', " + std::string(row.message)), std::string::npos)
            << error;
    }
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

TEST_F(SceneFileTest, BadAssetDefinitionsNameTheAsset) {
    std::string error;
    // The factory registered in SetUp rejects the key; LoadJson adds the file and the asset to its
    // message.
    EXPECT_FALSE(AssetDatabase::Instance().LoadJson(
        Json::parse(R"({"assets": {"x": {"type": "Note", "txet": "?"}}})"), "assets.json", error));
    EXPECT_NE(error.find("assets.json: asset 'x': unknown key 'txet'"), std::string::npos) << error;
    // No factory is registered under "Sound", so this one fails before a definition is read.
    EXPECT_FALSE(AssetDatabase::Instance().LoadJson(Json::parse(R"({"assets": {"y": {"type": "Sound"}}})"),
                                                    "assets.json", error));
    EXPECT_NE(error.find("asset 'y': unknown asset type 'Sound'"), std::string::npos) << error;
    // A refused definition leaves no half-made asset to be found under its name.
    EXPECT_FALSE(AssetDatabase::Instance().Find("x"));
}

}  // namespace

// Prefabs placed as scene objects: copies with their own ids, placed keys on the root, field
// values set per prefab object, and refusals that name the placed object.
class PlacedPrefabTest : public SceneFileTest {
protected:
    void SetUp() override {
        // The base has to go first: the Crate below uses the Linker type and the Player tag, which
        // are set up there.
        SceneFileTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("placed-prefabs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Crate has a second root, "loose", beside the crate, and its root stands at (9, 9, 9), a
        // spot no placed copy is expected at, so a position that was not replaced would stand out.
        std::ofstream(dir_ / "Crate.json") << R"({"objects": [
            {"id": "crate", "name": "Crate", "tag": "Player", "position": [9, 9, 9],
             "components": [{"type": "Probe", "label": "crate", "other": {"ref": "lid"}}]},
            {"id": "lid", "name": "Lid", "parent": "crate", "position": [0, 1, 0],
             "components": [{"type": "Linker", "target": {"ref": "crate"}, "count": 1}]},
            {"id": "loose", "name": "Loose", "position": [1, 0, 0]}]})";
        // The four files from here on are each refused for a different reason: a prefab inside a
        // prefab, a reference that leaves the file, text that is not JSON, and a list with no
        // objects.
        std::ofstream(dir_ / "Nest.json") << R"({"objects": [{"id": "n", "prefab": "Crate"}]})";
        std::ofstream(dir_ / "Stray.json") << R"({"objects": [{"id": "s", "components": [
            {"type": "Linker", "target": {"ref": "elsewhere"}}]}]})";
        std::ofstream(dir_ / "Broken.json") << "{";
        std::ofstream(dir_ / "Empty.json") << R"({"objects": []})";
        AssetDatabase::Instance().SetPrefabDirectory(dir_.string());
    }
    void TearDown() override {
        AssetDatabase::Instance().SetPrefabDirectory("");
        std::filesystem::remove_all(dir_);
    }
    // Made in SetUp and removed in TearDown, so each test works on freshly written files.
    std::filesystem::path dir_;
};

// Places the same prefab twice, first with a position alone and then with a name, a parent, an
// extra component and changed fields, to show that the two copies do not affect each other.
TEST_F(PlacedPrefabTest, CopiesTakeThePlacedIdKeysAndSetFields) {
    std::string error;
    ASSERT_TRUE(SceneLoader::Spawn(R"({"objects": [
        {"id": "box", "name": "Box"},
        {"id": "a", "prefab": "Crate", "position": [2, 0, 0]},
        {"id": "b", "prefab": "Crate", "name": "Second", "parent": "box", "position": [0, 0, 5], "active": true,
         "components": [{"type": "Linker", "count": 7}],
         "set": {"lid": {"Linker": {"count": 3, "target": {"ref": "box"}}}, "crate": {"Probe": {"label": "b"}}}}]})",
                                   error))
        << error;
    Json dump = engine::DumpState();
    std::vector<std::string> ids;
    for (auto& o : dump["objects"]) ids.push_back(o["id"]);
    // The root takes the placed id, and the other objects get it as a prefix, "a/lid" and "b/lid",
    // which keeps the ids unique when a prefab is placed more than once. The order is that of the
    // scene, with each copy's objects right after its root.
    EXPECT_EQ(ids, (std::vector<std::string>{"box", "a", "a/lid", "a/loose", "b", "b/lid", "b/loose"}));

    // The name "Crate" finds only the first copy, as the second was renamed.
    GameObject* a = GameObject::Find("Crate").get();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tag(), "Player");                                // kept from the prefab
    EXPECT_EQ(a->transform().position(), Vector3(2, 0, 0));       // the placed position wins
    auto aProbe = a->GetComponent<Probe>();
    EXPECT_EQ(aProbe->label, "crate");
    ASSERT_TRUE(aProbe->other);
    // The lid's offset (0, 1, 0) is added to the placed root at (2, 0, 0), which gives (2, 1, 0).
    EXPECT_EQ(aProbe->other->transform().position(), Vector3(2, 1, 0));  // its own lid, under it
    EXPECT_EQ(aProbe->other->GetComponent<Linker>()->target.get(), a);   // references stay inside the copy
    // Its position in the file, (1, 0, 0), is taken as an offset from the placed root: 2 + 1 = 3.
    // The root's own (9, 9, 9) plays no part.
    EXPECT_EQ(a->transform().Find("Loose")->position(), Vector3(3, 0, 0));  // loose objects follow the root

    GameObject* b = GameObject::Find("Second").get();
    ASSERT_TRUE(b);
    // The placed position is local to the parent, but Box stands at the origin, so the world
    // position is the same.
    EXPECT_EQ(b->transform().position(), Vector3(0, 0, 5));
    EXPECT_EQ(b->transform().parent(), &GameObject::Find("Box")->transform());
    EXPECT_EQ(b->GetComponent<Probe>()->label, "b");
    // The prefab's root has no Linker of its own, so the 7 can only come from the one added beside
    // its Probe.
    EXPECT_EQ(b->GetComponent<Linker>()->count, 7);  // an added component
    auto bLid = b->GetComponent<Probe>()->other->GetComponent<Linker>();
    // "set" goes by the id inside the prefab, "lid", then by component and field, and replaces the
    // 1 from the file in this copy.
    EXPECT_EQ(bLid->count, 3);
    // Within the prefab the target was the crate. The replacement is looked up among the scene's
    // ids, which is why the id "lid" is refused as a target in the test below.
    EXPECT_EQ(bLid->target->name(), "Box");  // a set reference is the scene's id
}

TEST_F(PlacedPrefabTest, BadPlacementsNameTheObject) {
    // An error in a value under "set" names the inner object by its full id, such as 'p/lid',
    // while an error in the placement itself names 'p'. The last row holds two objects, since a
    // clash needs a scene object that already has the id a copy would get.
    struct Row {
        const char* object;
        const char* message;
    } rows[] = {
        {R"({"id": "p", "prefab": "Missing"})", "object 'p', field 'prefab': "},
        {R"({"id": "p", "prefab": 4})", "object 'p', field 'prefab': expected a prefab name"},
        {R"({"id": "p", "prefab": "../x"})", "object 'p', field 'prefab': bad prefab name '../x'"},
        {R"({"id": "p", "prefab": "Broken"})", "Broken.json: not valid JSON ([json.exception.parse_error.101] parse error at line 1, column 2"},
        {R"({"id": "p", "prefab": "Empty"})", "Empty.json: a prefab is {\"objects\": [...]} with at least one object"},
        {R"({"id": "p", "prefab": "Nest"})", "prefab 'Nest' places another prefab"},
        {R"({"id": "p", "prefab": "Stray"})", "prefab 'Stray' refers to 'elsewhere', which it does not hold"},
        {R"({"prefab": "Crate"})", "field 'id': every object needs a string id"},
        {R"({"id": "p", "prefab": "Crate", "colour": 1})", "object 'p', field 'colour': unknown key of a placed prefab"},
        {R"({"id": "p", "prefab": "Crate", "set": {"nope": {}}})", "prefab 'Crate' has no object 'nope'"},
        {R"({"id": "p", "prefab": "Crate", "set": {"lid": {"Probe": {"label": "x"}}}})",
         "object 'p', component 'Probe', field 'set': prefab object 'lid' has no Probe"},
        {R"({"id": "p", "prefab": "Crate", "set": {"lid": {"Linker": {"count": "x"}}}})",
         "object 'p/lid', component 'Linker', field 'count': expected an integer"},
        {R"({"id": "p", "prefab": "Crate", "set": {"lid": {"Linker": {"target": {"ref": "lid"}}}}})",
         "object 'p/lid', component 'Linker', field 'target': no object with id 'lid'"},
        {R"({"id": "p/lid", "name": "Clash"}, {"id": "p", "prefab": "Crate"})", "object 'p/lid', field 'id': the id is used twice"},
    };
    for (const Row& row : rows) {
        std::string error;
        // The row is pasted between the brackets of the object list, so it may hold one object or
        // several separated by commas.
        EXPECT_FALSE(SceneLoader::Spawn(std::string(R"({"objects": [)") + row.object + "]}", error)) << row.object;
        EXPECT_NE(error.find(row.message), std::string::npos) << row.object << "\n got: " << error;
    }
    // A placement that fails part of the way through leaves no copied objects in the world.
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}
