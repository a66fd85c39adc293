/*
 * Turns a world into one finished window image. Draw gathers the cameras into a SceneFrame, fills
 * the render textures first and registers them with the texture cache, then draws the main scene
 * by one of three routes that all end in the window's framebuffer. The interface, kit overlays and
 * optional text panel are collected in one list and drawn last, so they lie over the scene. The
 * scene and interface renderers share the texture cache, which is how a camera's image reaches
 * both.
 */
#include "frontend/gl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/Screen.h"
#include "frontend/draw/KitOverlay.h"
#include "frontend/draw/SceneFrame.h"
#include "frontend/draw/SpriteBorders.h"
#include "frontend/draw/UIDrawList.h"
#include "frontend/gl/Gl.h"
#include "frontend/gl/MeshCache.h"
#include "frontend/gl/RenderTarget.h"
#include "frontend/gl/SceneRenderer.h"
#include "frontend/gl/Shaders.h"
#include "frontend/gl/TextCache.h"
#include "frontend/gl/TextureCache.h"
#include "frontend/gl/UIRenderer.h"

namespace frontend {
namespace {

// The higher quality levels smooth edges and throw fuller particle bursts.
int SamplesFor(int qualityLevel) {
    int most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Levels 0 and 1 get no multisampling, 2 and 3 get two samples, 4 and up get four. The
    // driver's limit caps that, so a wanted 4 with a limit of 2 gives 2.
    const int wanted = qualityLevel >= 4 ? 4 : qualityLevel >= 2 ? 2 : 0;
    return std::min(wanted, most);
}

int ParticlesFor(int qualityLevel) {
    return qualityLevel >= 3 ? 24 : 12;
}

}  // namespace

// The scene and interface renderers are handed references to the caches, so the caches must stay
// declared before them in the class: members are built in that order and destroyed in reverse.
FrameRenderer::FrameRenderer(std::optional<std::filesystem::path> fontFile)
    : textures_(std::make_unique<TextureCache>(SpriteBorders::Load(SpriteBorders::DefaultPath()))),
      texts_(std::make_unique<TextCache>(std::move(fontFile))),
      meshes_(std::make_unique<MeshCache>()),
      scene_(std::make_unique<SceneRenderer>(*meshes_, *textures_)),
      ui_(std::make_unique<UIRenderer>(*textures_, *texts_)),
      target_(std::make_unique<RenderTarget>()),
      blit_(std::make_unique<ShaderProgram>("blit", shaders::kBlitVertex, shaders::kBlitFragment)) {
    // The core profile does not draw without a bound vertex array, even when no attribute is read
    // from a buffer.
    glGenVertexArrays(1, &emptyVertexArray_);
}

// The context must still be current here, and also afterwards while the members free their own GPU
// objects. The definition sits in this source because the header only forward-declares the types
// its unique_ptrs delete.
FrameRenderer::~FrameRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

RenderStats FrameRenderer::Draw(engine::World& world, glm::ivec2 framebufferSize,
                                const std::vector<std::string>& overlayLines) {
    RenderStats stats;
    const glm::vec2 screen(static_cast<float>(engine::Screen::Width()),
                           static_cast<float>(engine::Screen::Height()));
    const int quality = engine::QualitySettings::QualityLevel();
    stats.renderScale = engine::RenderPipelineSettings::RenderScale();
    // A 1080 by 1920 screen at scale 0.5 gives 540 by 960. The floor of one pixel keeps a tiny
    // scale or an empty screen from asking for an image without area.
    stats.sceneSize = glm::max(glm::ivec2(glm::round(screen * stats.renderScale)), glm::ivec2(1));

    const SceneFrame frame = BuildSceneFrame(world);
    const int samples = SamplesFor(quality);
    // Comes before the scene and the interface, since both may show these textures and would
    // otherwise see the previous frame's image.
    stats.drawCalls += DrawRenderTextures(frame, samples, ParticlesFor(quality));
    // A scene of the window's own size needs no image of its own to be scaled: it is drawn
    // straight into the window, or resolved into it from its multisampled image. A software
    // renderer pays each full-screen copy, and waits for the image before copying it.
    const bool windowSized = stats.sceneSize == framebufferSize;
    if (windowSized && samples == 0) {
        // Drawing the render textures left another framebuffer and viewport set, so both are put
        // back to the window's.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, framebufferSize.x, framebufferSize.y);
        stats.drawCalls += scene_->Draw(frame, "", ParticlesFor(quality));
    } else {
        target_->Prepare(stats.sceneSize, samples);
        target_->Bind();
        stats.drawCalls += scene_->Draw(frame, "", ParticlesFor(quality));
        // Only a multisampled target gets here with the window's size, and a resolving blit needs
        // source and destination of equal size. Other sizes go through a texture that can be
        // filtered.
        if (windowSized) {
            target_->ResolveToWindow();
        } else {
            DrawScaled(*target_, framebufferSize);
            ++stats.drawCalls;
        }
    }

    UIDrawList list;
    AppendCanvases(world, screen, *textures_, list);
    AppendKitOverlays(world, screen, *textures_, list);
    if (!overlayLines.empty()) {
        AppendOverlayPanel(overlayLines, screen, list);
    }
    stats.drawCalls += ui_->Draw(list, screen, framebufferSize);
    return stats;
}

void FrameRenderer::DrawScaled(RenderTarget& target, glm::ivec2 framebufferSize) {
    // Must come first: it fills the texture sampled below and changes the framebuffer bindings,
    // which are then set to the window.
    target.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    blit_->Use();
    glUniform1i(blit_->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.Texture());
    glBindVertexArray(emptyVertexArray_);
    // One triangle covers the window; the vertex shader has to derive its positions itself, as the
    // bound vertex array supplies none.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int FrameRenderer::DrawRenderTextures(const SceneFrame& frame, int samples, int particlesPerBurst) {
    // Each texture once, at the size its first camera gives it; all its cameras draw into it.
    std::vector<const CameraView*> textures;
    for (const CameraView& camera : frame.cameras) {
        if (!camera.targetTexture.empty() &&
            std::none_of(textures.begin(), textures.end(), [&](const CameraView* first) {
                // If two cameras name the same texture, at 256 and then 512 pixels, only the first
                // is kept, so the image is 256 pixels and one scene draw serves both cameras.
                return first->targetTexture == camera.targetTexture;
            })) {
            textures.push_back(&camera);
        }
    }
    int drawCalls = 0;
    for (const CameraView* camera : textures) {
        // Targets stay in the map between frames, so Prepare reallocates only when the size or
        // sample count changes.
        std::unique_ptr<RenderTarget>& target = textureTargets_[camera->targetTexture];
        if (!target) {
            target = std::make_unique<RenderTarget>();
        }
        target->Prepare(camera->targetSize, samples);
        target->Bind();
        drawCalls += scene_->Draw(frame, camera->targetTexture, particlesPerBurst);
        target->Resolve();
        // Registered after Resolve, because a multisampled target makes its texture only there,
        // and again each frame, because Prepare may have replaced the texture.
        textures_->SetRenderTexture(
            camera->targetTexture, {target->Texture(), camera->targetSize.x, camera->targetSize.y});
    }
    return drawCalls;
}

void FrameRenderer::AppendOverlayPanel(const std::vector<std::string>& lines, glm::vec2 screen,
                                       UIDrawList& list) {
    // The panel is laid out for a 540 by 960 screen and scaled by the tighter side: 1080 by 1920
    // gives a unit of 2, while 1920 by 1080 gives 1.125.
    const float unit = std::min(screen.x / 540.0f, screen.y / 960.0f);
    const float lineHeight = 20.0f * unit;
    const float width = 300.0f * unit;
    // Six units of padding above and below the lines: three lines at unit 1 make 3 * 20 + 12 = 72.
    const float height = lineHeight * static_cast<float>(lines.size()) + 12.0f * unit;
    const float left = 8.0f * unit;
    const float top = screen.y - 8.0f * unit;
    const auto corners = [](float x, float y, float w, float h) {
        return Corners{glm::vec2(x, y), glm::vec2(x, y + h), glm::vec2(x + w, y + h),
                       glm::vec2(x + w, y)};
    };
    list.commands.emplace_back(UIQuad{corners(left, top - height, width, height),
                                      {0.0f, 0.0f, 1.0f, 1.0f},
                                      {0.0f, 0.0f, 0.0f, 0.6f},
                                      {}});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // y is the bottom edge of the line and grows upwards, hence i + 1. At 540 by 960 the top
        // is 952, so the first line starts at 926 and the second at 906.
        const float y = top - 6.0f * unit - lineHeight * static_cast<float>(i + 1);
        list.commands.emplace_back(
            UIText{list.Own(lines[i]),
                   15.0f * unit,
                   corners(left + 8.0f * unit, y, width - 16.0f * unit, lineHeight),
                   {0.85f, 1.0f, 0.85f, 1.0f},
                   engine::TextAnchor::MiddleLeft});
    }
}

}  // namespace frontend
