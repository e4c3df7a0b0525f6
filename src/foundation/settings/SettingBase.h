#pragma once

#include <memory>

#include "base/reflection/Annotation.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// What all settings classes share.
class SettingBaseAttribute : public Object {
 public:
  /// Marks a field that is neither stored nor loaded.
  class NetworkSync : public Annotation {};
  /// Marks a field that goes back to its value in the code when `SettingVersion` changes.
  class VersionSync : public Annotation {};

 protected:
  static void LoadFields(Object& settings);
  static void SaveFields(Object& settings);
};

/// The base of a class `T` whose public fields are kept in the key-value store, each under "Class.Field". Fields of
/// type int32, bool, float and text are kept; an int32 named `SettingVersion` is the version of the layout.
///
///     struct SoundSetting : SettingBase<SoundSetting> {
///       int32_t SettingVersion = 2;
///       float Volume = 0.8f;
///     };
///     RQ_CLASS(SoundSetting)
///         .Field("SettingVersion", &SoundSetting::SettingVersion)
///         .Field("Volume", &SoundSetting::Volume).With(SoundSetting::VersionSync());
///
///     SoundSetting::Values().Volume = 0.5f;
///     SoundSetting::Save();
///
/// The fields are reached through `Values`, so that none can be read before it has been loaded. Main thread only.
template <class T>
class SettingBase : public SettingBaseAttribute {
 public:
  /// The process's settings, loaded on first use.
  static T& Values() {
    static const std::shared_ptr<T> values = Initialize();
    return *values;
  }

  /// Nothing else writes changes to the store. A failure of the store passes to the caller.
  static void Save() { SaveFields(Values()); }

 protected:
  /// A new `T` with what the store holds. When the version has changed, the result is saved at once.
  static std::shared_ptr<T> Initialize() {
    auto settings = New<T>();
    LoadFields(*settings);
    return settings;
  }
};

}  // namespace RQFrame
