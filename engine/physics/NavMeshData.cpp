/*
 * Holds one world's navigation mesh and answers nearest-point queries on it. A new mesh passes a
 * full check before it replaces the old one, and the queries rely on that: they index vertices and
 * shift by area numbers without checking again. A query walks all triangles, skips those whose
 * area is masked out and keeps the closest point within range. Area names live in a fixed table
 * beside the mesh and survive its replacement.
 */
#include "engine/physics/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The point of triangle abc nearest to p (by the triangle's Voronoi regions).
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Each d value is the offset of p from one corner, projected on ab or ac. Their signs tell
    // which corner, edge or face region p lies in, and the corners are tested before the edges
    // that meet there.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // A vc of zero or less puts p on or beyond edge ab. With a (0,0,0), b (4,0,0), c (0,4,0) and p
    // (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the point lies 4 / 16 along ab, at (1,0,0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // p projects inside the triangle here, and va, vb and vc divided by their sum are the weights
    // of a, b and c.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// What is wrong with the mesh, or empty when nothing is.
std::string FindFault(const NavMeshTriangulation& mesh) {
    // The counts are checked first, and only the first fault found is reported. An empty mesh has
    // no fault, so installing one clears the navigation mesh.
    if (mesh.indices.size() % 3 != 0) {
        return fmt::format("{} indices do not make whole triangles", mesh.indices.size());
    }
    const std::size_t triangles = mesh.indices.size() / 3;
    if (mesh.areas.size() != triangles) {
        return fmt::format("{} areas for {} triangles", mesh.areas.size(), triangles);
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!IsFinite(mesh.vertices[i])) {
            return fmt::format("vertex {} is not a finite point", i);
        }
    }
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const int index = mesh.indices[i];
        if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) {
            return fmt::format("index {} ({}) is outside the {} vertices", i, index,
                               mesh.vertices.size());
        }
    }
    for (std::size_t i = 0; i < mesh.areas.size(); ++i) {
        if (mesh.areas[i] < 0 || mesh.areas[i] >= NavMeshData::AreaCount()) {
            return fmt::format("triangle {} has area {}, outside 0 to {}", i, mesh.areas[i],
                               NavMeshData::AreaCount() - 1);
        }
    }
    return {};
}

}  // namespace

NavMeshData::NavMeshData() {
    areaNames_[0] = "Walkable";
    areaNames_[1] = "Not Walkable";
    areaNames_[2] = "Jump";
}

bool NavMeshData::SetTriangulation(NavMeshTriangulation triangulation, std::string_view source) {
    if (const std::string fault = FindFault(triangulation); !fault.empty()) {
        Log::Error(fmt::format("Navigation mesh from {} refused: {}", source, fault));
        return false;
    }
    mesh_ = std::move(triangulation);
    return true;
}

bool NavMeshData::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance,
                                 int areaMask) const {
    // Reset before any return, so a failed query never leaves the caller with an earlier result.
    hit = NavMeshHit{};
    // The negated comparison also turns away a NaN distance; infinity passes and means no limit.
    if (!IsFinite(source) || !(maxDistance >= 0.0f)) {
        return false;
    }
    float bestSquared = maxDistance * maxDistance;
    for (std::size_t triangle = 0; triangle < mesh_.areas.size(); ++triangle) {
        // Area 2 gives bit 4, for example. The check on installation keeps areas within 0 to 31,
        // so the shift stays inside a 32-bit int.
        const int bit = 1 << mesh_.areas[triangle];
        if ((areaMask & bit) == 0) {
            continue;
        }
        const int* corners = &mesh_.indices[triangle * 3];
        const Vector3 point =
            ClosestPointOnTriangle(source, mesh_.vertices[corners[0]], mesh_.vertices[corners[1]],
                                   mesh_.vertices[corners[2]]);
        const float squared = (point - source).SqrMagnitude();
        // A point exactly at maxDistance counts, and of equally near triangles the later one wins.
        if (squared <= bestSquared) {
            bestSquared = squared;
            hit.position = point;
            hit.mask = bit;
            hit.hit = true;
        }
    }
    if (hit.hit) {
        hit.distance = std::sqrt(bestSquared);
    }
    return hit.hit;
}

int NavMeshData::AreaFromName(std::string_view name) const {
    // The lowest index wins if two areas share a name. Unnamed areas hold empty strings, so an
    // empty name is ruled out separately or it would match the first of them.
    const auto found = std::find(areaNames_.begin(), areaNames_.end(), name);
    return found == areaNames_.end() || name.empty() ? -1
                                                     : static_cast<int>(found - areaNames_.begin());
}

void NavMeshData::SetAreaName(int area, std::string name) {
    if (area < 0 || area >= AreaCount()) {
        Log::Error(fmt::format("Navigation area {} cannot be named '{}': areas run from 0 to {}",
                               area, name, AreaCount() - 1));
        return;
    }
    areaNames_[static_cast<std::size_t>(area)] = std::move(name);
}

}  // namespace engine
