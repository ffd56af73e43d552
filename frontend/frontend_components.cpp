/*
 * Describes the frontend's component classes to the engine's type registry, so that their members
 * can be reached by string name. RegisterFrontendComponents adds one type after another and chains
 * its base, fields, constants, operations and routines onto it; two templates hold the rows the
 * four hint faders share. It also adds a reset hook that clears static state between runs, and two
 * class-state writers that turn static data into JSON. Member pointers are checked by the
 * compiler, but the name strings are not, so a renamed string must be followed up by hand wherever
 * it is used.
 */
#include "frontend/frontend_components.h"

#include <string>
#include <vector>

#include "common/input_names.h"
#include "common/languages.h"
#include "common/presentation_names.h"
#include "common/scene_indices.h"
#include "common/settings_keys.h"
#include "engine/core/class_state.h"
#include "engine/animation/animation.h"
#include "engine/core/runtime.h"
#include "frontend/achievement_trophy_map.h"
#include "frontend/alpha_hit_test_filter.h"
#include "frontend/animation_speed_setters.h"
#include "frontend/arrow_key_spin_test.h"
#include "frontend/controller_connection_watcher.h"
#include "frontend/controller_prompt_panel.h"
#include "frontend/debug_overlay_menu.h"
#include "frontend/flipbook_animator.h"
#include "frontend/flipbook_test_panel.h"
#include "frontend/fps_label.h"
#include "frontend/frame_counter_label.h"
#include "frontend/hide_cursor.h"
#include "frontend/hint_panel_faders.h"
#include "frontend/hud_fps_readout.h"
#include "frontend/imgui_menu_controller.h"
#include "frontend/initial_selection.h"
#include "frontend/input_prompt_icon.h"
#include "frontend/intro_sequence.h"
#include "frontend/on_screen_log_console.h"
#include "frontend/screen_percent_label.h"
#include "frontend/skybox_rotator.h"
#include "frontend/texture_blink.h"
#include "frontend/texture_scrollers.h"
#include "frontend/title_attract_screen.h"
#include "frontend/trophy_service.h"
#include "frontend/uv_scroller.h"

#include "frontend/alpha_ramp.h"
#include "frontend/antialiasing_effect.h"
#include "frontend/alpha_ramps.h"
#include "frontend/audio_fades.h"
#include "frontend/first_run_language_selector.h"
#include "frontend/impact_effect_pool.h"
#include "frontend/localization_table.h"
#include "frontend/localized_text_group.h"
#include "frontend/material_fader.h"
#include "frontend/material_float_fader.h"
#include "frontend/timed_visibility.h"
#include "frontend/title_menu.h"

namespace game {

namespace {

// The hint members share their graphics and fade figures; each adds its own fields.
template <class T>
engine::TypeBuilder<T> AddHintFader(engine::TypeRegistry& registry, const char* name) {
    // Opens the type and leaves it open: the builder goes back to the caller, who adds further
    // rows to it. T has to offer graphicA, graphicB and the four step constants under exactly
    // these names, or the call for that fader does not compile. This part gives six rows besides
    // the base.
    auto type = registry.Add<T>(name);
    type.Base("MonoBehaviour")
        .Field("graphicA", &T::graphicA)
        .Field("graphicB", &T::graphicB)
        .Constant("fadeInStep", T::kFadeInStep)
        .Constant("lastFadeInStep", T::kLastFadeInStep)
        .Constant("holdFromStep", T::kHoldFromStep)
        .Constant("fadeOutStep", T::kFadeOutStep);
    // Callers keep this builder in a local variable, because AddHintTimers and their own rows
    // still have to go onto the same type.
    return type;
}

// Adds five rows to a type that AddHintFader has opened. It is a separate step so that a caller
// can put its own rows between the two, as HintPanelFader does with watchedObject. The builder
// comes in by reference, so the rows land on the caller's type and nothing needs to be returned.
template <class T> void AddHintTimers(engine::TypeBuilder<T>& type) {
    type.Field("delay", &T::delay)
        .Field("delayTimer", &T::delayTimer)
        .Field("hold", &T::hold)
        .Field("holdTimer", &T::holdTimer)
        .Field("fadeCount", &T::fadeCount);
}

}  // namespace

// Fills the registry it is given. Calling it again adds the types and the class-state writers
// again, while the reset hook is added on the first call only. A new component needs its block
// here before it can be found by name in a registry filled this way.
void RegisterFrontendComponents(engine::TypeRegistry& registry) {
    // Lives as long as the process and is shared by calls for different registries. One hook is
    // enough for all of them, since it touches static members and no registry.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Class-wide state lasts for a run; a fresh run starts from none.
        engine::Runtime::AddResetHook([] {
            // Trophies, input time and log lines are static members, so they outlive the
            // components of a run. Another static that must not carry over from run to run needs
            // its own line in this hook.
            AchievementTrophyMap::trophies.clear();
            // An input time from the previous run says nothing about the next one, so the field
            // returns to its marker value instead of keeping the old time.
            ImguiMenuPage::lastInputTime = ImguiMenuPage::kNoInputYet;
            // Without this a new run would open its console with the lines of the last one, and
            // the class-state writer below would report them as well.
            OnScreenLogConsole::lines.clear();
        });
    }
    // Stands outside the `hooked` guard, so it runs on each call of this function. The lambda
    // captures nothing and reads the static map when it is called, so the result shows the
    // trophies of that moment and not those at registration. The writer argument stays unnamed
    // because keys and values go into the JSON directly.
    engine::ClassState::Add("AchievementTrophyMap", [](engine::FieldWriter&) {
        // Created as an object from the start, so an empty map still gives an object, just one
        // without keys.
        engine::Json map = engine::Json::object();
        for (const auto& [key, trophy] : AchievementTrophyMap::trophies) map[key] = trophy;
        return map;
    });

