/*
 * Turns a name or label into a tap on an interface control and reports how it went. Find picks one
 * switched-on control from the whole hierarchy, Aim checks that a pointer at its centre would
 * reach it, and Press injects the tap, steps the world once and looks for its effect. Each stage
 * passes on a refusal text, and an empty one from Refusal means there is no objection. Aim and
 * Press by name run Find first and then hand over to their overloads for a control.
 */
#include "engine/runtime/PressPath.h"

#include <vector>

#include <fmt/format.h>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A cross-cast from Component to the handler interface, so it holds for any component class that
// also implements the interface.
bool TakesClicks(const Component* component) {
    return dynamic_cast<const IPointerClickHandler*>(component) != nullptr;
}

// Every control in hierarchy order, switched off or not, so that a hidden one is reported as
// hidden rather than as missing.
void CollectControls(GameObject& object, std::vector<Selectable*>& controls) {
    for (Selectable* control : object.GetComponents<Selectable>()) {
        if (TakesClicks(control)) {
            controls.push_back(control);
        }
    }
    for (GameObject* child : object.ChildObjects()) {
        CollectControls(*child, controls);
    }
}

// The query must be the whole path or start right after a '/'. For "HomeScreen/StartButton", 22
// characters, "StartButton" has a '/' before it at index 10 and matches; "Button" has a 't' at
// index 15 and does not.
bool PathMatches(std::string_view path, std::string_view query) {
    if (path == query) {
        return true;
    }
    return path.size() > query.size() && path.ends_with(query) &&
           path[path.size() - query.size() - 1] == '/';
}

bool LabelMatches(const Selectable& control, std::string_view query) {
    for (const Text* label : control.GetComponentsInChildren<Text>(true)) {
        if (label->GetText() == query) {
            return true;
        }
    }
    return false;
}

// The object nearest the root that is switched off.
const GameObject* OutermostInactive(const GameObject& object) {
    const GameObject* outermost = nullptr;
    // The walk goes on to the root and each inactive object replaces the one before, so the last
    // one kept is the outermost; null when none is switched off.
    for (const GameObject* at = &object; at; at = at->ParentObject()) {
        if (!at->ActiveSelf()) {
            outermost = at;
        }
    }
    return outermost;
}

