/*
 * Builds the vertices and indices of the built-in shapes and picks how finely the round ones are
 * cut. Each shape function fills a MeshBuilder with grids, surfaces of revolution or discs and
 * takes the data out at the end. Triangles are wound by their vertices' normals, so shape code
 * must give outward normals but need not care which way round it names the corners. DetailFor
 * turns a size on screen into a detail, which BuildPrimitive turns into segments and rings.
 */
#include "frontend/draw/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace frontend {
namespace {

// Segments around and rings from pole to pole of the round shapes.
struct Tessellation {
    int segments;
    int rings;
};

// There are half as many rings as segments because pole to pole is half a turn: 16 and 8 both give
// steps of 22.5 degrees. Ring counts must stay even, since Capsule splits them between its two
// caps.
Tessellation TessellationOf(MeshDetail detail) {
    switch (detail) {
        case MeshDetail::High:
            return {16, 8};
        case MeshDetail::Medium:
            return {12, 6};
        case MeshDetail::Low:
            break;
    }
    return {8, 4};
}

// A circle of radius r cut into n segments strays r (1 - cos(pi / n)) from its true outline:
// 1.3 pixels for 8 segments at a radius of 17 pixels, and for 12 at 38. Finer cuts would not
// show; 16 segments are the most, for anything larger.
constexpr float kLowBelowPixels = 17.0f;
constexpr float kMediumBelowPixels = 38.0f;

class MeshBuilder {
  public:
    // Only Revolve and Disc read the segment count, so shapes made of grids can use the default.
    explicit MeshBuilder(Tessellation tessellation = {1, 1}) : segments_(tessellation.segments) {}

    // Returns the index that Triangle and Quad take. Equal positions are not merged, so faces that
    // meet at an edge can each keep their own normal there.
    std::uint32_t Add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        data_.vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(data_.vertices.size() - 1);
    }

