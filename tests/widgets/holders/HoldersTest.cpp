#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "widgets/holders/Placeholders.h"
#include "widgets/holders/SceneObjectHolder.h"
#include "widgets/holders/TemplateContentManager.h"

namespace RQFrame {
namespace {

using namespace Testing;

TEST(TemplateContentManagerTest, OnlyTheNodesOfTheStateAreActive) {
  const auto root = InstantiateJson(R"({
      "TemplateContentManager": {"states": [{"state": "a", "nodeList": ["A", "S"]}, {"state": "b", "nodeList": ["S", null, "B"]}]},
      "children": {"A": {"PSyncObject": {}}, "B": {"PSyncObject": {}}, "S": {"PSyncObject": {"desc": "shared"}}, "-": {}}})");
  const auto manager = root->GetComponent<TemplateContentManager>();
  const auto active = [&] {
    std::string names;
    for (const auto& child : root->GetTransform()->ChildObjects()) names += child->ActiveSelf() ? child->Name() : "";
    return names;
  };
  for (const auto& [state, nodes] : {std::pair("a", "AS-"), {"b", "BS-"}, {"B", "-"}}) {
    manager->SwitchState(state);
    EXPECT_EQ(active(), nodes);
    EXPECT_EQ(manager->CurrentState(), state);
  }
  manager->SetStateActive("a", true);
  EXPECT_EQ(active(), "AS-");
  EXPECT_EQ(manager->CurrentState(), "B");
  manager->ResetState();
  EXPECT_EQ(active(), "-");
  EXPECT_FALSE(manager->CurrentState());
}

TEST(PlatformEnabledTest, OnlyTheFlagOfThePlatformCounts) {
  using enum RuntimePlatform;
  const std::pair<RuntimePlatform, std::string> kFlags[] = {
      {Android, "enabledOnAndroid"}, {IOS, "enabledOnIOS"}, {WebGL, "enabledOnWEBGL"}, {Editor, "enabledOnEditor"}};
  for (const auto& [platform, own_flag] : kFlags) {
    Application::SetPlatform(platform);
    for (const auto& [_, flag] : kFlags) {
      const auto object = InstantiateJson(R"({"PlatformEnabled": {"target": ".", ")" + flag + R"(": true}})");
      RunFrames();
      EXPECT_EQ(object->ActiveSelf(), flag == own_flag) << flag << " on " << own_flag;
    }
  }
}

TEST(PlaceholdersTest, TemplatesKeepTheirData) {
  const auto object = InstantiateJson(R"({"SceneObjectHolder": {"SceneObject1": "Child"}, "CrashReporter": {},
      "ParticleEmitter": {"emit": true, "_particles": [{"energy": 2}]}, "ParticleRenderer": {"lengthScale": 3},
      "ParticleAnimator": {"force": [0, 1, 0]},
      "children": {"Child": {"EllipsoidParticleEmitter": {}, "MeshParticleEmitter": {}}}})");
  EXPECT_EQ(object->GetComponent<ParticleEmitter>()->particles.at(0).energy, 2);
  EXPECT_EQ(object->GetComponent<SceneObjectHolder>()->SceneObject1->GetTransform(), At<Transform>(object, "Child"));
}

}  // namespace
}  // namespace RQFrame
