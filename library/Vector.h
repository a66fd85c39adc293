#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace VarnLibrary {

// Arithmetic on 2D and 3D vectors written as functions of the vector they work on, so a
// component can be changed without spelling out the others.
class Vector {
  public:
    Vector() = delete;

    static engine::Vector3 ToVector3XY(engine::Vector2 v);
    static engine::Vector3 ToVector3XZ(engine::Vector2 v);
    static engine::Vector3 ToVector3YZ(engine::Vector2 v);
    static engine::Vector2 ToVector2XY(engine::Vector3 v);
    static engine::Vector2 ToVector2XZ(engine::Vector3 v);
    static engine::Vector2 ToVector2YZ(engine::Vector3 v);

    static float DistanceTo(engine::Vector2 v, engine::Vector2 target);
    static float DistanceTo(engine::Vector3 v, engine::Vector3 target);
    static float DistSqr(engine::Vector2 v, engine::Vector2 target);
    static float DistSqr(engine::Vector3 v, engine::Vector3 target);

    static engine::Vector2 AddToX(engine::Vector2 v, float val);
    static engine::Vector2 AddToY(engine::Vector2 v, float val);
    static engine::Vector3 AddToX(engine::Vector3 v, float val);
    static engine::Vector3 AddToY(engine::Vector3 v, float val);
    static engine::Vector3 AddToZ(engine::Vector3 v, float val);

    static engine::Vector2 SubFromX(engine::Vector2 v, float val);
    static engine::Vector2 SubFromY(engine::Vector2 v, float val);
    static engine::Vector3 SubFromX(engine::Vector3 v, float val);
    static engine::Vector3 SubFromY(engine::Vector3 v, float val);
    static engine::Vector3 SubFromZ(engine::Vector3 v, float val);

    static engine::Vector2 ScaleX(engine::Vector2 v, float val);
    static engine::Vector2 ScaleY(engine::Vector2 v, float val);
    static engine::Vector3 ScaleX(engine::Vector3 v, float val);
    static engine::Vector3 ScaleY(engine::Vector3 v, float val);
    static engine::Vector3 ScaleZ(engine::Vector3 v, float val);

    static engine::Vector2 WithX(engine::Vector2 v, float val);
    static engine::Vector2 WithY(engine::Vector2 v, float val);
    static engine::Vector3 WithX(engine::Vector3 v, float val);
    static engine::Vector3 WithY(engine::Vector3 v, float val);
    static engine::Vector3 WithZ(engine::Vector3 v, float val);

    // The unit direction from origin to target; zero when they coincide.
    static engine::Vector2 DirectionTo(engine::Vector2 origin, engine::Vector2 target);
    static engine::Vector3 DirectionTo(engine::Vector3 origin, engine::Vector3 target);

    // `segments` points on the horizontal circle of `radius` around the origin, starting at
    // offsetAngle degrees from the forward axis and turning towards the right axis.
    static std::vector<engine::Vector3> CirclePointsList(int segments, float radius,
                                                         float offsetAngle);
    // The same points; both names exist because callers ask for either form.
    static std::vector<engine::Vector3> CirclePointsArray(int segments, float radius,
                                                          float offsetAngle);
};

}  // namespace VarnLibrary
