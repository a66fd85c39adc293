#pragma once

#include "frontend/draw/MeshData.h"

namespace frontend {

// A mesh uploaded to the GPU: positions, normals and texture coordinates, indexed.
class GpuMesh {
  public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Makes this mesh's vertex layout current, so instance attributes can be added to it.
    void Bind() const;
    // Draws `instances` copies with the bound instance attributes.
    void DrawInstanced(int instances) const;

  private:
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    int indexCount_ = 0;
};

}  // namespace frontend
