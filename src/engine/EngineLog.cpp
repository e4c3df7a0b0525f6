#include "engine/EngineLog.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "base/CallStack.h"
#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "base/text/Text.h"

namespace Engine {

RQ_ENUM(LogKind, Error, Assert, Warning, Info, Exception);

namespace {

constexpr std::array kKindLabels = {"error", "assert", "warning", "info", "exception"};

struct LogState {
  std::mutex Mutex;
  std::vector<EngineLog::Listener> Listeners;
  std::array<std::atomic<StackTrace>, kKindLabels.size()> Traces{};
};

std::string CaptureStack(StackTrace amount) {
  if (amount == StackTrace::None) return "";
  auto calls = SplitLines(CallStack::Here().ToString());
  if (amount == StackTrace::ScriptOnly) std::erase_if(calls, [](const auto& call) { return Contains(call, "+0x"); });
  return Join(calls, "\n");
}

std::vector<EngineLog::Listener> CurrentListeners() {
  LogState& state = ProcessWide<LogState>();
  const std::scoped_lock lock(state.Mutex);
  return state.Listeners;
}

/// `trace_of` is called only when someone listens.
void Publish(LogKind kind, const std::string& message, const std::invocable auto& trace_of) {
  std::fprintf(stderr, "[%s] %s\n", kKindLabels.at(static_cast<size_t>(kind)), message.c_str());

  thread_local bool notifying = false;
  if (std::exchange(notifying, true)) return;
  const ScopeExit done([] { notifying = false; });
  const auto listeners = CurrentListeners();
  const std::string trace = listeners.empty() ? "" : trace_of();
  for (const auto& listener : listeners) Guarded([&] { listener(message, trace, kind); });
}

}  // namespace

void EngineLog::Write(LogKind kind, const std::string& message) {
  Publish(kind, message, [kind] { return CaptureStack(StackTraceOf(kind)); });
}

void EngineLog::CurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    // Where it was thrown, whatever the setting: the place that caught it says nothing about the fault.
    Publish(LogKind::Exception, Describe(error), [&] { return Engine::StackTraceOf(error); });
  } catch (...) {
    Write(LogKind::Exception, CurrentErrorMessage());
  }
}

void EngineLog::AddListener(Listener listener) {
  LogState& state = ProcessWide<LogState>();
  const std::scoped_lock lock(state.Mutex);
  if (listener) state.Listeners.push_back(std::move(listener));
}

void EngineLog::RemoveListener(const Listener& listener) {
  LogState& state = ProcessWide<LogState>();
  const std::scoped_lock lock(state.Mutex);
  std::erase(state.Listeners, listener);
}

void EngineLog::SetStackTrace(LogKind kind, StackTrace amount) {
  ProcessWide<LogState>().Traces.at(static_cast<size_t>(kind)) = amount;
}

StackTrace EngineLog::StackTraceOf(LogKind kind) {
  return ProcessWide<LogState>().Traces.at(static_cast<size_t>(kind));
}

}  // namespace Engine
