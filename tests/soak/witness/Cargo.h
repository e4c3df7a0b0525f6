#pragma once

#include <string>

namespace Testing {

/// The witness's bundles are numbered from 0, and each holds one asset.
inline constexpr int kCargoCount = 8;
inline constexpr char kCargoAsset[] = "Cargo";
inline std::string CargoBundle(int index) { return "cargo/" + std::to_string(index) + ".quab"; }

}  // namespace Testing
