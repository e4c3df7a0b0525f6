/*
 * Weighs the version description against the local build and prepares the matching update.
 * `GetUpdateType` stops unless the remote resource version is higher. With an equal assembly
 * version it goes on to `InitUpdateConfig`, which writes the packages into the model; with a
 * different one only the store remains. `StartUpdate` is a separate step that hands the work to a
 * downloader and lets one download run at a time.
 */
#include "update/VersionUpdateController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/values/JsonAccess.h"
#include "foundation/config/Build.h"
#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "update/VersionUpdateModel.h"
#include "update/check/UpdateType.h"
#include "update/install/VersionDownloadController.h"

namespace RQFrame {
namespace {

/// Null also for a member that is JSON's null.
const Json* FindValue(const Json* object, const std::string& name) {
  // Accepting a null object lets lookups be nested: a missing outer member simply gives null
  // again.
  const Json* member = object ? FindMember(*object, name) : nullptr;
  return member && !member->is_null() ? member : nullptr;
}

template <std::integral T>
T IntegerIn(const Json& object, const std::string& name) {
  const Json& member = MemberOf(object, name);
  // Unsigned values are read as such, because one above the signed 64-bit maximum would turn
  // negative otherwise. The range check compares true values, so 3000000000 is refused for
  // `int32_t`. A number with a fraction part, even 3.0, is refused too.
  const bool fits = member.is_number_unsigned() ? std::in_range<T>(member.get<uint64_t>())
                                                : member.is_number_integer() && std::in_range<T>(member.get<int64_t>());
  if (!fits) throw FormatError(Concat('"', name, "\" is no integer of ", sizeof(T) * 8, " bits."));
  return member.get<T>();
}

std::string TextIn(const Json& object, const std::string& name) {
  const Json& member = MemberOf(object, name);
  if (!member.is_string()) throw FormatError('"' + name + "\" is no text.");
  return member.get<std::string>();
}

PackageConfig ReadPackage(const Json& offer, const VersionUpdateModel& model, const std::string& file_name) {
  return {.BaseGameVersion = Build::packageVersionCode(),
          .Url = model.hotupdateUrl + TextIn(offer, "downloadUrl"),
          .Crc = static_cast<uint32_t>(IntegerIn<int64_t>(offer, "crc")),  // some servers write it signed
          .Size = IntegerIn<int32_t>(offer, "size"),
          .DownloadPath = model.DOWNLOAD_FOLDER + file_name};
}

}  // namespace

int32_t VersionUpdateController::GetUpdateType() {
  // This shared pointer keeps the description alive for the whole method, as `name` points into
  // it.
  const std::shared_ptr<const Json> description = VersionUpdateModel::Instance()->version;
  const Json* name = FindValue(description.get(), "versionName");
  if (!name) {
    Log::Error("[ResourceUpdate] remote version.versionName is empty");
    return UpdateType::None;
  }
  Log::InfoToFile("[ResourceUpdate] parse remote version : " + JsonText(*name));

  const int32_t local = Build::resourceVersionCode();
  const auto remote = IntegerIn<int32_t>(*description, "versionCode");
  // Equal versions count as up to date, and an older remote version never leads to a downgrade.
  if (remote <= local) {
    Log::InfoToFile(Concat("[ResourceUpdate] skip update local version: ", local, ", remote version: ", remote));
    return UpdateType::None;
  }

  const std::string assembly = TextIn(*description, "assemblyVersion");
  // Resources are updated only within the same assembly version; otherwise the application itself
  // has to be replaced.
  if (assembly == Build::assemblyVersionName()) {
    Log::InfoToFile(
        Concat("[ResourceUpdate] Update Version Resource LocalVersion: ", local, "  --->  RemoteVersion: ", remote));
    return InitUpdateConfig();
  }

  Log::InfoToFile("[ResourceUpdate] build.assemblyVersionName " + Build::assemblyVersionName() + " version.assembly " +
                  assembly);
  // The presence check comes first because `TextIn` throws when the member is not a text. A
  // missing or null address thus ends in `None` and not in an exception.
  if (FindValue(description.get(), "updateUrl") && !TextIn(*description, "updateUrl").empty()) {
    return UpdateType::StoreMode;
  }
  Log::Error("[ResourceUpdate] version.updateUrl is empty");
  return UpdateType::None;
}

int32_t VersionUpdateController::InitUpdateConfig() {
  const auto model = VersionUpdateModel::Instance();
  if (!model->version) throw InvalidOperationError("There is no version description.");
  const Json& description = *model->version;
  FileUtils::CreateDirectory(model->DOWNLOAD_FOLDER);
  // An earlier check may have left an incremental package here. It would count as the one in use
  // even if this call ends in `FullMode`.
  model->incConfig.reset();

  const int32_t local = Build::resourceVersionCode();
  const auto remote = IntegerIn<int32_t>(description, "versionCode");
  // The full package is read in either mode, so a description without it throws even if it offers
  // an incremental one.
  model->fullConfig = {ReadPackage(MemberOf(description, "patchFullAssets"), *model, "full_resource.zip"), local,
                       remote};
  Log::InfoToFile("[ResourceUpdate] update full assets url:" + model->fullConfig->Url);

  const std::string name = Build::resourceVersionName();
  // The incremental packages are keyed by the local version's name. An empty name, no
  // `patchVersions` or no entry under that name all lead to the full package.
  const Json* offer = name.empty() ? nullptr : FindValue(FindValue(&description, "patchVersions"), name);
  if (!offer) return UpdateType::FullMode;

  model->incConfig = {ReadPackage(*offer, *model, "inc_resource.zip"), local, remote};
  Log::InfoToFile(
      Concat("[ResourceUpdate] update inc assets from ", local, " to ", remote, ": ", model->incConfig->Url));
  return UpdateType::IncMode;
}

// Before the first `StartUpdate` there is no downloader, which counts as not downloading.
bool VersionUpdateController::isDownloading() const { return updateDownloader && updateDownloader->isDownloading(); }

void VersionUpdateController::StartUpdate(Delegate<void(bool)> on_complete) {
  // The callback of a refused call is dropped without being called.
  if (isDownloading()) return Log::InfoToFile("UpdateController StartUpdate cancel: downloading @" + ToString());
  Log::InfoToFile("UpdateController StartUpdate cancel: StartUpdate @" + ToString());
  // Later updates use the same downloader again.
  if (!updateDownloader) updateDownloader = New<VersionDownloadController>();
  updateDownloader->StartUpdate(std::move(on_complete));
}

}  // namespace RQFrame
