/*
 * Hands log calls on to Diagnostic, testing Enable on the way for coloured lines, warnings and
 * errors. Exceptions skip that test, and CurrentException turns whatever is being handled into a
 * call of Exception.
 */
#include "foundation/log/Log.h"

#include "foundation/log/Diagnostic.h"

namespace RQFrame {

void Log::InfoToFile(std::string_view msg) { InfoColor(msg, LogColor::Fuchsia, true); }

void Log::InfoTag(std::string_view msg) { InfoColor(msg, LogColor::PickFuchsia, true); }

void Log::InfoColor(std::string_view msg, LogColor logColor, bool writeLog) {
  if (Enable) Diagnostic::ColorLog(msg, logColor, writeLog);
}

void Log::Warning(std::string_view msg) {
  if (Enable) Diagnostic::Warn(msg, true);
}

void Log::Error(std::string_view msg) {
  if (Enable) Diagnostic::Error(msg, true);
}

void Log::Error(bool condition, std::string_view msg) {
  if (!condition) Error(msg);
}

void Log::Exception(const std::exception& e, std::string_view msg) {
  Diagnostic::Error(Concat("Error:", e.what(), " ", msg, "\nTrack:", StackTraceOf(e)), true);
}

void Log::CurrentException(std::string_view msg) {
  try {
    // Rethrows the exception being handled to learn its type; with none being handled, this ends
    // the program through std::terminate.
    throw;
  } catch (const std::exception& error) {
    Exception(error, msg);
  } catch (...) {
    Exception(Engine::Error(CurrentErrorMessage()), msg);
  }
}

void Log::CloseLogFile() { Diagnostic::CloseLogFile(); }

}  // namespace RQFrame
