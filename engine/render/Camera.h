#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the scene, drawn over the whole screen or into a render texture. Projections follow
// the familiar engine: the field of view is vertical, in degrees, and screen points are pixels
// of the screen (or of the target texture) from the bottom-left with z the distance in front of
// the camera.
class Camera final : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera, in the order they were enabled, tagged "MainCamera"; null if
    // there is none.
    static Camera* Main();
    // Every enabled camera of the current world, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view of an orthographic camera, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Cameras draw in increasing depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit i set: objects on layer i are drawn.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Where the camera draws: the screen while the texture has no name.
    const RenderTexture& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexture texture);

    // Width over height of the screen, or of the target texture.
    float Aspect() const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at screenPoint.z in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the view's height at distance 1 in front of the camera (perspective) or at any
    // distance (orthographic).
    float HalfHeightAt(float distance) const;
    // The size in pixels of what the camera draws into.
    float PixelWidth() const;
    float PixelHeight() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192f, 0.302f, 0.475f, 0.0f};
    RenderTexture targetTexture_;
};

}  // namespace engine