    // Winds the triangle so that it faces along its vertices' normals; a triangle with no area
    // (at a pole) is left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vertex& va = data_.vertices[a];
        const Vertex& vb = data_.vertices[b];
        const Vertex& vc = data_.vertices[c];
        const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        // The cross product's length is twice the triangle's area, so this limit on its square
        // stands for an area of 5e-7.
        if (glm::dot(face, face) < 1e-12f) {
            return;
        }
        // The sum of the three normals stands for the outward side, which also works on curved
        // surfaces where they differ. Swapping b and c turns the triangle over.
        const bool facesOut = glm::dot(face, va.normal + vb.normal + vc.normal) > 0.0f;
        data_.indices.insert(data_.indices.end(), {a, facesOut ? b : c, facesOut ? c : b});
    }

    // The corners must go round the quad, which is split from a to c. At a pole two neighbouring
    // corners coincide, so one half has no area and is dropped while the other closes the surface.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // A flat rectangle from `corner` spanned by the two edges, facing `normal`, cut into cells.
    void Grid(glm::vec3 corner, glm::vec3 edgeU, glm::vec3 edgeV, glm::vec3 normal, int cells) {
        // The builder may already hold other parts, so the indices count from here.
        const auto first = static_cast<std::uint32_t>(data_.vertices.size());
        for (int j = 0; j <= cells; ++j) {
            // There is one more vertex than cells along each side: 10 cells need 11 by 11, or 121
            // vertices.
            for (int i = 0; i <= cells; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(cells);
                const float v = static_cast<float>(j) / static_cast<float>(cells);
                Add(corner + edgeU * u + edgeV * v, normal, {u, v});
            }
        }
        const auto row = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
                // With 10 cells a row is 11 vertices long, so the cell at i = 2, j = 1 of a first
                // grid has a = 13 and the corners 13, 14, 25 and 24.
                const std::uint32_t a = first + j * row + i;
                Quad(a, a + 1, a + row + 1, a + row);
            }
        }
    }

    // A surface of revolution around y: profile(t) gives (radius, height, normal's radial and
    // vertical parts) for t from 0 (top) to 1 (bottom).
    template <class Profile>
    void Revolve(int rings, Profile profile, float vTop = 1.0f, float vBottom = 0.0f) {
        // A capsule calls this three times on one builder, so each call starts its indices after
        // the vertices already there.
        const auto first = static_cast<std::uint32_t>(data_.vertices.size());
        for (int ring = 0; ring <= rings; ++ring) {
            const float t = static_cast<float>(ring) / static_cast<float>(rings);
            const auto [radius, height, radial, vertical] = profile(t);
            // The last vertex of a ring lies where the first does but has u = 1 instead of 0.
            // Sharing one vertex would run the whole texture backwards across the last segment.
            for (int segment = 0; segment <= segments_; ++segment) {
                const float s = static_cast<float>(segment) / static_cast<float>(segments_);
                const float angle = s * glm::two_pi<float>();
                const glm::vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
                // The normal is normalised here, so a profile may give it at any length except
                // zero.
                Add(around * radius + glm::vec3(0.0f, height, 0.0f),
                    glm::normalize(around * radial + glm::vec3(0.0f, vertical, 0.0f)),
                    {s, vTop + (vBottom - vTop) * t});
            }
        }
        const auto row = static_cast<std::uint32_t>(segments_ + 1);
        for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
            for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments_);
                 ++segment) {
                const std::uint32_t a = first + ring * row + segment;
                Quad(a, a + 1, a + row + 1, a + row);
            }
        }
    }

    // A flat disc at height y facing up (+1) or down (-1).
    void Disc(float radius, float y, float facing) {
        // All vertices share this normal, so `facing` also decides which way Triangle winds the
        // fan.
        const glm::vec3 normal{0.0f, facing, 0.0f};
        const std::uint32_t center = Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(data_.vertices.size());
        for (int segment = 0; segment <= segments_; ++segment) {
            const float angle = static_cast<float>(segment) / segments_ * glm::two_pi<float>();
            const glm::vec2 around{std::cos(angle), std::sin(angle)};
            // Maps the circle into the texture's square: angle 0 gives (1, 0.5), half a turn gives
            // (0, 0.5).
            Add({around.x * radius, y, around.y * radius}, normal, around * 0.5f + 0.5f);
        }
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments_);
             ++segment) {
            Triangle(center, first + segment, first + segment + 1);
        }
    }

    // Moves the data out, so it must be the last call on a builder.
    MeshData Take() { return std::move(data_); }

  private:
    int segments_;
    MeshData data_;
};

// Revolve unpacks this by position, so the order of the fields matters.
struct ProfilePoint {
    float radius;
    float height;
    float radial;
    float vertical;
};

MeshData Sphere(Tessellation tessellation) {
    MeshBuilder builder(tessellation);
    builder.Revolve(tessellation.rings, [](float t) {
        // Runs from 0 at the top pole to pi at the bottom. On a sphere the normal points the same
        // way as the position, hence the same sine and cosine without the radius.
        const float polar = t * glm::pi<float>();
        return ProfilePoint{0.5f * std::sin(polar), 0.5f * std::cos(polar), std::sin(polar),
                            std::cos(polar)};
    });
    return builder.Take();
}

MeshData Capsule(Tessellation tessellation) {
    // Two half spheres of radius 0.5 on a cylinder 1 high: 2 high in all.
    MeshBuilder builder(tessellation);
    // At high detail each cap gets 4 of the 8 rings, which keeps the angle between rings the same
    // as on the sphere.
    const int capRings = tessellation.rings / 2;
    builder.Revolve(
        capRings,
        [](float t) {
            const float polar = t * glm::half_pi<float>();
            return ProfilePoint{0.5f * std::sin(polar), 0.5f + 0.5f * std::cos(polar),
                                std::sin(polar), std::cos(polar)};
        },
        1.0f, 0.75f);
    // The straight part needs only one ring step. Its horizontal normals equal those at the caps'
    // open edges, so shading runs smoothly over the joints, and the v ranges of the three parts
    // join up at 0.75 and 0.25.
    builder.Revolve(
        1,
        [](float t) {
            return ProfilePoint{0.5f, 0.5f - t, 1.0f, 0.0f};
        },
        0.75f, 0.25f);
    builder.Revolve(
        capRings,
        [](float t) {
            const float polar = glm::half_pi<float>() + t * glm::half_pi<float>();
            return ProfilePoint{0.5f * std::sin(polar), -0.5f + 0.5f * std::cos(polar),
                                std::sin(polar), std::cos(polar)};
        },
        0.25f, 0.0f);
    return builder.Take();
}

