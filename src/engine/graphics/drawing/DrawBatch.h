#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/meshes/Geometry.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {

class Camera;
class Material;
class Texture;

/// What a draw asks of the stencil buffer and does to it. The default neither tests nor writes.
struct StencilState {
  enum class Test { Always, Equal };
  enum class Operation { Keep, Zero, Replace, Increment, Decrement };

  /// Compares `Reference` with the buffer, both under `ReadMask`.
  Test Comparison = Test::Always;
  /// Applied where the test passes and the pixel is not fully transparent, so a mask has its picture's shape.
  Operation OnPass = Operation::Keep;
  uint8_t Reference = 0;
  uint8_t ReadMask = 0xFF;
  uint8_t WriteMask = 0xFF;
  /// False for a mask that is not itself shown.
  bool WritesColor = true;

  bool operator==(const StencilState&) const = default;
};

/// Triangles that are drawn with one call. Clip and stencil work with every shader.
struct DrawBatch {
  Engine::Geometry Geometry;
  /// Null stands for `Material::DefaultUI()`.
  std::shared_ptr<Engine::Material> Material;
  /// Takes the place of the material's "_MainTex" unless it is null.
  std::shared_ptr<Engine::Texture> Texture;
  /// In the space of the vertices. What lies outside is cut off.
  std::optional<Rect> ClipRect;
  StencilState Stencil;
};

/// Batches that are drawn one after the other and sorted as one, among the transparent renderers: a canvas.
struct DrawGroup {
  /// They stay where they are until the source is asked again.
  std::span<const DrawBatch> Batches;
  /// For an overlay, the world is the screen: pixels from its bottom left corner.
  Matrix4x4 LocalToWorld;
  /// The scene layer, which a camera's culling mask tests.
  int Layer = 0;
  int SortingLayer = 0;
  int SortingOrder = 0;
};

/// Something besides the renderers that has things to draw: the UI toolkit. See `Drawing::AddSource`.
class IDrawSource {
 public:
  virtual ~IDrawSource() = default;

  /// Brings itself up to date and appends what `camera` is to draw, or the overlays when `camera` is null. Groups that
  /// sort alike are drawn in the order given. A camera has its target set when it asks, so its pixel size is final.
  virtual void CollectGroups(const Camera* camera, std::vector<DrawGroup>& groups) = 0;
};

}  // namespace Engine
