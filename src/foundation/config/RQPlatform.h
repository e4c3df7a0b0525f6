#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class Platform : int32_t { Android = 1, IOS = 2, WebGL = 3 };

/// The platform that this build is for: Android, unless the engine says that it runs as one of the other two.
/// Any thread.
struct RQPlatform {
  static Platform GetPlatformType();
  static bool IsAndroidPlatform() { return GetPlatformType() == Platform::Android; }
  static bool IsIOSPlatform() { return GetPlatformType() == Platform::IOS; }
  static bool IsWebGLPlatform() { return GetPlatformType() == Platform::WebGL; }
  static bool IsEditorPlatform() { return Application::IsEditor(); }

  /// As bundle paths and the HTTP user agent have it.
  static std::string GetPlatformName();
  /// The folder of a platform's resource bundles; null for a platform without any.
  static std::optional<std::string> BundleFolderOf(RuntimePlatform platform);
};

}  // namespace RQFrame
