// Trigger overlaps: which pairs report, the enter/stay/exit sequence, and how a touch ends.
#include <algorithm>
#include <functional>

#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::Recorder;

namespace {

// The members are public because the cases of HowATouchEnds reach them through a plain TriggerTest
// reference, which protected access would not allow.
class TriggerTest : public physics_test::PhysicsTest {
public:
    // A trigger zone at the origin and a character standing in it, both recording.
    void SetUpZoneWithHero() {
        // The zone is built before the hero, and the expected lists name the side built first
        // ahead of the other. Changing the order here would upset them.
        zoneBox = Box("zone", Vector3::zero(), Vector3(2, 2, 2), true);
        zone = Ref<GameObject>(&zoneBox->gameObject());
        Listen(zone);
        hero = Place("hero", Vector3::zero());
        controller = hero->AddComponent<CharacterController>();
        Listen(hero);
    }
    Ref<BoxCollider> zoneBox;
    Ref<GameObject> zone, hero;
    Ref<CharacterController> controller;
};

TEST_F(TriggerTest, EnterOnTheFirstStepStayFromTheNextExitWhenApart) {
    SetUpZoneWithHero();
    // Moved away before the first step, so that the test starts with no touch at all.
    hero->transform().setPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_TRUE(Take().empty());
    hero->transform().setPosition(Vector3(0.5f, 0, 0));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Enter(hero)", "hero:Enter(zone)"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Stay(hero)", "hero:Stay(zone)"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Stay(hero)", "hero:Stay(zone)"}));
    hero->transform().setPosition(Vector3(10, 0, 0));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Exit(hero)", "hero:Exit(zone)"}));
    // An exit is told once; after it the pair is silent.
    Step();
    EXPECT_TRUE(Take().empty());
}

// A character walking through the zone with Move, as the game moves it in Update.
class Walker : public MonoBehaviour {
public:
    Vector3 stepPerFrame;
    // Runs after the physics of the same frame, so a move made here is first seen by the following
    // step.
    void Update() override { GetComponent<CharacterController>()->Move(stepPerFrame); }
};

TEST_F(TriggerTest, AMoveInUpdateIsSeenByTheNextPhysicsStep) {
    SetUpZoneWithHero();
    // The capsule (radius 0.5) overlaps the zone (half size 1) between x = -1.5 and 1.5.
    hero->transform().setPosition(Vector3(-1.75f, 0, 0));
    // The second step sees x = -1.35, which is inside the limit of -1.5, and reports the enter.
    hero->AddComponent<Walker>()->stepPerFrame = Vector3(0.4f, 0, 0);
    Step();  // physics before the move: apart; Update moves it to -1.35
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Enter(hero)", "hero:Enter(zone)"}));
    int stays = 0, exits = 0, enters = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        for (const auto& line : Take()) {
            // The colon and the bracket keep an object's name from being taken for a call. Each
            // comparison adds 0 or 1.
            stays += line.find(":Stay(") != std::string::npos;
            exits += line.find(":Exit(") != std::string::npos;
            enters += line.find(":Enter(") != std::string::npos;
        }
    }
    // Physics then sees x = -0.95, -0.55, ... 1.45 (seven stays), then 1.85 (the exit).
    EXPECT_EQ(enters, 0);
    // Both sides record every stay and the exit, so seven steps of touching give 14 lines. The
    // four frames after the exit add none.
    EXPECT_EQ(stays, 2 * 7);
    EXPECT_EQ(exits, 2);
}

