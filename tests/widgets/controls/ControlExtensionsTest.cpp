/*
 * Builds small widget trees from JSON on a 200 by 200 screen, drives them with simulated taps,
 * keys and typing, and checks callbacks, sizes, text or pixels. The control tests share one
 * builder that puts the name of the component under test into a template, so two dropdown classes
 * run on the same tree. The mask test instantiates its own prefab instead, because it also
 * compares the instance's material with the prefab's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/reflection/Type.h"
#include "base/text/Text.h"
#include "engine/graphics/drawing/Renderer.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/controls/Dropdowns.h"
#include "widgets/controls/EffectMasks.h"
#include "widgets/controls/InputFields.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr char kDropdown[] = R"({"anchor": "top", "size": [100, 20], "Image": {"Color": "#2bb3a0"},
  "CLASS": {"Options": ["A", "B", "C"], "Template": "List", "CaptionText": "Caption"},
  "children": {
    "Caption": {"anchor": "fill", "Text": {}},
    "List": {"anchor": "fill-bottom", "pivot": [0.5, 1], "size": [0, 90], "active": false, "Image": {"Color": "#232c47"},
      "children": {"Content": {"anchor": "fill-top", "children": {
        "Item": {"anchor": "fill-top", "size": [0, 20], "Toggle": {}, "Text": {}}}}}}}})";

constexpr char kInputField[] =
    R"({"size": [120, 20], "Image": {"Color": "#232c47"}, "CLASS": {"TextComponent": "Label"},
  "children": {"Label": {"anchor": "fill", "Text": {}}}})";

// A red quad larger than the screen and a renderer that takes no part, below a mask in the upper right quarter.
constexpr char kMaskedEffect[] = R"({"children": {
  "Eye": {"Camera": {"Orthographic": true}},
  "Canvas": {"Canvas": {"RenderMode": "ScreenSpaceCamera", "WorldCamera": "../Eye"}, "children": {
    "Mask": {"size": [100, 100], "pivot": [0, 0], "CLASS": {}, "children": {
      "Effect": {"scale": 999, "MeshHolder": {"SharedMesh": "@engine/Quad"},
        "MeshRenderer": {"SharedMaterials": [{"Shader": "@fx.quab/Clipped"}]}},
      "Other": {"active": false, "MeshRenderer": {"SharedMaterials": ["@engine/Materials/Lit"]}}}}}}}})";

// The position after the divide by w runs from -1 to 1 across the screen, so _ClipRect holds left,
// bottom, right and top in that range, not in pixels.
constexpr char kClippedShader[] = R"(#pragma tag ParticleMask true
uniform vec4 _ClipRect;
vec4 Fragment() {
  vec2 point = v_clip.xy / v_clip.w;
  if (any(lessThan(point, _ClipRect.xy)) || any(greaterThan(point, _ClipRect.zw))) discard;
  return vec4(1, 0, 0, 1);
})";

template <class T>
Handle<T> Build(std::string_view json) {
  UseScreen(200, 200);
  // CLASS stands where JSON expects a component's name, so it must be replaced before the text is
  // instantiated.
  return InstantiateJson(Replace(json, "CLASS", ClassOf<T>().FullName()), MakeCanvas())->template GetComponent<T>();
}

TEST(DropdownEx, ReportsEveryClickedOptionAndTakesAnyCaption) {
  const auto dropdown = Build<DropdownEx>(kDropdown);
  std::vector<int> clicked;
  dropdown->onOptionSelecCB = [&](int index) { clicked.push_back(index); };
  // B is picked twice in a row, so the expected 1, 1, 0 shows that choosing the option already
  // selected is reported too.
  for (const char* item : {"Item 1: B", "Item 1: B", "Item 0: A"}) {
    Tap(dropdown);
    Tap(At<Toggle>(dropdown->GetSceneObject(), std::string("Dropdown List/Content/") + item));
  }
  EXPECT_THAT(clicked, ElementsAre(1, 1, 0));
  dropdown->SetCaptionText("Choose");
  RunFrames();
  EXPECT_EQ(dropdown->CaptionText->GetText(), "Choose");
}

TEST(DropdownFixedHeigth, OpensAtItsHeightByClickAndByKey) {
  const auto dropdown = Build<DropdownFixedHeigth>(kDropdown);
  const auto list_size = [&] {
    return At<RectTransform>(dropdown->GetSceneObject(), "Dropdown List")->GetRect().Size();
  };
  Tap(dropdown);
  // The width of 100 comes from the dropdown through the list's anchors, while the height of 160
  // overrides the template's 90.
  EXPECT_EQ(list_size(), (Vector2{100, 160}));
  DrawFrame();

  dropdown->Hide();
  dropdown->fixedHeigth = 70;
  HitKey(KeyCode::Return);
  EXPECT_EQ(list_size(), (Vector2{100, 70}));
}

TEST(InputFieldEx, RefusesEmojiAndTakesIdeographs) {
  const auto field = Build<InputFieldEx>(kInputField);
  Tap(field);
  // The emoji lies outside the Basic Multilingual Plane and the ideograph inside it. Just the
  // emoji is dropped, and its neighbours stay.
  TypeText("a😀骰");
  EXPECT_EQ(field->GetText(), "a骰");
  DrawFrame();
}

TEST(InputFiledDelay, LosesTheFocusHalfAScaledSecondLate) {
  const auto field = Build<InputFiledDelay>(kInputField);
  // At half speed, half a scaled second lasts one real second. After 0.85 s just 0.425 scaled
  // seconds have passed, and after 1.1 s it is 0.55.
  Time::SetScale(0.5f);
  Tap(field);
  Tap({5, 5});
  RunSeconds(0.85);
  EXPECT_TRUE(field->IsFocused());
  RunSeconds(0.25);
  EXPECT_FALSE(field->IsFocused());
}

TEST(EffectMasks, ClipTaggedRenderersThroughTheirOwnMaterials) {
  UseScreen(200, 200);
  OpenBundle("fx.quab", {{"Clipped.glsl", kClippedShader}});
  for (const char* name : {"MaskEx", "RectMask2dEx"}) {
    const auto prefab = TemplateFromJson(Replace(kMaskedEffect, "CLASS", name));
    const auto root = Instantiate(prefab);
    const auto clip = [](Handle<SceneObject> of) {
      return At<Renderer>(of, "Canvas/Mask/Effect")->SharedMaterial()->GetVector("_ClipRect");
    };
    RunFrames();
    // The mask covers pixels 100 to 200 on both axes. 100 / 200 * 2 - 1 gives 0 and 200 / 200 * 2
    // - 1 gives 1.
    EXPECT_TRUE(Near(clip(root), {0, 0, 1, 1}));
    // The prefab's vector stays zero, which shows that the mask wrote to a material of the
    // instance's own.
    EXPECT_EQ(clip(prefab), Vector4());
    EXPECT_EQ(At<Renderer>(root, "Canvas/Mask/Other")->SharedMaterial(), Material::DefaultLit());

    const auto mask = At<RectTransform>(root, "Canvas/Mask");
    mask->SetSizeDelta({50, 20});
    // The quad exceeds the screen, so the clipping alone decides how many pixels are red.
    EXPECT_EQ(CountPixels(DrawFrame(), {0, 0, 200, 200}, Color::Red()), 50 * 20);

    // Without a camera, enabling the mask again yields the full range from -1 to 1, which clips
    // nothing on the screen.
    At<Canvas>(root, "Canvas")->SetWorldCamera(nullptr);
    mask->GetSceneObject()->SetActive(false);
    mask->GetSceneObject()->SetActive(true);
    EXPECT_EQ(clip(root), (Vector4{-1, -1, 1, 1}));
    // Removing the tree keeps its camera and red quad out of the next round's pixel count.
    DestroyNow(root);
  }
}

}  // namespace
}  // namespace RQFrame