MeshData Cylinder(Tessellation tessellation) {
    MeshBuilder builder(tessellation);
    // The side runs from height 1 down to -1. The discs add rim vertices of their own with
    // vertical normals, which keeps the edge sharp.
    builder.Revolve(1, [](float t) { return ProfilePoint{0.5f, 1.0f - 2.0f * t, 1.0f, 0.0f}; });
    builder.Disc(0.5f, 1.0f, 1.0f);
    builder.Disc(0.5f, -1.0f, -1.0f);
    return builder.Take();
}

MeshData Box(glm::vec3 center, glm::vec3 size) {
    MeshBuilder builder;
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal;
        glm::vec3 u;
        glm::vec3 v;
    };
    // Each u and v span the face at right angles to its normal. Every face has its own four
    // vertices, 24 in all, so the edges stay hard.
    const std::array<Face, 6> faces{{
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    }};
    for (const Face& face : faces) {
        // The axes are unit vectors, so multiplying by the half size per component lands on a
        // corner. For the first face of a unit cube at the origin that is (0.5, -0.5, -0.5).
        const glm::vec3 corner = center + (face.normal - face.u - face.v) * h;
        builder.Grid(corner, face.u * size, face.v * size, face.normal, 1);
    }
    return builder.Take();
}

MeshData Plane() {
    MeshBuilder builder;
    // 10 by 10 units in cells of one unit. The texture coordinates still run from 0 to 1 once
    // across the whole plane.
    builder.Grid({-5.0f, 0.0f, -5.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, {0, 1, 0}, 10);
    return builder.Take();
}

MeshData Quad() {
    MeshBuilder builder;
    builder.Grid({-0.5f, -0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0, 0, -1}, 1);
    return builder.Take();
}

}  // namespace

MeshDetail DetailFor(engine::PrimitiveType type, glm::vec3 scale, float pixelsPerUnit) {
    // The round parts have radius 0.5 in the shape's own space: around y for all three, and
    // over y too for the sphere and the capsule's caps.
    float radius = 0.5f * std::max(scale.x, scale.z);
    switch (type) {
        case engine::PrimitiveType::Sphere:
        case engine::PrimitiveType::Capsule:
            radius = std::max(radius, 0.5f * scale.y);
            break;
        case engine::PrimitiveType::Cylinder:
            // A cylinder's height does not count, because its only curves run around y.
            break;
        case engine::PrimitiveType::Cube:
        case engine::PrimitiveType::Plane:
        case engine::PrimitiveType::Quad:
            // Flat shapes come out the same at every detail, so a fixed answer avoids asking for
            // several copies of one mesh.
            return MeshDetail::High;
    }
    // A sphere of scale 2 has radius 1: at 10 pixels per unit it is Low, at 30 Medium and at 40
    // High. A radius of exactly 17 pixels is already Medium.
    const float pixels = radius * pixelsPerUnit;
    return pixels < kLowBelowPixels      ? MeshDetail::Low
           : pixels < kMediumBelowPixels ? MeshDetail::Medium
                                         : MeshDetail::High;
}

MeshData BuildPrimitive(engine::PrimitiveType type, MeshDetail detail) {
    const Tessellation tessellation = TessellationOf(detail);
    switch (type) {
        case engine::PrimitiveType::Sphere:
            return Sphere(tessellation);
        case engine::PrimitiveType::Capsule:
            return Capsule(tessellation);
        case engine::PrimitiveType::Cylinder:
            return Cylinder(tessellation);
        case engine::PrimitiveType::Cube:
            return Box({}, glm::vec3(1.0f));
        case engine::PrimitiveType::Plane:
            return Plane();
        case engine::PrimitiveType::Quad:
            return Quad();
    }
    // Reached only by a value outside the enum, which gives an empty mesh.
    return {};
}

MeshData BuildBox(glm::vec3 center, glm::vec3 size) {
    return Box(center, size);
}

}  // namespace frontend
