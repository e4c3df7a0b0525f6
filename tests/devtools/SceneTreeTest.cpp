#include <gmock/gmock.h>

#include "devtools/tree/ProfilerSceneTree.h"
#include "devtools/tree/ProfilerTreeItem.h"
#include "devtools/tree/items/NodeItemCap.h"
#include "devtools/tree/items/NodeItemCounter.h"
#include "devtools/tree/items/TreeItemSelectors.h"
#include "engine/bundles/UnusedAssets.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/DevTools.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kWorld[] = R"({"children": {
  "Hud": {"Canvas": {}, "children": {
    "Plain": {"size": [4, 4], "Image": {}},
    "Off": {"size": [4, 4], "Image": {"Enabled": false, "Material": "@engine/Materials/Sprite"}},
    "Masking": {"size": [4, 4], "Image": {}, "Mask": {}},
    "Words": {"Text": {"Text": "Hi"}},
    "Inactive": {"active": false, "Image": {}}}},
  "Props": {}}})";

/// The tree, open on "Camera" and on "World" with a "Hud" and "Props".
class SceneTree : public testing::Test {
 protected:
  void SetUp() override {
    UseScreen(1334, 750);
    camera_ = Spawn<Camera>("Camera");
    world_ = InstantiateJson(kWorld);
    world_->SetName("World");
    cube_ = SpawnCube("Cube", At<Transform>(world_, "Props"));
    overlay_ = OpenDebugOverlay();
    Tap(TreeToggle());
  }
  void TearDown() override { EXPECT_THAT(engine_log_.Messages(), IsEmpty()); }

  Handle<Toggle> TreeToggle() const { return overlay_->GetComponentInChildren<ProfilerTreeItem>()->tog_tree; }

  static std::vector<Handle<ProfilerTreeNode>> Rows() {
    return ProfilerTreeItem::tree->GetComponentsInChildren<ProfilerTreeNode>();
  }

  /// The names in order, each behind a dot for every level of indentation.
  static std::string Listing() {
    std::string listing;
    for (const auto& row : Rows()) {
      listing.append(RoundToInt(row->tog_children->GetRectTransform()->AnchoredPosition().x / 8), '.');
      listing += row->txt_name->GetText() + " ";
    }
    return listing;
  }

  static Handle<ProfilerTreeNode> Row(const std::string& name) {
    for (const auto& row : Rows()) {
      if (row->txt_name->GetText() == name) return row;
    }
    throw KeyNotFoundError(name);
  }

  static void Switch(const std::string& row) { Tap(Row(row)->tog_children); }

  template <class T>
  static Handle<T> Tool(const std::string& row) {
    return Row(row)->GetComponentInChildren<T>();
  }

  EngineLogCapture engine_log_;
  Handle<Camera> camera_;
  Handle<SceneObject> world_;
  Handle<MeshRenderer> cube_;
  Handle<DebugCanvas> overlay_;
};

TEST_F(SceneTree, ExpandsSwitchesAndRebuilds) {
  EXPECT_EQ(Listing(), "Camera World ");
  for (const char* row : {"World", "Props", "Hud"}) Switch(row);
  EXPECT_EQ(Listing(), "Camera World .Hud ..Plain ..Off ..Masking ..Words ..Inactive .Props ..Cube ");
  EXPECT_EQ(Row("World")->panel_container->ChildCount(), 8);
  EXPECT_EQ(Row("Camera")->panel_container->ChildCount(), 1);
  EXPECT_FALSE(Row("Inactive")->tog_active->IsOn());

  const auto is_grey = [](const char* row) {
    return Row(row)->GetComponent<Image>()->GetColor() == ProfilerTreeNode::inactiveColor;
  };
  Tap(Row("Props")->tog_active);
  EXPECT_FALSE(cube_->IsActiveAndEnabled());
  EXPECT_TRUE(is_grey("Props") && is_grey("Cube") && !is_grey("World"));
  Tap(Tool<TreeItemSceneObjectSt>("World"));
  Tap(Tool<TreeItemImageMat>("World"));
  DrawFrame();
  Tap({5, 5});
  Tap(Row("Props")->tog_active);
  EXPECT_FALSE(is_grey("Cube"));

  Switch("World");
  EXPECT_EQ(Listing(), "Camera World ");
  Switch("World");
  SceneObject::Create("New");
  Tap(ProfilerTreeItem::tree->btn_reset);
  EXPECT_EQ(Listing(), "Camera World New ");
}

