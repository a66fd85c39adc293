#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "frontend/draw/UIDrawList.h"
#include "frontend/gl/ShaderProgram.h"

namespace frontend {

class TextCache;
class TextureCache;

// Draws an interface draw list over the bound framebuffer. The list is in screen points; the
// framebuffer may be larger (a scaled window), so texts are rasterised at the framebuffer's
// resolution and stay sharp. Quads that share a texture and clip go out in one draw call.
class UIRenderer {
  public:
    UIRenderer(TextureCache& textures, TextCache& texts);
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Returns the draw calls made.
    int Draw(const UIDrawList& list, glm::vec2 screenSize, glm::ivec2 framebufferSize);

  private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Batch {
        unsigned int texture = 0;
        int clip = kNoClip;
        bool repeat = false;
    };

    void Add(const Corners& corners, glm::vec4 uv, engine::Color color, unsigned int texture,
             int clip);
    void AddText(const UIText& text);
    void Flush();

    TextureCache& textures_;
    TextCache& texts_;
    ShaderProgram program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int clampSampler_ = 0;
    unsigned int repeatSampler_ = 0;
    unsigned int plainSampler_ = 0;
    std::vector<Vertex> vertices_;
    Batch batch_;
    // Per draw: the list being drawn and the scale from screen points to framebuffer pixels.
    const UIDrawList* list_ = nullptr;
    glm::vec2 pixelsPerPoint_{1.0f};
    int drawCalls_ = 0;
};

}  // namespace frontend
