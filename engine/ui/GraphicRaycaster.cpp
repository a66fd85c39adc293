/*
 * Casts one ray per root canvas and brings it into the local space of graphics and masks, where a
 * rectangle lies flat at z = 0. RaycastAll starts a TreeWalk for each canvas, Visit recurses
 * through the children in order, and Contains makes the ray test. The walks append to one shared
 * hit list, which is sorted once at the end.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/GlmConversions.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The view ray through a screen point, in world space: from the camera, or straight into the
// screen for an overlay canvas, whose world space is screen pixels.
struct ViewRay {
    glm::vec4 origin;
    glm::vec4 direction;
    bool fromCamera;
};

ViewRay RayThrough(Vector2 screenPoint, const Camera* camera) {
    if (!camera) {
        return {{screenPoint.x, screenPoint.y, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, false};
    }
    // Two points one unit of depth apart give the direction. It is not normalised, which is
    // harmless because Contains divides by its z.
    const float nearPlane = camera->NearClipPlane();
    const Vector3 origin = camera->ScreenToWorldPoint(Vector3(screenPoint, nearPlane));
    const Vector3 ahead = camera->ScreenToWorldPoint(Vector3(screenPoint, nearPlane + 1.0f));
    const Vector3 direction = ahead - origin;
    return {
        {origin.x, origin.y, origin.z, 1.0f}, {direction.x, direction.y, direction.z, 0.0f}, true};
}

// A zero scale has no inverse; 0 stands in for it so that no infinity spreads into the matrices of
// the whole branch.
float SafeInverse(float scale) {
    return scale == 0.0f ? 0.0f : 1.0f / scale;
}

// Parent space to the object's local space: the inverse of translate * rotate * scale.
glm::mat4 ParentToLocal(const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    const glm::mat4 unscale = glm::scale(
        glm::mat4(1.0f), {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)});
    const glm::mat4 unrotate = glm::mat4_cast(glm::conjugate(ToGlm(transform.LocalRotation())));
    const glm::mat4 untranslate =
        glm::translate(glm::mat4(1.0f), -ToGlm(transform.LocalPosition()));
    // The inverses apply in reverse order: the translation is undone first, the scale last.
    return unscale * unrotate * untranslate;
}

struct RankedHit {
    RaycastResult result;
    int canvasRank;
};

class TreeWalk {
  public:
    TreeWalk(const CanvasRegistry& registry, Vector2 point, const Canvas& canvas, int rank,
             std::vector<RankedHit>& hits)
        : registry_(registry),
          point_(point),
          ray_(RayThrough(point, canvas.EventCamera())),
          sortingOrder_(canvas.SortingOrder()),
          rank_(rank),
          hits_(hits) {}

    // Walks a parent before its children and siblings in order. The blocked flag and the matrix
    // are handed down per call, so one branch cannot affect its siblings.
    void Visit(GameObject& object, const glm::mat4& parentWorldToLocal, Vector2 parentSize,
               bool blocked) {
        if (!object.ActiveSelf()) {
            return;
        }
        const glm::mat4 worldToLocal = ParentToLocal(*object.GetTransform()) * parentWorldToLocal;
        // Children of an object without a rectangle are measured against a zero parent size, as in
        // RectTransform::ParentSize.
        Vector2 size = Vector2::Zero();
        if (const UINode* node = registry_.Find(&object)) {
            if (node->canvas && !node->canvas->Enabled()) {
                return;
            }
            for (const CanvasGroup* group : node->groups) {
                // A group that ignores its parents drops the inherited block but can still block
                // by itself: with blocked true, ignoring and BlocksRaycasts true, the result is
                // false.
                blocked = (blocked && !group->IgnoreParentGroups()) || !group->BlocksRaycasts();
            }
            if (node->rect) {
                const Rect rect = node->rect->RectIn(parentSize);
                size = rect.Size();
                const bool inside = (node->mask || node->graphic) && Contains(rect, worldToLocal);
                if (node->mask && !inside) {
                    return;
                }
                if (node->graphic) {
                    // Counted for every graphic reached, hit or not, so that depth follows the
                    // walk order and a child ranks above its parent.
                    ++depth_;
                    if (inside && !blocked && node->graphic->RaycastTarget()) {
                        hits_.push_back({{&object, point_, sortingOrder_, depth_}, rank_});
                    }
                }
            }
        }
        for (Transform* child : object.GetTransform()->Children()) {
            Visit(*child->GetGameObject(), worldToLocal, size, blocked);
        }
    }

  private:
    bool Contains(const Rect& rect, const glm::mat4& worldToLocal) const {
        const glm::vec4 origin = worldToLocal * ray_.origin;
        const glm::vec4 direction = worldToLocal * ray_.direction;
        // The ray runs parallel to the element's plane, and the division below would blow up.
        if (std::abs(direction.z) < 1e-6f) {
            return false;
        }
        // Where the ray meets z = 0: a local origin z of -10 and direction z of 2 give a distance
        // of 5.
        const float distance = -origin.z / direction.z;
        // Only a camera ray has a behind. An overlay ray starts at z = 0 and must also reach
        // elements with negative z.
        if (ray_.fromCamera && distance < 0.0f) {
            return false;
        }
        return rect.Contains(
            {origin.x + direction.x * distance, origin.y + direction.y * distance});
    }

    const CanvasRegistry& registry_;
    Vector2 point_;
    ViewRay ray_;
    int sortingOrder_;
    int rank_;
    int depth_ = 0;
    std::vector<RankedHit>& hits_;
};

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const CanvasRegistry& registry,
                                                        Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = registry.RootCanvasesInDrawOrder();
    std::vector<RankedHit> hits;
    for (std::size_t rank = 0; rank < canvases.size(); ++rank) {
        Canvas& canvas = *canvases[rank];
        TreeWalk walk(registry, screenPoint, canvas, static_cast<int>(rank), hits);
        walk.Visit(*canvas.GetGameObject(), glm::mat4(1.0f), Vector2::Zero(), false);
    }
    // Rank goes first because depth restarts in each canvas: a hit of rank 1, depth 2 comes before
    // one of rank 0, depth 5.
    std::stable_sort(hits.begin(), hits.end(), [](const RankedHit& a, const RankedHit& b) {
        if (a.canvasRank != b.canvasRank) {
            return a.canvasRank > b.canvasRank;
        }
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const RankedHit& hit : hits) {
        results.push_back(hit.result);
    }
    return results;
}

}  // namespace engine
