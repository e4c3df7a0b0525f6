#pragma once

#include <memory>
#include <string>

#include "base/ProcessWide.h"
#include "base/objects/EngineObject.h"

namespace Engine {

/// The process's one asset that the closure `make` gives. It is made on first use, and again if someone destroyed it.
template <class Make>
auto SharedAsset(const char* name, Make make) {
  struct Slot {
    decltype(make()) Held;
  };
  auto& asset = ProcessWide<Slot>().Held;
  if (!IsAlive(asset)) {
    asset = make();
    asset->SetName(name);
  }
  return asset;
}

}  // namespace Engine
