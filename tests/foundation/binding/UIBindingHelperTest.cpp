#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "base/text/Text.h"
#include "foundation/binding/UIBindingHelper.h"
#include "foundation/scene/DestroyListener.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Frame : public Component {
 public:
  Handle<SceneObject> Inherited;
  bool HasSecret() const { return bool(secret_); }

 private:
  static const Registration registration_;
  Handle<SceneObject> secret_;
};

RQ_CLASS_PRIVATE(Frame, Component)
    .Field("Inherited", &Frame::Inherited)
    .With(BindAttribute("title"))
    .Field("secret", &Frame::secret_)
    .Private()
    .With(BindAttribute("title"));

struct Window : Frame {
  static inline Handle<SceneObject> Static;
  Handle<Transform> Node;
  Handle<DestroyListener> Added;
  Handle<Transform> ThroughMethod;
  Handle<SceneObject> Unmarked;

  Handle<Transform> GetNode() const { return Node; }
  void SetNode(Handle<Transform> node) { Node = node; }
  Handle<Transform> Take(Handle<Transform> node) { return ThroughMethod = node; }
};

RQ_CLASS(Window, Frame)
    .Field("Static", &Window::Static)
    .With(BindAttribute("title"))
    .Property("Node", &Window::GetNode, &Window::SetNode)
    .With(BindAttribute("title"))
    .Field("Added", &Window::Added)
    .With(BindAttribute("head/title"))
    .Method("Take", &Window::Take)
    .With(BindAttribute("title"))
    .Field("Unmarked", &Window::Unmarked)
    .With(CustomAttribute());

struct Faulty : Component {
  Handle<SceneObject> Missing;
  Handle<DestroyListener> MissingComponent;
  Handle<Transform> Pathless;
  int32_t Number = 0;
};

RQ_CLASS(Faulty, Component)
    .Field("Missing", &Faulty::Missing)
    .With(BindAttribute("gone"))
    .Field("MissingComponent", &Faulty::MissingComponent)
    .With(BindAttribute("gone"))
    .Field("Pathless", &Faulty::Pathless)
    .With(BindAttribute())
    .Field("Number", &Faulty::Number)
    .With(BindAttribute("x"));

class UIBindingHelperTest : public testing::Test {
 protected:
  /// Adds a new chain of nodes below the root, and gives its end.
  Handle<Transform> Chain(std::string_view path) {
    Handle<Transform> node = root;
    for (const std::string& name : Split(path, '/')) node = SceneObject::Create(name, node)->GetTransform();
    return node;
  }

  const Handle<Transform> root = SceneObject::Create("root")->GetTransform();
  Testing::LogCapture log;
};

TEST_F(UIBindingHelperTest, TheHeadMatchesAtAnyDepthAndTheRestExactly) {
  Chain("row/gap/label");
  EXPECT_FALSE(UIBindingHelper::Find(root, "row/label"));
  const auto deep = Chain("a/b/row/label");
  Chain("c/row/label");
  EXPECT_EQ(UIBindingHelper::Find(root, "row/label"), deep);
  EXPECT_EQ(UIBindingHelper::Find(root, "b/row/label"), deep);
  const auto under_second_head = Chain("row/label");
  EXPECT_EQ(UIBindingHelper::Find(root, "row/label"), under_second_head);
  EXPECT_FALSE(UIBindingHelper::Find(root, "root"));
  EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(UIBindingHelperTest, BindsTheMarkedInstanceMembersThatTheClassCanSee) {
  const auto title = Chain("head/title");
  const auto frame = root->GetSceneObject()->AddComponent<Frame>();
  const auto window = root->GetSceneObject()->AddComponent<Window>();
  UIBindingHelper::BindUIComponents(frame);
  UIBindingHelper::BindUIComponents(window);

  EXPECT_EQ(window->Inherited, title->GetSceneObject());
  EXPECT_EQ(window->Node, title);
  EXPECT_EQ(window->ThroughMethod, title);
  EXPECT_EQ(window->Added->GetTransform(), title);
  EXPECT_EQ(UIBindingHelper::GetComponent<DestroyListener>(root, "title"), window->Added);
  EXPECT_TRUE(frame->HasSecret());
  EXPECT_FALSE(window->HasSecret() || Window::Static || window->Unmarked);
}

TEST_F(UIBindingHelperTest, AMemberThatCannotBeBoundKeepsItsValueAndIsReported) {
  const auto faulty = root->GetSceneObject()->AddComponent<Faulty>();
  faulty->Missing = root->GetSceneObject();
  UIBindingHelper::BindUIComponents(faulty);
  UIBindingHelper::GetComponent<Frame>(root, "gone");
  UIBindingHelper::GetComponent(root, ClassOf<Frame>(), "gone");

  EXPECT_EQ(faulty->Missing, root->GetSceneObject());
  EXPECT_THAT(log.Lines(),
              ElementsAre("[UIBindingHelper] BindComponent Warning 获取节点失败！transform:root nodePath:gone",
                          "[UIBindingHelper] GetOrAddComponent Warning 获取节点失败！transform:root "
                          "type:RQFrame.DestroyListener nodePath:gone",
                          HasSubstr("Find Warning 获取节点路径为空！transform:root"),
                          HasSubstr("BindComponent Warning 获取节点失败"), HasSubstr("root 添加绑定组件类型异常："),
                          "[UIBindingHelper] GetComponent Warning 获取节点失败！transform:root nodePath:gone",
                          "[UIBindingHelper] GetComponent Type Warning 获取节点失败！transform:root nodePath:gone"));
}

TEST(BindingHelper, AnnotationsAreFoundByTheirClassOrABaseOfIt) {
  const auto& members = BindingHelper::GetMemberInfosWithAttribute(ClassOf<Window>());
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0].GetAttributes(ClassOf<CustomAttribute>()).size(), 1u);
  EXPECT_EQ(members[3].GetAttribute(ClassOf<BindAttribute>()), nullptr);
}

}  // namespace
}  // namespace RQFrame