    // Controller prompts and the UI glue.
    registry.Add<ControllerPromptPanel>("ControllerPromptPanel")
        .Base("MonoBehaviour")
        .Field("lastController", &ControllerPromptPanel::lastController)
        .Field("keyboardMouse", &ControllerPromptPanel::keyboardMouse)
        .Field("panel", &ControllerPromptPanel::panel)
        .Field("selectionOnShow", &ControllerPromptPanel::selectionOnShow)
        .Field("entries", &ControllerPromptPanel::entries)
        .Field("promptRoot", &ControllerPromptPanel::promptRoot)
        .Field("sceneIndex", &ControllerPromptPanel::sceneIndex)
        .Field("hintText", &ControllerPromptPanel::hintText)
        .Field("hintShown", &ControllerPromptPanel::hintShown)
        .Constant("hintTable", 1)
        .Constant("hintRowInNewGameAndHub", ControllerPromptPanel::HintRow(SceneHub))
        .Constant("hintRowElsewhere", ControllerPromptPanel::HintRow(SceneTitle))
        .Constant("backTargetFromNewGameAndHub", ControllerPromptPanel::BackTarget(SceneHub))
        .Constant("backTargetElsewhere", ControllerPromptPanel::BackTarget(SceneTitle))
        .Operation("Show", &ControllerPromptPanel::Show)
        .Operation("Hide", &ControllerPromptPanel::Hide)
        .Operation("Back", &ControllerPromptPanel::Back);
    // keyboardMouse and lastController are spelled as in ControllerPromptPanel, but these rows
    // bind the icon's own class. Setting one by name on a panel therefore does not set it on an
    // icon; both components have to be addressed.
    registry.Add<InputPromptIcon>("InputPromptIcon")
        .Base("MonoBehaviour")
        .Field("keyboardMaterial", &InputPromptIcon::keyboardMaterial)
        .Field("gamepadMaterial", &InputPromptIcon::gamepadMaterial)
        .Field("targetRenderer", &InputPromptIcon::targetRenderer)
        .Field("keyboardMouse", &InputPromptIcon::keyboardMouse)
        .Field("lastController", &InputPromptIcon::lastController);
    // The flag is the one row of its own, so it is what a scene or a tool can set by name on this
    // watcher. No operation is bound, so the registry offers no call to go with it.
    registry.Add<ControllerConnectionWatcher>("ControllerConnectionWatcher")
        .Base("MonoBehaviour")
        .Field("suppressMessage", &ControllerConnectionWatcher::suppressMessage);
    // firstSelection is an instance field, so each object carrying this component can name a
    // different first selection. There is no constant to fall back on in these rows.
    registry.Add<InitialSelection>("InitialSelection")
        .Base("MonoBehaviour")
        .Field("firstSelection", &InitialSelection::firstSelection);
    // No rows follow the base. The registration still matters, because it makes the type known
    // under its name; there is just nothing of its own to read or set.
    registry.Add<HideCursor>("HideCursor").Base("MonoBehaviour");
    // The image differs from one filter to the next and is a field, while the threshold is a class
    // constant that holds for all filters. It is taken from kAlphaThreshold, so a new figure in
    // the class shows up here without an edit.
    registry.Add<AlphaHitTestFilter>("AlphaHitTestFilter")
        .Base("MonoBehaviour")
        .Field("image", &AlphaHitTestFilter::image)
        .Constant("alphaThreshold", AlphaHitTestFilter::kAlphaThreshold);

    // The title's attract, the intro and the hint panels.
    registry.Add<TitleAttractScreen>("TitleAttractScreen")
        .Base("MonoBehaviour")
        .Field("firstAnimatedObject", &TitleAttractScreen::firstAnimatedObject)
        .Field("secondAnimatedObject", &TitleAttractScreen::secondAnimatedObject)
        .Field("revealedObject", &TitleAttractScreen::revealedObject)
        .Field("firstTitleText", &TitleAttractScreen::firstTitleText)
        .Field("secondTitleText", &TitleAttractScreen::secondTitleText)
        .Field("fadeLevel", &TitleAttractScreen::fadeLevel)
        .Field("started", &TitleAttractScreen::started)
        .Field("secondPress", &TitleAttractScreen::secondPress)
        .Field("finalDelay", &TitleAttractScreen::finalDelay)
        .Field("finalTimer", &TitleAttractScreen::finalTimer)
        .Constant("fadeInStep", TitleAttractScreen::kFadeInStep)
        .Constant("fadeOutStep", TitleAttractScreen::kFadeOutStep)
        .Constant("attractClipName", std::string(AttractClipName));
    // Lengths and timers come in pairs: firstDelay with firstTimer, firstHold with firstHoldTimer,
    // the same for the second text, and loadDelay with loadTimer. Keep both halves listed, since a
    // length alone does not tell how far a phase has come, and a timer alone does not tell what it
    // is measured against. targetScene is not a member of the class but the shared
    // SceneAfterIntro, so it changes along with that constant.
    registry.Add<IntroSequence>("IntroSequence")
        .Base("MonoBehaviour")
        .Field("firstText", &IntroSequence::firstText)
        .Field("secondText", &IntroSequence::secondText)
        .Field("finalObject", &IntroSequence::finalObject)
        .Field("firstDelay", &IntroSequence::firstDelay)
        .Field("firstTimer", &IntroSequence::firstTimer)
        .Field("firstHold", &IntroSequence::firstHold)
        .Field("firstHoldTimer", &IntroSequence::firstHoldTimer)
        .Field("secondDelay", &IntroSequence::secondDelay)
        .Field("secondTimer", &IntroSequence::secondTimer)
        .Field("secondHold", &IntroSequence::secondHold)
        .Field("secondHoldTimer", &IntroSequence::secondHoldTimer)
        .Field("loadDelay", &IntroSequence::loadDelay)
        .Field("loadTimer", &IntroSequence::loadTimer)
        .Field("firstCount", &IntroSequence::firstCount)
        .Field("secondCount", &IntroSequence::secondCount)
        .Constant("fadeInStep", IntroSequence::kFadeInStep)
        .Constant("fadeOutStep", IntroSequence::kFadeOutStep)
        .Constant("lastFadeInStep", IntroSequence::kLastFadeInStep)
        .Constant("holdFromStep", IntroSequence::kHoldFromStep)
        .Constant("targetScene", SceneAfterIntro);
    {
        // Each fader gets a block of its own, so the builder can be called `t` four times without
        // a clash. This one ends up with 13 rows: six from AddHintFader, watchedObject, five from
        // AddHintTimers and runAlways.
        auto t = AddHintFader<HintPanelFader>(registry, "HintPanelFader");
        t.Field("watchedObject", &HintPanelFader::watchedObject);
        // T is deduced from the builder, so the timer rows bind to the members of this fader and
        // no class name has to be repeated.
        AddHintTimers(t);
        // Rows can still be added after the timers, since `t` remains the same open builder until
        // the block ends.
        t.Field("runAlways", &HintPanelFader::runAlways);
    }
    {
        // The delayed fader has the longest list, 18 rows: the shared six, watchedObject with five
        // objects to hide or show, the five timers and swapAlpha. The objects do not pair up
        // fully: there is a showObject3 but no hideObject3, so code that walks them by number has
        // to allow for that.
        auto t = AddHintFader<HintPanelFaderDelayed>(registry, "HintPanelFaderDelayed");
        t.Field("watchedObject", &HintPanelFaderDelayed::watchedObject)
            .Field("hideObject1", &HintPanelFaderDelayed::hideObject1)
            .Field("showObject1", &HintPanelFaderDelayed::showObject1)
            .Field("hideObject2", &HintPanelFaderDelayed::hideObject2)
            .Field("showObject2", &HintPanelFaderDelayed::showObject2)
            .Field("showObject3", &HintPanelFaderDelayed::showObject3);
        AddHintTimers(t);
        // Bound here and not in AddHintFader, because a row in the template has to exist in all
        // four faders; one class without kSwapAlpha would stop the build.
        t.Constant("swapAlpha", HintPanelFaderDelayed::kSwapAlpha);
    }
    {
        // Has `started` where the two faders above have watchedObject, so code that handles the
        // faders by name cannot expect a watched object on each. With the shared rows that makes
        // 12.
        auto t = AddHintFader<HintPanelFaderTriggered>(registry, "HintPanelFaderTriggered");
        t.Field("started", &HintPanelFaderTriggered::started);
        AddHintTimers(t);
    }
    {
        // Carries just the 11 shared rows. The builder still needs a named variable: AddHintTimers
        // takes a non-const reference, which cannot bind to the temporary that AddHintFader
        // returns.
        auto t = AddHintFader<HintPanelFaderTimed>(registry, "HintPanelFaderTimed");
        AddHintTimers(t);
    }

