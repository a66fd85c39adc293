/*
 * Turns a frame's cameras into GL draws. Draw picks the cameras of one target and hands each to
 * DrawCamera, where Prepare culls, sorts and packs the items into a Pass whose instance data is
 * uploaded once. DrawBatch then draws each batch from its own range of that buffer. GL state
 * passes from step to step, so order matters: the program is made current and the instance buffer
 * bound before DrawBatch, the sky falls between opaque and transparent batches, and depth writes
 * are switched back on after each step that stops them.
 */
#include "frontend/gl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/math/GlmConversions.h"
#include "engine/render/Mesh.h"
#include "frontend/draw/MaterialLook.h"
#include "frontend/draw/ParticlePoints.h"
#include "frontend/draw/ShaderLights.h"
#include "frontend/gl/Gl.h"
#include "frontend/gl/MeshCache.h"
#include "frontend/gl/Shaders.h"
#include "frontend/gl/TextureCache.h"

namespace frontend {
namespace {

glm::vec3 Rgb(engine::Color color) {
    return {color.r, color.g, color.b};
}

// The six planes of a view, each as (normal, distance) with the normal pointing inside.
using Frustum = std::array<glm::vec4, 6>;

// The transpose makes m[i] the matrix's row i, as glm stores columns. A point is inside when -w <=
// x <= w in clip space, and likewise for y and z, so x + w >= 0 becomes row 3 plus row 0 dotted
// with (point, 1). The planes are not normalised; Visible allows for that.
Frustum FrustumOf(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    return {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

// A sphere around the mesh in world space.
struct Sphere {
    glm::vec3 center;
    float radius;
};

Sphere WorldSphere(const engine::Mesh& mesh, const glm::mat4& model) {
    const engine::Bounds bounds = mesh.Bounds();
    // The longest of the three transformed axes scales the radius, so a stretched object is not
    // cut off along its long side. With extents (1, 2, 2), of length 3, and scale (1, 1, 2) the
    // radius is 6.
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    return {glm::vec3(model * glm::vec4(engine::ToGlm(bounds.center), 1.0f)),
            glm::length(engine::ToGlm(bounds.extents)) * scale};
}

// Rejects a sphere only when it lies wholly behind one plane. One outside near a corner may still
// pass, which costs a draw but loses nothing from the picture.
bool Visible(const Frustum& frustum, const Sphere& sphere) {
    for (const glm::vec4& plane : frustum) {
        // The radius is multiplied by the normal's length instead of dividing the plane by it:
        // with a normal of length 2 and a radius of 3, values below -6 are outside.
        if (glm::dot(glm::vec3(plane), sphere.center) + plane.w <
            -sphere.radius * glm::length(glm::vec3(plane))) {
            return false;
        }
    }
    return true;
}

bool OnMask(int layer, int cullingMask) {
    // The range is checked first because shifting by a negative amount, or by 32 and more, is
    // undefined. Layer 5 tests the bit of value 32.
    return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0;
}

// How finely a mesh is cut where it is drawn. Meshes without a built-in shape have one cut.
MeshDetail DetailWhereDrawn(const engine::Mesh& mesh, const glm::mat4& model, float distance,
                            const glm::mat4& projection, float targetHeight) {
    const std::optional<engine::PrimitiveType> shape = mesh.Shape();
    if (!shape) {
        return MeshDetail::High;
    }
    // The last element is 1 in an orthographic projection and 0 in a perspective one, where size
    // on screen shrinks with distance.
    const bool orthographic = projection[3][3] == 1.0f;
    // Clip space is 2 units high, hence the half. A 60 degree vertical field of view gives
    // projection[1][1] = 1.732, so on a target 1080 pixels high, at distance 10, one unit covers
    // about 93.5 pixels. The lower bound avoids dividing by zero when the camera sits at the
    // object's centre.
    const float pixelsPerUnit =
        projection[1][1] * 0.5f * targetHeight / (orthographic ? 1.0f : std::max(distance, 1e-3f));
    const glm::vec3 scale{glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2]))};
    return frontend::DetailFor(*shape, scale, pixelsPerUnit);
}

// What one drawn copy of a mesh needs, laid out as the vertex shader's instance attributes.
struct Instance {
    // DrawBatch describes these fields to GL by offset and component count, so a field whose type
    // changes needs its attribute call and the shader input changed too.
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
    // Emission in rgb, glossiness in a.
    glm::vec4 emissionGloss;
    // Texture scale in xy, offset in zw.
    glm::vec4 uvTransform;
};

// One item that passed culling, held by Prepare until it is sorted into a batch. The mesh pointer
// refers to what MeshCache returned and must stay valid until the camera's batches are drawn.
struct Drawable {
    const GpuMesh* mesh;
    unsigned int texture;
    // Part of the batch key because the winding is set once per draw call, not per instance.
    bool mirrored;
    float distance;
    Instance instance;

