#pragma once

#include <glm/vec2.hpp>

namespace frontend {

// An offscreen image with depth that the 3D scene renders into, at the render scale's size
// and, when asked, with multisampling resolved into a texture for the upscale.
class RenderTarget {
  public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Recreates the buffers when the size or sample count changed.
    void Prepare(glm::ivec2 size, int samples);
    void Bind() const;
    // Makes the drawn image readable through Texture().
    void Resolve() const;
    unsigned int Texture() const { return texture_; }

  private:
    void Release();

    glm::ivec2 size_{0};
    int samples_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned int texture_ = 0;
    unsigned int depth_ = 0;
    unsigned int multisampleFramebuffer_ = 0;
    unsigned int multisampleColor_ = 0;
};

}  // namespace frontend