    // The immediate-mode menus.
    registry.Add<ImguiMenuController>("ImguiMenuController")
        .Base("MonoBehaviour")
        .Field("providers", &ImguiMenuController::providers)
        .Field("page", &ImguiMenuController::page)
        .Field("fontSize", &ImguiMenuController::fontSize)
        .Field("menuRectangle", &ImguiMenuController::menuRectangle)
        .Field("marginPercent", &ImguiMenuController::marginPercent)
        .Field("topPercent", &ImguiMenuController::topPercent)
        .Field("leftPercent", &ImguiMenuController::leftPercent)
        .Field("widthPercent", &ImguiMenuController::widthPercent)
        .Field("firstProvider", &ImguiMenuController::firstProvider)
        .Field("joystickButtons", &ImguiMenuController::joystickButtons)
        .Constant("inputGateMs", ImguiMenuPage::kInputGateMs)
        .Constant("axisThreshold", ImguiMenuPage::kAxisThreshold)
        .Constant("itemSpacing", ImguiMenuPage::kSpacing)
        .Constant("itemPadding", ImguiMenuPage::kItemPadding)
        .Constant("highlightGrowth", ImguiMenuPage::kHighlightGrowth)
        .Constant("upJoystickButton", std::string(engine::KeyCodeName(ImguiMenuPage::kUpJoystickButton)))
        .Constant("downJoystickButton", std::string(engine::KeyCodeName(ImguiMenuPage::kDownJoystickButton)))
        .Constant("submitButton", std::string(MenuSubmitButton))
        .Constant("cancelButton", std::string(MenuCancelButton))
        .Operation("ClearStack", &ImguiMenuController::ClearStack)
        .Operation("Pop", &ImguiMenuController::Pop);
    // One type serves both menus, and only the submenu field tells them apart. It has to be set to
    // true on the child, or the child would draw the root page with the toggles and have no Back
    // button. `presses` counts on the instance, so each menu object numbers its log lines from 1.
    // MonoBehaviour is the base given here; ImguiMenuProvider, the second C++ base, is not named
    // in this block.
    registry.Add<DebugOverlayMenu>("DebugOverlayMenu")
        .Base("MonoBehaviour")
        .Field("submenu", &DebugOverlayMenu::submenu)
        .Field("fpsOverlay", &DebugOverlayMenu::fpsOverlay)
        .Field("logOverlay", &DebugOverlayMenu::logOverlay)
        .Field("nextMenu", &DebugOverlayMenu::nextMenu)
        .Field("presses", &DebugOverlayMenu::presses);

