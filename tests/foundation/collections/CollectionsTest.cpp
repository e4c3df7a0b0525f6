#include <gmock/gmock.h>

#include "base/reflection/Module.h"
#include "base/reflection/Register.h"
#include "engine/scene/SceneObject.h"
#include "foundation/collections/CollectionUtils.h"
#include "foundation/collections/DictionaryExtension.h"
#include "foundation/collections/ListExtension.h"
#include "foundation/collections/MultiMap.h"
#include "foundation/collections/ObjectExtension.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

TEST(MultiMap, KeepsValuesUnderOrderedKeys) {
  MultiMap<int, std::string> map;
  EXPECT_FALSE(map.First().second);
  for (const char* value : {"a", "b", "a"}) map.Add(7, value);
  map.Add(3, "c");
  EXPECT_EQ(map.FirstKey(), 3);
  EXPECT_TRUE(map.Remove(7, "a"));
  EXPECT_FALSE(map.Remove(7, "c"));
  EXPECT_THAT(map.GetAll(7), ElementsAre("b", "a"));
  EXPECT_TRUE(map.Remove(3, "c"));
  EXPECT_EQ(map.GetOne(3), "");
  EXPECT_FALSE(map.Contains(3, "c"));
  EXPECT_EQ(map.Count(), 1);
}

TEST(MultiMap, ReusesUpTo101RemovedListsButNoClearedOne) {
  MultiMap<int, int> map;
  std::vector<MultiMap<int, int>::List> lists;
  for (int key = 0; key < 103; ++key) {
    map.Add(key, key);
    lists.push_back(map[key]);
  }
  for (int key = 0; key < 102; ++key) map.Remove(key);
  map.Clear();
  EXPECT_THAT(*lists[100], ElementsAre());
  EXPECT_THAT(*lists[101], ElementsAre(101));
  EXPECT_THAT(*lists[102], ElementsAre(102));
  map.Add(-1, 5);
  EXPECT_EQ(map[-1], lists[0]);
}

TEST(ListExtension, PutsUpWithEmptyAndNullLists) {
  std::vector<std::string> list;
  EXPECT_EQ(ListExtension::PopFirst(list), "");
  EXPECT_EQ(ListExtension::GetLast<int>(nullptr), 0);
  for (const char* item : {"a", "b", "a"}) ListExtension::AddUnique(list, item);
  EXPECT_EQ(ListExtension::PopFirst(&list), "a");
  EXPECT_THAT(list, ElementsAre("b"));
}

TEST(ListExtension, StableSortKeepsTiesAndSurvivesAThrow) {
  std::vector<std::string> list{"ccc", "z", "bb", "a"};
  EXPECT_THROW(ListExtension::StableSort(list, [](auto&, auto&) -> int { throw Error("no"); }), Error);
  ListExtension::StableSort(list, [](const auto& a, const auto& b) { return std::ssize(a) - std::ssize(b); });
  EXPECT_THAT(list, ElementsAre("z", "a", "bb", "ccc"));
}

TEST(CollectionUtils, WorksOnDictionaries) {
  OrderedMap<std::string, std::string> texts;
  CollectionUtils::DictAddOrSet(texts, "b", "1");
  DictionaryExtension::Set(&texts, "b", "2");
  EXPECT_EQ(CollectionUtils::DictGet(texts, "absent"), "");
  EXPECT_THAT(DictionaryExtension::Clone(&texts), Optional(ElementsAre(Pair("b", "2"))));
  EXPECT_THAT(CollectionUtils::ToArray(texts), ElementsAre(Pair("b", "2")));

  std::map<int, std::vector<int>> lists;
  CollectionUtils::DictListAdd(lists, 1, 2);
  EXPECT_TRUE(CollectionUtils::DictListRemove(lists, 1, 2));
  EXPECT_FALSE(CollectionUtils::DictListRemove(lists, 2, 2));
  EXPECT_THAT(lists, ElementsAre(Pair(1, ElementsAre())));
}

TEST(CollectionUtils, GetOrCreateInitialisesANewValueOnceItIsStored) {
  std::unordered_map<int, int> numbers;
  const auto init = [&numbers](int& value) { value += numbers.at(1); };
  for (int call = 0; call < 2; ++call) EXPECT_EQ(CollectionUtils::GetOrCreate(numbers, 1, [] { return 5; }, init), 10);
  std::map<int, std::shared_ptr<Object>> objects;
  EXPECT_TRUE(CollectionUtils::GetOrCreate(objects, 1));
}

struct IFlying {
  virtual ~IFlying() = default;
};
struct Animal : Object {};
struct Bird : Animal, IFlying {};
struct Owl : Bird {};
struct Hidden : Animal {};

TEST(CollectionUtils, ListsAModulesPublicSubclasses) {
  const Module& module = Module::Collect("zoo", [] {
    ClassBuilder<Owl>();
    ClassBuilder<Animal>();
    ClassBuilder<Hidden>().Private();
    ClassBuilder<Bird>();
  });
  EXPECT_THAT(CollectionUtils::GetAssemblyAllType(&module, ClassOf<Animal>()),
              Optional(ElementsAre(&ClassOf<Owl>(), &ClassOf<Bird>())));
  EXPECT_THAT(CollectionUtils::GetAssemblyAllType(&module, ClassOf<IFlying>()), Optional(ElementsAre()));
  EXPECT_FALSE(CollectionUtils::GetAssemblyAllType(nullptr, ClassOf<Animal>()));
}

TEST(ObjectExtension, ConvertsWithHalvesToEvenAndWithinRange) {
  const std::pair<Value, int> cases[] = {{nullptr, 0}, {" 12", 12}, {2.5, 2}, {3.5f, 4}, {-2.5, -2}, {true, 1}};
  for (const auto& [value, number] : cases) EXPECT_EQ(ObjectExtension::ToInt32(value), number);
  EXPECT_THROW(ObjectExtension::ToInt32(2147483647.5), OverflowError);
  for (const Value& value : ValueList{UINT64_MAX, 0x1p63, NAN})
    EXPECT_THROW(ObjectExtension::ToInt64(value), OverflowError);
  EXPECT_THROW(ObjectExtension::ToInt32("2.5"), FormatError);
  EXPECT_THROW(ObjectExtension::ToInt32(ValueList()), InvalidCastError);
}

TEST(ObjectUtils, ADestroyedObjectIsNotNull) {
  const auto object = SceneObject::Create("gone");
  object->DestroyNow();
  EXPECT_FALSE(ObjectUtils::IsNull(object));
  EXPECT_FALSE(ObjectUtils::IsNull(0));
  EXPECT_FALSE(ObjectUtils::IsNull(std::optional(false)));
  EXPECT_TRUE(ObjectUtils::IsNull(std::optional<int>()));
  EXPECT_TRUE(ObjectUtils::IsNull(std::shared_ptr<int>()));
}

}  // namespace
}  // namespace RQFrame
