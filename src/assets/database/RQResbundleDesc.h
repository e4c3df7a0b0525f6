#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/OrderedMap.h"
#include "foundation/Vocabulary.h"

// The entries of the resource database.

namespace RQFrame {

/// Which source of the database answers: the package's copy, the downloaded or remote one, or the attached sets.
enum class BundleLocation : int32_t { Auto, Internal, External, Additional };

using Hash128 = std::array<uint8_t, 16>;

struct RQAssetDesc {
  std::string AssetName;
  int32_t MemorySize = 0;
  // For the game; the framework neither sets nor reads these.
  int32_t MemoryUsageFlag = 0;
  int64_t lastWriteTime = 0;
};

struct RQResbundleDesc {
  /// As requests have it: "prefab/login/startup.quab".
  std::string Name;
  /// Of the bytes behind the file's header.
  uint32_t CRC = 0;
  Hash128 Hash{};
  std::vector<RQAssetDesc> Assets;
};

using BundleDescs = OrderedMap<std::string, std::shared_ptr<RQResbundleDesc>>;

/// An entry of an additional or cloud set: a bundle of its own, or the name of one to use in its place.
struct RQResbundleAdditionDesc {
  std::shared_ptr<RQResbundleDesc> bundleDesc;
  /// The set's folder, ending in "/". No load reads it.
  std::string bundleBaseUrl;
  std::string defaultBundlePath;

  /// The copy shares `bundleDesc`.
  std::shared_ptr<RQResbundleAdditionDesc> Clone() const { return std::make_shared<RQResbundleAdditionDesc>(*this); }
};

using AdditionDescs = OrderedMap<std::string, std::shared_ptr<RQResbundleAdditionDesc>>;

}  // namespace RQFrame
