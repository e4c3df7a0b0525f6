/*
 * Checks that Describe names the class an error has at run time, even through a base reference,
 * and that the stack trace names the throwing function.
 */
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "base/text/NumberText.h"

namespace Engine {
namespace {

TEST(Errors, DescribeNamesTheRunTimeClass) {
  const Error& error = OutOfRangeError("index 7");
  EXPECT_EQ(Describe(error), "OutOfRangeError: index 7");
}

TEST(Errors, RememberWhereTheyWereRaised) {
  try {
    ParseHexadecimal("x");
    FAIL();
  } catch (const std::exception& error) {
    EXPECT_THAT(StackTraceOf(error), testing::HasSubstr("Engine::ParseHexadecimal"));
  }
}

}  // namespace
}  // namespace Engine
