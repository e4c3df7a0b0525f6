#include "sdk/bridge/CachedJavaObject.h"

#include "platform/java/AndroidPlayer.h"

namespace gd {

CachedJavaObject CachedJavaObject::InstanceOf(const char* class_name) {
  return CachedJavaObject([class_name] { return JavaClass(class_name).Call<JavaObject>("getInstance"); });
}

CachedJavaObject CachedJavaObject::CurrentActivity() { return CachedJavaObject(&AndroidPlayer::CurrentActivity); }

const JavaObject& CachedJavaObject::Get() {
  if (!object_) object_ = fetch_();
  return object_;
}

}  // namespace gd
