#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <string_view>

#include "base/text/Format.h"
#include "foundation/Vocabulary.h"
#include "foundation/log/LogColor.h"

namespace RQFrame {

/// How all code logs. A line goes to the day's log file or nowhere, never to the console; `rqtool log` prints the
/// files. Any thread.
struct Log {
  /// Switches off everything but `Exception`.
  static inline std::atomic<bool> Enable = true;

  static void InfoToFile(std::string_view msg);
  static void InfoTag(std::string_view msg);
  /// Written only with `writeLog`.
  static void InfoColor(std::string_view msg, LogColor logColor, bool writeLog);
  static void Warning(std::string_view msg);

  /// Only the first 1000 errors and exceptions of a run are written.
  static void Error(std::string_view msg);
  /// An assertion: logs `msg` unless `condition` holds.
  static void Error(bool condition, std::string_view msg);
  /// Logs the exception's message, `msg` and where the exception was raised.
  static void Exception(const std::exception& e, std::string_view msg = {});
  /// The same for the exception being handled, whatever was thrown. Call it inside a `catch`.
  static void CurrentException(std::string_view msg = {});

  /// Runs `work`. An exception that leaves it is logged with `msg`, and the result is then false.
  static bool Try(std::invocable auto&& work, std::string_view msg = {}) {
    try {
      work();
      return true;
    } catch (...) {
      CurrentException(msg);
      return false;
    }
  }

  // These write nothing.

  static void Info(std::string_view /*msg*/) {}
  static void Debug(std::string_view /*msg*/) {}
  static void Test(std::string_view /*msg*/) {}
  static void WriteToFile(std::string_view /*msg*/, std::string_view /*fileName*/) {}

  template <class First, class... Rest>
  static void Info(std::string_view format, const First& first, const Rest&... rest) {
    Info(Format(format, first, rest...));
  }

  /// The next line starts a new file.
  static void CloseLogFile();
};

}  // namespace RQFrame
