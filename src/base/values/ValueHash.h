#pragma once

#include "base/values/Value.h"

namespace Engine {

/// Lets values be the keys of an unordered container. A record is hashed by its registered fields or else its text, so
/// records that have neither all collide.
struct ValueHash {
  size_t operator()(const Value& value) const;
};

}  // namespace Engine
