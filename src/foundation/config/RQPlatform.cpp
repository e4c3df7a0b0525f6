/*
 * Maps the engine's runtime platform to the build's platform and to a bundle folder name. Windows
 * and macOS count as Android in the first mapping but have folders of their own in the second.
 */
#include "foundation/config/RQPlatform.h"

namespace RQFrame {

Platform RQPlatform::GetPlatformType() {
  switch (Application::Platform()) {
    case RuntimePlatform::IOS:
      return Platform::IOS;
    case RuntimePlatform::WebGL:
      return Platform::WebGL;
    default:
      return Platform::Android;
  }
}

std::string RQPlatform::GetPlatformName() {
  // There is a folder to dereference in every case, as only Android, iOS and WebGL get this far:
  // on Windows the result is "Android".
  return *BundleFolderOf(IsAndroidPlatform() ? RuntimePlatform::Android : Application::Platform());
}

std::optional<std::string> RQPlatform::BundleFolderOf(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::MacOS:
      return "OSX";
    case RuntimePlatform::Windows:
      return "Windows";
    case RuntimePlatform::IOS:
      return "iOS";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::WebGL:
      return "WebGL";
    default:
      return std::nullopt;
  }
}

}  // namespace RQFrame