TEST_F(TriggerTest, HowATouchEnds) {
    struct Case {
        const char* what;
        // Gets the test as an argument because the actions are listed before any scene exists. The
        // members are read only when the action runs, after SetUpZoneWithHero has filled them for
        // that case.
        std::function<void(TriggerTest&)> act;
        // Losing only a collider leaves both objects able to hear the exit. An object that is
        // deactivated or destroyed hears nothing more, so just the other side has a line.
        std::vector<std::string> expected;  // over the next two frames, Stay calls left out
    };
    const std::vector<Case> cases = {
        {"the hero is moved away", [](TriggerTest& t) { t.hero->transform().setPosition(Vector3(0, 50, 0)); },
         {"zone:Exit(hero)", "hero:Exit(zone)"}},
        {"the zone's collider is disabled", [](TriggerTest& t) { t.zoneBox->setEnabled(false); },
         {"zone:Exit(hero)", "hero:Exit(zone)"}},
        {"the hero's controller is disabled", [](TriggerTest& t) { t.controller->setEnabled(false); },
         {"zone:Exit(hero)", "hero:Exit(zone)"}},
        {"the hero is deactivated", [](TriggerTest& t) { t.hero->SetActive(false); }, {"zone:Exit(hero)"}},
        {"the zone is deactivated", [](TriggerTest& t) { t.zone->SetActive(false); }, {"hero:Exit(zone)"}},
        // A destroyed side is still readable while the survivor hears the exit.
        {"the hero is destroyed", [](TriggerTest& t) { Object::Destroy(t.hero); }, {"zone:Exit(hero)"}},
        {"the zone is destroyed", [](TriggerTest& t) { Object::Destroy(t.zone); }, {"hero:Exit(zone)"}},
        {"only the hero's controller is destroyed", [](TriggerTest& t) { Object::Destroy(t.controller); },
         {"zone:Exit(hero)", "hero:Exit(zone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh run, since the one before may have destroyed or disabled
        // part of the scene.
        SetUp();
        SetUpZoneWithHero();
        Step();
        // Taking the lines here also keeps the two enters out of what is compared below.
        ASSERT_EQ(Take().size(), 2u);  // both entered
        c.act(*this);
        // Two frames are gathered, so a row holds whether the touch ends in the first or in the
        // second of them.
        Step();
        Step();
        std::vector<std::string> seen;
        for (const auto& line : Take())
            if (line.find(":Stay(") == std::string::npos) seen.push_back(line);
        EXPECT_EQ(seen, c.expected);
        // One more frame shows that the exit is not repeated.
        Step();
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(TriggerTest, ComingBackStartsANewTouch) {
    SetUpZoneWithHero();
    Step();
    Take();
    zoneBox->setEnabled(false);
    Step();
    zoneBox->setEnabled(true);
    Step();
    // A single step without the collider is enough to end the touch. The return is then told as an
    // enter, not as a further stay.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Exit(hero)", "hero:Exit(zone)", "zone:Enter(hero)",
                                                "hero:Enter(zone)"}));
    hero->SetActive(false);
    Step();
    hero->SetActive(true);
    Step();
    // Only three lines this time: the hero was inactive when the touch ended and did not hear its
    // own exit.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Exit(hero)", "zone:Enter(hero)", "hero:Enter(zone)"}));
}

TEST_F(TriggerTest, DisabledBehavioursStillHearTriggers) {
    SetUpZoneWithHero();
    // Disabling the behaviour is unlike deactivating its object: the hero's line is still expected
    // below.
    hero->GetComponent<Recorder>()->setEnabled(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Enter(hero)", "hero:Enter(zone)"}));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersInOneStep) {
    // Stepping from one zone straight into the next (a platform hand-over) ends the old touch first.
    SetUpZoneWithHero();
    // This zone covers x = 4 to 6 and the first one -1 to 1, so the hero, with radius 0.5, is
    // never in both.
    Listen(Box("next", Vector3(5, 0, 0), Vector3(2, 2, 2), true)->gameObject());
    Step();
    Take();
    hero->transform().setPosition(Vector3(5, 0, 0));
    Step();
    // With the exits last, a listener that clears its state on exit would wipe out what the new
    // enter had just set. Within the enter the hero comes first, as it was built before "next".
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Exit(hero)", "hero:Exit(zone)", "hero:Enter(next)",
                                                "next:Enter(hero)"}));
}

