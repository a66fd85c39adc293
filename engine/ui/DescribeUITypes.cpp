/*
 * Tells a TypeRegistry the names under which interface components, their settings and their enum
 * values are known. DescribeUITypes registers enums first, then the RectOffset struct, then the
 * components, nearly all with a function that fills in a TypeDescription. Those functions pair a
 * name with a getter and a setter, so values pass through the component's own accessors rather
 * than its fields. Small templates hold what several components share: object references, graphic
 * settings and the interactable flag. The strings are separate from the C++ names, so renaming an
 * accessor leaves the described name as it was.
 */
#include "engine/ui/DescribeUITypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A reference field kept by a component as a raw pointer getter and setter.
template <class Owner, class Target>
void Reference(TypeDescription<Owner>& type, std::string name, Target* (Owner::*getter)() const,
               void (Owner::*setter)(Target*)) {
    // Presents the raw pointer as a Handle: reading wraps what the getter returns, and writing
    // passes the setter whatever Get() yields, so an empty handle arrives as null. The lambdas
    // copy the member pointers, so they do not depend on this call's parameters after it returns.
    type.Property(
        std::move(name), [getter](const Owner& owner) { return Handle<Target>((owner.*getter)()); },
        [setter](Owner& owner, Handle<Target> target) { (owner.*setter)(target.Get()); });
}

