/*
 * Chooses a placement for the screen's aspect ratio and writes it to a transform and to the camera
 * on it, if there is one. `MakeApply` measures the screen and asks `SettingFor`, which finds the
 * neighbouring presets and leaves the blending to `LerpItem`.
 */
#include "widgets/adapters/MultiResolutionSetting.h"

#include <algorithm>
#include <array>

#include "base/reflection/Register.h"
#include "engine/graphics/drawing/Camera.h"
#include "widgets/adapters/ScreenAdapterBase.h"

namespace RQFrame {

RQ_CLASS(MultiResolutionSetting::SettingItem)
    .Field("position", &MultiResolutionSetting::SettingItem::position)
    .Field("rotation", &MultiResolutionSetting::SettingItem::rotation)
    .Field("scale", &MultiResolutionSetting::SettingItem::scale)
    .Field("fov_or_size", &MultiResolutionSetting::SettingItem::fov_or_size)
    .Field("ratio", &MultiResolutionSetting::SettingItem::ratio);
RQ_CLASS(MultiResolutionSetting, Component)
    .Field("_target", &MultiResolutionSetting::_target)
    .Field("_autoApply", &MultiResolutionSetting::_autoApply)
    .Field("_2960x1440", &MultiResolutionSetting::_2960x1440)
    .Field("_2436x1125", &MultiResolutionSetting::_2436x1125)
    .Field("_2160x1080", &MultiResolutionSetting::_2160x1080)
    .Field("_1920x1080", &MultiResolutionSetting::_1920x1080)
    .Field("_1334x750", &MultiResolutionSetting::_1334x750)
    .Field("_1280x800", &MultiResolutionSetting::_1280x800)
    .Field("_1136x640", &MultiResolutionSetting::_1136x640)
    .Field("_1024x768", &MultiResolutionSetting::_1024x768)
    .Method("MakeApply", &MultiResolutionSetting::MakeApply);

void MultiResolutionSetting::OnStarted() {
  if (_autoApply) MakeApply();
}

void MultiResolutionSetting::MakeApply(Handle<Transform> target) {
  if (!target) target = _target;
  if (!target) return;
  const SettingItem setting = SettingFor(ScreenAspect());
  target->SetLocalPosition(setting.position);
  target->SetLocalScale(setting.scale);
  target->SetLocalEulerAngles(setting.rotation);
  // One preset number serves both kinds of camera, so the camera's present mode decides which
  // property receives it.
  if (const auto camera = target->GetComponent<Camera>()) {
    (camera->Orthographic ? camera->OrthographicSize : camera->FieldOfView) = setting.fov_or_size;
  }
}

MultiResolutionSetting::SettingItem MultiResolutionSetting::SettingFor(float ratio) const {
  // Sorts a copy, because the search below needs ascending ratios and the declaration order does
  // not give them: 2960x1440 is about 2.06 and 2436x1125 about 2.17.
  std::array presets{_2960x1440, _2436x1125, _2160x1080, _1920x1080, _1334x750, _1280x800, _1136x640, _1024x768};
  std::ranges::sort(presets, {}, &SettingItem::ratio);
  const auto upper = std::ranges::lower_bound(presets, ratio, {}, &SettingItem::ratio);
  // A screen beyond either end takes the outermost preset unchanged. These two returns also make
  // sure that both `upper[-1]` and `*upper` exist.
  if (upper == presets.begin()) return presets.front();
  if (upper == presets.end()) return presets.back();
  // The lower ratio is strictly below `ratio` here, so the two differ and the weight is defined.
  // With the default ratios, 1.9 lies between 1334x750 and 2160x1080, at a weight of about 0.55.
  return LerpItem(upper[-1], *upper, ratio);
}

MultiResolutionSetting::SettingItem MultiResolutionSetting::LerpItem(const SettingItem& lower, const SettingItem& upper,
                                                                     float ratio) {
  const float t = InverseLerp(lower.ratio, upper.ratio, ratio);
  // Euler angles wrap around: blending 350 and 10 degrees as plain numbers would give 180 halfway.
  // The blend is therefore done on quaternions.
  const Quaternion rotation = Quaternion::Lerp(Quaternion::Euler(lower.rotation), Quaternion::Euler(upper.rotation), t);
  return {.position = Vector3::Lerp(lower.position, upper.position, t),
          .rotation = rotation.EulerAngles(),
          .scale = Vector3::Lerp(lower.scale, upper.scale, t),
          .fov_or_size = Lerp(lower.fov_or_size, upper.fov_or_size, t)};
}

}  // namespace RQFrame
