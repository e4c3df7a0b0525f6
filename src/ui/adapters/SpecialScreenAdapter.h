#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

enum class SpecialScreenType { Unknow, Normal, iPhone_X, iPhone_XS, iPhone_XS_MAX, NotAdapter };

/// When an adapter adapts besides at its creation, where it always does.
enum class ScreenAdapterUpdateType { OnCreated, OnEnabled, OnStarted };

/// The base of the components that fit their rectangle to a screen with a notch. Lengths are in the units of the UI's
/// design, which is 720 wide. Main thread only.
class SpecialScreenAdapter : public Component {
 public:
  /// The insets at the top and at the bottom.
  struct SafeArea {
    float leftTop = 0.0f;
    float rightBottom = 0.0f;

    std::string ToString() const;
    bool operator==(const SafeArea&) const = default;
  };

  /// The child of the debug overlay that holds a picture of each screen type's notch, under the type's name.
  static constexpr std::string_view node_screen_masks = "screen_masks";
  /// The largest inset.
  static constexpr float maxOffset = 85.0f;

  /// `NotAdapter` switches a `SafeAreaRootAdapter` off.
  SpecialScreenType fullScreenAdapterType = SpecialScreenType::Normal;
  /// Added to the insets on a screen that has a notch.
  float fullScreenAdapterOffsetTop = 0.0f;
  float fullScreenAdapterOffsetBottom = 0.0f;
  ScreenAdapterUpdateType fullScreenAdapterUpdate = ScreenAdapterUpdateType::OnCreated;

  /// Measured at the first call, for good. All the height that the screen's safe area lacks counts as the top inset.
  static SafeArea GetScreenSafeArea();

  /// The device's type, unless another has been set.
  static SpecialScreenType GetScreenType();
  static SpecialScreenType GetScreenTypeFromSystem();
  /// A new type makes every active adapter adapt again, without its own offsets.
  static void SetScreenType(SpecialScreenType type);
  /// Also shows that type's notch on the debug overlay.
  static void SetScreenTypeByDebugCanvas(Handle<Component> canvas, SpecialScreenType type);

  /// Insets by screen type, for the game's own use. Adding a type again is an `ArgumentError`.
  static const std::map<SpecialScreenType, SafeArea>& config();
  static void initConfig(SpecialScreenType type, SafeArea safeArea);
  static void initScreenConfig();

  void AdaptScreen() { ProcessSpecialScreen(GetScreenType()); }
  /// Adapts to the screen's insets and the component's own offsets.
  void ProcessSpecialScreen(SpecialScreenType screenType);
  virtual void ProcessSpecialScreen(SpecialScreenType screenType, SafeArea safeArea) = 0;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
};

}  // namespace RQFrame
