#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"

namespace Testing {
namespace {

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, target] : FuzzTarget::All()) names.push_back(name);
  return names;
}

using FuzzTargetTest = testing::TestWithParam<std::string>;

// A seed that is refused would leave the fuzzer in front of a signature or a check sum, finding nothing.
TEST_P(FuzzTargetTest, AcceptsItsSeeds) {
  const FuzzTarget& target = *FuzzTarget::All().at(GetParam());
  const Seeds seeds = target.MakeSeeds();
  ASSERT_FALSE(seeds.empty());
  for (const Engine::Bytes& seed : seeds) EXPECT_NO_THROW(target.Read(seed)) << Engine::AsText(seed);
}

INSTANTIATE_TEST_SUITE_P(, FuzzTargetTest, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Testing
