#include "foundation/settings/SettingBase.h"

#include "base/reflection/Type.h"
#include "engine/app/KeyValueStore.h"

namespace RQFrame {
namespace {

constexpr const char* kVersionField = "SettingVersion";

std::string KeyOf(const Object& settings, const std::string& field) { return settings.GetClass().Name() + "." + field; }

std::vector<const Member*> KeptFields(const Object& settings) {
  std::vector<const Member*> fields;
  for (const Member& member : settings.GetClass().DeclaredMembers()) {
    if (member.Kind() != MemberKind::Field || !member.IsPublic()) continue;
    if (!member.FindAnnotation<SettingBaseAttribute::NetworkSync>()) fields.push_back(&member);
  }
  return fields;
}

int32_t VersionOf(Object& settings) {
  const Member* version = settings.GetClass().FindMember(kVersionField);
  return version ? version->Get(&settings).As<int32_t>() : 0;
}

/// Null for a type that the store does not keep.
Value Read(const std::string& key, const Type& type) {
  if (type == TypeOf<int32_t>()) return KeyValueStore::GetInt(key);
  if (type == TypeOf<bool>()) return KeyValueStore::GetInt(key) != 0;
  if (type == TypeOf<float>()) return KeyValueStore::GetFloat(key);
  if (type == TypeOf<std::string>()) return KeyValueStore::GetString(key);
  return {};
}

void Write(const std::string& key, const Value& value) {
  if (const auto* number = value.Peek<int32_t>()) KeyValueStore::SetInt(key, *number);
  if (const auto* flag = value.Peek<bool>()) KeyValueStore::SetInt(key, *flag ? 1 : 0);
  if (const auto* number = value.Peek<float>()) KeyValueStore::SetFloat(key, *number);
  if (const auto* text = value.Peek<std::string>()) KeyValueStore::SetString(key, *text);
}

}  // namespace

void SettingBaseAttribute::LoadFields(Object& settings) {
  const std::string version_key = KeyOf(settings, kVersionField);
  const int32_t version = VersionOf(settings);
  const bool version_changed = !KeyValueStore::HasKey(version_key) || KeyValueStore::GetInt(version_key) != version;
  if (version_changed) KeyValueStore::SetInt(version_key, version);

  for (const Member* field : KeptFields(settings)) {
    const std::string key = KeyOf(settings, field->Name());
    if (!field->CanWrite() || !KeyValueStore::HasKey(key)) continue;
    if (version_changed && field->FindAnnotation<VersionSync>()) continue;
    if (const Value stored = Read(key, field->ValueType()); !stored.IsNull()) field->Set(&settings, stored);
  }
  if (version_changed) SaveFields(settings);
}

void SettingBaseAttribute::SaveFields(Object& settings) {
  const auto fields = KeptFields(settings);
  for (const Member* field : fields) Write(KeyOf(settings, field->Name()), field->Get(&settings));
  if (!fields.empty()) KeyValueStore::Save();
}

}  // namespace RQFrame
