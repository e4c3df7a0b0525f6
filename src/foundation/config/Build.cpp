/*
 * Keeps the version name that a gateway gave, together with a number worked out from it, and
 * builds a short label from that name and the package code.
 */
#include "foundation/config/Build.h"

#include "base/reflection/Register.h"
#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

constexpr int32_t kPackageCodeModulus = 100000;

uint32_t CodeOf(std::string_view name) {
  uint32_t code = 0;
  for (const std::string& part : Split(name.substr(0, name.find('_')), '.')) {
    // A part that is no number counts as 0 but still holds its place: "1.x.3" goes 1, 100, 10003.
    code = code * 100u + TryParse<uint32_t>(part).value_or(0);
  }
  return code;
}

}  // namespace

RQ_ENUM(Build::BuildMode, Gray, Dev, Test, Preview, Release);

uint32_t Build::SetRemoteVersion(std::optional<std::string> remoteVersion) {
  // Copied before the move below, since the name is still needed afterwards.
  const std::string name = remoteVersion.value_or("");
  VersionNameRemote = std::move(remoteVersion);
  if (!name.empty()) VersionCodeRemote = CodeOf(name);
  Log::InfoToFile(Concat("[Build] SetRemoteVersion:", VersionCodeRemote, " VersionRemote:", name));
  return name.empty() ? 0 : VersionCodeRemote;
}

std::string Build::GetShortVersionName(int32_t packageCode) {
  const std::string initial = BuildName.substr(0, 1);
  if (IsNullOrEmpty(VersionNameRemote)) return initial + " Local";

  const std::string& name = *VersionNameRemote;
  const size_t first_dot = name.find('.');
  if (first_dot == 0 || first_dot == std::string::npos) return name;
  const std::string tail = name.substr(first_dot + 1);
  // The tail is cut at its last "_", whereas `CodeOf` cuts at the first: "1.2_3_4" leaves "2_3"
  // here.
  return Concat(initial, packageCode % kPackageCodeModulus, "-", tail.substr(0, tail.rfind('_')));
}

}  // namespace RQFrame
