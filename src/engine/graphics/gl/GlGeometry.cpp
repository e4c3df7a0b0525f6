/*
 * Keeps vertices and indices in two GL buffers under one vertex array. The constructor records the
 * layout once, `Keep` and `Stream` refill the buffers through `Upload`, and `Draw` draws what was
 * uploaded last.
 */
#include "engine/graphics/gl/GlGeometry.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine {
namespace {

struct Attribute {
  GLint Count;
  GLenum Type;
  size_t Offset;
};

/// In the order of the locations in the vertex shader.
constexpr Attribute kAttributes[] = {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
                                     {2, GL_FLOAT, offsetof(Vertex, Uv)},
                                     {3, GL_FLOAT, offsetof(Vertex, Normal)}};

template <class T>
void Fill(GLenum target, const GlObject& buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

}  // namespace

GlGeometry::GlGeometry()
    : layout_(glGenVertexArrays, glDeleteVertexArrays),
      vertices_(glGenBuffers, glDeleteBuffers),
      indices_(glGenBuffers, glDeleteBuffers) {
  glBindVertexArray(layout_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0. Each
  // pointer also records the vertex buffer bound above.
  for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  }
}

void GlGeometry::Keep(const Mesh& mesh) {
  // The exchange stores the new revision and compares the old one, so an unchanged mesh costs no
  // upload.
  if (std::exchange(revision_, mesh.Revision()) != mesh.Revision()) Upload(mesh.Geometry(), GL_STATIC_DRAW);
}

void GlGeometry::Stream(const Geometry& geometry) {
  // An index past the end would make the device read outside the vertex buffer.
  if (!geometry.IsValid()) throw ArgumentError("a batch has an index that names no vertex");
  Upload(geometry, GL_STREAM_DRAW);
}

void GlGeometry::Upload(const Geometry& geometry, unsigned usage) {
  // The index buffer's binding is part of the vertex array, so without this line the indices would
  // land in another geometry's layout.
  glBindVertexArray(layout_.Id());
  Fill(GL_ARRAY_BUFFER, vertices_, geometry.Vertices, usage);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, geometry.Indices, usage);
  index_count_ = static_cast<int>(geometry.Indices.size());
}

void GlGeometry::Draw() const {
  glBindVertexArray(layout_.Id());
  glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Engine
