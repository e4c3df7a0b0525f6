#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ProcessWide.h"
#include "base/containers/Bytes.h"

namespace Testing {

using Seeds = std::vector<Engine::Bytes>;

/// One reader of outside bytes, as libFuzzer drives it. To add one, define a constant:
///
///     const FuzzTarget kSound("wav", [] { return Seeds{LevelWav(0.01f)}; }, AudioClip::FromWav);
///
/// A reader refuses an input by throwing an `Engine::Error`. Any other exception is a finding, like a crash.
struct FuzzTarget {
  /// By name.
  static auto& All() { return Engine::ProcessWide<std::map<std::string, const FuzzTarget*>>(); }

  FuzzTarget(const std::string& name, std::function<Seeds()> make_seeds, std::function<void(Engine::ByteView)> read)
      : MakeSeeds(std::move(make_seeds)), Read(std::move(read)) {
    All().emplace(name, this);
  }

  /// Inputs that `Read` accepts, for the fuzzer to start from.
  std::function<Seeds()> MakeSeeds;
  std::function<void(Engine::ByteView)> Read;
};

/// The `MakeSeeds` of a reader of text.
inline auto Texts(std::vector<std::string> texts) {
  return [texts] {
    Seeds seeds;
    for (const std::string& text : texts) seeds.push_back(Engine::ToBytes(text));
    return seeds;
  };
}

/// Makes a finding of a promise that a reader has broken without crashing.
inline void Insist(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("it is not so that ") + promise);
}

}  // namespace Testing
