#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frontend/draw/SceneFrame.h"
#include "frontend/gl/LitPrograms.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class MeshCache;
class TextureCache;
struct ShaderLights;

// Draws a scene frame into the bound render target: for each camera of that target in depth
// order, its clear (sky, colour or depth), the opaque objects, the transparent ones far to near,
// then the particles. Objects outside a camera's view or culling mask are skipped; small or far
// ones use coarser meshes. Objects sharing a mesh and a texture are drawn together, instanced, as
// a software renderer pays for every draw call.
class SceneRenderer {
  public:
    SceneRenderer(MeshCache& meshes, TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the cameras whose target texture is named `target` (empty: the screen's cameras)
    // over a clear image: dark blue for the screen, transparent for a texture, so the interface
    // shows through where its cameras draw nothing. Returns the draw calls made.
    int Draw(const SceneFrame& frame, std::string_view target, int particlesPerBurst);

  private:
    struct Batch;
    struct Pass;

    // Culls, shades and batches the frame's objects for one camera.
    Pass Prepare(const SceneFrame& frame, const CameraView& camera);
    int DrawCamera(const SceneFrame& frame, const CameraView& camera, int particlesPerBurst);
    void SetFrameUniforms(ShaderProgram& lit, const SceneFrame& frame, const CameraView& camera,
                          const ShaderLights& lights);
    int DrawSky(const SceneFrame& frame, const glm::mat4& viewProjection);
    int DrawParticles(const SceneFrame& frame, const CameraView& camera, int particlesPerBurst);
    void DrawBatch(const Batch& batch);

    MeshCache& meshes_;
    TextureCache& textures_;
    LitPrograms lit_;
    ShaderProgram sky_;
    ShaderProgram particles_;
    unsigned int emptyVertexArray_ = 0;
    unsigned int particleVertexArray_ = 0;
    unsigned int particleBuffer_ = 0;
    unsigned int instanceBuffer_ = 0;
    unsigned int repeatSampler_ = 0;
    unsigned int plainSampler_ = 0;
    std::vector<float> particleVertices_;
};

}  // namespace frontend
