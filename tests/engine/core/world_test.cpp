// Objects, hierarchy, lookup, references, clones and scenes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/data/memory_scene_source.h"
#include "tests/engine/core/probe.h"

using namespace engine;
using probe::Journal;
using probe::Probe;

namespace {

// Exercises objects, transforms, references, clones and scene loads through the engine's public
// calls. WorldTest begins each test from a fresh run, and SceneTest adds two in-memory scenes and
// loads the first. Probe components write their lifecycle calls to the shared Journal, which a
// test clears just before the part it measures. Destroy and scene load requests are followed by a
// Runtime step before their effect is checked, and the order of these steps is part of what the
// tests pin down.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { probe::Fresh(); }
};

TEST_F(WorldTest, ActivityFollowsTheHierarchy) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    // The child's own flag is untouched by the parent, which is why switching the parent back on
    // is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(GameObject::Find("child"));  // only active objects are found
    parent->SetActive(true);
    EXPECT_TRUE(GameObject::Find("child"));
    // A slash in the name makes Find follow the hierarchy from parent to child.
    EXPECT_TRUE(GameObject::Find("parent/child"));
    parent->SetActiveRecursively(false);
    // SetActiveRecursively writes the flag of each object below, unlike SetActive, so here
    // activeSelf itself is false.
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(WorldTest, FindByTagAndComponentsByName) {
    auto a = GameObject::Create("a");
    a->setTag("Player");
    auto p = a->AddComponent<Probe>();
    EXPECT_EQ(GameObject::FindGameObjectWithTag("Player"), a);
    EXPECT_FALSE(GameObject::FindGameObjectWithTag("Nobody"));
    // The lookup by type name returns a Ref to Component, so the typed reference is widened before
    // the comparison.
    EXPECT_EQ(a->GetComponent("Probe"), Ref<Component>(p));
    EXPECT_EQ(a->GetComponent("MonoBehaviour"), Ref<Component>(p));  // a base type finds it too
    EXPECT_FALSE(a->GetComponent("NoSuchType"));
    auto child = GameObject::Create("c");
    child->transform().SetParent(&a->transform());
    child->AddComponent<Probe>();
    // The search through children includes the object it starts from: one Probe on a and one on c.
    EXPECT_EQ(a->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(a->GetComponents<Probe>().size(), 1u);
}

TEST_F(WorldTest, ParentingKeepsTheWorldPose) {
    auto parent = GameObject::Create("parent");
    parent->transform().setPosition(Vector3(10, 0, 0));
    parent->transform().setRotation(Quaternion::Euler(0, 90, 0));
    auto child = GameObject::Create("child");
    child->transform().setPosition(Vector3(10, 0, 5));
    child->transform().setParent(&parent->transform());
    EXPECT_TRUE(child->transform().position() == Vector3(10, 0, 5));
    // The child is 5 units along world z from the parent. Seen from a parent turned 90 degrees
    // about y, that offset lies along negative x, hence (-5, 0, 0).
    EXPECT_TRUE(child->transform().localPosition() == Vector3(-5, 0, 0));
    // Self-space moves follow the rotation: forward of a 90-degree turn is +x.
    parent->transform().Translate(Vector3(0, 0, 1));
    EXPECT_TRUE(parent->transform().position() == Vector3(11, 0, 0));
    EXPECT_TRUE(parent->transform().TransformDirection(Vector3::forward()) == Vector3::right());
    parent->transform().setEulerAngles(Vector3(0, -90, 0));
    // Angles are read back in the range from 0 to 360, so -90 returns as 270.
    EXPECT_NEAR(parent->transform().eulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(WorldTest, RotationSettersStoreUnitQuaternions) {
    auto parent = GameObject::Create("parent");
    parent->transform().setRotation(Quaternion(0, 0.5f, 0, 0.5f));  // a quarter turn about y, at half length
    auto child = GameObject::Create("child");
    child->transform().SetParent(&parent->transform());
    child->transform().setRotation(Quaternion(0, 3, 0, 0));  // a half turn, three times too long
    // The dot product of a quaternion with itself is its squared length: 9 for the child's value
    // as passed in, 1 once stored. World and local rotations are both checked because the child's
    // local one is derived through its parent.
    for (Transform* t : {&parent->transform(), &child->transform()}) {
        const Quaternion q = t->rotation();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_NEAR(Quaternion::Dot(t->localRotation(), t->localRotation()), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(parent->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(child->transform().eulerAngles().y, 180.0f, 1e-3f);
    // Unnormalised, the child's world point would be scaled along with it.
    EXPECT_TRUE(parent->transform().TransformDirection(Vector3::forward()) == Vector3::right());
    // This is the identity rotation at twice unit length, so normalising must give exactly the
    // identity back.
    child->transform().setLocalRotation(Quaternion(0, 0, 0, 2));
    EXPECT_TRUE(child->transform().localRotation() == Quaternion::identity());
}

TEST_F(WorldTest, RefsToDestroyedObjectsReadAsNullAndThrowOnUse) {
    auto g = GameObject::Create("g");
    auto p = g->AddComponent<Probe>();
    Object::Destroy(p);
    Runtime::Get().Step(1.0 / 60);
    // The local reference was never reassigned. It reads as null because the object behind it is
    // gone, and the arrow operator checks that and throws where a plain pointer would dangle.
    EXPECT_FALSE(p);
    EXPECT_TRUE(p == nullptr);
    EXPECT_THROW(p->Ping(), NullReferenceError);
    EXPECT_TRUE(g);
    // Destroying a component leaves its object alive, but the object must no longer hand the
    // component out.
    EXPECT_FALSE(g->GetComponent<Probe>());
}

TEST_F(WorldTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    child->transform().SetParent(&root->transform());
    auto outside = GameObject::Create("outside");
    auto p = root->AddComponent<Probe>();
    p->label = "copy-me";
    // The two references cover both cases of cloning: this one points inside the copied tree, and
    // the one on the child points outside it.
    p->other = child;
    auto q = child->AddComponent<Probe>();
    q->other = outside;
    // Dropping the originals' own lifecycle calls leaves just those of the clone for the
    // comparison below.
    Journal().clear();
    auto clone = Object::Instantiate(root, Vector3(5, 0, 0), Quaternion::identity());
    EXPECT_EQ(clone->name(), "root(Clone)");
    auto cp = clone->GetComponent<Probe>();
    EXPECT_EQ(cp->label, "copy-me");
    ASSERT_TRUE(cp->other);
    EXPECT_NE(cp->other, child);  // points into the copy
    EXPECT_EQ(&cp->other->transform(), clone->transform().GetChild(0));
    EXPECT_EQ(cp->other->GetComponent<Probe>()->other, outside);  // outside references stay
    EXPECT_TRUE(clone->transform().position() == Vector3(5, 0, 0));
    // The root's probe wakes and is enabled before the child's. The label "copy-me" already shows
    // in Awake, so fields are copied before any script of the clone runs; the child's probe was
    // given no label and reports as "p".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"copy-me.Awake", "copy-me.OnEnable", "p.Awake", "p.OnEnable"}));
    EXPECT_THROW(Object::Instantiate(Ref<GameObject>()), NullReferenceError);
}

TEST_F(WorldTest, RandomRangesAndSeeding) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) first.push_back(Random::Range(0, 3));
    // With 200 draws from three values, missing the 0 or the 2 would be next to impossible for a
    // working generator.
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2);  // upper bound excluded
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), 0);
    Random::InitState(7);
    // The same seed must repeat the whole sequence, not merely its first number.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Random::Range(0, 3), first[i]);
    // An empty integer range returns its lower bound, so callers need no check of their own.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // The float range may return its upper bound, unlike the integer range above.
        ASSERT_LE(f, 2.0f);
    }
}

