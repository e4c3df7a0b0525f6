/*
 * Supplies random numbers from one shared generator, created and seeded on first use.
 */
#include "actions/values/CCMacros.h"

#include "actions/math/CCFastRandom.h"

namespace RQAction {

CCFastRandom& CCMacros::rand() {
  static CCFastRandom generator = CCFastRandom::Stirred(CCFastRandom::SeedFromClock());
  return generator;
}

// The cast rounds values just below 2^31 up to it, which is how 1 comes up.
float CCMacros::CCRandomBetween0And1() { return static_cast<float>(rand().Next()) * 0x1p-31f; }

}  // namespace RQAction
