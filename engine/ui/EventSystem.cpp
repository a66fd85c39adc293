/*
 * Turns the pointer state of each frame into handler calls on interface objects. Process runs as a
 * frame hook and picks Press, Move or Release, which share one PointerEventData whose handles
 * remember the pressed, dragged and entered objects between frames. They raycast for the top hit,
 * keep enter and exit up to date, and use the handler templates to climb from the hit object to a
 * parent that listens. Handlers may destroy objects, so several targets are kept in handles and
 * read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

constexpr float kMultiClickSeconds = 0.3f;

template <class Handler>
bool HasHandler(const GameObject* object) {
    for (Component* component : object->ComponentPointers()) {
        // The handler interfaces do not derive from Component, so dynamic_cast crosses to them
        // through the component's actual type.
        if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Calls every active and enabled Handler on the object.
template <class Handler, class Call>
void Execute(GameObject* target, Call call) {
    if (!target) {
        return;
    }
    for (Component* component : target->ComponentPointers()) {
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler && component->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

// The object, from start up through its parents, that handles the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->ParentObject()) {
        if (HasHandler<Handler>(object)) {
            return object;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    // The handler is found before anything is called, and returned even if its callbacks disable
    // it; null means nobody took the event.
    GameObject* handler = GetEventHandler<Handler>(start);
    Execute<Handler>(handler, call);
    return handler;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world.Service<InputState>();
    world.Service<CanvasRegistry>();
    frameHook_ = world.AddFrameHook(FramePhase::EventSystem, [this] { Process(); });
}

EventSystem& EventSystem::Current() {
    return World::Current().Service<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    // A raycast sees this frame's layout; a frame without pointer events lays nothing out here.
    CanvasRegistry& canvases = world_.Service<CanvasRegistry>();
    canvases.UpdateLayout();
    return GraphicRaycaster::RaycastAll(canvases, screenPosition);
}

GameObject* EventSystem::ObjectUnderPointer() const {
    return TopHit(world_.Service<InputState>().PointerPosition()).gameObject;
}

RaycastResult EventSystem::TopHit(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    // A miss still carries the position, with a null gameObject, so callers can read the result
    // without a check.
    return hits.empty() ? RaycastResult{nullptr, screenPosition, 0, 0} : hits.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // An OnSelect or OnDeselect handler that tries to change the selection lands here, which keeps
    // the two notifications from nesting.
    if (selecting_) {
        Log::Error("EventSystem: an object cannot be selected while the selection is changing",
                   object ? object->Name() : std::string());
        return;
    }
    if (object == selected_.Get()) {
        return;
    }
    selecting_ = true;
    GameObject* previous = selected_.Get();
    // Stored before the handlers run, so they already see the new selection.
    selected_ = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Process() {
    const InputState& input = world_.Service<InputState>();
    const Vector2 position = input.PointerPosition();
    if (input.PointerDown() && input.PointerUp()) {
        // Both in one frame: still held means the old press ended before the new one began.
        if (input.PointerHeld()) {
            Release(position);
            Press(position);
        } else {
            Press(position);
            Release(position);
        }
    } else if (input.PointerDown()) {
        Press(position);
    } else if (input.PointerUp()) {
        Release(position);
    } else if (pressed_ && position != pointer_.position) {
        // Reached only while pressed, so a lifted pointer never hovers.
        Move(position);
    }
}

void EventSystem::Press(Vector2 position) {
    if (pressed_) {
        // A second press without a release first ends the old one at its last known position.
        Release(pointer_.position);
    }
    pressed_ = true;
    pointer_.position = position;
    pointer_.pressPosition = position;
    pointer_.delta = Vector2::Zero();
    pointer_.pointerCurrentRaycast = TopHit(position);
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.dragging = false;
    GameObject* target = pointer_.pointerCurrentRaycast.gameObject;
    Handle<GameObject> targetHandle(target);
    UpdateEnter(target);

    // This only clears: selecting the pressed object is left to handlers. Pressing inside the
    // selected object keeps it, and with no selection and no select handler both sides are null.
    if (GetEventHandler<ISelectHandler>(targetHandle.Get()) != selected_.Get()) {
        SetSelectedGameObject(nullptr);
    }
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        targetHandle.Get(),
        [this](IPointerDownHandler& handler) { handler.OnPointerDown(pointer_); });
    if (!pressed) {
        // Without a down handler the click handler becomes the pressed object, so Release has
        // something to compare with.
        pressed = GetEventHandler<IPointerClickHandler>(targetHandle.Get());
    }
    const float now = engine::Time::UnscaledTime();
    // Time runs from press to press. Presses on one object at 10.0, 10.2 and 10.6 seconds give
    // counts 1, 2 and 1, as the last gap is 0.4.
    if (pressed && pressed == lastPress_.Get() && now - pointer_.clickTime < kMultiClickSeconds) {
        ++pointer_.clickCount;
    } else {
        pointer_.clickCount = 1;
    }
    pointer_.clickTime = now;
    lastPress_ = pressed;
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = targetHandle.Get();
    pointer_.eligibleForClick = true;
    pointer_.pointerDrag = GetEventHandler<IDragHandler>(targetHandle.Get());
    Execute<IInitializePotentialDragHandler>(pointer_.pointerDrag.Get(),
                                             [this](IInitializePotentialDragHandler& handler) {
                                                 handler.OnInitializePotentialDrag(pointer_);
                                             });
}

void EventSystem::Move(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = TopHit(position);
    UpdateEnter(pointer_.pointerCurrentRaycast.gameObject);
    // Runs before the drag call, so the move that crosses the threshold sends both OnBeginDrag and
    // OnDrag.
    BeginDragIfFarEnough();
    if (pointer_.dragging) {
        Execute<IDragHandler>(pointer_.pointerDrag.Get(),
                              [this](IDragHandler& handler) { handler.OnDrag(pointer_); });
    }
}

void EventSystem::BeginDragIfFarEnough() {
    GameObject* drag = pointer_.pointerDrag.Get();
    const float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root. With threshold 10, a move of (6, 8) gives 100 and starts
    // the drag; (6, 7) gives 85 and does not.
    if (!drag || pointer_.dragging ||
        (pointer_.position - pointer_.pressPosition).SqrMagnitude() < threshold * threshold) {
        return;
    }
    pointer_.dragging = true;
    Execute<IBeginDragHandler>(
        drag, [this](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer_); });
    // A drag taken by another object (a list under a button) cancels the press.
    if (GameObject* pressed = pointer_.pointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(
            pressed, [this](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
        // With pointerPress cleared as well, Release sends this object neither a second up nor a
        // click.
        pointer_.eligibleForClick = false;
        pointer_.pointerPress.Reset();
        pointer_.rawPointerPress.Reset();
    }
}

void EventSystem::Release(Vector2 position) {
    if (!pressed_) {
        return;
    }
    if (position != pointer_.position) {
        // Delivers the last stretch of movement first, so a drag gets its final position before it
        // ends.
        Move(position);
    }
    pressed_ = false;
    pointer_.pointerCurrentRaycast = TopHit(position);
    Handle<GameObject> releasedOver(pointer_.pointerCurrentRaycast.gameObject);
    Handle<GameObject> pressed = pointer_.pointerPress;
    Execute<IPointerUpHandler>(
        pressed.Get(), [this](IPointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(releasedOver.Get());
    // The click handler under the release must be the object pressed; a press that slid onto
    // another button clicks neither.
    if (pressed && pressed.Get() == clickHandler && pointer_.eligibleForClick) {
        Execute<IPointerClickHandler>(clickHandler, [this](IPointerClickHandler& handler) {
            handler.OnPointerClick(pointer_);
        });
    }
    if (pointer_.dragging) {
        Execute<IEndDragHandler>(pointer_.pointerDrag.Get(),
                                 [this](IEndDragHandler& handler) { handler.OnEndDrag(pointer_); });
    }
    pointer_.pointerPress.Reset();
    pointer_.rawPointerPress.Reset();
    pointer_.pointerDrag.Reset();
    pointer_.eligibleForClick = false;
    pointer_.dragging = false;
    UpdateEnter(nullptr);
}

void EventSystem::UpdateEnter(GameObject* entered) {
    Handle<GameObject> previous = pointer_.pointerEnter;
    if (previous.Get() == entered) {
        return;
    }
    Handle<GameObject> enteredHandle(entered);
    GameObject* common = nullptr;
    // Finds the nearest ancestor shared by both objects. Moving from child B to child C of A makes
    // A common, so B exits and C enters while A hears nothing. When entered is null the search is
    // skipped and exits run up to the root.
    for (GameObject* object = previous.Get(); object && entered; object = object->ParentObject()) {
        if (entered->GetTransform()->IsChildOf(object->GetTransform())) {
            common = object;
            break;
        }
    }
    Handle<GameObject> commonHandle(common);
    for (GameObject* object = previous.Get(); object && object != commonHandle.Get();
         object = object->ParentObject()) {
        Execute<IPointerExitHandler>(
            object, [this](IPointerExitHandler& handler) { handler.OnPointerExit(pointer_); });
    }
    // Changed between the two loops: exit handlers still see the old object, enter handlers the
    // new one.
    pointer_.pointerEnter = enteredHandle;
    for (GameObject* object = enteredHandle.Get(); object && object != commonHandle.Get();
         object = object->ParentObject()) {
        Execute<IPointerEnterHandler>(
            object, [this](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer_); });
    }
}

}  // namespace engine