TEST_F(WorldTest, SystemLanguageFromNamesAndLocales) {
    struct Case {
        const char* text;
        SystemLanguage expected;
    };
    // The same function takes plain language names and locale codes. Chinese needs the region as
    // well as the language part, since zh_CN and zh_TW give different results, and text it does
    // not recognise gives Unknown.
    for (auto c : std::vector<Case>{{"French", SystemLanguage::French},
                                    {"de_DE.UTF-8", SystemLanguage::German},
                                    {"pt_BR", SystemLanguage::Portuguese},
                                    {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                                    {"zh_TW", SystemLanguage::ChineseTraditional},
                                    {"nb_NO", SystemLanguage::Norwegian},
                                    {"xx", SystemLanguage::Unknown}})
        EXPECT_EQ(SystemLanguageFromName(c.text), c.expected) << c.text;
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Japanese), "Japanese");
}

class SceneTest : public ::testing::Test {
protected:
    // The source must be set before LoadSceneNow, which takes scene 0 from it. Clearing the
    // Journal last removes the lifecycle calls of that first load, so tests see just what they
    // cause themselves.
    void SetUp() override {
        probe::Fresh();
        Runtime::Get().SetSceneSource(&scenes_);
        ASSERT_TRUE(Runtime::Get().LoadSceneNow(0));
        Journal().clear();
    }
    // The Runtime was given a pointer to a member of this fixture, so it must let go of it before
    // the fixture is destroyed.
    void TearDown() override { Runtime::Get().SetSceneSource(nullptr); }
    // The position in this list is the build index: scene 0 holds the persistent "keep" and the
    // ordinary "old", scene 1 holds "new".
    MemorySceneSource scenes_{{
        R"({"objects": [{"id": "keep", "persist": true, "components": [{"type": "Probe", "label": "keep"}]},
                        {"id": "old", "components": [{"type": "Probe", "label": "old"}]}]})",
        R"({"objects": [{"id": "new", "components": [{"type": "Probe", "label": "new"}]}]})",
    }};
};

