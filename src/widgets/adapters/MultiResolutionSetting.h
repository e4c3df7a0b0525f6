#pragma once

#include "engine/scene/Scene.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Places a transform, and sets the view of its camera, by presets that are authored for eight device resolutions. A
/// screen of another shape gets a blend of the two presets nearest in aspect ratio.
class MultiResolutionSetting : public Component {
 public:
  struct SettingItem {
    static constexpr SettingItem For(float width, float height) { return {.ratio = width / height}; }

    Vector3 position = {};
    /// Euler angles in degrees.
    Vector3 rotation = {};
    Vector3 scale = {1.0f, 1.0f, 1.0f};
    /// A field of view in degrees, or the size of an orthographic camera.
    float fov_or_size = 0.0f;
    float ratio = 0.0f;
  };

  Handle<Transform> _target;
  /// Applies to `_target` in the first frame.
  bool _autoApply = false;

  SettingItem _2960x1440 = SettingItem::For(2960, 1440);
  SettingItem _2436x1125 = SettingItem::For(2436, 1125);
  SettingItem _2160x1080 = SettingItem::For(2160, 1080);
  SettingItem _1920x1080 = SettingItem::For(1920, 1080);
  SettingItem _1334x750 = SettingItem::For(1334, 750);
  SettingItem _1280x800 = SettingItem::For(1280, 800);
  SettingItem _1136x640 = SettingItem::For(1136, 640);
  SettingItem _1024x768 = SettingItem::For(1024, 768);

  /// Applies the setting for the screen as it is now. Null stands for `_target`; without either, nothing happens.
  void MakeApply(Handle<Transform> target = nullptr);
  /// The blend for a ratio between those of two presets. Its own `ratio` is 0.
  static SettingItem LerpItem(const SettingItem& lower, const SettingItem& upper, float ratio);

 protected:
  void OnStarted() override;

 private:
  SettingItem SettingFor(float ratio) const;
};

}  // namespace RQFrame
