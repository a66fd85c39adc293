/*
 * Turns a draw list into textured triangles, collecting neighbouring quads into a batch and
 * sending it when the texture, clip or wrapping changes. Draw sets the GL state and walks the
 * commands in order; quads go straight to Add, while texts first pass through AddText, which gets
 * a texture from the text cache and places it in the text's rectangle. Order is kept because later
 * commands blend over earlier ones. Both caches are held by reference and must outlive the
 * renderer.
 */
#include "frontend/gl/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "frontend/gl/Gl.h"
#include "frontend/gl/Shaders.h"
#include "frontend/gl/TextCache.h"
#include "frontend/gl/TextureCache.h"

namespace frontend {
namespace {

// Placement of a text block inside its rectangle, as fractions of the free space.
glm::vec2 AlignmentOf(engine::TextAnchor anchor) {
    // Relies on anchors being numbered in rows of three, left to right from the top. Number 5
    // gives 5 % 3 = 2, so x = 1, and 5 / 3 = 1, so y = 0.5: the right edge at middle height. The
    // top row gets y = 1 because y runs upwards.
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

unsigned int MakeSampler(GLint wrap, GLint minify) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                        minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    return sampler;
}

}  // namespace

UIRenderer::UIRenderer(TextureCache& textures, TextCache& texts)
    : textures_(textures), texts_(texts), program_("ui", shaders::kUiVertex, shaders::kUiFragment) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The buffer must be bound before the attribute pointers are set, since each pointer records
    // the buffer bound at that moment. The array buffer binding itself is not part of the vertex
    // array, so Draw binds it again before uploading.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    // The interface is drawn near its images' own size, where bilinear filtering is enough.
    clampSampler_ = MakeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR);
    repeatSampler_ = MakeSampler(GL_REPEAT, GL_LINEAR);
    // Plain colours sample a white texel: filtering it would be work for nothing.
    plainSampler_ = MakeSampler(GL_CLAMP_TO_EDGE, GL_NEAREST);
}