TEST_F(SceneTest, LoadLevelSwitchesOnTheNextFrameAndPersistentObjectsSurvive) {
    // This step lets Start run on the objects of scene 0. Otherwise keep.Start would turn up in
    // the journal compared below.
    Runtime::Get().Step(1.0 / 60);
    Application::LoadLevel(1);
    // LoadLevel just records the request, so the old scene is still active until the next step.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Journal().clear();
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_TRUE(GameObject::Find("keep"));
    EXPECT_FALSE(GameObject::Find("old"));
    // The old scene goes, the new one wakes, then the frame runs with Start first.
    std::vector<std::string> expected = {"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable",
                                         "new.Start", "keep.Update", "new.Update", "keep.LateUpdate",
                                         "new.LateUpdate"};
    EXPECT_EQ(Journal(), expected);
    // The level clock restarts with the load: it shows one frame, although the run has already
    // lasted two.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f / 60);
}

TEST_F(SceneTest, AsyncLoadSwitchesAFrameLater) {
    SceneManager::LoadSceneAsync(1);
    Runtime::Get().Step(1.0 / 60);
    // One step after the request the old scene is still active, whereas LoadLevel would have
    // switched by now.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneTest, AnIndexOutsideTheBuildListLogsAndLoadsNothing) {
    // The capture must exist before the calls, because the errors are logged in response to them.
    LogCapture log;
    Application::LoadLevel(7);
    SceneManager::LoadScene(-1);
    // Three frames are more than either kind of load needs, so a switch that was merely late would
    // still be noticed.
    Runtime::Get().RunFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_TRUE(GameObject::Find("old"));
}

}  // namespace

