/*
 * Gives the SDK proxies their shared helpers for JSON text, logging and tests of build mode and
 * platform.
 */
#include "sdk/proxies/BaseSDKProxy.h"

#include "base/reflection/JsonWriting.h"
#include "foundation/config/Build.h"
#include "foundation/log/Log.h"

namespace RQFrame {

std::string BaseSDKProxy::DictionaryToString(const ValueMap& dictionary) {
  return dictionary.empty() ? "" : WriteJson(dictionary, JsonLayout::Indented);
}

// The caller builds the text before the mode is tested, so a costly message needs its own check.
void BaseSDKProxy::DebugLog(std::string_view msg) {
  if (!IsBuildModeRelease()) Log::InfoToFile(msg);
}

bool BaseSDKProxy::IsBuildModeRelease() { return Build::mode == Build::BuildMode::Release; }

bool BaseSDKProxy::IsDevice(Platform platform) {
  return !RQPlatform::IsEditorPlatform() && RQPlatform::GetPlatformType() == platform;
}

}  // namespace RQFrame