    // Overlays and the spin test.
    registry.Add<ScreenPercentLabel>("ScreenPercentLabel")
        .Base("MonoBehaviour")
        .Field("texture", &ScreenPercentLabel::texture)
        .Field("fontSize", &ScreenPercentLabel::fontSize)
        .Field("rectangle", &ScreenPercentLabel::rectangle)
        .Field("marginPercent", &ScreenPercentLabel::marginPercent)
        .Field("leftPercent", &ScreenPercentLabel::leftPercent)
        .Field("topPercent", &ScreenPercentLabel::topPercent)
        .Field("widthPercent", &ScreenPercentLabel::widthPercent)
        .Field("heightPercent", &ScreenPercentLabel::heightPercent)
        .Field("text", &ScreenPercentLabel::text)
        .Property("textLabel", &ScreenPercentLabel::labelText, &ScreenPercentLabel::SetText)
        .Operation("SetText", &ScreenPercentLabel::SetText);
    // labelRect is typed out and repeats the 0, 0, 30, 30 that FpsLabel::OnGUI passes to its Rect,
    // so both places have to change together. fontSizeSet and window need no such care, as they
    // are read from the class constants. The size is also found in `style`, but only after Start
    // has written it there.
    registry.Add<FpsLabel>("FpsLabel")
        .Base("MonoBehaviour")
        .Field("style", &FpsLabel::style)
        .Field("timer", &FpsLabel::timer)
        .Field("framesPerSecond", &FpsLabel::framesPerSecond)
        .Field("frames", &FpsLabel::frames)
        .Constant("fontSizeSet", FpsLabel::kFontSize)
        .Constant("window", FpsLabel::kWindow)
        .Constant("labelRect", std::vector<int>{0, 0, 30, 30});
    // Carries the same four box rows as FrameCounterLabel, yet each set is read from its own
    // class. The two boxes are meant to line up at the right edge, so a change to the margin share
    // of one has to be made in the other too. Here fontSize is an ordinary field that belongs to
    // the instance.
    registry.Add<HudFpsReadout>("HudFpsReadout")
        .Base("MonoBehaviour")
        .Field("interval", &HudFpsReadout::interval)
        .Field("fontSize", &HudFpsReadout::fontSize)
        .Field("rightMargin", &HudFpsReadout::rightMargin)
        .Field("accumulated", &HudFpsReadout::accumulated)
        .Field("timeLeft", &HudFpsReadout::timeLeft)
        .Field("framesPerSecond", &HudFpsReadout::framesPerSecond)
        .Field("frames", &HudFpsReadout::frames)
        .Constant("boxWidth", HudFpsReadout::kBoxWidth)
        .Constant("boxBottomOffset", HudFpsReadout::kBoxBottomOffset)
        .Constant("rightMarginShare", HudFpsReadout::kRightMarginShare)
        .Constant("boxPadding", HudFpsReadout::kBoxPadding);
    // fontSize is a static member, and a pointer to member cannot point to a static, so the row
    // goes through a getter and a setter. Writing it on one label changes it for all: after
    // setting 30 on one, another label reads 30 too. frameCount and rightMargin belong to the
    // instance and are plain fields.
    registry.Add<FrameCounterLabel>("FrameCounterLabel")
        .Base("MonoBehaviour")
        .Field("frameCount", &FrameCounterLabel::frameCount)
        .Field("rightMargin", &FrameCounterLabel::rightMargin)
        .Property("fontSize", &FrameCounterLabel::sharedFontSize, &FrameCounterLabel::setSharedFontSize)
        .Constant("boxWidth", FrameCounterLabel::kBoxWidth)
        .Constant("boxBottomOffset", FrameCounterLabel::kBoxBottomOffset)
        .Constant("rightMarginShare", FrameCounterLabel::kRightMarginShare)
        .Constant("boxPadding", FrameCounterLabel::kBoxPadding);
    // These rows cover the layout, which each console has for itself. The text has no row because
    // `lines` is static and shared; it is reported once by the class-state writer that follows,
    // however many consoles a scene holds.
    registry.Add<OnScreenLogConsole>("OnScreenLogConsole")
        .Base("MonoBehaviour")
        .Field("fontSize", &OnScreenLogConsole::fontSize)
        .Field("x", &OnScreenLogConsole::x)
        .Field("y", &OnScreenLogConsole::y)
        .Field("marginPercent", &OnScreenLogConsole::marginPercent)
        .Field("width", &OnScreenLogConsole::width)
        .Field("topPercent", &OnScreenLogConsole::topPercent)
        .Field("leftPercent", &OnScreenLogConsole::leftPercent)
        .Field("widthPercent", &OnScreenLogConsole::widthPercent)
        .Constant("maxLines", OnScreenLogConsole::kMaxLines)
        .Constant("boxPadding", OnScreenLogConsole::kBoxPadding);
    // The lines are copied into a vector of strings through the container's iterators, which keeps
    // their order. The outer braces hold one key and value pair, so the result is an object with
    // the key "lines", and an empty console gives an empty list under it. As with the trophies,
    // the data is read when the lambda is called.
    engine::ClassState::Add("OnScreenLogConsole", [](engine::FieldWriter&) {
        return engine::Json{{"lines", engine::Json(std::vector<std::string>(OnScreenLogConsole::lines.begin(),
                                                                               OnScreenLogConsole::lines.end()))}};
    });
    // The property name is shared and lives outside the class, so the string reported here follows
    // that constant. Wrapping it in std::string gives the row a string that owns its text; the
    // other shared text names in this function are treated the same way.
    registry.Add<ArrowKeySpinTest>("ArrowKeySpinTest")
        .Base("MonoBehaviour")
        .Field("torque", &ArrowKeySpinTest::torque)
        .Field("targetRenderer", &ArrowKeySpinTest::targetRenderer)
        .Field("body", &ArrowKeySpinTest::body)
        .Constant("maxAngularVelocity", ArrowKeySpinTest::kMaxAngularVelocity)
        .Constant("shaderScale", ArrowKeySpinTest::kShaderScale)
        .Constant("shaderLimit", ArrowKeySpinTest::kShaderLimit)
        .Constant("spinShaderProperty", std::string(SpinShaderProperty));

