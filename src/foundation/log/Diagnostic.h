#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/objects/Delegate.h"
#include "foundation/log/DateCompareFileInfo.h"
#include "foundation/log/LogColor.h"

namespace Engine {
class Stream;
}

namespace RQFrame {

/// The writer behind `Log`. Each file is "MMdd/HHmmss.mone" in the log folder, named after its first line, and grows
/// until it is closed. The writer's own failures go to the engine's log. Any thread.
class Diagnostic {
 public:
  /// How many day folders of earlier runs are kept.
  static constexpr int MAX_LOG_FOLDER_COUNT = 3;

  /// Nothing in the framework uses this.
  struct LogData {
    std::string logMsg;
    std::string logFilePath;
  };

  /// With `writeLog`, these write the message behind the time since start, the frame and, off the main thread, the
  /// thread's id. `Error` writes the first 1000 lines of a run.
  static void Log(std::string_view msg, bool writeLog);
  static void ColorLog(std::string_view msg, LogColor /*logColor*/, bool writeLog) { Log(msg, writeLog); }
  static void Warn(std::string_view msg, bool writeLog) { Log(msg, writeLog); }
  static void Error(std::string_view msg, bool writeLog);

  /// The log folder, ending in "/". It is the configuration's, unless it is set before its first use.
  static std::string LogFileName();
  static void SetLogFileName(std::string folder);
  /// Nothing before the first line.
  static std::optional<std::string> CurrentFilePath();

  /// Lets readers of the current file see every line so far.
  static void Flush();
  /// The next line starts a new file.
  static void CloseLogFile();
  /// Also points `CurrentFilePath` at a file for this moment.
  static void CloseAndResetLogFile();
  /// Writes a closing line; every later line is dropped. It runs when the application quits.
  static void Dispose();

  /// Deletes all but the newest day folders. It runs before the first line.
  static void SearchAndDeleteOutDateLogFile();

  /// Holds up every other thread's logging while the lock lives. The holder may go on logging.
  [[nodiscard]] static std::unique_lock<std::recursive_mutex> LockWriting();

  /// Hears each error line, which the files do not mark, on the thread that logs it and under the writer's lock.
  /// Subscribe before workers start, or under `LockWriting`.
  static Multicast<void(std::string_view msg)>& ErrorLogged();

  /// Subscribe on the main thread, before workers report.
  static Multicast<void(const std::string& error, const std::string& msg)>& NotifyErrorReport();
  static void ReportError(const std::string& error, const std::string& msg) { NotifyErrorReport()(error, msg); }

  /// Rich-text markup around the first line, or around its first 2048 UTF-16 units. `LogColor::None` throws
  /// `KeyNotFoundError`.
  static std::string FormatColorLog(std::string_view msg, LogColor logColor);
  static std::string FormatColorSizeLog(std::string_view msg, LogColor logColor, int size);
  static std::string FormatSizeLog(std::string_view msg, int size);

  // Choosing and exporting logs; see also `ZipHelper`. Every list is newest first.

  static int FileNewestOrder(const FileSystemInfo& a, const FileSystemInfo& b) {
    return DateCompareFileInfo::Compare(a, b);
  }

  /// Up to `iDayCount` day folders, from the newest whose path contains `startDate` ("1218"), or from the newest of
  /// all. None when the log folder cannot be read.
  static std::vector<std::string> SearchNewestDateLogFile(int iDayCount, std::string_view startDate = {});
  /// Up to 100 day folders. Throws `IOError` when the log folder is missing.
  static std::vector<FileSystemInfo> GetNewestLogFolders();
  /// The newest `fileLimit` files of the newest `dayCount` days.
  static std::vector<FileSystemInfo> SearchNewestLogFilePath(int dayCount, int fileLimit);

  /// Writes the newest `count` files of `day` days as a zip archive without folders, and closes the stream.
  static void LogFilesToZipStream(int day, int count, Stream& stream);
};

}  // namespace RQFrame
