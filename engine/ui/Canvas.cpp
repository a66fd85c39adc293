/*
 * Fits screen-space root canvases to the screen and tells which camera and root canvas apply. The
 * object is listed for lookup from Awake to OnDestroy, but takes part in layout and draw order
 * only between OnEnable and OnDisable. Setters merely store their values; the registry's next
 * layout pass calls FitToScreen, which applies them.
 */
#include "engine/ui/Canvas.h"

#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

// A disabled scaler counts as none.
float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsActiveAndEnabled()) {
        return 1.0f;
    }
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return scaler->ScaleFor(screen);
}

// The search starts at the parent, because starting at this object would find this very canvas.
bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject()->ParentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Climbs to the top without stopping at the first match, so the outermost enabled canvas wins. If
// the outermost is disabled, the next enabled one below it is returned.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* object = GetGameObject()->ParentObject(); object;
         object = object->ParentObject()) {
        if (Canvas* canvas = object->GetComponent<Canvas>();
            canvas && canvas->IsActiveAndEnabled()) {
            root = canvas;
        }
    }
    return root;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode_) {
        case engine::RenderMode::ScreenSpaceOverlay:
            return nullptr;
        // May be null when no camera is set; FitToScreen and the draw order then treat the canvas
        // as an overlay.
        case engine::RenderMode::ScreenSpaceCamera:
            return worldCamera_.Get();
        case engine::RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.Get() : Camera::Main();
    }
    return nullptr;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::ForceUpdateCanvases() {
    World::Current().Service<CanvasRegistry>().UpdateLayout();
}

void Canvas::Awake() {
    // FitToScreen uses the RectTransform without a null check, so it has to exist before the first
    // OnEnable.
    if (!GetComponent<RectTransform>()) {
        GetGameObject()->AddComponent<RectTransform>();
    }
    CanvasRegistry::Of(*this).List(GetGameObject(), &UINode::canvas, this);
    // Canvases bring the pointer routing with them.
    GetGameObject()->GetWorld().Service<EventSystem>();
}

void Canvas::OnDestroy() {
    CanvasRegistry::Of(*this).Unlist(GetGameObject(), &UINode::canvas);
}

void Canvas::OnEnable() {
    CanvasRegistry::Of(*this).Add(this);
    // Fits at once, so code that runs before the next layout pass already sees the right size.
    if (IsRootCanvas()) {
        FitToScreen();
    }
}

void Canvas::OnDisable() {
    CanvasRegistry::Of(*this).Remove(this);
}

void Canvas::FitToScreen() {
    if (renderMode_ == engine::RenderMode::WorldSpace) {
        return;
    }
    RectTransform* rect = GetRectTransform();
    Transform* transform = GetTransform();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float scale = ScaleFactor();
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920 x 1080 screen at scale 2 the rectangle is 960 x 540 units, and the local scale of
    // 2 set below brings it back to full size.
    rect->SetSizeDelta(Vector2(width, height) / scale);

    const Camera* camera = EventCamera();
    if (!camera) {
        transform->SetRotation(Quaternion::Identity());
        // The pivot is the centre, so placing it at half the screen size puts the lower left
        // corner on the world origin.
        transform->SetPosition({width * 0.5f, height * 0.5f, 0.0f});
        transform->SetLocalScale({scale, scale, 1.0f});
        return;
    }
    const Transform* view = camera->GetTransform();
    // World units per screen pixel at the canvas plane.
    const Vector3 top = camera->ScreenToWorldPoint({0.0f, height, planeDistance_});
    const Vector3 bottom = camera->ScreenToWorldPoint({0.0f, 0.0f, planeDistance_});
    // If top and bottom lie 20 units apart on a screen 1000 pixels high, a pixel is 0.02 units. At
    // scale 2 the local scale becomes 0.04, and the 500-unit rectangle spans those 20 units.
    const float unitsPerPixel = Vector3::Distance(top, bottom) / height;
    transform->SetRotation(view->Rotation());
    transform->SetPosition(view->Position() + view->Forward() * planeDistance_);
    transform->SetLocalScale({scale * unitsPerPixel, scale * unitsPerPixel, scale * unitsPerPixel});
}

}  // namespace engine
