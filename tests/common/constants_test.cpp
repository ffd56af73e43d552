/*
 * Guards the constants that the game uses as lookup names, stored keys and layer numbers against
 * clashing or drifting apart. Most tests hand a group of texts to AllDistinct; the others compare
 * a list with the constants it should hold, or a constant with the exact text or position that
 * other code counts on.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string_view>

#include "common/anim_names.h"
#include "common/input_names.h"
#include "common/layers.h"
#include "common/messages.h"
#include "common/object_names.h"
#include "common/progress_keys.h"
#include "common/settings_keys.h"
#include "common/tags.h"

namespace {

template <typename Range>
bool AllDistinct(const Range& texts) {
  // Views compare by characters. A set of plain pointers would compare addresses and miss two
  // constants with the same text.
  std::set<std::string_view> seen;
  for (const char* t : texts)
    if (!seen.insert(t).second) return false;
  return true;
}

// A braced list cannot deduce Range, so the tests' literal lists need this overload. The explicit
// template argument sends the call to the template above instead of back to this function.
bool AllDistinct(std::initializer_list<const char*> texts) {
  return AllDistinct<std::initializer_list<const char*>>(texts);
}

}  // namespace

TEST(Tags, AreDistinct) { EXPECT_TRUE(AllDistinct(game::AllTags)); }

// Finds a tag that is missing from AllTags, which the test above cannot notice. A new tag has to
// be added both there and here.
TEST(Tags, ListHoldsEveryTag) {
  std::set<std::string_view> listed(game::AllTags.begin(), game::AllTags.end());
  for (const char* t : {game::UntaggedTag, game::MainCameraTag, game::PlayerTag, game::PlayerTwoTag,
                        game::InteractTag, game::MessageTargetTag, game::SlowZoneTag,
                        game::EffectZoneTag, game::SlipperyZoneTag, game::HitZoneTag,
                        game::PlayerTwoReturnTag})
    EXPECT_TRUE(listed.count(t)) << t;
}

// The engine names layers 0-7 itself; ours take free places from 8 on, once each.
TEST(Layers, AreTheProjectsOwnAndDistinct) {
  std::set<int> indices;
  std::set<std::string_view> names;
  for (const auto& [index, name] : game::AllLayers) {
    EXPECT_GE(index, 8) << name;
    // A layer mask has 32 bits, so 31 is the last usable index.
    EXPECT_LE(index, 31) << name;
    EXPECT_TRUE(indices.insert(index).second) << name;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_TRUE(indices.count(game::GroundLayer));
  EXPECT_TRUE(names.count(game::GroundLayerName));
}

// Player two's join fetches the HUD counter by the tag's text as a type name.
TEST(Tags, MessageTargetTagIsTheCounterTypeName) {
  // The text is spelled out so that a changed tag fails here, before PlayerTwoRespawn::Start looks
  // for a component of a wrong name.
  EXPECT_EQ(std::string_view(game::MessageTargetTag), "CollectibleCounter");
}

// This list is kept by hand: a new message is covered only once it is added here.
TEST(Messages, AreDistinct) {
  EXPECT_TRUE(AllDistinct({game::StartJump, game::JumpApexReached, game::JumpLanded, game::Spawn,
                           game::ObjectRevealed, game::RendererNotice, game::Respawn,
                           game::PauseGame, game::ResumeGame, game::ResumeGameAfterMenu,
                           game::ControllerStatusChanged}));
}

TEST(Input, ActionsAreDistinct) {
  EXPECT_TRUE(AllDistinct({game::MoveHorizontal, game::MoveVertical, game::Jump, game::Run,
                           game::Throw, game::Pause, game::Confirm, game::CameraSnap,
                           game::CameraZoom, game::MenuCancel}));
}

// The engine's input manager binds these next to Jump and MoveVertical.
TEST(Input, EngineInputNamesAreDistinct) {
  EXPECT_TRUE(AllDistinct({game::Jump, game::MoveVertical, game::PrimaryFireButton,
                           game::SecondaryFireButton, game::SimpleShooterButton,
                           game::SkipButtonA, game::SkipButtonB, game::MenuSubmitButton,
                           game::MenuCancelButton}));
  // STRNE compares the characters; EXPECT_NE on two such pointers would compare addresses.
  EXPECT_STRNE(game::KeyboardControllerName, game::MouseControllerName);
}

TEST(Animation, ParametersAreDistinct) {
  EXPECT_TRUE(AllDistinct({game::AnimJumpSpeed, game::AnimIdleSpeed, game::AnimWalkSpeed,
                           game::AnimRunSpeed, game::AnimThrowSpeed}));
}

// ShrinkingSeeker, for one, switches between two of these names; if they were equal, it would keep
// the same target.
TEST(ObjectNames, LookedUpNamesAreDistinct) {
  EXPECT_TRUE(AllDistinct({game::RespawnSoundName, game::HitOverlayName, game::PickupTargetName,
                           game::SeekFirstTargetName, game::PickupSound1Name, game::PickupSound2Name,
                           game::PickupSound3Name, game::PickupSound4Name, game::PickupSound5Name,
                           game::PickupSound6Name, game::PickupSound7Name}));
}

// One Animator may carry all three of the counter's roles.
TEST(Animation, CounterNamesAreDistinct) {
  EXPECT_TRUE(AllDistinct({game::CounterIdleParameter, game::CounterChangeState, game::CounterPulseTrigger}));
}

// Progress, settings and the other flags share one store.
TEST(StoredKeys, AreDistinct) {
  // Building the set drops duplicates, so the sizes match only if the progress keys are distinct.
  // The same set then takes the other keys, which checks them against the progress keys as well as
  // each other.
  std::set<std::string_view> keys(game::ProgressKeys.begin(), game::ProgressKeys.end());
  EXPECT_EQ(keys.size(), game::ProgressKeys.size());
  for (const char* k : {game::PrefLanguage, game::PrefFirstRunDone, game::PrefResolutionIndex,
                        game::PrefThreeWayOption, game::PrefQualityLevel, game::PrefVSync,
                        game::PrefAntialiasing, game::PrefTextTrigger, game::PlayerTwoJoined})
    EXPECT_TRUE(keys.insert(k).second) << k;
}

TEST(StoredKeys, CounterKeysAreProgressKeysTwoToNine) {
  // Slot 0 is compared with ProgressKeys[1], the second key, which is why the test's name counts
  // from two.
  for (std::size_t slot = 0; slot < game::CollectibleCounterKeys.size(); ++slot)
    EXPECT_STREQ(game::CollectibleCounterKeys[slot], game::ProgressKeys[slot + 1]) << slot;
}

// The save path is a plain concatenation with the data path.
TEST(SaveFile, NameStartsWithSeparator) { EXPECT_EQ(game::SaveFileName[0], '/'); }
