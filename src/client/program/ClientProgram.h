#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/program/ClientOptions.h"
#include "client/program/Console.h"
#include "client/program/Milestones.h"
#include "client/script/ScriptPlayer.h"
#include "engine/graphics/window/Window.h"

namespace RQFrame {

/// The run failed although the client could start: it ran out of time, or logged errors where it must not.
RQ_DECLARE_ERROR(RunFailedError, Error);

/// Plays the phone for the client: it gives the engine its folders, screen, window and sound, opens the first scene,
/// runs the frames, and takes everything down again. The game starts by itself from that scene. Once in a process.
class ClientProgram {
 public:
  /// Throws for a script that cannot be read.
  explicit ClientProgram(ClientOptions options);

  /// Returns when the game, the script, the window or a signal has asked to quit. Whatever it throws, it has shut down.
  void Run();

 private:
  void PrepareDevice();
  void OpenFirstScene();
  /// What happens between two frames. False ends the run.
  bool KeepGoing();
  void TakePicture(const std::string& name);
  void ShutDown();

  ClientOptions options_;
  Console console_;
  Milestones milestones_{console_};
  std::optional<ScriptPlayer> player_;
  std::optional<Window> window_;
  int pictures_taken_ = 0;
};

}  // namespace RQFrame
