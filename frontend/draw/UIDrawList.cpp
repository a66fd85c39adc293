/*
 * Flattens the world's canvases into one list of quads, texts and clip rectangles in screen
 * pixels. AppendCanvases gives each root canvas a starting matrix and a projection, and CanvasWalk
 * goes down the hierarchy from there. Matrix, parent size, alpha and clip index are passed down by
 * value, so what one element sets reaches its children but not its siblings. Commands name their
 * clip by its index in the list, so clips already added must keep their places.
 */
#include "frontend/draw/UIDrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/loop/World.h"
#include "engine/math/GlmConversions.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/draw/WorldMatrices.h"

namespace frontend {
namespace {

// Carries canvas space (element local points through their matrices) to screen pixels.
class Projection {
  public:
    // Screen-space canvases: canvas space is already screen pixels.
    Projection() = default;
    // World-space canvases are seen through a camera.
    explicit Projection(const engine::Camera* camera) : camera_(camera) {}

    glm::vec2 operator()(const glm::mat4& matrix, glm::vec2 point) const {
        // Elements are flat, so a point lies at z = 0 of its element's own space.
        const glm::vec4 world = matrix * glm::vec4(point, 0.0f, 1.0f);
        if (!camera_) {
            return {world.x, world.y};
        }
        const engine::Vector3 screen = camera_->WorldToScreenPoint({world.x, world.y, world.z});
        return {screen.x, screen.y};
    }

  private:
    const engine::Camera* camera_ = nullptr;
};

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // The maximum keeps rectangles that do not meet from getting a negative size: 0 to 10 and 20
    // to 30 give a start of 20 and a width of 0. Such a clip stays empty through further
    // intersections.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// The result is parallel to the screen's axes, so a rotated mask clips to the box around it, not
// to its slanted edges.
engine::Rect BoundsOf(const Corners& corners) {
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Holds references to the registry, sprites and list, so they must outlive the walk. A walk serves
// a single canvas, because the projection differs between canvases.
class CanvasWalk {
  public:
    CanvasWalk(const engine::CanvasRegistry& registry, Projection project, SpriteSource& sprites,
               UIDrawList& list)
        : registry_(registry), project_(project), sprites_(sprites), list_(list) {}

    // An element is drawn before its children, and children in their order, so later commands lie
    // on top of earlier ones.
    void Visit(engine::GameObject& object, const glm::mat4& matrix, glm::vec2 parentSize,
               float alpha, int clip) {
        // Stays zero for an object without a rect, and its children then see a parent of no size.
        glm::vec2 size{0.0f};
        if (const engine::UINode* node = registry_.Find(&object)) {
            // Returning here leaves out the children too, so a disabled canvas hides all that is
            // below it.
            if (node->canvas && !node->canvas->Enabled()) {
                return;
            }
            for (const engine::CanvasGroup* group : node->groups) {
                // Groups multiply: 0.8 under an inherited 0.5 gives 0.4. One that ignores its
                // parents starts again at 0.8. The result holds for this object's graphic as well
                // as its children.
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
            }
            if (node->rect) {
                const engine::Rect rect =
                    node->rect->RectIn(engine::Vector2(parentSize.x, parentSize.y));
                size = {rect.width, rect.height};
                if (node->mask) {
                    // Set before the drawing below, so a mask also clips its own graphic.
                    clip = PushClip(matrix, rect, clip);
                }
                if (node->graphic) {
                    Draw(*node->graphic, matrix, rect, alpha, clip);
                }
            }
        }
        for (engine::Transform* child : object.GetTransform()->Children()) {
            engine::GameObject& childObject = *child->GetGameObject();
            // The object's own flag is enough: the root was checked against its whole hierarchy,
            // and the walk does not enter inactive objects.
            if (childObject.ActiveSelf()) {
                Visit(childObject, matrix * LocalMatrix(*child), size, alpha, clip);
            }
        }
    }

  private:
    Corners CornersOf(const glm::mat4& matrix, const engine::Rect& rect) const {
        // The corners go round the rectangle from its minimum corner, by way of (xMin, yMax).
        // Quads and texts both use this order.
        return {project_(matrix, {rect.XMin(), rect.YMin()}),
                project_(matrix, {rect.XMin(), rect.YMax()}),
                project_(matrix, {rect.XMax(), rect.YMax()}),
                project_(matrix, {rect.XMax(), rect.YMin()})};
    }

    int PushClip(const glm::mat4& matrix, const engine::Rect& rect, int clip) {
        engine::Rect bounds = BoundsOf(CornersOf(matrix, rect));
        // A nested mask can only narrow the clip it sits in.
        if (clip != kNoClip) {
            bounds = Intersect(bounds, list_.clips[static_cast<std::size_t>(clip)]);
        }
        // Added as a new entry, since elements outside this mask go on using the outer clip.
        list_.clips.push_back(bounds);
        return static_cast<int>(list_.clips.size() - 1);
    }

    void Draw(const engine::Graphic& graphic, const glm::mat4& matrix, const engine::Rect& rect,
              float alpha, int clip) {
        engine::Color color = graphic.Color();
        color.a *= alpha;
        // Invisible and empty elements add no command. Their children are still visited.
        if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
            return;
        }
        // Graphics of other kinds draw nothing.
        if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
            DrawImage(*image, matrix, rect, color, clip);
        } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
            DrawText(*text, matrix, rect, color, clip);
        }
    }