    // Texture, shader and animation effects.
    registry.Add<FlipbookAnimator>("FlipbookAnimator")
        .Base("MonoBehaviour")
        .Field("frames", &FlipbookAnimator::frames)
        .Field("columns", &FlipbookAnimator::columns)
        .Field("rows", &FlipbookAnimator::rows)
        .Field("frameCount", &FlipbookAnimator::frameCount)
        .Field("framesPerSecond", &FlipbookAnimator::framesPerSecond)
        .Field("tiling", &FlipbookAnimator::tiling)
        .Field("scrollSpeed", &FlipbookAnimator::scrollSpeed)
        .Field("startTime", &FlipbookAnimator::startTime)
        .Field("offset", &FlipbookAnimator::offset)
        .Operation("SliceFrames", &FlipbookAnimator::SliceFrames);
    // Button figures are read from the class constants, but sliderColumnsX and the three ranges
    // are literals that repeat the arguments in FlipbookTestPanel::OnGUI. Moving the scroll slider
    // from 505, say, needs an edit in both places, or this row goes on reporting the old position.
    // The ranges list only the two ends: scroll values in between may be fractions, while rate and
    // tiling are cut to whole numbers.
    registry.Add<FlipbookTestPanel>("FlipbookTestPanel")
        .Base("MonoBehaviour")
        .Field("materials", &FlipbookTestPanel::materials)
        .Field("target", &FlipbookTestPanel::target)
        .Field("animator", &FlipbookTestPanel::animator)
        .Constant("targetName", std::string(FlipbookTargetName))
        .Constant("buttonSize", std::vector<float>{FlipbookTestPanel::kButtonWidth, FlipbookTestPanel::kButtonHeight})
        .Constant("buttonTop", FlipbookTestPanel::kButtonTop)
        .Constant("buttonStep", FlipbookTestPanel::kButtonStep)
        .Constant("leftColumnX", FlipbookTestPanel::kLeftColumnX)
        .Constant("rightColumnInset", FlipbookTestPanel::kRightColumnInset)
        .Constant("sliderColumnsX", std::vector<int>{10, 175, 340, 505, 670})
        .Constant("fpsRange", std::vector<int>{1, 100})
        .Constant("tilingRange", std::vector<int>{1, 500})
        .Constant("scrollRange", std::vector<int>{0, 5});
    // Material index and property name are fields and not constants, so two scrollers can be set
    // up for different materials or texture properties. `offset` is listed next to `rate`, so the
    // current position can be read as well as the setting.
    registry.Add<UvScroller>("UvScroller")
        .Base("MonoBehaviour")
        .Field("materialIndex", &UvScroller::materialIndex)
        .Field("rate", &UvScroller::rate)
        .Field("texturePropertyName", &UvScroller::texturePropertyName)
        .Field("offset", &UvScroller::offset);
    // This type and TextureScrollerAlt have the same single row, but they are unrelated classes to
    // the registry, so each needs its own entry and its own name.
    registry.Add<TextureScroller>("TextureScroller").Base("MonoBehaviour").Field("speed", &TextureScroller::speed);
    // The pointer names the Alt class, not TextureScroller: setting speed by name on one type
    // leaves the other as it was.
    registry.Add<TextureScrollerAlt>("TextureScrollerAlt")
        .Base("MonoBehaviour")
        .Field("speed", &TextureScrollerAlt::speed);
    // Two pairs of length and timer sit side by side: interval with timer, and blinkLength with
    // blinkTimer. The plain name `timer` belongs to the interval, which is easy to mix up when
    // setting values by name.
    registry.Add<TextureBlink>("TextureBlink")
        .Base("MonoBehaviour")
        .Field("targetObject", &TextureBlink::targetObject)
        .Field("normalTexture", &TextureBlink::normalTexture)
        .Field("blinkTexture", &TextureBlink::blinkTexture)
        .Field("interval", &TextureBlink::interval)
        .Field("timer", &TextureBlink::timer)
        .Field("blinkLength", &TextureBlink::blinkLength)
        .Field("blinkTimer", &TextureBlink::blinkTimer);
    // `speed` is set for each rotator, while the shader property is a shared name from outside the
    // class and the same for all of them.
    registry.Add<SkyboxRotator>("SkyboxRotator")
        .Base("MonoBehaviour")
        .Field("speed", &SkyboxRotator::speed)
        .Constant("rotationProperty", std::string(SkyboxRotationProperty));
    // The -1 is a literal with no class constant behind it, so it has to be kept equal to the
    // speed the class uses by hand. The two setters that follow have a speed field in its place,
    // and there the figure can be set on each instance.
    registry.Add<AnimationSpeedReverse>("AnimationSpeedReverse")
        .Base("MonoBehaviour")
        .Field("targetObject", &AnimationSpeedReverse::targetObject)
        .Field("stateName", &AnimationSpeedReverse::stateName)
        .Constant("speed", -1.0f);
    // Has the same three names as AnimationSpeedSetter. No type is written in the speed row,
    // because Field receives the member pointer, and that already carries the type of the member.
    registry.Add<AnimationSpeedSetterInt>("AnimationSpeedSetterInt")
        .Base("MonoBehaviour")
        .Field("targetObject", &AnimationSpeedSetterInt::targetObject)
        .Field("speed", &AnimationSpeedSetterInt::speed)
        .Field("stateName", &AnimationSpeedSetterInt::stateName);
    // A class of its own and not a base of the Int variant, so a field added to one of the two has
    // to be added to the other by hand if both should offer it.
    registry.Add<AnimationSpeedSetter>("AnimationSpeedSetter")
        .Base("MonoBehaviour")
        .Field("targetObject", &AnimationSpeedSetter::targetObject)
        .Field("speed", &AnimationSpeedSetter::speed)
        .Field("stateName", &AnimationSpeedSetter::stateName);
    // fadeLength comes from engine::Animation and not from this component, so it reports the
    // engine's default and moves with it. Because it is a constant and not a field, these rows
    // offer no way to give one object a longer fade than another.
    registry.Add<AnimationCrossFadeOnStart>("AnimationCrossFadeOnStart")
        .Base("MonoBehaviour")
        .Field("targetObject", &AnimationCrossFadeOnStart::targetObject)
        .Field("animationName", &AnimationCrossFadeOnStart::animationName)
        .Constant("fadeLength", engine::Animation::kDefaultFadeLength);

    // Console trophies.
    registry.Add<AchievementTrophyMap>("AchievementTrophyMap")
        .Base("MonoBehaviour")
        .Constant("keys", std::vector<std::string>(AchievementKeys.begin(), AchievementKeys.end()));
    // Age rows belong together by letter: ageCountryA with ageA, ageCountryB with ageB. The
    // country strings are shared constants from outside the class and the ages are members of it,
    // so a change to a pair touches two places. initialised and initResult are the only fields,
    // which makes them the part that can differ while running; UnlockTrophy is the one call
    // offered by name.
    registry.Add<TrophyService>("TrophyService")
        .Base("MonoBehaviour")
        .Field("initialised", &TrophyService::initialised)
        .Field("initResult", &TrophyService::initResult)
        .Constant("ageCountryA", std::string(AgeRestrictionCountryA))
        .Constant("ageA", TrophyService::kAgeCountryA)
        .Constant("ageCountryB", std::string(AgeRestrictionCountryB))
        .Constant("ageB", TrophyService::kAgeCountryB)
        .Constant("memoryPoolBytes", TrophyService::kMemoryPoolBytes)
        .Constant("furtherPoolScale", TrophyService::kFurtherPoolScale)
        .Constant("reportSuccessCall", TrophyService::kReportSuccessCall)
        .Operation("UnlockTrophy", &TrophyService::UnlockTrophy);

