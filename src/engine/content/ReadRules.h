#pragma once

#include <functional>
#include <memory>

#include "base/objects/EngineObject.h"

namespace Engine {

struct ContentReference;

/// What a fault in one member or component of a file leads to.
enum class Strictness {
  /// An error line, and the rest is read: a running game makes do with what it can get.
  Lenient,
  /// A `FormatError`.
  Strict,
  /// The same, but classes that nobody has registered are passed over: they may come with the game's module.
  KnownClassesOnly,
};

/// The surroundings in which a content file is read.
struct ReadRules {
  Strictness Faults = Strictness::Strict;
  /// The asset as the wanted class, or null. Never asked for the engine's own assets; may be empty.
  std::function<std::shared_ptr<EngineObject>(const ContentReference&, const Type& wanted)> FindAsset;
};

/// `asset` if it is a `wanted`; of a template also the component of its root that is; else null.
std::shared_ptr<EngineObject> AssetAs(const std::shared_ptr<EngineObject>& asset, const Type& wanted);

}  // namespace Engine