namespace {

TEST(PlatformSettings, ScreenQualityCursorAndQuit) {
    // Sets values that differ from the defaults, so that the reset near the end has something to
    // undo, such as a width of 1024 going back to 1280.
    probe::Fresh();
    Screen::SetResolution(1024, 768, true);
    Runtime::Get().Step(1.0 / 60);  // a new resolution takes effect at the end of the frame
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::currentResolution().height, 768);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(Screen::resolutions().empty());
    QualitySettings::SetQualityLevel(9, true);  // out of range clamps to the highest level
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    QualitySettings::setVSyncCount(0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    Cursor::setVisible(false);
    EXPECT_FALSE(Cursor::visible());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    probe::Fresh();  // a fresh run forgets all of it
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace

namespace {

TEST_F(SceneTest, AskingEveryFrameForTheSameSceneStillLoadsIt) {
    // A repeated request must not restart the wait of the one already under way, or a game that
    // asks in each frame would never get its scene. An async load needs two steps, so three tries
    // are enough.
    for (int i = 0; i < 3 && SceneManager::GetActiveScene().buildIndex == 0; ++i) {
        SceneManager::LoadSceneAsync(1);
        Runtime::Get().Step(1.0 / 60);
    }
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

}  // namespace

namespace {

TEST_F(WorldTest, TagsCompareExactlyFromTheObjectAndItsComponents) {
    auto a = GameObject::Create("a");
    auto p = a->AddComponent<Probe>();
    EXPECT_TRUE(a->CompareTag("Untagged"));  // the default tag
    a->setTag("Player");
    struct Case { const char* tag; bool same; };
    // The near misses show that case counts and that a prefix is not a match. Each goes through
    // the object and the component, which must give the same answer.
    for (const Case& c : {Case{"Player", true}, Case{"player", false}, Case{"Play", false}, Case{"", false}}) {
        EXPECT_EQ(a->CompareTag(c.tag), c.same) << c.tag;
        EXPECT_EQ(p->CompareTag(c.tag), c.same) << c.tag;
    }
    EXPECT_EQ(p->tag(), "Player");
    // Tag lookups see active objects only, as Find does.
    a->SetActive(false);
    EXPECT_FALSE(GameObject::FindGameObjectWithTag("Player"));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
    a->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectWithTag("Player"), a);
}

TEST_F(WorldTest, InstantiateUnderAParentPlacesTheCopyInThatParentsSpace) {
    auto parent = GameObject::Create("parent");
    parent->transform().setPosition(Vector3(10, 0, 0));
    parent->transform().setRotation(Quaternion::Euler(0, 90, 0));
    auto original = GameObject::Create("original");
    original->transform().setPosition(Vector3(0, 0, 1));
    // With just a parent given, the original's position is taken as local to that parent. This
    // differs from setParent, which keeps the world pose and works out a new local one.
    auto clone = Object::Instantiate(original, &parent->transform());
    EXPECT_EQ(clone->transform().parent(), &parent->transform());
    EXPECT_TRUE(clone->transform().localPosition() == Vector3(0, 0, 1));
    // One unit along the parent's forward, which the turn points at +x.
    EXPECT_TRUE(clone->transform().position() == Vector3(11, 0, 0));
    EXPECT_TRUE(original->transform().position() == Vector3(0, 0, 1));  // the original stays put
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsTheWholeHierarchyOfAComponentsObject) {
    auto old = GameObject::Find("old");
    ASSERT_TRUE(old);
    auto child = GameObject::Create("old-child");
    child->transform().SetParent(&old->transform());
    // This object is the control: it is neither marked nor under a marked root, so the load must
    // remove it.
    auto lost = GameObject::Create("lost");
    // Asked through a child's component: the engine keeps the root and everything under it.
    Object::DontDestroyOnLoad(child->AddComponent<Probe>());
    Application::LoadLevel(1);
    Runtime::Get().Step(1.0 / 60);
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // Comparing with the earlier reference proves that the same object survived, not a new one of
    // the same name.
    EXPECT_EQ(GameObject::Find("old"), old);
    EXPECT_EQ(GameObject::Find("old/old-child"), child);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(GameObject::Find("new"));
    // Kept objects are not woken again by the load.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "old.Awake"), 0);
}

}  // namespace

namespace {

// Hierarchies as deep as a hostile scene can make them: nothing walks them by recursion.
TEST_F(WorldTest, AHierarchyTensOfThousandsDeepWorksWithoutRecursion) {
    // Each object is the child of the one before it, so a recursive walk would need 20000 nested
    // calls and could exhaust the stack.
    constexpr int kDepth = 20000;
    auto root = GameObject::Create("root");
    Ref<GameObject> last = root;
    for (int i = 1; i < kDepth; ++i) {
        auto g = GameObject::Create("g" + std::to_string(i));
        g->AddComponent<Probe>();
        g->transform().setLocalPosition(Vector3(0, 1, 0));
        // Passing false keeps the local position, so each object ends up 1 above its parent and
        // the last one at 19999. Keeping the world pose would leave them all at height 1.
        g->transform().SetParent(&last->transform(), false);
        last = g;
    }
    EXPECT_FLOAT_EQ(last->transform().position().y, kDepth - 1.0f);
    // The root has no Probe of its own, which is why the count is one less than the depth.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), static_cast<size_t>(kDepth - 1));
    root->SetActive(false);
    EXPECT_FALSE(last->activeInHierarchy());
    root->SetActive(true);
    Object::DontDestroyOnLoad(last);
    // The request was made at the deepest object, so the engine had to climb the whole chain to
    // mark the root.
    EXPECT_TRUE(root->persistent());
    auto copy = Object::Instantiate(root);
    EXPECT_EQ(copy->GetComponentsInChildren<Probe>().size(), static_cast<size_t>(kDepth - 1));
    // Being persistent protects an object from scene loads, not from an explicit Destroy.
    Object::Destroy(root);
    Object::Destroy(copy);
    Runtime::Get().Step(1.0 / 60);
    EXPECT_FALSE(last);
    // Both chains, 40000 objects together, must be gone after a single step.
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

}  // namespace