    // Fades and timed visibility.
    registry.Add<MaterialFader>("MaterialFader")
        .Base("MonoBehaviour")
        .Field("targetRenderer", &MaterialFader::targetRenderer)
        .Field("instant", &MaterialFader::instant)
        .Routine("MaterialFaderRoutine", &MaterialFader::MaterialFaderRoutine);
    // The renderer messages carry other names than their receivers: one row each.
    registry.Add<MaterialFloatFader>("MaterialFloatFader")
        .Base("MonoBehaviour")
        .Operation("RendererNotice", &MaterialFloatFader::FadeOut)
        .Operation("FadeOut", &MaterialFloatFader::FadeOut)
        .Operation("ObjectRevealed", &MaterialFloatFader::FadeIn)
        .Operation("FadeIn", &MaterialFloatFader::FadeIn);
    // The object is called `target` here, while the ramps that follow say `targetObject`. Code
    // that sets it by name cannot use one spelling for the whole family, and renaming either
    // string would cut off data written with the old one.
    registry.Add<AlphaRamp>("AlphaRamp")
        .Base("MonoBehaviour")
        .Field("target", &AlphaRamp::target)
        .Field("steps", &AlphaRamp::steps)
        .Field("holdTime", &AlphaRamp::holdTime)
        .Field("timer", &AlphaRamp::timer)
        .Field("triggered", &AlphaRamp::triggered);
    // This ramp and AlphaRampDown offer the same two names, so nothing in the rows tells them
    // apart. Whoever reads a listing has to go by the type name.
    registry.Add<AlphaRampUp>("AlphaRampUp")
        .Base("MonoBehaviour")
        .Field("targetObject", &AlphaRampUp::targetObject)
        .Field("rate", &AlphaRampUp::rate);
    // A block copied from a neighbour, as these two look alike, needs the class changed in three
    // kinds of place: the template argument, the name string and each member pointer. A forgotten
    // name string is the one the compiler lets through.
    registry.Add<AlphaRampDown>("AlphaRampDown")
        .Base("MonoBehaviour")
        .Field("targetObject", &AlphaRampDown::targetObject)
        .Field("rate", &AlphaRampDown::rate);
    // Offers targetObject and rate like the two ramps above and adds delay and timer. The registry
    // is told of MonoBehaviour as base and of no common ramp type, so all four rows are written
    // out.
    registry.Add<DelayedAlphaFadeOut>("DelayedAlphaFadeOut")
        .Base("MonoBehaviour")
        .Field("targetObject", &DelayedAlphaFadeOut::targetObject)
        .Field("rate", &DelayedAlphaFadeOut::rate)
        .Field("delay", &DelayedAlphaFadeOut::delay)
        .Field("timer", &DelayedAlphaFadeOut::timer);
    // The three objects are separate rows and not a list, so each is set under its own name and a
    // fourth would need both a member and a row. rate, delay and timer appear once and therefore
    // hold for all three.
    registry.Add<ColorRamp>("ColorRamp")
        .Base("MonoBehaviour")
        .Field("objectA", &ColorRamp::objectA)
        .Field("objectB", &ColorRamp::objectB)
        .Field("objectC", &ColorRamp::objectC)
        .Field("rate", &ColorRamp::rate)
        .Field("delay", &ColorRamp::delay)
        .Field("timer", &ColorRamp::timer);
    // `triggered` and `timer` show where the ramp stands, and `duration` is what the timer can be
    // read against. The tag itself has no row, so it can be neither seen nor changed through these
    // fields. There is no rate either, unlike in the ramps above.
    registry.Add<TagTriggeredAlphaRamp>("TagTriggeredAlphaRamp")
        .Base("MonoBehaviour")
        .Field("targetObject", &TagTriggeredAlphaRamp::targetObject)
        .Field("triggered", &TagTriggeredAlphaRamp::triggered)
        .Field("duration", &TagTriggeredAlphaRamp::duration)
        .Field("timer", &TagTriggeredAlphaRamp::timer);
    // level and appliedVolume are two members with a row each. Read both when checking a fade,
    // since one need not equal the other.
    registry.Add<AudioFadeOut>("AudioFadeOut")
        .Base("MonoBehaviour")
        .Field("targetObject", &AudioFadeOut::targetObject)
        .Field("level", &AudioFadeOut::level)
        .Field("appliedVolume", &AudioFadeOut::appliedVolume);
    // Only the target can be set by name. There is no rate, level or timer row as in the
    // neighbouring types, so a listing shows which object is affected but not how far the decay
    // has come.
    registry.Add<AudioVolumeDecay>("AudioVolumeDecay")
        .Base("MonoBehaviour")
        .Field("targetObject", &AudioVolumeDecay::targetObject);
    // `recursive` is a field here, so the choice is made on each instance. TimedRecursiveActivator
    // offers no such row, and there the type itself stands for the choice.
    registry.Add<TimedActivator>("TimedActivator")
        .Base("MonoBehaviour")
        .Field("targetObject", &TimedActivator::targetObject)
        .Field("delay", &TimedActivator::delay)
        .Field("timer", &TimedActivator::timer)
        .Field("recursive", &TimedActivator::recursive);
    // The rows of TimedActivator without `recursive`. Data moved from that type to this one must
    // drop that entry, as there is no field of that name to receive it.
    registry.Add<TimedRecursiveActivator>("TimedRecursiveActivator")
        .Base("MonoBehaviour")
        .Field("targetObject", &TimedRecursiveActivator::targetObject)
        .Field("delay", &TimedRecursiveActivator::delay)
        .Field("timer", &TimedRecursiveActivator::timer);
    // Unlike the two activators above it has no timer row, so the delay can be set by name but its
    // progress cannot be read from these fields.
    registry.Add<DestroyAfterDelay>("DestroyAfterDelay")
        .Base("MonoBehaviour")
        .Field("delay", &DestroyAfterDelay::delay)
        .Field("targetObject", &DestroyAfterDelay::targetObject);
    // Lists a single material, so the rows name no second one to go back to. `delay` and `timer`
    // are the same pair as in the activators, which lets a reader work out the time that is left.
    registry.Add<DelayedMaterialSwap>("DelayedMaterialSwap")
        .Base("MonoBehaviour")
        .Field("targetObject", &DelayedMaterialSwap::targetObject)
        .Field("material", &DelayedMaterialSwap::material)
        .Field("delay", &DelayedMaterialSwap::delay)
        .Field("timer", &DelayedMaterialSwap::timer);
    // Has a timer but no delay or length beside it, so a listing shows a time with nothing to
    // compare it with.
    registry.Add<RendererShownTimer>("RendererShownTimer")
        .Base("MonoBehaviour")
        .Field("targetObject", &RendererShownTimer::targetObject)
        .Field("timer", &RendererShownTimer::timer);
    // This type and the next two have no rows, and are listed so that objects carrying them can
    // still be resolved. Dropping an entry would leave its name unknown to the registry.
    registry.Add<EmptyBehaviourA>("EmptyBehaviourA").Base("MonoBehaviour");
    registry.Add<EmptyBehaviourB>("EmptyBehaviourB").Base("MonoBehaviour");
    registry.Add<EmptyBehaviourC>("EmptyBehaviourC").Base("MonoBehaviour");
    // Localisation and the first-run language.
    registry.Add<LocalizationTable>("LocalizationTable")
        .Base("MonoBehaviour")
        .Field("rightToLeftFont", &LocalizationTable::rightToLeftFont)
        .Constant("rowCounts", LocalizationTable::kRowCounts)
        .Constant("languages", LanguageCount)
        .Constant("rightToLeftLanguage", RightToLeftLanguage)
        .Field("table0", &LocalizationTable::table0)
        .Field("table1", &LocalizationTable::table1)
        .Field("table2", &LocalizationTable::table2)
        .Field("table3", &LocalizationTable::table3)
        .Field("table4", &LocalizationTable::table4);
    // The first five rows are state of the instance; the long run of constants after them gives
    // the figures for text size and for row and entry limits, read from the class so they follow
    // it. The limits are indices into rows and entries, so inserting a text in the middle shifts
    // what they refer to. textTriggerDefault is the exception: it is a shared preference default
    // from outside the class. RefreshAll is the one operation.
    registry.Add<LocalizedTextGroup>("LocalizedTextGroup")
        .Base("MonoBehaviour")
        .Field("entries", &LocalizedTextGroup::entries)
        .Field("language", &LocalizedTextGroup::language)
        .Field("firstFrame", &LocalizedTextGroup::firstFrame)
        .Field("lastTrigger", &LocalizedTextGroup::lastTrigger)
        .Field("entryIndex", &LocalizedTextGroup::entryIndex)
        .Constant("russianSizeScale", LocalizedTextGroup::kRussianSizeScale)
        .Constant("compactSize", LocalizedTextGroup::kCompactSize)
        .Constant("compactSizeOther", LocalizedTextGroup::kCompactSizeOther)
        .Constant("compactRow", LocalizedTextGroup::kCompactRow)
        .Constant("rightToLeftRowsUpTo", LocalizedTextGroup::kRightToLeftRowsUpTo)
        .Constant("longTextFirstEntry", LocalizedTextGroup::kLongTextFirstEntry)
        .Constant("longTextLastEntry", LocalizedTextGroup::kLongTextLastEntry)
        .Constant("longTextLargest", LocalizedTextGroup::kLongTextLargest)
        .Constant("longTextSmallest", LocalizedTextGroup::kLongTextSmallest)
        .Constant("longTextShortUpTo", LocalizedTextGroup::kLongTextShortUpTo)
        .Constant("longTextLongFrom", LocalizedTextGroup::kLongTextLongFrom)
        .Constant("textTriggerDefault", PrefTextTriggerDefault)
        .Operation("RefreshAll", &LocalizedTextGroup::RefreshAll);
    // The operation string is the same one that FirstRunLanguageSelector::Start hands to Invoke,
    // so the method, this row and that call should be renamed together. There are no field rows,
    // since the class has no instance data: its outcome goes into PlayerPrefs. chooseDelay follows
    // kChooseDelay.
    registry.Add<FirstRunLanguageSelector>("FirstRunLanguageSelector")
        .Base("MonoBehaviour")
        .Constant("chooseDelay", FirstRunLanguageSelector::kChooseDelay)
        .Operation("ChooseLanguage", &FirstRunLanguageSelector::ChooseLanguage);

