#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/skeleton/SkeletonGraphic.h"

namespace Splash {

/// The first scene's splash. It outlives scene loads until it is asked to close, and when start-up takes long it fades
/// in the loading animation at "Splash/loading". Main thread only.
class SplashBehaviour : public Engine::Component {
 public:
  /// Closing destroys the object that has this tag.
  static constexpr char kTag[] = "SplashTag";

  Engine::Handle<Engine::SceneObject> AppLogo;
  /// Switched off on creation.
  Engine::Handle<Engine::AudioSource> audioSource;
  /// The splash stays for at least this many real seconds from its first frame.
  float Duration_ShownAppLogo = 0.5f;

  /// Closes the splash once it has had its time, and then calls `disposeCB`. A later request replaces the callback.
  static void RequestDispose(Engine::Action disposeCB);
  /// Closes it now.
  static void Dispose();
  static bool IsDisposed();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  enum class Loading { Hidden, FadingIn, Shown };

  void ShowLoadingWhenDue();
  void FadeLoadingIn();
  /// The unscaled time that is left of a span which begins with the first such question.
  double Remaining(double span);

  Engine::Handle<Engine::SkeletonGraphic> loading_skeleton_;
  Loading loading_ = Loading::Hidden;
  double start_show_time_ = 0.0;
  std::optional<double> deadline_;
};

}  // namespace Splash
