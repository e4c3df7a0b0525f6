/*
 * Shows whether the gradient and outline effects slow down out of proportion on a long text. Both
 * runs decorate 2,000 glyphs per iteration, one as a single text and the other as 100 texts of 20,
 * so a linear effect gives them nearly the same time.
 */
#include <benchmark/benchmark.h>

#include "support/Frames.h"
#include "widgets/effects/mesh/BoxOutline.h"
#include "widgets/effects/mesh/Gradient.h"

namespace RQFrame {
namespace {

constexpr int kGlyphs = 2'000;
constexpr int kFewGlyphs = 20;

/// Rebuilds `kGlyphs` quads with a gradient and an outline, as texts of `GlyphsEach`.
template <int GlyphsEach>
void DecoratedTexts(benchmark::State& state) {
  const auto gradient = Testing::Spawn<Gradient>();
  const auto outline = gradient->GetSceneObject()->AddComponent<BoxOutline>();
  VertexSet mesh;
  for (auto _ : state) {
    for (int text = 0; text < kGlyphs / GlyphsEach; ++text) {
      // One mesh serves every text, so it is emptied first, or the quads would pile up and later
      // texts would cost more.
      mesh.Clear();
      for (int glyph = 0; glyph < GlyphsEach; ++glyph) mesh.AddQuad({glyph * 10.0f, 0, 10, 20}, {});
      gradient->ModifyMesh(mesh);
      outline->ModifyMesh(mesh);
      benchmark::DoNotOptimize(mesh);
    }
  }
  DestroyNow(gradient->GetSceneObject());
}

BENCHMARK(DecoratedTexts<kGlyphs>)->Name("DecoratedLongText");
BENCHMARK(DecoratedTexts<kFewGlyphs>)->Name("DecoratedLongText/yardstick");

}  // namespace
}  // namespace RQFrame