// T must derive from Graphic, whose accessors are used through T. Returning the TypeDescription of
// T, not of Graphic, lets the caller continue the chain with members that only T has.
template <class T>
TypeDescription<T>& DescribeGraphic(TypeDescription<T>& type) {
    return type.Property("color", &Graphic::Color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

// Same pattern as DescribeGraphic, for types that derive from Selectable. Button, Slider and
// InputField begin with it, so a setting added here appears on all three.
template <class T>
TypeDescription<T>& DescribeSelectable(TypeDescription<T>& type) {
    return type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

// These five values are all that is described of the rectangle. A setting added to RectTransform
// stays unknown to the registry until it gets a line here.
void DescribeRectTransform(TypeDescription<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void DescribeCanvas(TypeDescription<Canvas>& type) {
    type.Property("renderMode", &Canvas::RenderMode, &Canvas::SetRenderMode)
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
    // Reference returns nothing, so a pointer setting stands as its own statement and cannot join
    // the chain above.
    Reference(type, "worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera);
}

// The mode decides which values count in ScaleFor: scaleFactor is read in ConstantPixelSize mode,
// the other three only in ScaleWithScreenSize, and matchWidthOrHeight only under the match mode of
// the same name. All are described regardless, so values for an inactive mode can still be set.
void DescribeCanvasScaler(TypeDescription<CanvasScaler>& type) {
    type.Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::MatchMode, &CanvasScaler::SetMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight);
}

void DescribeCanvasGroup(TypeDescription<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

// The setting named type maps to the ImageType accessors. The color and raycastTarget settings
// come first, from DescribeGraphic.
void DescribeImage(TypeDescription<Image>& type) {
    DescribeGraphic(type)
        .Property("sprite", &Image::Sprite, &Image::SetSprite)
        .Property("type", &Image::ImageType, &Image::SetImageType)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
}

void DescribeText(TypeDescription<Text>& type) {
    // A C++ member function cannot share its class's name, so the getter behind the text setting
    // is GetText.
    DescribeGraphic(type)
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment);
}

// Listeners are code; content only says whether the button takes presses.
void DescribeButton(TypeDescription<Button>& type) {
    DescribeSelectable(type);
}

// Authored values are where a control starts, not changes its listeners hear of.
void DescribeSlider(TypeDescription<Slider>& type) {
    // The range and wholeNumbers are listed ahead of value, the setting they bear on.
    DescribeSelectable(type)
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("direction", &Slider::FillDirection, &Slider::SetFillDirection)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
    Reference(type, "fillRect", &Slider::FillRect, &Slider::SetFillRect);
    Reference(type, "handleRect", &Slider::HandleRect, &Slider::SetHandleRect);
}

void DescribeScrollRect(TypeDescription<ScrollRect>& type) {
    Reference(type, "content", &ScrollRect::Content, &ScrollRect::SetContent);
    Reference(type, "viewport", &ScrollRect::Viewport, &ScrollRect::SetViewport);
    // The movementType setting maps to the Movement accessors and takes the values registered
    // below as ScrollRect.MovementType.
    type.Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::Movement, &ScrollRect::SetMovement)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::DecelerationRate,
                  &ScrollRect::SetDecelerationRate);
}

void DescribeInputField(TypeDescription<InputField>& type) {
    // As with the slider's value, text is written through the setter that does not notify. It is
    // the field's string, while textComponent below is a reference to a component and so takes the
    // other route.
    DescribeSelectable(type)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("text", &InputField::Text, &InputField::SetTextWithoutNotify);
    Reference(type, "textComponent", &InputField::TextComponent, &InputField::SetTextComponent);
}

// Shares no helper with the vertical group, so a setting common to both has to be added in both
// functions. Only this one describes childAlignment, and only the vertical one childControlWidth.
void DescribeHorizontalLayoutGroup(TypeDescription<HorizontalLayoutGroup>& type) {
    type.Property("padding", &HorizontalLayoutGroup::Padding, &HorizontalLayoutGroup::SetPadding)
        .Property("spacing", &HorizontalLayoutGroup::Spacing, &HorizontalLayoutGroup::SetSpacing)
        .Property("childAlignment", &HorizontalLayoutGroup::ChildAlignment,
                  &HorizontalLayoutGroup::SetChildAlignment);
}

void DescribeVerticalLayoutGroup(TypeDescription<VerticalLayoutGroup>& type) {
    type.Property("padding", &VerticalLayoutGroup::Padding, &VerticalLayoutGroup::SetPadding)
        .Property("spacing", &VerticalLayoutGroup::Spacing, &VerticalLayoutGroup::SetSpacing)
        .Property("childControlWidth", &VerticalLayoutGroup::ChildControlWidth,
                  &VerticalLayoutGroup::SetChildControlWidth);
}

void DescribeLayoutElement(TypeDescription<LayoutElement>& type) {
    type.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("preferredHeight", &LayoutElement::PreferredHeight,
                  &LayoutElement::SetPreferredHeight);
}

// The two axes are set independently but take the same FitMode enum, and both start as
// Unconstrained.
void DescribeContentSizeFitter(TypeDescription<ContentSizeFitter>& type) {
    type.Property("horizontalFit", &ContentSizeFitter::HorizontalFit,
                  &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit,
                  &ContentSizeFitter::SetVerticalFit);
}

// Each entry pairs the spelling used in descriptions with its enumerator. A new enumerator has no
// name in the registry until it is added to its list here.
void RegisterEnums(TypeRegistry& registry) {
    registry.RegisterEnum<RenderMode>("RenderMode",
                                      {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                       {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                       {"WorldSpace", RenderMode::WorldSpace}});
    using Scaler = CanvasScaler;
    // Enums nested in a class are registered under a dotted name that includes the class, which
    // keeps equal names in different classes apart. RenderMode and TextAnchor belong to no class
    // and use the bare name.
    registry.RegisterEnum<Scaler::ScaleMode>(
        "CanvasScaler.ScaleMode",
        {{"ConstantPixelSize", Scaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", Scaler::ScaleMode::ScaleWithScreenSize}});
    registry.RegisterEnum<Scaler::ScreenMatchMode>(
        "CanvasScaler.ScreenMatchMode",
        {{"MatchWidthOrHeight", Scaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", Scaler::ScreenMatchMode::Expand},
         {"Shrink", Scaler::ScreenMatchMode::Shrink}});
    registry.RegisterEnum<Image::Type>("Image.Type", {{"Simple", Image::Type::Simple},
                                                      {"Sliced", Image::Type::Sliced},
                                                      {"Tiled", Image::Type::Tiled},
                                                      {"Filled", Image::Type::Filled}});
    registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                     {"UpperCenter", TextAnchor::UpperCenter},
                                                     {"UpperRight", TextAnchor::UpperRight},
                                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                                     {"MiddleRight", TextAnchor::MiddleRight},
                                                     {"LowerLeft", TextAnchor::LowerLeft},
                                                     {"LowerCenter", TextAnchor::LowerCenter},
                                                     {"LowerRight", TextAnchor::LowerRight}});
    registry.RegisterEnum<Slider::Direction>("Slider.Direction",
                                             {{"LeftToRight", Slider::Direction::LeftToRight},
                                              {"RightToLeft", Slider::Direction::RightToLeft},
                                              {"BottomToTop", Slider::Direction::BottomToTop},
                                              {"TopToBottom", Slider::Direction::TopToBottom}});
    registry.RegisterEnum<ScrollRect::MovementType>(
        "ScrollRect.MovementType", {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                    {"Clamped", ScrollRect::MovementType::Clamped}});
    registry.RegisterEnum<ContentSizeFitter::FitMode>(
        "ContentSizeFitter.FitMode",
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

}  // namespace

void DescribeUITypes(TypeRegistry& registry) {
    // Enums go in ahead of the components whose properties use them, so their names are already
    // registered when those components are.
    RegisterEnums(registry);
    // RectOffset has public data members, so Field takes a member pointer where the components use
    // getter and setter pairs.
    registry.RegisterStruct<RectOffset>("RectOffset", [](TypeDescription<RectOffset>& type) {
        type.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    });

    // In each of these calls the template argument and the describe function's parameter must name
    // the same component type.
    registry.RegisterComponent<RectTransform>("RectTransform", DescribeRectTransform);
    registry.RegisterComponent<Canvas>("Canvas", DescribeCanvas);
    registry.RegisterComponent<CanvasScaler>("CanvasScaler", DescribeCanvasScaler);
    registry.RegisterComponent<CanvasGroup>("CanvasGroup", DescribeCanvasGroup);
    registry.RegisterComponent<Image>("Image", DescribeImage);
    registry.RegisterComponent<Text>("Text", DescribeText);
    registry.RegisterComponent<Button>("Button", DescribeButton);
    registry.RegisterComponent<Slider>("Slider", DescribeSlider);
    registry.RegisterComponent<ScrollRect>("ScrollRect", DescribeScrollRect);
    registry.RegisterComponent<InputField>("InputField", DescribeInputField);
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                                      DescribeHorizontalLayoutGroup);
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup",
                                                    DescribeVerticalLayoutGroup);
    registry.RegisterComponent<LayoutElement>("LayoutElement", DescribeLayoutElement);
    registry.RegisterComponent<ContentSizeFitter>("ContentSizeFitter", DescribeContentSizeFitter);
    // Registered by name alone: it has no describe function, so no settings are described for it.
    registry.RegisterComponent<RectMask2D>("RectMask2D");
}

}  // namespace engine
