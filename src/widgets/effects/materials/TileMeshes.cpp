/*
 * Builds one copy of a quad per tile, plus a blank one, and shares the set among users with the
 * same name and grid. The process-wide table holds weak references, so the users own the meshes:
 * they get them from `Acquire` and must hand them back through `Release`, which destroys them.
 */
#include "widgets/effects/materials/TileMeshes.h"

#include <algorithm>
#include <map>

#include "base/ProcessWide.h"
#include "engine/scene/Destruction.h"

namespace RQFrame {
namespace {

using Table = std::map<std::pair<std::string, TileGrid>, std::weak_ptr<TileMeshes>>;

constexpr Vector2 kFarOutside{2147483648.0f, 2147483648.0f};

}  // namespace

std::shared_ptr<TileMeshes> TileMeshes::Acquire(const std::string& name, const std::shared_ptr<Mesh>& quad,
                                                TileGrid grid) {
  // A new key and an expired entry both lock to null and so take the same path. The quad is not
  // part of the key: a set in use is returned whatever quad is passed.
  auto& entry = ProcessWide<Table>()[{name, grid}];
  auto meshes = entry.lock();
  if (!meshes) entry = meshes = std::make_shared<TileMeshes>(quad, grid);
  return meshes;
}

void TileMeshes::Release(std::shared_ptr<TileMeshes> meshes) {
  // The caller has to move its pointer in, since a copy left behind keeps the count above 1. Null
  // has a count of 0.
  if (meshes.use_count() != 1) return;
  for (const auto& mesh : meshes->meshes_) DestroyNow(mesh);
  meshes.reset();
  std::erase_if(ProcessWide<Table>(), [](const auto& entry) { return entry.second.expired(); });
}

TileMeshes::TileMeshes(std::shared_ptr<Mesh> quad, TileGrid grid)
    : quad_(std::move(quad)), grid_(grid), uvs_(quad_->Uvs()), corners_(FindCorners(uvs_)) {
  for (int64_t tile = 0; tile < Count(); ++tile) AddMesh(UvsOf(tile));

  std::vector<Vector2> blank = uvs_;
  std::fill_n(blank.begin(), kCorners, kFarOutside);
  AddMesh(blank);
}

bool TileMeshes::Contains(const std::shared_ptr<Mesh>& mesh) const { return std::ranges::count(meshes_, mesh) > 0; }

std::vector<Vector2> TileMeshes::UvsOf(int64_t tile) const {
  const Rect window = grid_.WindowOf(tile);
  std::vector<Vector2> uvs = uvs_;
  // Eight coordinates are taken as two faces with the same corner order; otherwise only the first
  // four move. In a grid of 4 by 2, tile 5 spans (0.25, 0) to (0.5, 0.5).
  const size_t end = uvs.size() == 2 * kCorners ? uvs.size() : kCorners;
  for (size_t face = 0; face < end; face += kCorners) {
    uvs[face + corners_.BottomLeft] = window.Min();
    uvs[face + corners_.TopRight] = window.Max();
    uvs[face + corners_.BottomRight] = {window.XMax(), window.y};
    uvs[face + corners_.TopLeft] = {window.x, window.YMax()};
  }
  return uvs;
}

// 2u + v is 0 at the bottom left, 1 at the top left, 2 at the bottom right and 3 at the top right.
TileMeshes::Corners TileMeshes::FindCorners(const std::vector<Vector2>& uvs) {
  std::vector<size_t> left = {0, 1, 2, 3};
  const auto take = [&](auto order) {
    const auto found = std::ranges::min_element(left, order, [&](size_t at) { return 2 * uvs.at(at).x + uvs[at].y; });
    const size_t place = *found;
    left.erase(found);
    return place;
  };
  // The initialisers run in order, and each `take` removes its place: once the extremes are gone,
  // the greater of the remaining two is the bottom right.
  return {.BottomLeft = take(std::less()),
          .TopRight = take(std::greater()),
          .BottomRight = take(std::greater()),
          .TopLeft = left.front()};
}

void TileMeshes::AddMesh(const std::vector<Vector2>& uvs) { meshes_.emplace_back(quad_->Copy())->SetUvs(uvs); }

}  // namespace RQFrame
