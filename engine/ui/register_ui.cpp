/*
 * Binds the UI component types to the names under which scene files refer to them. Each entry
 * pairs a property name with a getter and a setter, names its base type, and may expose a method
 * as an operation. Graphic and Selectable are added before the types that name them as their base,
 * and those types list only what they add themselves.
 */
#include "engine/ui/register_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"

namespace engine {

// The compiler checks the member pointers but not the strings. Renaming a C++ accessor is harmless
// once it is updated here; renaming a string changes the scene format.
void RegisterUiComponents(TypeRegistry& registry) {
    using RT = RectTransform;
    // anchoredPosition last: it is kept while the anchors, pivot and size change.
    registry.Add<RT>("RectTransform")
        .Base("Component")
        .Property("anchorMin", &RT::anchorMin, &RT::setAnchorMin)
        .Property("anchorMax", &RT::anchorMax, &RT::setAnchorMax)
        .Property("pivot", &RT::pivot, &RT::setPivot)
        .Property("sizeDelta", &RT::sizeDelta, &RT::setSizeDelta)
        .Property("anchoredPosition", &RT::anchoredPosition, &RT::setAnchoredPosition);

    // A group acts on what lies below it: Graphic::Raycast heeds blocking groups above the
    // graphic, and Selectable::IsInteractable needs the groups above it to allow interaction.
    registry.Add<CanvasGroup>("CanvasGroup")
        .Base("Behaviour")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::setBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::setIgnoreParentGroups);

    // Image sizing reads referencePixelsPerUnit from the root canvas, so a value set on a nested
    // canvas does not change what SetNativeSize computes.
    registry.Add<Canvas>("Canvas")
        .Base("Behaviour")
        .Property("renderMode", &Canvas::renderMode, &Canvas::setRenderMode)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::setOverrideSorting)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::setReferencePixelsPerUnit);

    using CS = CanvasScaler;
    // The scaler has a referencePixelsPerUnit of its own, bound to its own accessors and separate
    // from the Canvas property of that name.
    registry.Add<CS>("CanvasScaler")
        .Base("Behaviour")
        .Property("uiScaleMode", &CS::uiScaleMode, &CS::setUiScaleMode)
        .Property("scaleFactor", &CS::scaleFactor, &CS::setScaleFactor)
        .Property("referenceResolution", &CS::referenceResolution, &CS::setReferenceResolution)
        .Property("screenMatchMode", &CS::screenMatchMode, &CS::setScreenMatchMode)
        .Property("matchWidthOrHeight", &CS::matchWidthOrHeight, &CS::setMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CS::referencePixelsPerUnit, &CS::setReferencePixelsPerUnit);

    // Holds the two properties that Text and Image share. Colour components are not clamped by the
    // setter, so a value such as 1.5 is kept.
    registry.Add<Graphic>("Graphic")
        .Base("Behaviour")
        .Abstract()
        .Property("color", &Graphic::color, &Graphic::setColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget);

    // Colour and raycastTarget are not repeated here because they belong to the Graphic base.
    registry.Add<Text>("Text")
        .Base("Graphic")
        .Property("text", &Text::text, &Text::setText)
        .Property("font", &Text::font, &Text::setFont)
        .Property("fontStyle", &Text::fontStyle, &Text::setFontStyle)
        .Property("fontSize", &Text::fontSize, &Text::setFontSize)
        .Property("alignment", &Text::alignment, &Text::setAlignment)
        .Property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::setSupportRichText)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::setHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::setVerticalOverflow);

    // Values pass through the setters, so a fillAmount of 1.5 is stored as 1. The alpha threshold
    // is stored as given: 0 or less accepts the whole rect, and more than 1 accepts no point.
    registry.Add<Image>("Image")
        .Base("Graphic")
        .Property("sprite", &Image::sprite, &Image::setSprite)
        .Property("imageType", &Image::type, &Image::setType)  // "type" names the component in scene files
        .Property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .Property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect)
        .Property("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold,
                  &Image::setAlphaHitTestMinimumThreshold)
        .Operation("SetNativeSize", &Image::SetNativeSize);

    // Stores the object's own interactable flag, not the result of IsInteractable, which also
    // depends on the canvas groups above and would mix their state into this field.
    registry.Add<Selectable>("Selectable")
        .Base("Behaviour")
        .Property("interactable", &Selectable::interactable, &Selectable::setInteractable)
        .Property("navigation", &Selectable::navigation, &Selectable::setNavigation)
        .Operation("Select", &Selectable::Select);

    // The cast picks the const getter, since the bare name of an overloaded method does not tell
    // the template which one to take.
    registry.Add<Button>("Button")
        .Base("Selectable")
        .Property("onClick", static_cast<const SceneEvent& (Button::*)() const>(&Button::onClick), &Button::setOnClick)
        .Operation("Press", &Button::Press);

    using ES = EventSystem;
    // firstSelectedGameObject is the fallback when the input module activates with nothing
    // selected. Turning sendNavigationEvents off stops move, submit and cancel, but pointer events
    // still run.
    registry.Add<ES>("EventSystem")
        .Base("Behaviour")
        .Property("firstSelectedGameObject", &ES::firstSelectedGameObject, &ES::setFirstSelectedGameObject)
        .Property("sendNavigationEvents", &ES::sendNavigationEvents, &ES::setSendNavigationEvents);

    using SIM = StandaloneInputModule;
    // The axis and button names are looked up on the player that playerId selects; if there is no
    // such player, only pointer input works. An inputActionsPerSecond of 10 means 0.1 seconds
    // between repeats, and 0 or less means no wait between them.
    registry.Add<SIM>("StandaloneInputModule")
        .Base("Behaviour")
        .Property("playerId", &SIM::playerId, &SIM::setPlayerId)
        .Property("horizontalAxis", &SIM::horizontalAxis, &SIM::setHorizontalAxis)
        .Property("verticalAxis", &SIM::verticalAxis, &SIM::setVerticalAxis)
        .Property("submitButton", &SIM::submitButton, &SIM::setSubmitButton)
        .Property("secondSubmitButton", &SIM::secondSubmitButton, &SIM::setSecondSubmitButton)
        .Property("cancelButton", &SIM::cancelButton, &SIM::setCancelButton)
        .Property("inputActionsPerSecond", &SIM::inputActionsPerSecond, &SIM::setInputActionsPerSecond)
        .Property("repeatDelay", &SIM::repeatDelay, &SIM::setRepeatDelay)
        .Property("moveDeadZone", &SIM::moveDeadZone, &SIM::setMoveDeadZone);

    // The cast selects the const overload of triggers. The setter replaces the whole list, so
    // entries already present are not merged with the loaded ones.
    registry.Add<EventTrigger>("EventTrigger")
        .Base("Behaviour")
        .Property("triggers", static_cast<const std::vector<EventTrigger::Entry>& (EventTrigger::*)() const>(
                                  &EventTrigger::triggers),
                  &EventTrigger::setTriggers);
}

}  // namespace engine
