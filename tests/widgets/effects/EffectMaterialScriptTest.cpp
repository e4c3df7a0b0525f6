/*
 * Plays one effect at a time on a quad that fills a small screen, and checks the colour of a
 * pixel, the shader parameters or the state of the component. An effect works on a copy of its
 * renderer's material until CreateMaterial gives it a new one, and much here depends on which of
 * the two is in use. Effects with nothing left to animate disable themselves, while tiles, delays
 * and flow are followed by letting time run. The property key is tested by itself and again as the
 * name under which a prepared material is found.
 */
#include <gmock/gmock.h>

#include <set>

#include "EffectScene.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/math/Random.h"
#include "widgets/effects/materials/EffectMaterialScript.h"

namespace RQFrame {
namespace {

using namespace Testing;
using Script = EffectMaterialScript;

struct EffectMaterialTest : EffectScene {
  /// Runs the effect's first frame.
  void Play(const std::string& members) {
    // The previous quad fills the screen too, so it must be gone before the next frame is drawn.
    if (effect) DestroyNow(effect->GetSceneObject());
    effect = Show<Script>(members);
    RunFrames();
  }

  // The first two numbers are the left and bottom edge of the visible tile, the last two its width
  // and height, all as fractions of the texture.
  Vector4 Window() const { return effect->material->GetVector("_UVTile"); }
  Vector4 Flow() const { return effect->material->GetVector("_FlowUVParam"); }