    void Quad(const glm::mat4& matrix, const engine::Rect& rect, glm::vec4 uv, engine::Color color,
              std::string_view sprite, int clip) {
        list_.commands.emplace_back(UIQuad{CornersOf(matrix, rect), uv, color, sprite, clip});
    }

    void DrawImage(const engine::Image& image, const glm::mat4& matrix, engine::Rect rect,
                   engine::Color color, int clip) {
        const std::string_view sprite = image.Sprite();
        // Stays empty for an image without a sprite, which then ends at the plain quad below
        // whether it is Sliced, Tiled or Simple.
        const std::optional<SpriteInfo> info =
            sprite.empty() ? std::nullopt : sprites_.Find(sprite);
        switch (image.ImageType()) {
            case engine::Image::Type::Sliced:
                // Without borders there is nothing to slice, and the image is stretched like a
                // Simple one.
                if (info && info->border != glm::vec4(0.0f)) {
                    DrawSliced(*info, matrix, rect, color, sprite, clip);
                    return;
                }
                break;
            case engine::Image::Type::Tiled:
                if (info && info->size.x > 0.0f && info->size.y > 0.0f) {
                    // The texture repeats once per image size: a rect 100 wide with an image 32
                    // wide runs u up to 3.125. Coordinates above 1 need a texture that wraps.
                    Quad(matrix, rect,
                         {0.0f, 0.0f, rect.width / info->size.x, rect.height / info->size.y}, color,
                         sprite, clip);
                    return;
                }
                break;
            case engine::Image::Type::Filled: {
                // Bars fill from the left.
                const float fill = image.FillAmount();
                if (fill <= 0.0f) {
                    return;
                }
                // The width and the right edge of the texture shrink together, so the image is
                // uncovered rather than squeezed: a fill of 0.25 on a bar 200 wide draws 50 units
                // with u from 0 to 0.25.
                rect.width *= fill;
                Quad(matrix, rect, {0.0f, 0.0f, fill, 1.0f}, color, sprite, clip);
                return;
            }
            case engine::Image::Type::Simple:
                break;
        }
        // Sliced and Tiled images that could not be drawn their own way get here as well. The size
        // checks keep the aspect finite and above zero, as FitInside divides by it.
        if (image.PreserveAspect() && info && info->size.x > 0.0f && info->size.y > 0.0f) {
            rect = FitInside(rect, info->size.x / info->size.y);
        }
        Quad(matrix, rect, {0.0f, 0.0f, 1.0f, 1.0f}, color, sprite, clip);
    }

    static engine::Rect FitInside(const engine::Rect& rect, float aspect) {
        // The tighter side decides: a square image in a rect of 200 by 100 becomes 100 by 100,
        // moved in by 50 on the left to stay centred.
        const float width = std::min(rect.width, rect.height * aspect);
        const float height = width / aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y + (rect.height - height) * 0.5f, width,
                height};
    }

    void DrawSliced(const SpriteInfo& info, const glm::mat4& matrix, const engine::Rect& rect,
                    engine::Color color, std::string_view sprite, int clip) {
        for (const SpriteCell& cell : SliceSprite(info, rect)) {
            Quad(matrix, cell.rect, cell.uv, color, sprite, clip);
        }
    }

    void DrawText(const engine::Text& text, const glm::mat4& matrix, const engine::Rect& rect,
                  engine::Color color, int clip) {
        if (text.GetText().empty()) {
            return;
        }
        // Measures how many pixels one local unit upwards covers, so font size 20 on a canvas
        // scaled by 1.5 becomes 30 pixels. Under a camera this is taken at the element's origin
        // and used for the whole text.
        const float unit =
            glm::length(project_(matrix, {0.0f, 1.0f}) - project_(matrix, {0.0f, 0.0f}));
        list_.commands.emplace_back(UIText{text.GetText(),
                                           static_cast<float>(text.FontSize()) * unit,
                                           CornersOf(matrix, rect), color, text.Alignment(), clip});
    }

    const engine::CanvasRegistry& registry_;
    Projection project_;
    SpriteSource& sprites_;
    UIDrawList& list_;
};

