/*
 * Checks how bits are read as a signed 32-bit number and how unusable input is answered.
 */
#include <gmock/gmock.h>

#include "foundation/maths/BitArrayExtension.h"
#include "support/Frames.h"

namespace RQFrame {
namespace {

TEST(BitArrayExtension, ReadsTheFirstBitAsTheLowest) {
  // Bits 0, 2 and 3 give 1 + 4 + 8 = 13.
  EXPECT_EQ(BitArrayExtension::ToNumeral(BitArray{true, false, true, true}), 13);
  EXPECT_EQ(BitArrayExtension::ToNumeral(BitArray(32, true)), -1);
  // The end is exclusive: bits 2 and 3 are 0 and 1, which gives 2.
  EXPECT_EQ(BitArrayExtension::GetNumeral({true, true, false, true}, 2, 4), 2);
}

TEST(BitArrayExtension, ReportsWhatIsNoNumber) {
  Testing::EngineLogCapture log;
  EXPECT_EQ(BitArrayExtension::ToNumeral(std::nullopt), 0);
  EXPECT_EQ(BitArrayExtension::GetNumeral({true}, 0, 33), 0);
  EXPECT_THAT(log.Messages(), testing::ElementsAre("array is nothing.", "must be at most 32 bits long."));
  EXPECT_THROW(BitArrayExtension::GetNumeral({true}, -1, 1), OutOfRangeError);
}

}  // namespace
}  // namespace RQFrame
