#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Bounds.h"

namespace engine {

// The familiar engine's built-in shapes, with its sizes: unit cube, sphere of diameter 1,
// capsule and cylinder 2 high and 1 wide, a 10 x 10 plane facing up, a 1 x 1 quad facing -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A mesh as the render data knows it: a name the front end draws by (a built-in shape or a
// model resource) and its local bounds. Meshes are immutable and shared.
class Mesh {
  public:
    Mesh(std::string name, engine::Bounds bounds);

    // The shared built-in mesh of that shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const std::string& Name() const { return name_; }
    engine::Bounds Bounds() const { return bounds_; }
    // Which built-in shape this is, if any.
    std::optional<PrimitiveType> Shape() const { return shape_; }

  private:
    std::string name_;
    engine::Bounds bounds_;
    std::optional<PrimitiveType> shape_;
};

}  // namespace engine
