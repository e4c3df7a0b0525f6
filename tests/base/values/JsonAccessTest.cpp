/*
 * Checks that JSON nested too deeply is refused before parsing it can exhaust the stack.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/values/JsonAccess.h"

namespace Engine {
namespace {

std::string Nested(size_t depth, const std::string& core = "") {
  return std::string(depth, '[') + core + std::string(depth, ']');
}

TEST(JsonAccess, NestingThatWouldOverflowTheStackIsRefused) {
  const std::string brackets(1000, '[');
  // Depth counts, not the number of brackets: two lists side by side don't add up, and brackets
  // inside a string don't count, even after an escaped quote.
  for (const std::string& text : {Nested(kDeepestJsonNesting), Nested(1, Nested(100) + ',' + Nested(100)),
                                  Nested(1, R"("\")" + brackets + '"')}) {
    EXPECT_EQ(JsonText(ParseJson(text)), text);
  }
  // In the last text the backslash is itself escaped, so the string ends and the brackets after it
  // count.
  for (const std::string& text : {Nested(kDeepestJsonNesting + 1), R"({"version":)" + Nested(200'000) + '}',
                                  Nested(1, R"("\\",)" + Nested(200))}) {
    EXPECT_THROW(ParseJson(text), FormatError);
  }
}

}  // namespace
}  // namespace Engine