TEST_F(SceneTree, OutlivesTheOverlaysItemsAndAsksEveryProvider) {
  struct Badges : ProfilerSceneTree::ITreeNodeItemProvider {
    void providerNodeItems(Handle<ProfilerTreeNode>, Handle<SceneObject> target,
                           std::vector<Handle<SceneObject>>& result) override {
      result.push_back(SceneObject::CreateRect("Badge of " + target->Name()));
    }
  };
  ProfilerSceneTree::addNodeItemProvider(std::make_shared<Badges>());
  const auto panel = ProfilerTreeItem::tree;
  EXPECT_EQ(panel->GetTransform(), overlay_->GetTransform()->GetChild(0));
  Tap(panel->btn_close);
  overlay_->doSwitch();
  overlay_->doSwitch();
  RunFrames();
  EXPECT_TRUE(TreeToggle()->IsOn());
  EXPECT_FALSE(panel->IsActiveAndEnabled());
  Tap(TreeToggle());
  Tap(TreeToggle());
  EXPECT_TRUE(panel->IsActiveAndEnabled());

  DestroyNow(overlay_->GetSceneObject());
  RunFrames();
  UnusedAssets::UnloadNow();
  overlay_ = OpenDebugOverlay();
  Tap(TreeToggle());
  EXPECT_THAT(ActiveChildNames(Row("Camera")->panel_container), ElementsAre("Objects(Clone)", "Badge of Camera"));
}

TEST_F(SceneTree, CountersNeverFallWhileTheyAreOn) {
  const auto objects = Tool<TreeItemSceneObjectSt>("World");
  const auto materials = Tool<TreeItemRenderSt>("World");
  const auto ui_materials = Tool<TreeItemCanvasRenderSt>("World");
  const auto figures = [&] {
    RunFrames();
    return std::vector{objects->info->GetText(), materials->info->GetText(), ui_materials->info->GetText()};
  };
  camera_->CullingMask = 0;
  Tap(objects);
  Tap(materials);
  Tap(ui_materials);
  EXPECT_THAT(figures(), ElementsAre("Objects\n8", "3D mats\n0", "UI mats\n2"));
  camera_->CullingMask = -1;
  RunFrames();
  DestroyNow(cube_->GetSceneObject());
  SceneObject::Create("Newcomer", world_->GetTransform());
  EXPECT_THAT(figures(), ElementsAre("Objects\n9", "3D mats\n1", "UI mats\n2"));
  Tap(materials);
  Tap(objects);
  Tap(objects);
  EXPECT_THAT(figures(), ElementsAre("Objects\n8", "3D mats", "UI mats\n2"));
}

TEST_F(SceneTree, APickerHoldsTheComponentsOfItsFirstChoice) {
  const auto picker = Tool<TreeItemImageMat>("World");
  const auto dropdown = picker->dop_selector;
  EXPECT_THAT(dropdown->Options(), ElementsAre("default", "不渲染", "Default UI", "Flat", "OverdrawUI"));
  dropdown->SetValue(1);
  EXPECT_FALSE(At<Image>(world_, "Hud/Plain")->Enabled());
  EXPECT_TRUE(At<Image>(world_, "Hud/Masking")->Enabled());

  const auto newcomer = Spawn<Image>("Newcomer", At<Transform>(world_, "Hud"));
  DestroyNow(At<Image>(world_, "Hud/Plain"));
  dropdown->SetValue(3);
  EXPECT_EQ(At<Image>(world_, "Hud/Off")->GetMaterial(), picker->materials[1]);
  EXPECT_TRUE(At<Image>(world_, "Hud/Off")->Enabled());
  EXPECT_FALSE(newcomer->OwnMaterial());
  dropdown->SetValue(0);
  EXPECT_EQ(dropdown->ItemText->GetText(), "0+2+2+default");
  EXPECT_FALSE(At<Image>(world_, "Hud/Off")->Enabled());
}