// The object a click at this hit goes to: the hit element or the first parent that takes clicks.
GameObject* ClickTarget(GameObject* hit) {
    for (GameObject* object = hit; object; object = object->ParentObject()) {
        for (Component* component : object->ComponentPointers()) {
            // A disabled handler is passed over, and the search goes on to the parents.
            if (TakesClicks(component) && component->IsActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

std::string Quoted(const GameObject& object) {
    return fmt::format("'{}'", PressPath::PathOf(object));
}

// Where a finger would touch the control, or the reason it cannot.
bool CentreOnScreen(const Selectable& control, Vector2& point, std::string& refusal) {
    const RectTransform* rect = control.GetComponent<RectTransform>();
    Canvas* canvas = control.GetComponentInParent<Canvas>();
    if (!rect || !canvas) {
        refusal = Quoted(*control.GetGameObject()) + " is not an element of a canvas";
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners, which holds for a rotated rectangle as well.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    point = RectTransformUtility::WorldToScreenPoint(canvas->RootCanvas()->EventCamera(), centre);
    // The low edges count as on screen and the high ones do not: at width 1080, x 0 passes and x
    // 1080 is refused.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(Screen::Width()) ||
        point.y >= static_cast<float>(Screen::Height())) {
        refusal = fmt::format("{} is off the screen at ({}, {})", Quoted(*control.GetGameObject()),
                              point.x, point.y);
        return false;
    }
    return true;
}

// Goes from the control's own state outwards. By the last test its own flags are known to be on,
// so what remains is put down to a canvas group.
std::string Refusal(const Selectable& control) {
    const std::string name = Quoted(*control.GetGameObject());
    if (!control.Enabled()) {
        return name + " is disabled";
    }
    if (!control.Interactable()) {
        return name + " is not interactable";
    }
    if (!control.IsInteractable()) {
        return name + " is locked by a canvas group above it";
    }
    return {};
}

}  // namespace

std::string PressPath::PathOf(const GameObject& object) {
    const GameObject* parent = object.ParentObject();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

Selectable* PressPath::Find(World& world, std::string_view pathOrLabel, std::string& refusal) {
    std::vector<Selectable*> controls;
    for (GameObject* root : world.RootObjects()) {
        CollectControls(*root, controls);
    }
    std::vector<Selectable*> matches;
    std::vector<Selectable*> shown;
    for (Selectable* control : controls) {
        // One test for both kinds of match, so a control whose path and label both fit is listed
        // once and does not look ambiguous.
        if (PathMatches(PathOf(*control->GetGameObject()), pathOrLabel) ||
            LabelMatches(*control, pathOrLabel)) {
            matches.push_back(control);
            if (control->GetGameObject()->ActiveInHierarchy()) {
                shown.push_back(control);
            }
        }
    }
    // Hidden matches do not count against a single visible one; they matter only for the refusal.
    if (shown.size() == 1) {
        return shown.front();
    }
    if (matches.empty()) {
        refusal = fmt::format("no control is named or labelled '{}'", pathOrLabel);
    } else if (shown.empty()) {
        const GameObject& hidden = *matches.front()->GetGameObject();
        // Never null here: an object that is not active in the hierarchy is switched off itself or
        // has a parent that is.
        const GameObject& off = *OutermostInactive(hidden);
        refusal = &off == &hidden
                      ? Quoted(hidden) + " is switched off"
                      : Quoted(hidden) + " is hidden: " + Quoted(off) + " is switched off";
    } else {
        refusal = fmt::format("'{}' names {} switched-on controls:", pathOrLabel, shown.size());
        for (const Selectable* control : shown) {
            refusal += fmt::format(" {}", Quoted(*control->GetGameObject()));
        }
    }
    return nullptr;
}

PressAim PressPath::Aim(World& world, std::string_view pathOrLabel) {
    PressAim aim;
    Selectable* control = Find(world, pathOrLabel, aim.refusal);
    return control ? Aim(world, *control) : aim;
}

PressAim PressPath::Aim(World& world, Selectable& control) {
    PressAim aim;
    aim.refusal = Refusal(control);
    if (!aim.refusal.empty()) {
        return aim;
    }
    // Comes before the centre is measured and the ray is cast, as both read the canvas layout and
    // no frame is run here to refresh it.
    Canvas::ForceUpdateCanvases();
    if (!CentreOnScreen(control, aim.point, aim.refusal)) {
        return aim;
    }
    const std::vector<RaycastResult> hits = world.Service<EventSystem>().RaycastAll(aim.point);
    // Only the front hit counts. A hit on a button's label climbs to the button and is accepted,
    // while a panel in front leads elsewhere or to null.
    GameObject* target = hits.empty() ? nullptr : ClickTarget(hits.front().gameObject);
    if (target != control.GetGameObject()) {
        // Names the element that was hit, not the parent that would have taken its click.
        aim.refusal =
            hits.empty() ? Quoted(*control.GetGameObject()) + " has no raycast target at its centre"
                         : Quoted(*control.GetGameObject()) + " is covered by " +
                               Quoted(*hits.front().gameObject);
        return aim;
    }
    aim.control = &control;
    return aim;
}

PressResult PressPath::Press(World& world, std::string_view pathOrLabel, float frameTime) {
    PressResult refused;
    Selectable* control = Find(world, pathOrLabel, refused.refusal);
    return control ? Press(world, *control, frameTime) : refused;
}

PressResult PressPath::Press(World& world, Selectable& control, float frameTime) {
    PressResult result;
    // Set before aiming, so a refused press still tells which control was found.
    result.control = PathOf(*control.GetGameObject());
    const PressAim aim = Aim(world, control);
    result.point = aim.point;
    if (!aim) {
        result.refusal = aim.refusal;
        return result;
    }
    const Vector2 point = aim.point;

    // A button tells of its click; any other control is selected by the press. The control
    // may be gone after the frame, so its name is taken now.
    const std::string name = Quoted(*control.GetGameObject());
    // Handlers run in the frame may destroy the object or the button; the handles are checked
    // after the step instead of using the reference again.
    const Handle<GameObject> object(control.GetGameObject());
    Button* button = dynamic_cast<Button*>(&control);
    const Handle<Button> buttonHandle(button);
    bool clicked = false;
    // The listener writes to a local variable of this call, so it must be removed before returning
    // if the button still exists.
    const auto listener =
        button ? button->OnClick().AddListener([&clicked] { clicked = true; }) : 0;
    InputState& input = world.Service<InputState>();
    // Both go in before the one step, so that frame receives the whole tap; HeadlessDriver::Tap
    // spreads it over two.
    input.InjectPointerDown(point);
    input.InjectPointerUp(point);
    world.Step(frameTime);
    if (button) {
        if (Button* alive = buttonHandle.Get()) {
            alive->OnClick().RemoveListener(listener);
        }
    } else {
        // An object destroyed during the frame counts as not pressed, whereas a destroyed button
        // still counts if its click came first.
        clicked =
            object && world.Service<EventSystem>().CurrentSelectedGameObject() == object.Get();
    }
    result.pressed = clicked;
    // Unlike the refusals from Aim, this one comes after the frame has run, so the world has moved
    // on.
    if (!clicked) {
        result.refusal = name + " did not take the press";
    }
    return result;
}

}  // namespace engine
