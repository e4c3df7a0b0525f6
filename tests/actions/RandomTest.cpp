/*
 * Pins the random generators to known words and checks the lightning track that is drawn with
 * random sway. The generator tests count words as well as values, because a call that used one
 * word more or less would shift every later draw for the same seed.
 */
#include <set>

#include "ActionFixtures.h"
#include "actions/math/CCFastRandom.h"
#include "actions/math/CCLightningTrack.h"
#include "actions/math/CCRandom.h"

namespace RQAction {
namespace {

// The first three words for the seed 0.
constexpr uint32_t kFirst = 273327012, kSecond = 2660065245, kThird = 3082852308;

TEST(CCFastRandom, ASeedFixesEveryDraw) {
  CCFastRandom random(0);
  EXPECT_EQ(random.NextUInt(), kFirst);
  EXPECT_EQ(random.Next(), kSecond & 0x7FFFFFFF);
  // The third word without its top bit is about 0.4356 of 2^31, and -100 + 435 = 335.
  EXPECT_EQ(random.Next(-100, 900), 335);

  random.Reinitialise(0);
  std::array<uint8_t, 5> bytes;
  random.NextBytes(bytes);
  EXPECT_THAT(bytes, ElementsAre(kFirst & 255, kFirst >> 8 & 255, kFirst >> 16 & 255, kFirst >> 24, kSecond & 255));
  // The five bytes used up two words, so this draw takes the third. The range holds 2^32 - 1
  // values, more than an int can count, and scaling by it turns the word into itself minus one
  // after rounding down.
  EXPECT_EQ(random.Next(INT32_MIN, INT32_MAX), int64_t{kThird} + INT32_MIN - 1);
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_THROW(random.Next(-1), OutOfRangeError);
  EXPECT_THROW(random.Next(2, 1), OutOfRangeError);
}

TEST(CCFastRandom, OneDrawServesThirtyTwoBooleans) {
  CCFastRandom random(0);
  uint32_t word = 0;
  // Bits are served from the top down, and a set bit means false.
  for (int bit = 0; bit < 32; ++bit) word = word << 1 | !random.NextBool();
  EXPECT_EQ(word, kFirst);
  EXPECT_EQ(random.NextUInt(), kSecond);
}

TEST(CCRandom, RangesAreInclusiveAndNeighbouringSeedsDiffer) {
  std::set<int> seen;
  for (int seed = 0; seed < 100; ++seed) {
    CCRandom::Randomize(seed);
    seen.insert(CCRandom::GetRandomInt(INT32_MAX - 2, INT32_MAX));
  }
  EXPECT_THAT(seen, ElementsAre(INT32_MAX - 2, INT32_MAX - 1, INT32_MAX));
  EXPECT_THROW(CCRandom::GetRandomInt(3, 1), OutOfRangeError);
}

TEST(CCLightningTrack, JoinsItsEndsWithACornerEveryFourUnits) {
  const auto bolt = New<CCLightningTrack>(CCPoint(0, 0), CCPoint(100, 0));
  const std::vector<CCPoint> first = bolt->Track();
  bolt->SetSway(0.5f);
  EXPECT_EQ(bolt->Sway(), 1);
  bolt->SetSway(40);
  const std::vector<CCPoint>& track = bolt->Track();
  EXPECT_NE(track, first);
  // The track stores each segment as a pair of points: 26 segments with 25 corners between them,
  // and each corner appears twice.
  ASSERT_EQ(track.size(), 52u);
  EXPECT_EQ(track.front(), CCPoint(0, 0));
  EXPECT_EQ(track.back(), CCPoint(100, 0));

  std::vector<float> reached{0};
  for (size_t i = 0; i < 50; i += 2) {
    EXPECT_EQ(track[i + 1], track[i + 2]);
    reached.push_back(reached.back() + CCPoint::Distance(track[i], track[i + 1]));
  }
  // Entry k of reached is the way along the bolt to track[2 * k], so entry 10 belongs to
  // track[20].
  EXPECT_TRUE(IsAt(bolt->GetPoint(reached[10] / reached.back()), track[20], 0.01f));
  EXPECT_EQ(bolt->GetPoint(1.5f), CCPoint(100, 0));
}

TEST(CCLightningTrack, BetweenEqualPointsIsOneSegment) {
  const auto bolt = New<CCLightningTrack>(CCPoint(1, 2), CCPoint(1, 2));
  EXPECT_EQ(bolt->Track().size(), 2u);
  EXPECT_EQ(bolt->GetPoint(0.5f), CCPoint(1, 2));
}

}  // namespace
}  // namespace RQAction
