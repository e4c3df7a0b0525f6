#pragma once

#include "base/reflection/Type.h"
#include "engine/graphics/drawing/MeshRenderer.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Testing {

/// A camera with a dark blue ground, the effect shaders, and a bundle "fx" of textures: "Atlas" has a red and a green
/// tile above a blue and a white one, "LeftHalf" is transparent on the right, and "Red" is red.
struct EffectScene : testing::Test {
  static constexpr Engine::Color kGround{0, 0, 0.2f};

  EffectScene() {
    UseScreen(64, 64);
    UseBuiltInResources();
    InstantiateJson(R"({"Camera": {"BackgroundColor": "#000033", "Orthographic": true, "OrthographicSize": 0.5}})");
    InstantiateJson(R"({"use": "@shaders.quab/EffectShaders"})");
    OpenBundle("fx",
               {{"Atlas.shapes", R"({"Size": [64, 64], "Shapes": [{}, {"Area": [0, 32, 32, 32], "Fill": "#ff0000"},
                          {"Area": [32, 32, 32, 32], "Fill": "#00ff00"}, {"Area": [0, 0, 32, 32], "Fill": "#0000ff"}]})"},
                {"LeftHalf.shapes", R"({"Size": [64, 64], "Shapes": [{"Area": [0, 0, 32, 64]}]})"},
                {"Red.shapes", R"({"Size": [8, 8], "Shapes": [{"Fill": "#ff0000"}]})"},
                {"Sheet.json", R"({"class": "Material", "Shader": "@builtin/Shaders/EffectAlphaBlend",
                                         "Keywords": ["MINE", "MASK_ON"], "Properties": {"_MainTex": "@Atlas"}})"}});
  }

  /// A quad that fills the screen with the atlas, and has a `T` with these members.
  template <class T>
  static Engine::Handle<T> Show(const std::string& members) {
    return InstantiateJson(R"({"position": [0, 0, 5], "MeshHolder": {"SharedMesh": "@engine/Quad"},
                               "MeshRenderer": {"SharedMaterial": "@fx/Sheet"}, ")" +
                           Engine::ClassOf<T>().FullName() + "\": {" + members + "}}")
        ->template GetComponent<T>();
  }

  /// Looks at the top right quarter, which is green while the whole atlas shows.
  static testing::AssertionResult Sees(Engine::Color color) { return Shows(DrawFrame(), 48, 48, color); }
};

}  // namespace Testing
