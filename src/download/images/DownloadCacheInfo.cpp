#include "download/images/DownloadCacheInfo.h"

#include "base/ProcessWide.h"
#include "foundation/config/RQFrameConfig.h"

namespace RQFrame {
namespace {

using Preset = std::shared_ptr<DownloadCacheInfo>;

Preset MakePreset(const std::string& key, const std::string& default_path, int max_files, int max_in_memory) {
  return New<DownloadCacheInfo>(max_files, max_in_memory, RQFrameConfig::GetPath(default_path, key));
}

struct Presets {
  Preset Temp = MakePreset("tempCache", "Cache/temp", 400, 6);
  Preset Stranger = MakePreset("strangerCache", "Cache/stranger", 100, 5);
  Preset Friend = MakePreset("friendCache", "Cache/friend", 300, 10);
  Preset Activity = MakePreset("activityCache", "Cache/activity", 100, 10);
};

}  // namespace

const Preset& DownloadCacheInfo::Temp_Cache() { return ProcessWide<Presets>().Temp; }
const Preset& DownloadCacheInfo::Stranger_Cache() { return ProcessWide<Presets>().Stranger; }
const Preset& DownloadCacheInfo::Friend_Cache() { return ProcessWide<Presets>().Friend; }
const Preset& DownloadCacheInfo::Activity_Cache() { return ProcessWide<Presets>().Activity; }

Preset RQFrameConfig::GetDefautCacheInfo() const { return DownloadCacheInfo::Temp_Cache(); }

}  // namespace RQFrame