// A screen-space canvas covers the screen at its scale factor, centred: the placement the
// canvas itself takes for an overlay, used for camera canvases too, which fill their view.
glm::mat4 ScreenSpaceRoot(const engine::Canvas& canvas, glm::vec2 screenSize) {
    const float scale = canvas.ScaleFactor();
    // The scale applies before the shift, so the canvas grows from its centre: on a screen 1920
    // wide at scale 2, x = 10 lands at 960 + 20 = 980.
    return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(screenSize * 0.5f, 0.0f)),
                      {scale, scale, 1.0f});
}

}  // namespace

std::vector<SpriteCell> SliceSprite(const SpriteInfo& sprite, const engine::Rect& rect) {
    glm::vec4 border = sprite.border;
    const float horizontal = border.x + border.z;
    const float vertical = border.y + border.w;
    // Borders too wide for the rect are scaled down until they just fit. Two borders of 20 in a
    // width of 30 give 0.75, so each becomes 15 and the middle column vanishes. One factor serves
    // both axes, which keeps the corners in proportion.
    const float shrink = std::min({1.0f, horizontal > 0.0f ? rect.width / horizontal : 1.0f,
                                   vertical > 0.0f ? rect.height / vertical : 1.0f});
    border *= shrink;
    const std::array<float, 4> xs{rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z,
                                  rect.XMax()};
    const std::array<float, 4> ys{rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w,
                                  rect.YMax()};
    // These use the borders before shrinking, since they mark places in the image: a border of 16
    // on both sides of an image 64 wide gives 0, 0.25, 0.75 and 1.
    const std::array<float, 4> us{0.0f, sprite.border.x / sprite.size.x,
                                  1.0f - sprite.border.z / sprite.size.x, 1.0f};
    const std::array<float, 4> vs{0.0f, sprite.border.y / sprite.size.y,
                                  1.0f - sprite.border.w / sprite.size.y, 1.0f};
    std::vector<SpriteCell> cells;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const engine::Rect cell{xs[column], ys[row], xs[column + 1] - xs[column],
                                    ys[row + 1] - ys[row]};
            // Leaves out the cells of a border of zero width and a middle that has been squeezed
            // away, so there can be fewer than nine.
            if (cell.width > 0.0f && cell.height > 0.0f) {
                cells.push_back({cell, {us[column], vs[row], us[column + 1], vs[row + 1]}});
            }
        }
    }
    return cells;
}

void AppendCanvases(engine::World& world, glm::vec2 screenSize, SpriteSource& sprites,
                    UIDrawList& list) {
    const auto& registry = world.Service<engine::CanvasRegistry>();
    // With empty overrides the canvases are placed by their transforms as they stand.
    const LocalOverrides none;
    WorldMatrices worlds(none);
    // Commands are appended in this order, so a later canvas covers an earlier one.
    for (engine::Canvas* canvas : registry.RootCanvasesInDrawOrder()) {
        engine::GameObject& root = *canvas->GetGameObject();
        if (!root.ActiveInHierarchy()) {
            continue;
        }
        if (canvas->RenderMode() == engine::RenderMode::WorldSpace) {
            const engine::Camera* camera = canvas->EventCamera();
            // A world-space canvas reaches screen pixels only through a camera, so without one it
            // is left out.
            if (!camera) {
                continue;
            }
            CanvasWalk(registry, Projection(camera), sprites, list)
                .Visit(root, worlds.Of(canvas->GetTransform()), glm::vec2(0.0f), 1.0f, kNoClip);
        } else {
            CanvasWalk(registry, Projection(), sprites, list)
                .Visit(root, ScreenSpaceRoot(*canvas, screenSize), glm::vec2(0.0f), 1.0f, kNoClip);
        }
    }
}

}  // namespace frontend
