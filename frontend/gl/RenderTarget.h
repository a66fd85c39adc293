#pragma once

#include <glm/vec2.hpp>

namespace frontend {

// An offscreen image with depth that a 3D scene renders into, multisampled when asked. Its
// picture is read as a texture (multisampled ones resolved into it first) or resolved straight
// into the window's framebuffer.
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
    void Resolve();
    unsigned int Texture() const { return texture_; }
    // Copies the drawn image into the window's framebuffer, which must be of the same size.
    void ResolveToWindow() const;

  private:
    void Release();
    // The texture the picture is read from; for a multisampled target, made on first use.
    void MakeTexture();

    glm::ivec2 size_{0};
    int samples_ = 0;
    // Where the scene draws: the texture's framebuffer, or the multisampled one.
    unsigned int drawFramebuffer_ = 0;
    unsigned int depth_ = 0;
    unsigned int multisampleColor_ = 0;
    unsigned int textureFramebuffer_ = 0;
    unsigned int texture_ = 0;
};

}  // namespace frontend
