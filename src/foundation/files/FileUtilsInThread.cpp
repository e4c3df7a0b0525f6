#include <nlohmann/json.hpp>

#include "foundation/files/FileUtils.h"
#include "foundation/log/Log.h"
#include "foundation/system/SystemManager.h"
#include "foundation/threads/ProxyThread.h"
#include "foundation/time/TimeHelper.h"

namespace RQFrame {
namespace {

template <class Callback>
void RunOnWorker(std::invocable auto work, Callback callback) {
  const auto thread = New<ProxyThread>();
  thread->runAction = [work = std::move(work), callback = std::move(callback)]() mutable {
    auto result = work();
    if (!callback) return;
    // Moved, so that whatever the callback keeps alive is let go on the main thread.
    SystemManager::Instance()->AddTaskInMainThread(
        [callback = std::move(callback), result = std::move(result)] { callback(result); });
  };
  thread->start();
}

Json LoadJsonOrNull(const std::string& path) {
  try {
    const int64_t start = TimeHelper::Now();
    Json json = FileUtils::GetJsonFromFile(path);
    Log::InfoToFile(Concat("LoadJsonFromFileAnsyn :", path, " cost:", TimeHelper::Now() - start));
    return json;
  } catch (const std::exception& error) {
    Log::Exception(error, "filePath:" + path);
    return nullptr;
  }
}

}  // namespace

void FileUtils::LoadJsonFromFileAnsyn(std::string filePath, Delegate<void(const Json&)> callback) {
  RunOnWorker([filePath = std::move(filePath)] { return LoadJsonOrNull(filePath); }, std::move(callback));
}

void FileUtils::ExtractZipFileInThread(std::string archiveFileName, std::string outFolder, std::string password,
                                       Delegate<void(int)> callback, bool encryptFlag) {
  const auto extract = [=] {
    bool extracted = false;
    Log::Try([&] { extracted = ExtractZipFile(archiveFileName, outFolder, password, encryptFlag); });
    return extracted ? 0 : -1;
  };
  RunOnWorker(extract, std::move(callback));
}

}  // namespace RQFrame
