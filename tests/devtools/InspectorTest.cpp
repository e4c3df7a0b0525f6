/*
 * Works the scene inspector through its own buttons and compares what it shows with the real
 * scene. The hierarchy panel lists scene objects as rows that unfold, and a row can open a window
 * with a drawer of fields for each component. One test walks at random and checks the rows against
 * a simple model; the others cover single rows, scene loads and field values. The tests also fail
 * if the engine has logged a message by the end.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/reflection/Register.h"
#include "devtools/inspector/ZGoInspector.h"
#include "devtools/inspector/ZSceneHierarchy.h"
#include "devtools/inspector/ZSceneTreeNode.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "support/systems/DevTools.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Inspector : public testing::Test {
 protected:
  void SetUp() override { UseScreen(1334, 750); }
  void TearDown() override { EXPECT_THAT(engine_log_.Messages(), IsEmpty()); }

  void Open() { panel_ = OpenSceneInspector()->GetComponent<ZSceneHierarchy>(); }
  // Inactive children are left out by default, so rows that the panel keeps for later use do not
  // appear here.
  std::vector<Handle<ZSceneTreeNode>> Rows() const { return panel_->GetComponentsInChildren<ZSceneTreeNode>(); }
  Handle<ZSceneTreeNode> Row(const std::string& name) const {
    for (const auto& row : Rows()) {
      if (row->Name() == "__" + name) return row;
    }
    throw KeyNotFoundError(name);
  }

  EngineLogCapture engine_log_;
  Handle<ZSceneHierarchy> panel_;
};

// Names spell the path: two levels under x give x, then xa, xb and xc, then xaa and so on. The
// names are therefore unique, and a node's descendants are those that begin with its name, which
// the random walk uses. The extra SceneInspectorPanel children bear a name that the panel must
// leave out wherever it occurs.
void Grow(const std::string& name, Handle<Transform> parent, int levels) {
  const auto node = SceneObject::Create(name, parent)->GetTransform();
  if (levels == 0) return;
  Grow(name + "a", node, levels - 1);
  SceneObject::Create("SceneInspectorPanel", node);
  Grow(name + "b", node, levels - 1);
  Grow(name + "c", node, levels - 1);
}

// The model for the rows: depth first, parent before children, and going below a node only if its
// name is in expanded.
void ListExpanded(Handle<SceneObject> object, std::set<std::string>& expanded, std::vector<std::string>& rows) {
  if (object->Name() == "SceneInspectorPanel") return;
  rows.push_back("__" + object->Name());
  if (!expanded.contains(object->Name())) return;
  for (const auto& child : object->GetTransform()->ChildObjects()) ListExpanded(child, expanded, rows);
}

TEST_F(Inspector, TheRowsAlwaysEqualTheExpandedHierarchy) {
  Grow("x", nullptr, 3);
  SceneObject::Create("SceneInspectorPanel");
  Grow("y", nullptr, 3);
  Grow("z", nullptr, 3);
  Open();

  // The fixed seed makes a failing step come up again in the next run.
  std::mt19937 random(7);
  std::set<std::string> expanded;
  size_t most_rows = 0;
  for (int step = 0; step < 300; ++step) {
    const auto rows = Rows();
    const auto row = rows[random() % rows.size()];
    const std::string name = row->Target()->Name();
    // Roots have one-letter names and are spared, so there is at least one row left to choose
    // from.
    if (name.size() > 1 && random() % 8 == 0) {
      row->btnDestroy->Press();
    } else {
      row->ExpandOrFoldout();
      // If the name was already there, the press has folded the node. Its descendants are
      // forgotten with it: folding xa also drops xaa and xab, so unfolding xa later shows its
      // children folded.
      if (!expanded.insert(name).second) std::erase_if(expanded, [&](auto& other) { return other.starts_with(name); });
    }
    RunFrames();

    std::vector<std::string> wanted;
    for (const auto& root : Scene::Active()->Roots()) ListExpanded(root, expanded, wanted);
    ASSERT_EQ(ActiveChildNames(panel_->treeContent), wanted) << "after step " << step;
    most_rows = std::max(most_rows, wanted.size());
  }
  // The panel has made as many rows as were needed at the busiest step and keeps the spare ones
  // inactive.
  EXPECT_EQ(panel_->treeContent->ChildCount(), most_rows) << "rows are reused";
}

TEST_F(Inspector, RowsShowAndSwitchTheirTargets) {
  Grow("x", nullptr, 1);
  Open();
  const auto root = Row("x");
  EXPECT_TRUE(Near(root->expandImgTrans->LocalEulerAngles(), {0, 0, 90}, 0.01f));
  Tap(root->btnExpandOrFoldout);
  EXPECT_TRUE(Near(root->expandImgTrans->LocalEulerAngles(), {0, 0, 0}));
  const auto leaf = Row("xa");
  // An object without children has no arrow to unfold.
  EXPECT_FALSE(leaf->expandImgTrans->GetSceneObject()->ActiveSelf());
  Tap(leaf->activeState);
  EXPECT_FALSE(leaf->Target()->ActiveSelf());
  // Each level of depth takes 10 off the width of 400, down to a floor of 100: depth 31 would
  // leave 90.
  for (const auto& [depth, width] : {std::pair{0, 400.0f}, {10, 300.0f}, {31, 100.0f}}) {
    leaf->SetData(leaf->Target(), depth);
    EXPECT_EQ(leaf->rect->SizeDelta(), (Vector2{width, 30}));
  }

  // The row's target vanishes behind the panel's back. Taps on the old row must then do nothing,
  // neither open a window nor raise an error.
  DestroyNow(root->Target());
  RunFrames();
  Tap(root->activeState);
  Tap(root->btnDetail);
  Tap(root->btnExpandOrFoldout);
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_FALSE(panel_->GetComponentInChildren<ZGoInspector>());
}

TEST_F(Inspector, SurvivesSceneLoadsUntilItIsClosed) {
  Grow("x", nullptr, 1);
  Open();
  Scene::Open("next", SceneMode::Replace);
  Grow("y", nullptr, 1);
  Tap(panel_->btnClose);
  EXPECT_FALSE(panel_);
  // The rows' template comes from the open panel, so there is none to hand out after closing.
  EXPECT_THROW(ZSceneHierarchy::GetTreeNode(), InvalidOperationError);
  Open();
  EXPECT_THAT(ActiveChildNames(panel_->treeContent), ElementsAre("__y"));
}

// One member for each special case: a reference of the base type, a typed but empty one, a private
// number and a getter that throws.
class Gadget : public Component {
 public:
  Handle<Component> Anything;
  Handle<Camera> Lens;
  int Secret = 0;
  int Broken() const { throw InvalidOperationError("no reading"); }
};

RQ_CLASS(Gadget, Component)
    .Field("Anything", &Gadget::Anything)
    .Field("Lens", &Gadget::Lens)
    .Field("Secret", &Gadget::Secret)
    .Private()
    .Property("Broken", &Gadget::Broken);

/// "name=value" for each field of the drawer with that title.
std::vector<std::string> FieldsOf(Handle<ZGoInspector> window, const std::string& title) {
  std::vector<std::string> fields;
  for (const auto& drawer : window->GetComponentsInChildren<ZComponentDrawer>()) {
    if (drawer->componentName->GetText() != title) continue;
    // A drawer that is still folded holds its fields inactive, so they have to be asked for.
    for (const auto& field : drawer->GetComponentsInChildren<ZPropertyInput>(Inactive::Include)) {
      fields.push_back(field->titleName->GetText() + "=" + field->input->GetText());
    }
  }
  return fields;
}

TEST_F(Inspector, AWindowShowsTheRealValuesOfEachComponent) {
  const auto root = MakeCanvas();
  const auto object =
      InstantiateJson(R"({"size": [30, 40], "scale": [1, 2.5, 3], "Canvas": {"SortingOrder": 4}})", root);
  object->AddComponent<Gadget>();
  Grow("Dice", nullptr, 2);
  Open();
  // The order matters, since a child gets its row only when its parent is unfolded: Canvas
  // uncovers Template, and Dice uncovers Diceb.
  for (const char* row : {"Canvas", "Dice", "Diceb"}) Tap(Row(row)->btnExpandOrFoldout);
  Tap(Row("Template")->btnDetail);
  const auto window = panel_->GetComponentInChildren<ZGoInspector>();

  EXPECT_EQ(window->titleName->GetText(), "Template");
  EXPECT_THAT(FieldsOf(window, "RectTransform"),
              IsSupersetOf({"LocalScale.y=2.5", "LocalScale.z=3", "SizeDelta.x=30", "SizeDelta.y=40", "ChildCount=0"}));
  // A nested canvas shows other fields than a root canvas, whose window is checked at the end.
  EXPECT_THAT(FieldsOf(window, "Canvas"),
              ElementsAre("pixelPerfect=False", "overrideSorting=False", "sorttingLayer=Default", "sortingOrder=4"));
  auto gadget = FieldsOf(window, "Gadget");
  // Only the first three fields are compared. Anything and Secret are not among them, and the
  // getter that throws yields its message as the value instead of breaking the window.
  gadget.resize(3);
  EXPECT_THAT(gadget, ElementsAre("Lens=null", "Broken=error: no reading", "Enabled=True"));

  const auto drawer = window->GetComponentInChildren<ZComponentDrawer>();
  EXPECT_FALSE(drawer->GetComponentInChildren<ZPropertyInput>());
  Tap(drawer->btnExpandDetail);
  DrawFrame();
  const auto field = drawer->GetComponentInChildren<ZPropertyInput>();
  std::string typed;
  // The typed text goes to this callback and not into the object, whose anchor must stay at 0.5.
  field->onInputChanged = [&](const std::string& text) { typed = text; };
  field->SetData("AnchorMin.x", "");
  Tap(field->input);
  TypeText("9");
  EXPECT_EQ(typed, "9");
  EXPECT_EQ(object->GetRectTransform()->AnchorMin().x, 0.5f);

  Tap(Row("Canvas")->btnDetail);
  const auto second = panel_->GetComponentsInChildren<ZGoInspector>().back();
  EXPECT_THAT(FieldsOf(second, "Canvas"), IsSupersetOf({"RenderMode=ScreenSpaceOverlay", "IsRootCanvas=True"}));
  Tap(second->btnClose);
  EXPECT_TRUE(window && !second);
}

}  // namespace
}  // namespace RQFrame