UIRenderer::~UIRenderer() {
    glDeleteSamplers(1, &clampSampler_);
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteSamplers(1, &plainSampler_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

int UIRenderer::Draw(const UIDrawList& list, glm::vec2 screenSize, glm::ivec2 framebufferSize) {
    list_ = &list;
    // An 800-point-wide screen on a 1600-pixel framebuffer gives 2. Both screen dimensions must be
    // non-zero.
    pixelsPerPoint_ = glm::vec2(framebufferSize) / screenSize;
    drawCalls_ = 0;
    batch_ = {};
    vertices_.clear();

    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the framebuffer's alpha accumulates coverage. Source alpha
    // 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreenSize"), screenSize.x, screenSize.y);
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

    for (const UICommand& command : list.commands) {
        if (const auto* quad = std::get_if<UIQuad>(&command)) {
            const unsigned int texture =
                quad->sprite.empty() ? textures_.White().id : textures_.Get(quad->sprite).id;
            Add(quad->corners, quad->uv, quad->color, texture, quad->clip);
        } else {
            AddText(std::get<UIText>(command));
        }
    }
    // Add sends a batch only when the next quad differs, so the last one is still waiting here.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // A bound sampler overrides the filtering and wrapping of any texture on its unit, so leaving
    // it would affect later drawing.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    // This may delete textures, so it has to follow the final Flush, when no waiting vertices
    // refer to one.
    texts_.EndFrame();
    return drawCalls_;
}

void UIRenderer::Add(const Corners& corners, glm::vec4 uv, engine::Color color,
                     unsigned int texture, int clip) {
    // uv holds left, bottom, right, top. Coordinates outside 0 to 1 ask for tiling: (0, 0, 3, 1)
    // repeats the image three times across.
    const bool repeat = uv.x < 0.0f || uv.y < 0.0f || uv.z > 1.0f || uv.w > 1.0f;
    if (texture != batch_.texture || clip != batch_.clip || repeat != batch_.repeat) {
        // Flush reads batch_, so the waiting vertices must go out before it is replaced.
        Flush();
        batch_ = {texture, clip, repeat};
    }
    const glm::vec4 tint{color.r, color.g, color.b, color.a};
    const Vertex bottomLeft{corners[0], {uv.x, uv.y}, tint};
    const Vertex topLeft{corners[1], {uv.x, uv.w}, tint};
    const Vertex topRight{corners[2], {uv.z, uv.w}, tint};
    const Vertex bottomRight{corners[3], {uv.z, uv.y}, tint};
    // Corners come as bottom left, top left, top right, bottom right, and the quad becomes two
    // triangles sharing the diagonal from bottom left to top right.
    vertices_.insert(vertices_.end(),
                     {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void UIRenderer::AddText(const UIText& text) {
    const glm::vec2 origin = text.corners[0];
    const glm::vec2 across = text.corners[3] - text.corners[0];
    const glm::vec2 upwards = text.corners[1] - text.corners[0];
    const float width = glm::length(across);
    const float height = glm::length(upwards);
    // A rectangle without extent shows nothing, and its length would be a zero divisor for the
    // unit vectors below.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    const glm::vec2 unitAcross = across / width;
    const glm::vec2 unitUp = upwards / height;
    const float scale = pixelsPerPoint_.y;
    const glm::vec2 align = AlignmentOf(text.alignment);

    const auto place = [&](glm::vec2 layoutSize, glm::vec2 from, glm::vec2 size) {
        // `from` is the drawn part's lower-left corner inside the aligned layout block.
        const glm::vec2 offset = (glm::vec2(width, height) - layoutSize) * align + from;
        const glm::vec2 low = origin + unitAcross * offset.x + unitUp * offset.y;
        return Corners{low, low + unitUp * size.y, low + unitUp * size.y + unitAcross * size.x,
                       low + unitAcross * size.x};
    };
    // Size and wrap width are passed in framebuffer pixels, and the results are divided by the
    // same scale to get back to points.
    if (const InkImage* image = texts_.Render(
            text.text, static_cast<int>(std::lround(text.pixelSize * scale)),
            static_cast<int>(std::floor(width * pixelsPerPoint_.x)), text.alignment)) {
        // Id 0 means the text rendered but has no ink, so nothing is drawn, not even the bar used
        // when Render returns null.
        if (image->texture.id == 0) {
            return;
        }
        const glm::vec2 layoutSize = glm::vec2(image->fullSize) / pixelsPerPoint_;
        const glm::vec2 inkSize =
            glm::vec2(image->texture.width, image->texture.height) / pixelsPerPoint_;
        // The ink's offset counts rows from the top; the interface's y runs upwards.
        const glm::vec2 inkFrom = glm::vec2(static_cast<float>(image->offset.x),
                                            static_cast<float>(image->fullSize.y - image->offset.y -
                                                               image->texture.height)) /
                                  pixelsPerPoint_;
        Add(place(layoutSize, inkFrom, inkSize), {0.0f, 0.0f, 1.0f, 1.0f}, text.color,
            image->texture.id, text.clip);
        return;
    }
    // No font: a grey bar the length of the text stands in for it.
    const glm::vec2 bar{
        std::min(width, text.pixelSize * 0.55f * static_cast<float>(text.text.size())),
        text.pixelSize * 0.6f};
    Add(place(bar, glm::vec2(0.0f), bar), {0.0f, 0.0f, 1.0f, 1.0f},
        {0.5f, 0.5f, 0.5f, text.color.a * 0.6f}, textures_.White().id, text.clip);
}

void UIRenderer::Flush() {
    if (vertices_.empty()) {
        return;
    }
    if (batch_.clip == kNoClip) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        const engine::Rect& clip = list_->clips[static_cast<std::size_t>(batch_.clip)];
        glEnable(GL_SCISSOR_TEST);
        // Clips are in points and the scissor is in pixels. Both have their origin at the lower
        // left, so y needs no flip.
        glScissor(static_cast<GLint>(std::floor(clip.x * pixelsPerPoint_.x)),
                  static_cast<GLint>(std::floor(clip.y * pixelsPerPoint_.y)),
                  static_cast<GLsizei>(std::ceil(clip.width * pixelsPerPoint_.x)),
                  static_cast<GLsizei>(std::ceil(clip.height * pixelsPerPoint_.y)));
    }
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    // White is tested first, so plain colours use the unfiltered sampler whatever their uv range.
    glBindSampler(0, batch_.texture == textures_.White().id ? plainSampler_
                     : batch_.repeat                        ? repeatSampler_
                                                            : clampSampler_);
    // Allocating new storage for each batch lets the driver keep the old contents for draw calls
    // still in progress instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace frontend
