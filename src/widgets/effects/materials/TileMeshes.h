#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/meshes/Mesh.h"
#include "widgets/effects/materials/TileGrid.h"

namespace RQFrame {

/// Copies of a quad that each show one tile of an atlas, and one that shows nothing. Main thread only.
class TileMeshes {
 public:
  static constexpr size_t kCorners = 4;

  /// The meshes that are in use under this name for this grid, or else new ones. The quad has at least `kCorners`
  /// vertices, and the grid is not empty.
  static std::shared_ptr<TileMeshes> Acquire(const std::string& name, const std::shared_ptr<Mesh>& quad, TileGrid grid);
  /// Destroys the meshes if this was their last user. Null is ignored.
  static void Release(std::shared_ptr<TileMeshes> meshes);

  TileMeshes(std::shared_ptr<Mesh> quad, TileGrid grid);

  const std::shared_ptr<Mesh>& Quad() const { return quad_; }
  int64_t Count() const { return grid_.Count(); }
  const std::shared_ptr<Mesh>& Tile(int64_t index) const { return meshes_.at(index); }
  const std::shared_ptr<Mesh>& Blank() const { return meshes_.back(); }
  bool Contains(const std::shared_ptr<Mesh>& mesh) const;

  /// The quad's texture coordinates, with those of its one or two faces moved onto a tile.
  std::vector<Vector2> UvsOf(int64_t tile) const;

 private:
  /// Places among a face's four vertices.
  struct Corners {
    size_t BottomLeft;
    size_t TopRight;
    size_t BottomRight;
    size_t TopLeft;
  };

  static Corners FindCorners(const std::vector<Vector2>& uvs);

  void AddMesh(const std::vector<Vector2>& uvs);

  std::shared_ptr<Mesh> quad_;
  TileGrid grid_;
  std::vector<Vector2> uvs_;
  Corners corners_;
  std::vector<std::shared_ptr<Mesh>> meshes_;
};

}  // namespace RQFrame
