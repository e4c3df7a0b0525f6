/*
 * Guards the way into the bridge: a class lookup needs Android, and a member access needs an
 * object.
 */
#include "platform/java/JavaObject.h"

#include "engine/app/Application.h"

namespace Engine {
namespace {

std::shared_ptr<JavaReference> FindClass(std::string_view name) {
  // Tested first, because `Java::Runtime()` falls back to an in-process runtime on any platform.
  if (Application::Platform() != RuntimePlatform::Android) throw NotSupportedError("this platform has no Java side");
  return Java::Runtime().FindClass(name);
}

}  // namespace

JavaReference& JavaObject::Target() const {
  if (!reference_) throw NullReferenceError("the Java object is null");
  return *reference_;
}

JavaClass::JavaClass(std::string_view name) : JavaObject(FindClass(name)) {}

}  // namespace Engine
