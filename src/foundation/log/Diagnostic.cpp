#include "foundation/log/Diagnostic.h"

#include <cstdlib>
#include <utility>

#include "base/ProcessWide.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/text/Format.h"
#include "base/time/WallClock.h"
#include "engine/EngineLog.h"
#include "engine/app/Application.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/files/DefinitionCfg.h"
#include "foundation/log/LogFile.h"
#include "foundation/system/RQApplication.h"
#include "foundation/threads/ThreadId.h"

namespace RQFrame {
namespace {

constexpr int kErrorBudget = 1000;
constexpr int64_t kLargestFileToContinue = 5 * 1024 * 1024;

/// The writer's state. Everything in it is guarded by `Mutex`; reach it through `LockedWriter`.
struct Writer {
  Writer() {
    RQApplication::OnApplicationExitCB() += &Diagnostic::Dispose;
    // A process that ends without quitting is the one whose last lines are wanted most.
    std::atexit(&Diagnostic::CloseLogFile);
  }

  void Write(std::string line) {
    if (IsShutDown || (!File && !Prepare())) return;
    try {
      if (!File) Open();
      File->Append({WallClock::Now().ToString("[HH:mm:ss]"), std::move(line)});
    } catch (const std::exception& error) {
      EngineLog::Error(Describe(error));
    }
  }

  /// Without a folder there can be no log, so a failure here is final.
  bool Prepare() {
    try {
      if (!std::exchange(HasClearedOldFolders, true)) Diagnostic::SearchAndDeleteOutDateLogFile();
      ChoosePath();
    } catch (const std::exception& error) {
      IsShutDown = true;
      EngineLog::Error("[error]WriteLog:" + Describe(error));
    }
    return !IsShutDown;
  }

  void ChoosePath() {
    const std::string path =
        JoinPath(Diagnostic::LogFileName(), WallClock::Now().ToString("MMdd/HHmmss") + DefinitionCfg::Ext_MoneFile);
    CreateFolder(FolderOf(path));
    CurrentPath = path;
  }

  void Open() {
    if (FileExists(*CurrentPath) && FileLength(*CurrentPath) > kLargestFileToContinue) ChoosePath();
    File.emplace(*CurrentPath);
  }

  std::recursive_mutex Mutex;
  std::optional<std::string> Folder;
  std::optional<std::string> CurrentPath;
  std::optional<LogFile> File;
  int ErrorsLeft = kErrorBudget;
  bool HasClearedOldFolders = false;
  bool IsShutDown = false;
};

/// The writer, locked for as long as this lives.
class LockedWriter {
 public:
  Writer* operator->() const { return &ProcessWide<Writer>(); }

 private:
  std::unique_lock<std::recursive_mutex> lock_ = Diagnostic::LockWriting();
};

std::string WithPrefix(std::string_view message) {
  const float time = RQApplication::realtimeSinceStartup();
  const int32_t frame = RQApplication::frameCount;
  if (RQApplication::IsMainThread()) return Format("({0:#0.00}){1}#: {2}", time, frame, message);
  return Format("({0:#0.00})Thread<{1}> {2}#: {3}", time, CurrentThreadId(), frame, message);
}

std::string ConfiguredFolder() {
  const auto config = RQFrameConfig::Instance();
  if (!config) throw NullReferenceError("There is no configuration.");
  const std::string folder = config->LogFilePath();
  return folder.empty() ? Application::PersistentDataPath() + "/trace/" : folder;
}

}  // namespace

void Diagnostic::Log(std::string_view msg, bool writeLog) {
  if (!writeLog) return;
  std::string line = WithPrefix(msg);
  LockedWriter()->Write(std::move(line));
}

void Diagnostic::Error(std::string_view msg, bool writeLog) {
  if (!writeLog) return;
  std::string line = WithPrefix(msg);
  const LockedWriter writer;
  if (writer->ErrorsLeft == 0) return;
  --writer->ErrorsLeft;
  writer->Write(std::move(line));
  CallEachGuarded(ErrorLogged(), msg);
}

std::string Diagnostic::LogFileName() {
  const LockedWriter writer;
  if (!writer->Folder) writer->Folder = ConfiguredFolder();
  return *writer->Folder;
}

void Diagnostic::SetLogFileName(std::string folder) { LockedWriter()->Folder = std::move(folder); }

std::optional<std::string> Diagnostic::CurrentFilePath() { return LockedWriter()->CurrentPath; }

void Diagnostic::Flush() {
  const LockedWriter writer;
  if (writer->File) writer->File->Flush();
}

void Diagnostic::CloseLogFile() { LockedWriter()->File.reset(); }

void Diagnostic::CloseAndResetLogFile() {
  const LockedWriter writer;
  writer->File.reset();
  writer->ChoosePath();
}

void Diagnostic::Dispose() {
  const LockedWriter writer;
  Log("[Diagnostic] shutdowned Dispose", true);
  writer->IsShutDown = true;
  writer->File.reset();
}

void Diagnostic::SearchAndDeleteOutDateLogFile() {
  const std::vector<std::string> folders = SearchNewestDateLogFile(INT32_MAX);
  for (size_t index = MAX_LOG_FOLDER_COUNT; index < folders.size(); ++index) {
    std::error_code left_for_the_next_run;
    std::filesystem::remove_all(folders[index], left_for_the_next_run);
  }
}

std::unique_lock<std::recursive_mutex> Diagnostic::LockWriting() {
  return std::unique_lock(ProcessWide<Writer>().Mutex);
}

Multicast<void(std::string_view)>& Diagnostic::ErrorLogged() {
  struct Subscribers : Multicast<void(std::string_view)> {};
  return ProcessWide<Subscribers>();
}

Multicast<void(const std::string&, const std::string&)>& Diagnostic::NotifyErrorReport() {
  struct Subscribers : Multicast<void(const std::string&, const std::string&)> {};
  return ProcessWide<Subscribers>();
}

}  // namespace RQFrame
