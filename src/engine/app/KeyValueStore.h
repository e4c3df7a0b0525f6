#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Small settings that are kept between runs, in one file under the persistent data path. A key holds an integer, a
/// float or a text; asking for another kind than it holds gives the fallback. Any thread.
///
/// Changes reach the file with `Save`, and when the application pauses or quits. A process that is killed at any moment
/// leaves the file as one of its saves wrote it.
class KeyValueStore {
 public:
  static bool HasKey(const std::string& key);

  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, std::string fallback = "");

  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static void DeleteKey(const std::string& key);

  /// Does nothing without changes. Throws `IOError`, and then keeps the changes for the next try.
  static void Save();
  /// Drops unsaved changes and reads the file again, as the next run would.
  static void Reload();

  static std::string FilePath();
};

}  // namespace Engine
