#pragma once

#include <string>

#include "foundation/Vocabulary.h"

namespace RQTool {
using namespace Engine;
}

/// Where the client looks for things; docs/formats.md shows the trees. Folders end in "/".
namespace RQTool::Layout {

inline const std::string kPackage = "package/";
inline const std::string kServer = "server/";

/// Also the name of the bundle that holds the manifest.
inline const std::string kPlatform = "Android";
inline const std::string kModuleBundle = "hotfixdll.quab";
inline const std::string kModuleName = "Source.Hotfix";

// In the package, and in an update package.

inline const std::string kBundles = "vivaVived/" + kPlatform + "/";
inline const std::string kDatabase = kBundles + "AssetDatabase.manifest";
inline const std::string kVersionFile = "version.cfg";
inline const std::string kResourceFile = "resource.cfg";
inline const std::string kShippedCache = "Roaming/bundle/";

// On the server.

inline const std::string kVersions = "public/game/fernquill/Asset/";
inline const std::string kRoaming = "public/game/fernquill/Roaming/" + kPlatform + "/RoamingAsset/";
inline const std::string kDescriptions = "public/game/config/";
inline const std::string kUpdatePackages = "public/game/fernquill/version/";
inline const std::string kVersionAnswer = "api_xgateway";
inline const std::string kConfigurationAnswer = "api_xconfig";

}  // namespace RQTool::Layout
