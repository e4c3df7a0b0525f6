/*
 * Checks that entries keep their order of insertion and that a copy shares nothing with its
 * source.
 */
#include <gmock/gmock.h>

#include "base/containers/OrderedMap.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfInsertionAndCopiesAreIndependent) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  OrderedMap<std::string, int> copy;
  copy = map;
  // Assigning to c keeps its place; erasing a and adding it again moves it to the end.
  map.insert_or_assign("c", 4);
  map.erase("a");
  map["a"] = 5;
  copy.erase("b");

  EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
  EXPECT_THAT(copy, ElementsAre(Pair("c", 1), Pair("a", 2)));
  EXPECT_THROW(copy.at("b"), KeyNotFoundError);
}

}  // namespace
}  // namespace Engine
