#include "engine/graphics/drawing/SortingLayers.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr std::array<std::string_view, 6> kNames{"Background", "Default", "Foreground", "UI", "Effect", "Top"};
constexpr int kFirstId = -1;

}  // namespace

int SortingLayers::IdOf(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? 0 : kFirstId + static_cast<int>(found - kNames.begin());
}

std::string SortingLayers::NameOf(int id) {
  return id >= kFirstId && id < kFirstId + std::ssize(kNames) ? std::string(kNames[id - kFirstId]) : "";
}

}  // namespace Engine
