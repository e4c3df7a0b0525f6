#pragma once

#include <exception>
#include <string>

#include "base/objects/Delegate.h"

namespace Engine {

enum class LogKind { Error, Assert, Warning, Info, Exception };

/// How much of the call stack a message carries: nothing, the named functions, or every frame.
enum class StackTrace { None, ScriptOnly, Full };

/// The engine's own console log, on the standard error stream. Any thread.
struct EngineLog {
  using Listener = Delegate<void(const std::string& message, const std::string& stack_trace, LogKind kind)>;

  static void Write(LogKind kind, const std::string& message);
  static void Info(const std::string& message) { Write(LogKind::Info, message); }
  static void Warning(const std::string& message) { Write(LogKind::Warning, message); }
  static void Error(const std::string& message) { Write(LogKind::Error, message); }
  static void Exception(const std::exception& error) { Write(LogKind::Exception, Describe(error)); }

  /// Logs the exception being handled. Call it inside a `catch`.
  static void CurrentException() noexcept;

  /// A listener hears each message on the thread that logs it, but not the messages that listeners log themselves.
  static void AddListener(Listener listener);
  static void RemoveListener(const Listener& listener);

  /// `StackTrace::None` for every kind at first.
  static void SetStackTrace(LogKind kind, StackTrace amount);
  static StackTrace StackTraceOf(LogKind kind);
};

/// Runs `work`. An exception that leaves it goes to the engine's log, and the result is then false.
bool Guarded(std::invocable auto&& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    EngineLog::CurrentException();
    return false;
  }
}

/// Calls each callback of a list under its own guard.
template <class... Parameters>
void CallEachGuarded(const Multicast<void(Parameters...)>& callbacks, const auto&... arguments) {
  if (const auto list = callbacks.Snapshot()) {
    for (const auto& callback : *list) Guarded([&] { callback(arguments...); });
  }
}

}  // namespace Engine
