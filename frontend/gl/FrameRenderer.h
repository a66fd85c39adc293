#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace frontend {

class MeshCache;
class SceneRenderer;
class TextCache;
class TextureCache;
class UIRenderer;
class RenderTarget;
class ShaderProgram;
struct SceneFrame;
struct UIDrawList;

// What drawing one frame took.
struct RenderStats {
    int drawCalls = 0;
    float renderScale = 1.0f;
    // Size of the offscreen image the 3D scene was drawn at.
    glm::ivec2 sceneSize{0};
};

// Draws a world into the window's framebuffer: first the cameras that draw into render
// textures, each into its own image for the interface to show; then the 3D scene at the render
// pipeline's render scale (multisampled at the higher quality levels), offscreen and scaled up
// when that differs from the framebuffer's size; then the interface and the kits' overlays at
// full resolution. Needs a current OpenGL 3.3 context for its whole life.
class FrameRenderer {
  public:
    // Throws std::runtime_error when the GPU programs or buffers cannot be made.
    explicit FrameRenderer(std::optional<std::filesystem::path> fontFile);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // `overlayLines`: text drawn in a panel at the top left (the frame-time overlay).
    RenderStats Draw(engine::World& world, glm::ivec2 framebufferSize,
                     const std::vector<std::string>& overlayLines);

  private:
    void AppendOverlayPanel(const std::vector<std::string>& lines, glm::vec2 screen,
                            UIDrawList& list);
    // Resolves the target and draws it over the whole framebuffer.
    void DrawScaled(RenderTarget& target, glm::ivec2 framebufferSize);
    // Returns the draw calls made.
    int DrawRenderTextures(const SceneFrame& frame, int samples, int particlesPerBurst);

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UIRenderer> ui_;
    std::unique_ptr<RenderTarget> target_;
    // The images of the render textures, by name.
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> textureTargets_;
    std::unique_ptr<ShaderProgram> blit_;
    unsigned int emptyVertexArray_ = 0;
};

}  // namespace frontend