  Handle<Script> effect;
};

std::shared_ptr<Texture> TextureNamed(std::string name) {
  const auto texture = New<Texture2D>(1, 1);
  texture->SetName(std::move(name));
  return texture;
}

// The digests were worked out apart from the code.
TEST_F(EffectMaterialTest, TheKeyIsExactToTheByte) {
  // Prepared materials are stored under this key, so any change in how it is built would leave
  // existing ones unfound.
  EXPECT_EQ(Spawn<Script>()->EncodePropertyLess(), "FA1514A8B6ADCDFDCE264BCDA0398D4E");

  // The numbers from 2 to 23 all differ, so two members swapped in the key would change the
  // digest.
  Play(R"("blend": "AdditiveZTestOff", "layer": "MiddleOffset", "color": [1, 0.5, 0.25, 0.125], "brightness": 2,
          "uoffset": 3, "voffset": 4, "uscale": 5, "vscale": 6, "uvrotate": 7, "tileCol": 8, "tileRow": 9,
          "seqType": "FixedFrame", "seqValue": 10, "delay": 11, "_maskuoffset": 12, "maskvoffset": 13, "maskuscale": 14,
          "maskvscale": 15, "maskuvrotate": 16, "flowuspeed": 17, "flowvspeed": 18, "flowDelayTime": 19,
          "flowStopTime": 20, "flowOffset": 21, "flowRotate": 22, "flowStrengthValue": 23, "forceSeparateAlpha": true,
          "once": true)");
  effect->mainTex = TextureNamed("火");
  effect->flowTex = TextureNamed("flow");
  EXPECT_EQ(effect->EncodePropertyLess(), "86BD83E901B9ED02A0756173B78C8FB3");
  effect->maskTex = TextureNamed("mask");
  EXPECT_EQ(effect->EncodePropertyLess(), "33A8665013BE4875C5A836CB6B49E7C1");
  // A name of 2000 characters checks that long input is neither cut off nor misread.
  effect->flowTex->SetName(std::string(2000, 'x'));
  EXPECT_EQ(effect->EncodePropertyLess(), "A19846A51DEC3287C45ADFE9F4A0C5BB");
}

TEST_F(EffectMaterialTest, AStillEffectTintsACopyOfItsMaterialRestsAndTakesTheCopyWithIt) {
  Play(R"("color": [1, 0.25, 1], "brightness": 2, "layer": "Front")");
  // The green tile times the tint 0.25 and the brightness 2 gives 0.5.
  EXPECT_TRUE(Sees({0, 0.5f, 0}));
  EXPECT_FALSE(effect->Enabled());
  EXPECT_EQ(effect->renderQueue(), 2999);
  // The copy starts with the keywords of its source, although no mask is set. Refreshing corrects
  // the mask and flow keywords and keeps the foreign one.
  EXPECT_THAT(effect->material->Keywords, testing::ElementsAre("MINE", "MASK_ON"));
  effect->RefreshParameter();
  EXPECT_THAT(effect->material->Keywords, testing::ElementsAre("MASK_OFF", "_FLOW_OFF", "MINE"));

  const auto material = effect->material;
  // Play destroys the old object, and the copy must go with it. The new effect is plain green, so
  // the tint never reached the source material.
  Play("");
  EXPECT_TRUE(material->IsDestroyed());
  EXPECT_TRUE(Sees(Color::Green()));
}

TEST_F(EffectMaterialTest, EachBlendModeDrawsInItsOwnWay) {
  // The wall is nearer to the camera than the effect and covers the left half of the screen. A
  // blend mode that ignores depth still shows there.
  InstantiateJson(R"({"position": [-0.5, 0, 2], "MeshHolder": {"SharedMesh": "@engine/Quad"},
                      "MeshRenderer": {"SharedMaterial": {"Shader": "@engine/Shaders/Unlit",
                                                          "Properties": {"_Color": "#00ff00"}}}})");
  const std::tuple<std::string, Color, Color> behind_wall_and_free[] = {
      {"AlphaBlend", Color::Green(), Color::Red()},
      {"Additive", Color::Green(), {1, 0, 0.2f}},
      {"AlphaBlendZTestOff", Color::Red(), Color::Red()},
      {"AdditiveZTestOff", Color::Yellow(), {1, 0, 0.2f}}};
  for (const auto& [blend, behind_wall, free] : behind_wall_and_free) {
    Play(R"("mainTex": "@fx/Red", "blend": ")" + blend + '"');
    // Until this call the effect draws with a copy of the sheet's alpha blending material,
    // whatever its blend says.
    effect->CreateMaterial();
    const Picture frame = DrawFrame();
    EXPECT_TRUE(Shows(frame, 16, 32, behind_wall)) << blend;
    EXPECT_TRUE(Shows(frame, 48, 32, free)) << blend;
  }
}

TEST_F(EffectMaterialTest, AMaskOffsetMovesTheMaskOnAFreshMaterial) {
  Play(R"("mainTex": "@fx/Atlas", "maskTex": "@fx/LeftHalf", "uvrotate": 90)");
  effect->SetMaskuoffset(0);
  EXPECT_TRUE(Sees(kGround));
  const Handle<Material> replaced = effect->material;
  // The right half of the mask is transparent. Shifted by -0.5, the point at 0.75 reads the mask
  // at 0.25, which is opaque.
  effect->SetMaskuoffset(-0.5f);
  EXPECT_TRUE(Sees(Color::White()));
  // The handle turns false because the material it pointed to was destroyed when the offset
  // changed.
  EXPECT_FALSE(replaced);
}

TEST_F(EffectMaterialTest, AnEffectMaskClipsTheEffectShaders) {
  InstantiateJson(R"({"children": {
    "Eye": {"Camera": {"Depth": 1, "BackgroundColor": "#000000"}},
    "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye"}, "children": {
      "Window": {"size": [20, 10], "RectMask2dEx": {}, "children": {
        "Glow": {"scale": 64, "MeshHolder": {"SharedMesh": "@engine/Quad"},
                 "MeshRenderer": {"SharedMaterial": {"Shader": "@builtin/Shaders/EffectAdditive"}},
                 "EffectMaterialScript": {"color": "#ff0000"}}}}}}}})");
  RunFrames();
  EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 64, 64}, Color::Red()), 20 * 10);
}