    bool SameBatch(const Drawable& other) const {
        return mesh == other.mesh && texture == other.texture && mirrored == other.mirrored;
    }
};

}  // namespace

// Copies of one mesh with one texture, drawn in one call: instances first..first+count.
struct SceneRenderer::Batch {
    const GpuMesh* mesh;
    unsigned int texture;
    bool mirrored;
    // Counted in instances within Pass::instances, not in bytes.
    int first;
    int count;
    // Distance of the batch's first drawable. Opaque drawables are sorted by distance within a
    // batch, so there it is the smallest.
    float nearest;
};

// What a camera draws, in the order it draws it, with the instance data of every batch.
struct SceneRenderer::Pass {
    // Opaque instances come first, then the transparent ones, so a single upload serves both
    // lists.
    std::vector<Instance> instances;
    std::vector<Batch> opaque;
    std::vector<Batch> transparent;
};

// Needs a current GL context, as do the shader programs built in the initialiser list.
SceneRenderer::SceneRenderer(MeshCache& meshes, TextureCache& textures)
    : meshes_(meshes),
      textures_(textures),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      particles_("particle", shaders::kParticleVertex, shaders::kParticleFragment) {
    // The sky takes no vertex attributes, but a core profile still refuses to draw without a bound
    // vertex array.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &particleVertexArray_);
    glBindVertexArray(particleVertexArray_);
    glGenBuffers(1, &particleBuffer_);
    // Each attribute pointer below records the buffer bound at the time of the call, so the buffer
    // is bound before them.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // Position (3 floats), corner (2) and alpha (1), in the order DrawParticles writes them and at
    // the locations kParticleVertex declares.
    const GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    glGenBuffers(1, &instanceBuffer_);
    glGenSamplers(1, &repeatSampler_);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // A mipmap filter needs a texture with its full mipmap chain; GL treats one without it as
    // incomplete.
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Untextured objects sample a white texel: filtering it would be work for nothing.
    glGenSamplers(1, &plainSampler_);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(plainSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The GL context must still be current here, and also for the program members destroyed after this
// body.
SceneRenderer::~SceneRenderer() {
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &plainSampler_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleVertexArray_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

int SceneRenderer::Draw(const SceneFrame& frame, std::string_view target, int particlesPerBurst) {
    if (target.empty()) {
        glClearColor(0.09f, 0.12f, 0.2f, 1.0f);
    } else {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // The depth clear obeys the depth mask, which is why the drawing steps leave depth writes
    // enabled.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int drawCalls = 0;
    for (const CameraView& camera : frame.cameras) {
        if (camera.targetTexture == target) {
            drawCalls += DrawCamera(frame, camera, particlesPerBurst);
        }
    }
    // A bound sampler overrides the filtering and wrapping of whatever texture is used on the unit
    // next, so it is not left behind.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    return drawCalls;
}

// The program must already be in use, since glUniform calls act on the current one. Names a
// variant does not contain resolve to location -1, which GL ignores.
void SceneRenderer::SetFrameUniforms(ShaderProgram& lit, const SceneFrame& frame,
                                     const CameraView& camera, const ShaderLights& lights) {
    glUniformMatrix4fv(lit.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(camera.projection * camera.view));
    glUniform3fv(lit.Uniform("uCameraPosition"), 1, glm::value_ptr(camera.position));
    glUniform3fv(lit.Uniform("uAmbientSky"), 1, glm::value_ptr(Rgb(frame.ambient.sky)));
    glUniform3fv(lit.Uniform("uAmbientEquator"), 1, glm::value_ptr(Rgb(frame.ambient.equator)));
    glUniform3fv(lit.Uniform("uAmbientGround"), 1, glm::value_ptr(Rgb(frame.ambient.ground)));
    const auto vectors = [&lit](const char* name, const std::vector<glm::vec3>& values) {
        // With no lights of a kind there is no values[0] to point at, and the shader variant
        // declares no such array.
        if (!values.empty()) {
            glUniform3fv(lit.Uniform(name), static_cast<GLsizei>(values.size()),
                         glm::value_ptr(values[0]));
        }
    };
    vectors("uDirectionalToLight", lights.directionalToLight);
    vectors("uDirectionalColor", lights.directionalColor);
    vectors("uPointPosition", lights.pointPosition);
    vectors("uPointColor", lights.pointColor);
    if (!lights.pointInverseRangeSquared.empty()) {
        glUniform1fv(lit.Uniform("uPointInverseRangeSquared"),
                     static_cast<GLsizei>(lights.pointInverseRangeSquared.size()),
                     lights.pointInverseRangeSquared.data());
    }

    const FogData& fog = frame.fog;
    glUniform3fv(lit.Uniform("uFogColor"), 1, glm::value_ptr(Rgb(fog.color)));
    glUniform3f(lit.Uniform("uFogParameters"), fog.start, fog.end, fog.density);
    glUniform1i(lit.Uniform("uTexture"), 0);
}

int SceneRenderer::DrawCamera(const SceneFrame& frame, const CameraView& camera,
                              int particlesPerBurst) {
    const glm::mat4 viewProjection = camera.projection * camera.view;
    int drawCalls = 0;
    switch (camera.clearFlags) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::Depth:
            // A skybox camera leaves colour alone too: the sky is drawn later over the pixels no
            // opaque object covers.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::SolidColor:
            glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case engine::CameraClearFlags::Nothing:
            // Depth is kept as well, so this camera's objects are tested against those of cameras
            // drawn earlier.
            break;
    }

    // Runs before the bindings below are made, because it goes through the mesh and texture
    // caches.
    const Pass pass = Prepare(frame, camera);
    const ShaderLights lights = ShaderLightsOf(frame.lights, shaders::kMaxLights);
    // The plain and the textured variant, each given the frame's uniforms when first used.
    std::array<ShaderProgram*, 2> prepared{};
    ShaderProgram* current = nullptr;
    const auto drawBatch = [&](const Batch& batch) {
        const bool textured = batch.texture != textures_.White().id;
        ShaderProgram*& program = prepared[textured ? 1 : 0];
        if (!program) {
            // The key selects a shader variant: with fog off, one directional light, two point
            // lights and a texture it is {0, 1, 2, true}.
            program = &lit_.For({frame.fog.enabled ? static_cast<int>(frame.fog.mode) : 0,
                                 static_cast<int>(lights.directionalToLight.size()),
                                 static_cast<int>(lights.pointPosition.size()), textured});
            program->Use();
            SetFrameUniforms(*program, frame, camera, lights);
        } else if (program != current) {
            program->Use();
        }
        current = program;
        DrawBatch(batch);
    };
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth 1, equal to the cleared value, so a strict less-than test would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.instances.size() * sizeof(Instance)),
                 pass.instances.data(), GL_STREAM_DRAW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Batch& batch : pass.opaque) {
        drawBatch(batch);
        ++drawCalls;
    }
    if (camera.clearFlags == engine::CameraClearFlags::Skybox) {
        drawCalls += DrawSky(frame, viewProjection);
        // DrawSky made its own program current, so the next batch has to call Use again even if
        // its variant was the last one drawn.
        current = nullptr;
        glEnable(GL_CULL_FACE);
    }
    if (!pass.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still hidden by opaque ones, but do not write depth and so
        // cannot hide each other.
        glDepthMask(GL_FALSE);
        for (const Batch& batch : pass.transparent) {
            drawBatch(batch);
            ++drawCalls;
        }
        glDepthMask(GL_TRUE);
    }
    // Particles are drawn unculled, and the winding goes back to GL's default after DrawBatch
    // changed it.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    drawCalls += DrawParticles(frame, camera, particlesPerBurst);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    return drawCalls;
}

// Reads the current GL viewport to judge mesh detail, so the caller must set it for the target
// before drawing. Each item's mesh must be non-null.
SceneRenderer::Pass SceneRenderer::Prepare(const SceneFrame& frame, const CameraView& camera) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const auto targetHeight = static_cast<float>(viewport[3]);
    const Frustum frustum = FrustumOf(camera.projection * camera.view);
    std::vector<Drawable> opaque;
    std::vector<Drawable> transparent;
    for (const DrawItem& item : frame.items) {
        const Sphere sphere = WorldSphere(*item.mesh, item.model);
        if (!OnMask(item.layer, camera.cullingMask) || !Visible(frustum, sphere)) {
            continue;
        }
        // Measured to the sphere's centre; both the choice of detail and the sorting use it.
        const float distance = glm::length(sphere.center - camera.position);
        const MaterialLook look = LookOf(item.material);
        const glm::mat3 linear(item.model);
        // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) is
        // mirrored, (-1, -1, 1) is not. The inverse transpose keeps normals perpendicular under
        // uneven scale: (2, 1, 1) scales them by (0.5, 1, 1).
        const Drawable drawable{
            &meshes_.For(*item.mesh, DetailWhereDrawn(*item.mesh, item.model, distance,
                                                      camera.projection, targetHeight)),
            look.texture.empty() ? textures_.White().id : textures_.Get(look.texture).id,
            glm::determinant(linear) < 0.0f,
            distance,
            {item.model,
             glm::transpose(glm::inverse(linear)),
             {look.color.r, look.color.g, look.color.b, look.color.a},
             {look.emission.r, look.emission.g, look.emission.b, look.glossiness},
             {look.textureScale, look.textureOffset}}};
        (look.transparent ? transparent : opaque).push_back(drawable);
    }

    // Opaque objects batch by mesh and texture; batches go nearest first, so the depth test
    // spares the shading of what is hidden. Transparent ones go far to near, batching only
    // neighbours, so blending stays in order.
    std::sort(opaque.begin(), opaque.end(), [](const Drawable& a, const Drawable& b) {
        return std::tie(a.mesh, a.texture, a.mirrored, a.distance) <
               std::tie(b.mesh, b.texture, b.mirrored, b.distance);
    });
    std::sort(transparent.begin(), transparent.end(),
              [](const Drawable& a, const Drawable& b) { return a.distance > b.distance; });
    Pass pass;
    pass.instances.reserve(opaque.size() + transparent.size());
    const auto batchesOf = [&pass](const std::vector<Drawable>& drawables) {
        std::vector<Batch> batches;
        const Drawable* previous = nullptr;
        for (const Drawable& drawable : drawables) {
            // A new batch starts at the current end of the instances. With 10 already stored,
            // drawables A, A, B give first 10 with count 2, then first 12 with count 1.
            if (!previous || !previous->SameBatch(drawable)) {
                batches.push_back({drawable.mesh, drawable.texture, drawable.mirrored,
                                   static_cast<int>(pass.instances.size()), 0, drawable.distance});
            }
            pass.instances.push_back(drawable.instance);
            ++batches.back().count;
            previous = &drawable;
        }
        return batches;
    };
    pass.opaque = batchesOf(opaque);
    // Reordering batches leaves the instances in place, as each batch keeps its own first index.
    std::sort(pass.opaque.begin(), pass.opaque.end(),
              [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    pass.transparent = batchesOf(transparent);
    return pass;
}

// Expects the program in use, the instance buffer bound to GL_ARRAY_BUFFER and texture unit 0
// active. The attributes are set again for each batch because a GL 3.3 draw cannot start at a
// later instance; the batch's start is put into the pointers instead.
void SceneRenderer::DrawBatch(const Batch& batch) {
    batch.mesh->Bind();
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const auto at = [&batch](std::size_t offset) {
        return reinterpret_cast<const void*>(
            static_cast<std::size_t>(batch.first) * sizeof(Instance) + offset);
    };
    const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, at(offset));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix input takes one location per column: the model matrix fills 3 to 6, the normal
    // matrix 7 to 9.
    for (GLuint column = 0; column < 4; ++column) {
        attribute(3 + column, 4, offsetof(Instance, model) + column * sizeof(glm::vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(7 + column, 3, offsetof(Instance, normal) + column * sizeof(glm::vec3));
    }
    attribute(10, 4, offsetof(Instance, color));
    attribute(11, 4, offsetof(Instance, emissionGloss));
    attribute(12, 4, offsetof(Instance, uvTransform));
    // A mirroring scale turns the winding over.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glBindSampler(0, batch.texture == textures_.White().id ? plainSampler_ : repeatSampler_);
    batch.mesh->DrawInstanced(batch.count);
}

// Relies on the depth test set up by DrawCamera. Leaves its program current and face culling off,
// which the caller puts right.
int SceneRenderer::DrawSky(const SceneFrame& frame, const glm::mat4& viewProjection) {
    sky_.Use();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(sky_.Uniform("uSkyTop"), 1, glm::value_ptr(Rgb(frame.sky.top)));
    glUniform3fv(sky_.Uniform("uSkyHorizon"), 1, glm::value_ptr(Rgb(frame.sky.horizon)));
    glUniform3fv(sky_.Uniform("uSkyGround"), 1, glm::value_ptr(Rgb(frame.sky.ground)));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVertexArray_);
    // kSkyVertex derives the corners (-1, -1), (3, -1) and (-1, 3) from the vertex number: one
    // triangle that covers the whole screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    return 1;
}

// Merges the points of all bursts on the camera's mask into one draw, and makes none when there
// are no points. They need no sorting, because adding light gives the same sum in any order.
int SceneRenderer::DrawParticles(const SceneFrame& frame, const CameraView& camera,
                                 int particlesPerBurst) {
    std::vector<ParticlePoint> points;
    for (const ParticleBurst& burst : frame.particles) {
        if (OnMask(burst.layer, camera.cullingMask)) {
            AppendParticlePoints(burst, particlesPerBurst, points);
        }
    }
    if (points.empty()) {
        return 0;
    }
    // The inverse of the view is the camera's pose; its first two columns are the right and up
    // directions in world space, which turn each quad to face the camera.
    const glm::mat4 cameraPose = glm::inverse(camera.view);
    const glm::vec3 right = glm::vec3(cameraPose[0]);
    const glm::vec3 up = glm::vec3(cameraPose[1]);
    // Clearing keeps the vector's capacity, so later draws can reuse the memory.
    particleVertices_.clear();
    constexpr std::array<glm::vec2, 6> kCorners{
        {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
    for (const ParticlePoint& point : points) {
        for (const glm::vec2& corner : kCorners) {
            // Corners run from -1 to 1, so half the size makes the quad exactly point.size wide.
            const glm::vec3 at =
                point.position + (right * corner.x + up * corner.y) * (point.size * 0.5f);
            particleVertices_.insert(particleVertices_.end(),
                                     {at.x, at.y, at.z, corner.x, corner.y, point.alpha});
        }
    }
    particles_.Use();
    glUniformMatrix4fv(particles_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(camera.projection * camera.view));
    glUniform3f(particles_.Uniform("uTint"), 0.85f, 0.95f, 1.0f);
    glBindVertexArray(particleVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Source alpha does not weight this sum; the fragment shader has already multiplied the colour
    // by the particle's alpha.
    glBlendFunc(GL_ONE, GL_ONE);
    glDepthMask(GL_FALSE);
    // Six floats make a vertex, so each point contributes 36 floats and 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 6));
    glDepthMask(GL_TRUE);
    return 1;
}

}  // namespace frontend
