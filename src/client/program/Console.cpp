/*
 * Prints timed news and counts errors from two logs, the game's and the engine's. Listeners
 * registered in the constructor feed one atomic count and are removed in the destructor, since
 * they hold `this`.
 */
#include "client/program/Console.h"

#include <cstdio>

#include "base/text/Format.h"
#include "foundation/config/Build.h"
#include "foundation/log/Diagnostic.h"

namespace RQFrame {
namespace {

/// A client that updates by packages has no downloaded database until its first update, and says so at every start.
bool IsRoutine(std::string_view error) {
  return !Build::MicroPackageMode &&
         error.starts_with("[RQAssetDatabase] LoadExternal AssetDatabase.manifest not exist");
}

}  // namespace

Console::Console() {
  game_listener_ = [this](std::string_view message) {
    if (IsRoutine(message)) return;
    // Routine lines have returned by now, so they neither show nor fail a run that must be free of
    // errors.
    ++error_count_;
    std::fputs(Concat("[error] ", message, "\n").c_str(), stderr);
  };
  engine_listener_ = [this](const std::string&, const std::string&, LogKind kind) {
    if (kind != LogKind::Info && kind != LogKind::Warning) ++error_count_;
  };
  EngineLog::AddListener(engine_listener_);
  // Held while the listener list changes, here and in the destructor.
  const auto lock = Diagnostic::LockWriting();
  Diagnostic::ErrorLogged() += game_listener_;
}

Console::~Console() {
  EngineLog::RemoveListener(engine_listener_);
  const auto lock = Diagnostic::LockWriting();
  Diagnostic::ErrorLogged() -= game_listener_;
}

void Console::Say(std::string_view news) const {
  // Seconds are padded to six characters with two decimals: 3.5 prints as "  3.50 s".
  std::puts(Format("{0,6:F2} s  {1}", Seconds(), news).c_str());
  // Flushed so that a line shows at once even when the output is a pipe.
  std::fflush(stdout);
}

}  // namespace RQFrame