    // The title menu and its settings panel.
    using TM = TitleMenu;
    // Rows run from scene references, labels, sprites and clips to the current settings, then
    // constants, operations and the fade routine. A new setting usually needs a row in several of
    // these groups: quality has a label, a value, a default and the Prev, Next and Apply
    // operations. The defaults and LanguageCount come from outside the class and are shared:
    // antialiasingDefault is the constant AntialiasingEffect reports below, and languages the one
    // LocalizationTable reports, so one edit moves both. Operation strings equal the method names
    // here, but only the method pointers are checked by the compiler.
    registry.Add<TM>("TitleMenu")
        .Base("MonoBehaviour")
        .Field("loadingPanel", &TM::loadingPanel)
        .Field("eventSystem", &TM::eventSystem)
        .Field("mainPanel", &TM::mainPanel)
        .Field("settingsPanel", &TM::settingsPanel)
        .Field("mainDefaultSelection", &TM::mainDefaultSelection)
        .Field("settingsDefaultSelection", &TM::settingsDefaultSelection)
        .Field("startLabel", &TM::startLabel)
        .Field("selectionAfterConfirm", &TM::selectionAfterConfirm)
        .Field("resetConfirmPanel", &TM::resetConfirmPanel)
        .Field("confirmDefaultSelection", &TM::confirmDefaultSelection)
        .Field("resolutionLabel", &TM::resolutionLabel)
        .Field("optionLabel", &TM::optionLabel)
        .Field("qualityLabel", &TM::qualityLabel)
        .Field("languageLabel", &TM::languageLabel)
        .Field("verticalSyncIcon", &TM::verticalSyncIcon)
        .Field("verticalSyncOffSprite", &TM::verticalSyncOffSprite)
        .Field("verticalSyncOnSprite", &TM::verticalSyncOnSprite)
        .Field("antialiasingIcon", &TM::antialiasingIcon)
        .Field("antialiasingOffSprite", &TM::antialiasingOffSprite)
        .Field("antialiasingOnSprite", &TM::antialiasingOnSprite)
        .Field("startedGraphic", &TM::startedGraphic)
        .Field("soundHolder", &TM::soundHolder)
        .Field("soundPool", &TM::soundPool)
        .Field("poolIndex", &TM::poolIndex)
        .Field("clickClip", &TM::clickClip)
        .Field("upClip", &TM::upClip)
        .Field("downClip", &TM::downClip)
        .Field("leftClip", &TM::leftClip)
        .Field("rightClip", &TM::rightClip)
        .Field("backClip", &TM::backClip)
        .Field("music", &TM::music)
        .Field("resolutions", &TM::resolutions)
        .Field("resolutionIndex", &TM::resolutionIndex)
        .Field("threeWayOption", &TM::threeWayOption)
        .Field("quality", &TM::quality)
        .Field("language", &TM::language)
        .Field("verticalSync", &TM::verticalSync)
        .Field("antialiasing", &TM::antialiasing)
        .Field("lastSelected", &TM::lastSelected)
        .Field("lastSoundTime", &TM::lastSoundTime)
        .Field("locked", &TM::locked)
        .Constant("quietTime", TM::kQuietTime)
        .Constant("verticalMoveAbove", TM::kVerticalMoveAbove)
        .Constant("fadePhaseLength", TM::kFadePhaseLength)
        .Constant("musicVolumeStart", TM::kMusicVolumeStart)
        .Constant("musicVolumeHalfway", TM::kMusicVolumeHalfway)
        .Constant("musicVolumeEnd", TM::kMusicVolumeEnd)
        .Constant("startRow", TM::kStartRow)
        .Constant("continueRow", TM::kContinueRow)
        .Constant("optionValues", TM::kOptionValues)
        .Constant("optionFirstRow", TM::kOptionFirstRow)
        .Constant("qualityLevels", TM::kQualityLevels)
        .Constant("qualityFirstRow", TM::kQualityFirstRow)
        .Constant("languages", LanguageCount)
        .Constant("resolutionIndexAtLoad", PrefResolutionIndexAtLoad)
        .Constant("resolutionIndexDefault", PrefResolutionIndexDefault)
        .Constant("threeWayOptionDefault", PrefThreeWayOptionDefault)
        .Constant("qualityDefault", PrefQualityLevelDefault)
        .Constant("vSyncDefault", PrefVSyncDefault)
        .Constant("antialiasingDefault", PrefAntialiasingDefault)
        .Operation("Select", &TM::Select)
        .Operation("StartGame", &TM::StartGame)
        .Operation("OpenSettings", &TM::OpenSettings)
        .Operation("CloseSettings", &TM::CloseSettings)
        .Operation("OpenResetConfirm", &TM::OpenResetConfirm)
        .Operation("ConfirmReset", &TM::ConfirmReset)
        .Operation("CloseConfirm", &TM::CloseConfirm)
        .Operation("Quit", &TM::Quit)
        .Operation("ResolutionPrev", &TM::ResolutionPrev)
        .Operation("ResolutionNext", &TM::ResolutionNext)
        .Operation("ApplyDisplay", &TM::ApplyDisplay)
        .Operation("OptionPrev", &TM::OptionPrev)
        .Operation("OptionNext", &TM::OptionNext)
        .Operation("QualityPrev", &TM::QualityPrev)
        .Operation("QualityNext", &TM::QualityNext)
        .Operation("ApplyQuality", &TM::ApplyQuality)
        .Operation("LanguagePrev", &TM::LanguagePrev)
        .Operation("LanguageNext", &TM::LanguageNext)
        .Operation("ApplyLanguage", &TM::ApplyLanguage)
        .Operation("ToggleVSync", &TM::ToggleVSync)
        .Operation("ToggleAntialiasing", &TM::ToggleAntialiasing)
        .Routine("TitleMenuStartFade", &TM::TitleMenuStartFade);
    // On the camera: follows the settings panel's antialiasing key.
    registry.Add<AntialiasingEffect>("AntialiasingEffect")
        .Base("ImageEffect")
        .Field("material", &AntialiasingEffect::material)
        .Constant("antialiasingDefault", PrefAntialiasingDefault);

