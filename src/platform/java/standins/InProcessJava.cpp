/*
 * Answers bridge calls from a table of C++ objects instead of a virtual machine. The constructor
 * fills the table and `FindClass` searches it; calls and field accesses go through `Enter`, which
 * checks the thread before the object is touched. Attachment is a thread-local flag, so one
 * thread's state does not affect another's.
 */
#include "platform/java/standins/InProcessJava.h"

#include <unistd.h>

#include "base/ProcessWide.h"
#include "base/text/Format.h"
#include "platform/java/standins/AndroidStandIns.h"
#include "platform/java/standins/ProxyLibraryStandIns.h"

namespace Engine {
namespace {

// On Linux, the main thread's id equals the process id.
bool IsMainThread() { return gettid() == getpid(); }

thread_local bool is_attached = IsMainThread();

void RequireAttachedThread() {
  if (!is_attached) throw InvalidOperationError("the thread is not attached to the Java side");
}

StandInObject& Enter(JavaReference& reference) {
  RequireAttachedThread();
  // A reference that belongs to another runtime makes this cast throw `std::bad_cast`.
  return dynamic_cast<StandInObject&>(reference);
}

}  // namespace

InProcessJava& InProcessJava::Instance() { return ProcessWide<InProcessJava>(); }

InProcessJava::InProcessJava() {
  Define(AndroidStandIns::Classes());
  Define(ProxyLibraryStandIns::Classes());
}

void InProcessJava::Define(const StandInClasses& classes) {
  // The key is only a view of the class's name, so it relies on the object stored beside it
  // staying alive. If a name is defined twice, the first one stays.
  for (const auto& java_class : classes) classes_.emplace(java_class->ClassName(), java_class);
}

std::shared_ptr<JavaReference> InProcessJava::FindClass(std::string_view name) {
  RequireAttachedThread();
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw JavaError(Concat("java.lang.ClassNotFoundException: ", name));
  return found->second;
}

std::shared_ptr<JavaReference> InProcessJava::Construct(JavaReference& java_class, JavaArguments arguments) {
  // A constructor is a method under a reserved name whose result is the new object.
  return Call(java_class, StandInObject::kConstructor, arguments).As<std::shared_ptr<JavaReference>>();
}

Value InProcessJava::Call(JavaReference& target, std::string_view method, JavaArguments arguments) {
  return Enter(target).Call(method, arguments);
}

Value InProcessJava::GetField(JavaReference& target, std::string_view field) { return Enter(target).GetField(field); }

void InProcessJava::SetField(JavaReference& target, std::string_view field, const Value& value) {
  Enter(target).SetField(field, value);
}

void InProcessJava::AttachThread() { is_attached = true; }

// The main thread stays attached even after this.
void InProcessJava::DetachThread() { is_attached = IsMainThread(); }

bool InProcessJava::IsThreadAttached() const { return is_attached; }

}  // namespace Engine
