/*
 * Checks how materials and shaders behave as data, without drawing a frame. A shader's text
 * declares its name, queue, tags, defaults and passes; a material answers from its own values
 * first and from those declarations otherwise. The later tests cover how a renderer swaps shared
 * materials for copies of its own, and how a destroyed default comes back.
 */
#include "engine/graphics/drawing/MeshRenderer.h"
#include "engine/graphics/materials/BuiltInShaders.h"
#include "engine/graphics/materials/Material.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace Engine {
namespace {

using namespace Testing;

// The additive blending stands before the first pass and so holds for passes that name none; the
// second pass overrides it. The uniform inside the comment is a trap for the parser and must not
// become a property.
constexpr char kGlow[] = R"(
  #pragma name Effects/Soft Glow
  #pragma queue 3100
  #pragma tag ParticleMask true
  #pragma blend additive
  #pragma default _TintColor 1 0.5 0 1
  uniform lowp vec4 _TintColor;  // uniform float _Commented;
  #pragma pass
  vec4 Fragment() { return _TintColor; }
  #pragma pass
  #pragma blend alpha
  vec4 Fragment() { return v_color; }
)";

TEST(MaterialTest, FallsBackOnWhatItsShaderDeclares) {
  Material material(New<Shader>(kGlow));
  EXPECT_TRUE(material.HasProperty("_TintColor"));
  EXPECT_FALSE(material.HasProperty("_Commented"));
  EXPECT_EQ(material.GetColor("_TintColor"), (Color{1, 0.5f, 0}));
  EXPECT_EQ(material.GetTag("ParticleMask"), "true");
  EXPECT_EQ(material.EffectiveRenderQueue(), 3100);
  EXPECT_EQ(material.Shader->Source().Passes[0].Blend, ShaderPass::Blending::Additive);
  EXPECT_EQ(material.Shader->Source().Passes[1].Blend, ShaderPass::Blending::Alpha);

  material.SetMainColor(Color::Red());
  // Values set on the material outlast a change of shader, but defaults go with the shader that
  // declared them. The tint was never set here, so it reads as zero afterwards.
  material.Shader = BuiltInShaders::Unlit();
  EXPECT_EQ(material.MainColor(), Color::Red());
  EXPECT_EQ(material.GetVector("_TintColor"), Vector4::Zero());
}

TEST(MaterialTest, ShadersAreFoundByNameWhileTheyAreLoaded) {
  auto shader = New<Shader>(kGlow);
  EXPECT_EQ(Shader::Find("Effects/Soft Glow"), shader);
  // Finding by name must not keep a shader alive, so dropping the last reference also removes the
  // name.
  shader = nullptr;
  EXPECT_FALSE(Shader::Find("Effects/Soft Glow"));
  const auto lit = Shader::Find("Engine/Lit");
  EXPECT_EQ(lit, BuiltInShaders::Lit());
}

TEST(MaterialTest, ABadShaderFileIsRefusedWithItsLine) {
  for (const std::string line : {"#pragma blend sideways", "#pragma queue soon", "#pragma sparkle", "#pragma tag A"}) {
    EXPECT_THAT([&] { Shader("vec4 Fragment() { return v_color; }\n" + line); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("line 2")));
  }
  EXPECT_THROW(Shader(""), FormatError);
}

TEST(MaterialTest, ARenderersOwnMaterialIsCopiedOnce) {
  const auto shared = New<Material>(BuiltInShaders::Unlit());
  shared->SetFloat("_Kept", 3);
  const auto renderer = Spawn<MeshRenderer>();
  EXPECT_FALSE(renderer->OwnMaterial());
  // Both slots hold the same material, which shows that copying replaces one slot and not each use
  // of the material.
  renderer->SetSharedMaterials({shared, shared});

  const auto own = renderer->OwnMaterial();
  own->SetMainColor(Color::Red());
  EXPECT_EQ(shared->MainColor(), Color::White());
  EXPECT_EQ(own->GetFloat("_Kept"), 3);
  EXPECT_THAT(renderer->SharedMaterials(), testing::ElementsAre(own, shared));
  // The first slot already has its copy and returns it again, while the second is copied now.
  EXPECT_THAT(renderer->OwnMaterials(), testing::ElementsAre(own, testing::Ne(shared)));

  const auto given = shared->Copy();
  renderer->SetOwnMaterial(given);
  // A material handed over as the renderer's own is used as it is, without another copy.
  EXPECT_EQ(renderer->OwnMaterial(), given);
}

TEST(MaterialTest, ADestroyedDefaultIsMadeAgain) {
  DestroyNow(Material::DefaultUI());
  EXPECT_TRUE(IsAlive(Material::DefaultUI()));
}

}  // namespace
}  // namespace Engine