    // Impact effects with their hit-stop, on the message target.
    registry.Add<ImpactEffectPool>("ImpactEffectPool")
        .Base("MonoBehaviour")
        .Field("slowTimeScale", &ImpactEffectPool::slowTimeScale)
        .Field("hitStopLength", &ImpactEffectPool::hitStopLength)
        .Field("firstEffects", &ImpactEffectPool::firstEffects)
        .Field("secondEffects", &ImpactEffectPool::secondEffects)
        .Field("nextIndex", &ImpactEffectPool::nextIndex)
        .Field("skipHitStop", &ImpactEffectPool::skipHitStop)
        .Field("firstParent", &ImpactEffectPool::firstParent)
        .Field("firstEffectPrefab", &ImpactEffectPool::firstEffectPrefab)
        .Field("secondParent", &ImpactEffectPool::secondParent)
        .Field("secondEffectPrefab", &ImpactEffectPool::secondEffectPrefab)
        .Constant("pairs", ImpactEffectPool::kPairs)
        .Constant("noHitStopAbove", ImpactEffectPool::kNoHitStopAbove)
        .Constant("noHitStopLift", ImpactEffectPool::kNoHitStopLift)
        .Constant("shownFor", ImpactEffectPool::kShownFor)
        .Operation("Spawn", &ImpactEffectPool::Spawn)
        .Routine("HitStopRoutine", &ImpactEffectPool::HitStopRoutine);
}

}  // namespace game