TEST_F(EffectMaterialTest, APreparedMaterialIsCopiedWhenItHasTheBlendsShader) {
  Play("");
  const std::string key = effect->EncodePropertyLess();
  // Stores a prepared material under the effect's key and tells whether its mark arrived in the
  // effect's material. The renderer must carry that material in either case.
  const auto marked_with = [&](const std::string& shader_name) {
    UseBuiltInResources(
        {{"AutoMaterial/Own.glsl", "#pragma name " + shader_name + "\nvec4 Fragment() {}"},
         {"AutoMaterial/" + key + ".json", R"({"class": "Material", "Shader": "@Own", "Properties": {"_Mark": 7}})"}});
    effect->CreateMaterial();
    EXPECT_EQ(effect->GetComponent<Renderer>()->SharedMaterial(), effect->material);
    return effect->material->GetFloat("_Mark") == 7;
  };
  // The key matches, but the default blend needs the other shader, so the prepared material is
  // passed over.
  EXPECT_FALSE(marked_with("Effect_Mid/Additive"));
  EXPECT_TRUE(marked_with("Effect_Mid/Alpha Blend"));
  effect->savematfile = false;
  EXPECT_FALSE(marked_with("Effect_Mid/Alpha Blend"));

  const auto kept = effect->material;
  // Without a shader for its blend, CreateMaterial leaves the current material in place.
  effect->AlphaBlendShader = nullptr;
  effect->CreateMaterial();
  EXPECT_EQ(effect->material, kept);
}

TEST_F(EffectMaterialTest, TilesFollowADelayWaitOutAPauseAndStayOnTheLast) {
  Play(R"("tileCol": 2, "tileRow": 2, "seqValue": 1, "delay": 1, "once": true)");
  RunSeconds(0.75);
  EXPECT_TRUE(Sees(kGround));
  // At 1.5 s the delay has taken one second and the first tile has run for half of its own.
  // Looking in the middle of a tile keeps the checks clear of the changes.
  RunSeconds(0.75);
  EXPECT_TRUE(Sees(Color::Red()));

  effect->Pause(true);
  RunSeconds(2);
  effect->Pause(false);
  RunFrames();
  EXPECT_TRUE(Sees(Color::Red()));
  // Rows run from the top and each from the left: red, green, blue, white. The two extra seconds
  // show that a single run stays on its last tile.
  for (const Color tile : {Color::Green(), Color::Blue(), Color::White(), Color::White(), Color::White()}) {
    RunSeconds(1);
    EXPECT_TRUE(Sees(tile));
  }

  effect->ResetEffectMaterialScript();
  // A reset brings back the delay as well, so red is again seen after 1 + 0.5 seconds.
  RunSeconds(1.5);
  EXPECT_TRUE(Sees(Color::Red()));
}

TEST_F(EffectMaterialTest, WindowsOfFixedRandomAndMissingTiles) {
  const std::pair<std::string, Vector4> cases[] = {
      {R"("tileCol": 4, "tileRow": 2, "seqType": "FixedFrame", "seqValue": 13.9)", {0.25f, 0, 0.25f, 0.5f}},
      {R"("tileCol": 0)", {0, 0, 1, 1}},
      {R"("tileCol": 3, "tileRow": 0, "seqType": "FixedFrame")", {0, 0, 1, 1}}};
  for (const auto& [members, window] : cases) {
    Play(members);
    RunFrames(2);
    EXPECT_TRUE(Near(Window(), window)) << members;
  }

  Random::SetSeed(1);
  Play(R"("tileCol": 4, "seqType": "TimeRandom")");
  std::set<float> lefts;
  // The set drops repeats and sorts, so the check is that each of the four columns came up and
  // nothing between them.
  for (int frame = 0; frame < 60; ++frame, RunFrames()) lefts.insert(Window().x);
  EXPECT_THAT(lefts, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f));
}

