#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "foundation/binding/Cammand.h"
#include "foundation/binding/ObjectRegistor.h"
#include "foundation/objects/RQObject.h"
#include "foundation/scene/RQRegistBehaviour.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Market : RQRegistBehaviour, ICammandProvider {};
struct BlackMarket : Market {};
struct Unmarked : RQRegistBehaviour, ICammandProvider {};
struct NoProvider : RQRegistBehaviour {};
struct Clerk : RQRegistObject, ICammandProvider {};

RQ_CLASS(Market, RQRegistBehaviour).With(ObjectRegistAttribute());
RQ_CLASS(NoProvider, RQRegistBehaviour).With(ObjectRegistAttribute());
RQ_CLASS(Clerk, RQRegistObject).With(ObjectRegistAttribute());

Object* Registered(std::string_view name) { return ObjectRegistor::CmdObjsResistor()->GetInstance<Object>(name).get(); }

TEST(ObjectRegistor, TakesMarkedProvidersUnderTheirOwnShortName) {
  const auto market = Spawn<BlackMarket>();
  Spawn<Unmarked>();
  Spawn<NoProvider>();
  EXPECT_EQ(ObjectRegistor::CmdObjsResistor()->GetInstance<Clerk>("BlackMarket"), nullptr);
  EXPECT_EQ(Registered("BlackMarket"), market.Get());
  for (const char* name : {"Market", "Unmarked", "NoProvider"}) EXPECT_EQ(Registered(name), nullptr) << name;

  ObjectRegistor::SetCmdObjsResistor(nullptr);
  DestroyNow(Spawn<Market>());
}

TEST(ObjectRegistor, TheNewestInstanceWinsAndOutlivesAnOlderOnesRemoval) {
  EngineLogCapture log;
  const auto older = Spawn<Market>();
  const auto newer = Spawn<Market>();
  DestroyNow(older);
  EXPECT_EQ(Registered("Market"), newer.Get());
  DestroyNow(newer);
  Spawn<Market>();
  EXPECT_THAT(log.Messages(), ElementsAre("has exist same key in dictionay Market"));
}

TEST(ObjectRegistor, KeepsNothingAliveAndALookUpFreesTheName) {
  EngineLogCapture log;
  auto clerk = New<Clerk>();
  EXPECT_EQ(Registered("Clerk"), clerk.get());
  clerk = nullptr;
  EXPECT_EQ(Registered("Clerk"), nullptr);
  clerk = New<Clerk>();
  EXPECT_THAT(log.Messages(), ElementsAre());
}

}  // namespace
}  // namespace RQFrame
