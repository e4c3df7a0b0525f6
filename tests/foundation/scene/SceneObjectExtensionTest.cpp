/*
 * Checks the helpers that find or add components, and the two ways to attach a script by its
 * registered name: a binder placed on the object, and a class tool. All of them end in ordinary
 * components, and CountsInits counts its Init calls to show which path initialises and how often.
 * Class lookups by name are remembered, failed ones included, so the order of registration and
 * first lookup matters.
 */
#include <gmock/gmock.h>

#include "base/reflection/Module.h"
#include "base/reflection/Register.h"
#include "foundation/scene/RQBehaviourClassTool.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/ScriptBehaviourBinder.h"
#include "support/Content.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct CountsInits : Component, Initable {
  int Inits = 0;
  void Init() override { ++Inits; }
};
// These two are registered only inside the last test, so that their names are unknown before the
// module is collected.
struct Early : Component {};
struct Late : Component {};

// The binder and the class tool look the class up by this name, not by its C++ name.
RQ_CLASS(CountsInits, Component).Named("CounterBehaviour");

TEST(SceneObjectExtension, EachFormHasItsOwnRuleForInit) {
  const auto object = SceneObject::Create();
  const auto counter = SceneObjectExtension::GetOrAddComponent<CountsInits>(object);
  EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<CountsInits>(object), counter);
  EXPECT_EQ(SceneObjectExtension::GetComponent<CountsInits>(object, false), counter);
  // Adding initialised it once; the typed form does not repeat that for a component it finds.
  EXPECT_EQ(counter->Inits, 1);
  EXPECT_EQ(SceneObjectExtension::GetOrAddComponent(object, ClassOf<CountsInits>()), counter);
  SceneObjectExtension::GetComponent<CountsInits>(object, true);
  // The form that takes a class initialises an existing component again, and so does GetComponent
  // with true: 1 + 1 + 1 = 3.
  EXPECT_EQ(counter->Inits, 3);

  EXPECT_EQ(SceneObjectExtension::AddComponent<CountsInits>(object, false)->Inits, 0);
  EXPECT_FALSE(SceneObjectExtension::GetComponent<Early>(object, true));
}

TEST(ScriptBehaviourBinder, AttachesItsScriptOnceAtCreationOrWhenItIsAskedFor) {
  const auto make = [](std::string active) {
    return InstantiateJson(R"({"active": )" + active +
                           R"(, "ScriptBehaviourBinder": {"scriptName": "CounterBehaviour"}})");
  };
  const auto created = make("true");
  EXPECT_TRUE(created->GetComponent<CountsInits>());
  EXPECT_THAT(created->GetComponent<ScriptBehaviourBinder>()->ToString(), testing::EndsWith("[Not Awake]"));

  const auto waiting = make("false");
  EXPECT_FALSE(waiting->GetComponent<CountsInits>());
  // Asking for the script attaches it although the object is inactive. The later activation must
  // not attach a second one, and one Init is the total.
  const auto script = SceneObjectExtension::GetScriptComponent<CountsInits>(waiting, false);
  waiting->SetActive(true);
  EXPECT_EQ(script->Inits, 1);

  DestroyNow(waiting);
  // A destroyed object gives an empty result instead of an error.
  EXPECT_FALSE(SceneObjectExtension::GetScriptComponent<CountsInits>(waiting));
}

TEST(ScriptBehaviourBinder, CompletesTheShortNameOfTheLanguageScript) {
  const auto object = SceneObject::CreateDetached("label");
  const auto binder = object->AddComponent<ScriptBehaviourBinder>();
  binder->scriptName = "LanguageExt";
  binder->BindScript();
  // The completed name is written back to the field.
  EXPECT_EQ(binder->scriptName, "RQFrame.LanguageExt");
}

TEST(RQBehaviourClassTool, NamesAScriptAfterItsObjectAndAddsItOnce) {
  const auto object = SceneObject::Create("Counter");
  // Without a name the tool appends "Behaviour" to the object's name, so "Counter" leads to the
  // class registered above.
  const auto script = RQBehaviourClassTool::AddScriptBehaviourUIPanel(object);
  EXPECT_TRUE(script.As<CountsInits>());
  EXPECT_EQ(RQBehaviourClassTool::AddScriptBehaviourUIPanel(object, "CounterBehaviour"), script);
  // Names are matched with their case.
  EXPECT_FALSE(RQBehaviourClassTool::AddScriptBehaviourUIPanel(object, "counterbehaviour"));
}

TEST(RQBehaviourClassTool, FindsALaterModulesClassesUnlessTheyWereMissedBefore) {
  LogCapture log;
  EXPECT_EQ(RQBehaviourClassTool::GetTypeByName("Game.Early"), nullptr);
  Module::Collect("Game", [] {
    ClassBuilder<Early, Component>().Named("Game.Early");
    ClassBuilder<Late, Component>().Named("Game.Late");
  });
  // The failed lookup was remembered, so the name stays unknown after registration. The remembered
  // answer is also silent, which leaves one log line for two misses. "Game.Late" was not asked for
  // earlier and is found.
  EXPECT_EQ(RQBehaviourClassTool::GetTypeByName("Game.Early"), nullptr);
  EXPECT_EQ(RQBehaviourClassTool::GetTypeByName("Game.Late"), &ClassOf<Late>());
  EXPECT_THAT(log.Lines(), testing::ElementsAre("[RQBehaviourClassTool] GetTypeByName:Game.Early is null"));
}

}  // namespace
}  // namespace RQFrame