TEST_F(TriggerTest, WhichPairsReport) {
    // The static kinds have no Rigidbody. The others have a character controller or a body, which
    // is what lets a pair report.
    enum Kind { StaticSolid, StaticTrigger, Character, KinematicBody, MovingBody, KinematicTrigger };
    auto make = [](Kind kind, const std::string& name) {
        // Everything is placed at the origin, so each pair overlaps and silence can come only from
        // the kinds themselves.
        auto g = Place(name, Vector3::zero());
        if (kind == Character) {
            g->AddComponent<CharacterController>();
        } else {
            auto box = g->AddComponent<BoxCollider>();
            box->setIsTrigger(kind == StaticTrigger || kind == KinematicTrigger);
            if (kind == KinematicBody || kind == KinematicTrigger || kind == MovingBody) {
                auto body = g->AddComponent<Rigidbody>();
                body->setIsKinematic(kind != MovingBody);
                // Without gravity the moving body stays where it was put during the step.
                body->setUseGravity(false);
            }
        }
        Listen(g);
    };
    struct Case {
        Kind a, b;
        bool reports;
        const char* what;
    };
    // A pair reports when at least one side is a trigger and at least one has a controller or a
    // body. Two static triggers fail the second condition, a kinematic body and a character the
    // first.
    const Case cases[] = {
        {StaticTrigger, StaticSolid, false, "level geometry never reports"},
        {StaticTrigger, StaticTrigger, false, "two static triggers"},
        {StaticSolid, Character, false, "no trigger in the pair"},
        {KinematicBody, Character, false, "no trigger in the pair, both moving"},
        {StaticTrigger, Character, true, "a character in a zone"},
        {StaticTrigger, KinematicBody, true, "a kinematic body in a zone"},
        {StaticTrigger, MovingBody, true, "a thrown body in a zone"},
        {KinematicTrigger, StaticSolid, true, "a moving trigger touching a wall"},
        {KinematicTrigger, StaticTrigger, true, "a moving trigger in a zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        make(c.a, "a");
        make(c.b, "b");
        Step();
        if (c.reports) {
            // Both sides hear the touch, even a plain wall met by a moving trigger.
            EXPECT_EQ(Take(), (std::vector<std::string>{"a:Enter(b)", "b:Enter(a)"}));
        } else {
            EXPECT_TRUE(Take().empty());
        }
    }
}

TEST_F(TriggerTest, CollidersOfOneObjectOrBodyDoNotReportWithEachOther) {
    // Each pair has a trigger and a moving side and would report if it belonged to separate
    // objects. Here both colliders sit on one object; for the cart, the second one sits on a child
    // of the body's object.
    auto g = Place("both", Vector3::zero());
    g->AddComponent<CharacterController>();
    g->AddComponent<BoxCollider>()->setIsTrigger(true);
    // Ten units away, so that the two groups cannot touch each other.
    auto cart = Place("cart", Vector3(10, 0, 0));
    cart->AddComponent<Rigidbody>()->setIsKinematic(true);
    cart->AddComponent<BoxCollider>()->setIsTrigger(true);
    auto part = Place("part", Vector3(10, 0, 0));
    part->transform().SetParent(&cart->transform());
    part->AddComponent<SphereCollider>();
    Listen(g);
    Listen(cart);
    Listen(part);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ABodysObjectHearsTheTouchesOfItsChildColliders) {
    Listen(Box("zone", Vector3::zero(), Vector3(2, 2, 2), true)->gameObject());
    auto cart = Place("cart", Vector3(0, 5, 0));
    cart->AddComponent<Rigidbody>()->setIsKinematic(true);
    Listen(cart);
    auto bumper = Place("bumper", Vector3(0, 0, 0));
    // The bumper keeps its world position when it is parented: it stays at the origin inside the
    // zone, while the cart is 5 above.
    bumper->transform().SetParent(&cart->transform());
    bumper->AddComponent<SphereCollider>();
    Listen(bumper);
    Step();
    // One touch gives three lines. The zone is told of the bumper, which owns the collider, and
    // not of the cart. The cart has no collider and hears the touch through its body, after the
    // bumper.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:Enter(bumper)", "bumper:Enter(zone)", "cart:Enter(zone)"}));
}

TEST_F(TriggerTest, OnlyRealOverlapsReport) {
    // A zone turned 45 degrees: a character inside its axis-aligned bounds but clear of the box.
    auto zoneBox2 = Box("diamond", Vector3::zero(), Vector3(2, 2, 2), true);
    // Turned like this, the box reaches sqrt 2, about 1.41, along x and z, but its faces stay 1
    // away from the centre.
    zoneBox2->transform().setRotation(Quaternion::Euler(0, 45, 0));
    Listen(zoneBox2->gameObject());
    // The point (1.3, 1.3) is inside the bounds, but about 0.84 from the nearest face, more than
    // the radius of 0.3. At (0.9, 0.9) the gap is about 0.27, and the two overlap.
    auto h = Place("hero", Vector3(1.3f, 0, 1.3f));
    h->AddComponent<CharacterController>()->setRadius(0.3f);
    Listen(h);
    Step();
    EXPECT_TRUE(Take().empty());
    h->transform().setPosition(Vector3(0.9f, 0, 0.9f));
    Step();
    EXPECT_EQ(Take().size(), 2u);
}

}  // namespace

namespace {

// Starts a routine from the trigger callback, as pickups and gates do.
class RoutineOnEnter : public MonoBehaviour {
public:
    // The entries before and after the start show whether the routine's first part ran inside
    // StartCoroutine or later.
    void OnTriggerEnter(Ref<Collider> other) override {
        physics_test::Journal().push_back("enter");
        StartCoroutine(Steps());
        physics_test::Journal().push_back("after-start");
    }
    void Update() override { physics_test::Journal().push_back("update"); }
    Coroutine Steps() {
        physics_test::Journal().push_back("first-step");
        // The routine pauses here and hands control back to the callback; the rest runs in a later
        // phase.
        co_yield nullptr;
        physics_test::Journal().push_back("second-step");
    }
};

TEST_F(TriggerTest, ARoutineStartedByATriggerCallbackRunsItsFirstStepAtOnce) {
    auto zone = Box("zone", Vector3::zero(), Vector3(2, 2, 2), true);
    zone->gameObject().AddComponent<RoutineOnEnter>();
    // The body gives the pair its moving side, without which two static colliders would stay
    // silent. Being kinematic, the crate does not fall out of the zone.
    Box("crate", Vector3(0.5f, 0, 0), Vector3(1, 1, 1))->gameObject().AddComponent<Rigidbody>()->setIsKinematic(true);
    Step();
    auto seen = Take();
    // Stops the test before begin() + 3 could run past the end of a shorter list.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(seen.begin(), seen.begin() + 3)),
              (std::vector<std::string>{"enter", "first-step", "after-start"}));
    Step();
    Step();
    // Added to the same list, so that positions can be compared across frames.
    for (const auto& line : Take()) seen.push_back(line);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "second-step"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "enter"), 1);  // the touch goes on: no new enter
    // The second step waits for a later phase than the callback's own.
    EXPECT_LT(std::find(seen.begin(), seen.end(), "update"), std::find(seen.begin(), seen.end(), "second-step"));
}

}  // namespace
