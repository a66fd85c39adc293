#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of everything that draws an object. The material is shared until someone asks for the
// renderer's own: GetMaterial() copies the shared material once and uses the copy from then on,
// so changing it leaves every other renderer alone.
class Renderer : public Component {
  public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // This renderer's own instance of its material, made on first use.
    const std::shared_ptr<Material>& GetMaterial();

    // The drawn volume, an axis-aligned box in world space.
    virtual engine::Bounds Bounds() const = 0;
    // Renderers draw on their object's layer.
    int Layer() const;

  protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

    // The box around a local box carried to world space by the transform.
    static engine::Bounds WorldBounds(const Transform& transform, const engine::Bounds& local);

  private:
    std::shared_ptr<Material> material_;
    // The copy GetMaterial made; it stays this renderer's own while it is the material in use.
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
