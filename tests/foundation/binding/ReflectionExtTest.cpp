#include <gmock/gmock.h>

#include "base/reflection/Register.h"
#include "foundation/binding/Cammand.h"
#include "foundation/binding/ConverterHelper.h"
#include "foundation/binding/ReflectionExt.h"

namespace RQFrame {
namespace {

enum class Coin { Copper, Gold };
RQ_ENUM(Coin, Copper, Gold);

struct Purse : Object, ICammandProvider {
  int32_t Coins = 1;
  int32_t Hidden = 0;

  int32_t Twice() const { return 2 * Coins; }
  void Add(int32_t coins) { Coins += coins; }
  virtual void Spend() { --Coins; }
  void Empty() { Coins = 0; }
};

struct MagicPurse : Purse {
  void Spend() override { Coins += 100; }
};

RQ_CLASS(Purse, Object)
    .Field("Coins", &Purse::Coins)
    .Field("Hidden", &Purse::Hidden)
    .Private()
    .Property("Twice", &Purse::Twice)
    .Method("Add", &Purse::Add)
    .With(CmdAttribute("add"))
    .Method("Spend", &Purse::Spend)
    .With(CmdAttribute("pay"))
    .Method("Empty", &Purse::Empty)
    .With(CmdAttribute("pay"));
RQ_CLASS(MagicPurse, Purse).Method("Spend", &MagicPurse::Spend);

const Member& MemberOfPurse(std::string_view name) { return *ReflectionExt::GetRuntimeMember(ClassOf<Purse>(), name); }

TEST(ReflectionExt, ReadsAndWritesEachKindOfMemberWithoutConverting) {
  const auto purse = New<Purse>();
  ReflectionExt::SetMemberValue(MemberOfPurse("Coins"), purse, 10);
  ReflectionExt::SetMemberValue(MemberOfPurse("Add"), purse, 5);
  ReflectionExt::SetMemberValue(MemberOfPurse("Spend"), purse, "dropped");
  EXPECT_TRUE(ReflectionExt::GetMemberValue(purse, "Spend").IsNull());
  EXPECT_EQ(ReflectionExt::GetMemberValue<int32_t>(MemberOfPurse("Twice"), purse), 26);

  EXPECT_TRUE(ReflectionExt::GetMemberValue(purse, "Hidden").IsNull());
  EXPECT_TRUE(ReflectionExt::GetMemberValue(purse, "coins").IsNull());
  EXPECT_THROW(ReflectionExt::SetMemberValue(MemberOfPurse("Coins"), purse, "10"), InvalidCastError);
  EXPECT_THROW(ReflectionExt::GetMemberValue<int64_t>(MemberOfPurse("Coins"), purse), InvalidCastError);
}

TEST(ReflectionExt, AMethodIsWrittenByItsFirstParameterAndReadByItsResult) {
  EXPECT_EQ(ReflectionExt::GetParamaterType(&MemberOfPurse("Add")), &TypeOf<int32_t>());
  EXPECT_EQ(ReflectionExt::GetParamaterType(&MemberOfPurse("Coins")), &TypeOf<int32_t>());
  EXPECT_EQ(ReflectionExt::GetParamaterType(&MemberOfPurse("Spend")), nullptr);
  EXPECT_EQ(ReflectionExt::GetMemberType(MemberOfPurse("Add")).Kind(), TypeKind::Void);
}

TEST(Cammand, IsTheFirstMethodWithThatCommandNameInheritedMarksIncluded) {
  const auto purse = New<MagicPurse>();
  EXPECT_EQ(ReflectionExt::GetAttribute<CmdAttribute>(purse, "Spend")->CmdName(), "pay");
  CammandsExt::GetCammand(*purse, "pay")();
  EXPECT_EQ(purse->Coins, 101);
  EXPECT_FALSE(CammandsExt::GetCammand(*purse, "Spend"));
  EXPECT_THROW(CammandsExt::GetCammand(*purse, "add"), ArgumentError);
}

TEST(ConverterHelper, ConvertsThroughTextToTheListedTypesOnly) {
  const auto expect = [](const Value& given, const auto& wanted) {
    EXPECT_EQ(ConverterHelper::ConvertTo(&TypeOf<decltype(wanted)>(), given), Value(wanted)) << given.ToString();
  };
  expect("Gold", Coin::Gold);
  expect(1, Coin::Gold);
  expect(" TRUE ", true);
  expect("12", int16_t{12});
  expect(int64_t{12}, 12);
  expect(12, int64_t{12});
  expect("0.5", 0.5f);
  expect(0.5f, 0.5);
  expect(12, std::string("12"));
  expect(uint64_t{12}, uint64_t{12});

  EXPECT_TRUE(ConverterHelper::ConvertTo<uint64_t>("12").IsNull());
  EXPECT_TRUE(ConverterHelper::ConvertTo<std::string>(nullptr).IsNull());
  EXPECT_EQ(ConverterHelper::ConvertTo(nullptr, "12"), Value("12"));
  EXPECT_THROW(ConverterHelper::ConvertTo<Coin>("gold"), ArgumentError);
  EXPECT_THROW(ConverterHelper::ConvertTo<int32_t>(1.5f), FormatError);
  EXPECT_THROW(ConverterHelper::ConvertTo<int16_t>(70000), OverflowError);
}

}  // namespace
}  // namespace RQFrame