TEST_F(EffectMaterialTest, AStillEffectAppearsAfterItsDelayAndOnlyThenRests) {
  // A flow speed without a flow texture does not keep the effect awake. The delay does, since a
  // disabled effect could not appear later.
  Play(R"("delay": 1, "flowuspeed": 0.09)");
  RunSeconds(0.75);
  EXPECT_TRUE(Sees(kGround));
  RunSeconds(0.5);
  EXPECT_TRUE(Sees(Color::Green()));
  EXPECT_FALSE(effect->Enabled());
}

TEST_F(EffectMaterialTest, TheFlowDistortsWithinAWindowThatAPauseDoesNotShift) {
  Play(R"("mainTex": "@fx/Atlas", "flowTex": "@fx/Red", "flowuspeed": 0.5, "flowDelayTime": 1, "flowStopTime": 2,
          "flowStrengthValue": 2, "flowStrengthCurve": [[0, 0, 1, 1], [1, 1, 1, 1]])");
  effect->RefreshChange();
  RunSeconds(1 - kFrameSeconds);
  EXPECT_TRUE(Near(Flow(), {}));
  EXPECT_TRUE(Sees(Color::Green()));

  RunSeconds(1);
  // One second into the flow, the offset is 0.5 * 1. The curve is read halfway through the two
  // second window, so the strength is 2 * 0.5 = 1.
  EXPECT_TRUE(Near(Flow(), {0.5f, 0, 1, -0.5f}));
  EXPECT_TRUE(Sees(Color::White()));  // pushed half a texture down

  effect->Pause(true);
  RunSeconds(0.5);
  effect->Pause(false);
  RunSeconds(2);
  // The window still closes 2 s after it opened, and the pause used up 0.5 s of it. The flow ran
  // for 1.5 s: 0.5 * 1.5 = 0.75, and 2 * 0.75 = 1.5.
  EXPECT_TRUE(Near(Flow(), {0.75f, 0, 1.5f, -0.5f}));
}

TEST_F(EffectMaterialTest, InAnAuthoringToolItMakesItsOwnMaterialAndNeverRests) {
  Play(R"("m_isInFxMaker": true, "mainTex": "@fx/Atlas", "blend": "Additive", "seqType": "FixedFrame")");
  // The tiles are set after the first frame and still take effect, so the component is still
  // updating. The added ground colour shows that it does not use the alpha blending sheet.
  effect->tileCol = effect->tileRow = 2;
  RunFrames();
  EXPECT_TRUE(Sees({1, 0, 0.2f}));
}

TEST_F(EffectMaterialTest, WithoutARendererNothingHappens) {
  const EngineLogCapture log;
  // The tiles and the delay give the component work in each frame, and the setters are called on
  // top, all without a material to write to.
  effect = InstantiateJson(R"({"EffectMaterialScript": {"tileCol": 2, "delay": 1}})")->GetComponent<Script>();
  RunFrames(2);
  effect->SetMaskvoffset(1);
  effect->EditorUpdate();
  EXPECT_EQ(effect->renderQueue(), 0);
  EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(EffectMaterialTest, AForcedQueueReachesTheOwnMaterialsOfActiveRenderers) {
  const auto root = InstantiateJson(R"({"SetRenderQueue": {"m_queue": 3100}, "children": {
      "Shown": {"MeshRenderer": {"SharedMaterials": ["@fx/Sheet", null, "@fx/Sheet"]}},
      "Hidden": {"active": false, "MeshRenderer": {"SharedMaterial": "@fx/Sheet"}}}})");
  RunFrames();
  const auto renderers = root->GetComponentsInChildren<Renderer>(Inactive::Include);
  // The empty slot in the middle must not keep the third material from being reached.
  EXPECT_EQ(renderers[0]->SharedMaterials()[2]->EffectiveRenderQueue(), 3100);
  // Both objects name the same sheet, so the unchanged 3000 also shows that the queue was set on a
  // copy.
  EXPECT_EQ(renderers[1]->SharedMaterial()->EffectiveRenderQueue(), 3000);
}

}  // namespace
}  // namespace RQFrame