TEST_F(SceneTree, FoldingAfterEveryToolLeavesTheSceneAsItWas) {
  UseScreen(32, 18);
  const auto hud = At<Canvas>(world_, "Hud");
  hud->SetRenderMode(RenderMode::ScreenSpaceCamera);
  hud->SetWorldCamera(camera_);
  Spawn<MeshRenderer>("No material", At<Transform>(world_, "Props"));
  const auto state = [&] {
    std::vector<Value> values = {Material::DefaultLit()->Shader, camera_->TargetTexture};
    for (const auto& part : world_->GetComponentsInChildren<Component>(Inactive::Include)) {
      values.emplace_back(part->IsActiveAndEnabled());
      if (const auto graphic = part.As<Graphic>()) values.emplace_back(graphic->OwnMaterial());
    }
    return values;
  };
  const auto before = state();

  Row("World")->tog_children->SetIsOn(true);
  RunFrames();
  Tool<TreeItemImageMat>("Hud")->dop_selector->SetValue(1);
  Tool<TreeItemTextMat>("Hud")->dop_selector->SetValue(3);
  const auto shaders = Tool<TreeItemRenderShader>("Props");
  shaders->dop_selector->SetValue(3);
  EXPECT_EQ(Material::DefaultLit()->Shader, shaders->shaders[1]);
  shaders->dop_selector->SetValue(1);
  EXPECT_EQ(shaders->dop_selector->ItemText->GetText(), "1+1+default");
  EXPECT_FALSE(cube_->Enabled());

  const auto cost = Tool<TreeItemUICap>("Hud");
  cost->btn_test->Press();
  EXPECT_EQ(cost->txt_test->GetText(), "0.000");
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
  Row("World")->tog_children->SetIsOn(false);
  RunFrames();
  EXPECT_EQ(state(), before);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

/// Makes a picture with a renderer in it take a millisecond for each frame since the lens was added.
class FoggingLens : public Component, public IImageEffect {
 public:
  int Pictures = 0;

  void OnRenderImage(const RenderTexture&, const RenderTexture&) override {
    ++Pictures;
    if (!Renderer::AllEnabled().empty()) Time::Spend(0.001 * (Time::FrameCount() - first_frame_));
  }

 private:
  int first_frame_ = Time::FrameCount();
};

TEST_F(SceneTree, ACostTestMeasuresInTenFramesAndThenShowsTheMean) {
  UseScreen(4, 4);
  const auto lens = camera_->GetSceneObject()->AddComponent<FoggingLens>();
  const auto cost = Tool<TreeItemRenderCap>("World");
  FrameLoop::Post([cost] { cost->btn_test->Press(); });
  std::string shown;
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    shown += cost->txt_test->GetText() + " ";
  }
  EXPECT_EQ(shown, "1.000 2.000 3.000 4.000 5.000 6.000 7.000 8.000 9.000 10.000 5.500 5.500 ");
  EXPECT_EQ(lens->Pictures, 10 * 601);
}

TEST_F(SceneTree, ARowDoesNothingOnceItsTargetHasGone) {
  DestroyNow(world_);
  RunFrames();
  const auto row = Row("World");
  for (const auto& toggle : row->GetComponentsInChildren<Toggle>()) Tap(toggle);
  for (const auto& button : row->GetComponentsInChildren<Button>()) Tap(button);
  for (const auto& dropdown : row->GetComponentsInChildren<Dropdown>()) dropdown->SetValue(1);
  RunFrames();
  EXPECT_EQ(Listing(), "Camera World ");
}

}  // namespace
}  // namespace RQFrame
