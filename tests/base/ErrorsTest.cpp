#include "base/Errors.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Errors, DescribeNamesTheRunTimeClass) {
  const Error& error = OutOfRangeError("index 7");
  EXPECT_EQ(Describe(error), "OutOfRangeError: index 7");
}

}  // namespace
}  // namespace Engine
