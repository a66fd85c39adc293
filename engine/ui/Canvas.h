#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree. A screen-space canvas covers the screen: its rectangle is the
// screen size divided by the scale of the CanvasScaler on its object. An overlay canvas is
// placed so that world space is screen pixels; a camera canvas sits PlaneDistance in front of
// its camera and fills the view (without a camera it behaves as an overlay). Overlay canvases
// draw over camera canvases; among each kind, a higher sorting order draws on top.
class Canvas final : public Component {
  public:
    engine::RenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(engine::RenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, from the CanvasScaler on the object (1 without one).
    float ScaleFactor() const;
    // A canvas inside another canvas is part of that one's tree.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The camera the pointer sees this canvas through; null when screen pixels are world space.
    Camera* EventCamera() const;
    RectTransform* GetRectTransform() const;

    // Sizes the screen-space canvases to the screen and runs the layout groups. The engine does
    // this at the input and render phases of every frame; call it to see a layout change at once.
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class CanvasRegistry;

    // Places and sizes a screen-space root canvas for the current screen.
    void FitToScreen();

    engine::RenderMode renderMode_ = engine::RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
};

}  // namespace engine
