#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundles/BundleFormat.h"

namespace RQTool {

/// A bundle as the client's file, with what the resource database says of it.
struct PackedBundle {
  /// Throws `FormatError` for a name that the database or the client's file names cannot carry.
  explicit PackedBundle(const Engine::BundleContents& contents);

  std::string Name;
  /// The Hone header, then the bundle.
  Engine::Bytes File;
  /// Of the bytes behind the header.
  uint32_t Crc = 0;
  std::string Hash;
  std::string AssetLine;

  /// "BUCKET/HASH.hone".
  std::string HashedName() const;
  /// "BUCKET/CRC_HASH.hone".
  std::string CrcName() const;
  /// Its two lines in the database, under that name.
  std::string DatabaseEntry(const std::string& name) const;
};

}  // namespace RQTool
