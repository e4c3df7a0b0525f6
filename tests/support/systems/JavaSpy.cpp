#include "support/systems/JavaSpy.h"

#include "base/text/Format.h"
#include "base/text/Text.h"
#include "platform/java/JavaListener.h"
#include "platform/java/standins/InProcessJava.h"
#include "platform/java/standins/JavaThread.h"
#include "platform/java/standins/ProxyLibraryStandIns.h"

namespace Testing {

using namespace Engine;

namespace {

InProcessJava& StandIns() { return InProcessJava::Instance(); }

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string ShortName(std::string_view class_name) { return std::string(class_name.substr(class_name.rfind('.') + 1)); }

std::string MemberName(const JavaReference& target, std::string_view member) {
  return Concat(ShortName(target.ClassName()), ".", member);
}

// Null is tested first and texts are quoted, so a null shows as null and the text "null" as
// 'null'.
std::string Shown(const Value& argument) {
  if (argument.IsNull()) return "null";
  if (const auto* text = argument.Peek<std::string>()) return "'" + *text + "'";
  if (const auto object = Cast<JavaReference>(argument.AsObject())) return ShortName(object->ClassName());
  if (const auto listener = Cast<JavaListener>(argument.AsObject())) return ShortName(listener->InterfaceName());
  return argument.ToString();
}

std::string Shown(JavaArguments arguments) {
  std::vector<std::string> texts;
  for (const Value& argument : arguments) texts.push_back(Shown(argument));
  return "(" + Join(texts, ", ") + ")";
}

}  // namespace

JavaSpy::JavaSpy() { Java::Install(this); }

JavaSpy::~JavaSpy() {
  // The Java thread must be idle before the spy is uninstalled, or a job still running there could
  // call into a destroyed object.
  JavaThread::WaitUntilQuiet();
  Java::Install(nullptr);
}

std::vector<std::string> JavaSpy::TakeCalls() {
  const std::scoped_lock lock(mutex_);
  // The exchange empties the list under the lock, so a call noted meanwhile by another thread
  // lands in this result or the next, but never in both.
  return std::exchange(calls_, {});
}

void JavaSpy::Answer(const std::string& member, Value answer) {
  const std::scoped_lock lock(mutex_);
  answers_[member] = std::move(answer);
}

void JavaSpy::Break(const std::string& member_or_class) {
  const std::scoped_lock lock(mutex_);
  broken_.insert(member_or_class);
}

void JavaSpy::Restore(const std::string& member_or_class) {
  const std::scoped_lock lock(mutex_);
  answers_.erase(member_or_class);
  broken_.erase(member_or_class);
}

void JavaSpy::Report(const std::string& library_class, const std::string& callback, ValueList arguments) {
  const Value bridge =
      StandIns().Call(*StandIns().FindClass("com.tarnwick.proxylib." + library_class), "getInstance", {});
  ProxyLibraryStandIns::Report(*bridge.As<std::shared_ptr<StandInObject>>(), callback, std::move(arguments));
  JavaThread::WaitUntilQuiet();
}

std::shared_ptr<JavaReference> JavaSpy::FindClass(std::string_view name) {
  // Called only for its exception, which makes a broken class fail to be found. An answer scripted
  // under a class name has no effect here.
  Scripted(ShortName(name));
  return StandIns().FindClass(name);
}

std::shared_ptr<JavaReference> JavaSpy::Construct(JavaReference& java_class, JavaArguments arguments) {
  Note("new " + ShortName(java_class.ClassName()) + Shown(arguments));
  return StandIns().Construct(java_class, arguments);
}

Value JavaSpy::Call(JavaReference& target, std::string_view method, JavaArguments arguments) {
  const std::string name = MemberName(target, method);
  // Noted before the script is consulted, so a call to a broken method still appears in TakeCalls.
  Note(name + Shown(arguments));
  const auto answer = Scripted(name);
  return answer ? *answer : StandIns().Call(target, method, arguments);
}

Value JavaSpy::GetField(JavaReference& target, std::string_view field) {
  // Field reads can be scripted or broken but are not noted, so they never show up among the
  // calls.
  const auto answer = Scripted(MemberName(target, field));
  return answer ? *answer : StandIns().GetField(target, field);
}

void JavaSpy::SetField(JavaReference& target, std::string_view field, const Value& value) {
  StandIns().SetField(target, field, value);
}

void JavaSpy::AttachThread() {
  Note("attach");
  StandIns().AttachThread();
}

void JavaSpy::DetachThread() {
  Note("detach");
  StandIns().DetachThread();
}

bool JavaSpy::IsThreadAttached() const { return StandIns().IsThreadAttached(); }

void JavaSpy::Note(std::string call) {
  const std::scoped_lock lock(mutex_);
  calls_.push_back(std::move(call));
}

std::optional<Value> JavaSpy::Scripted(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  // Broken is checked first, so a member that is both broken and answered throws until Restore
  // removes both entries.
  if (broken_.contains(name)) throw JavaError("java.lang.RuntimeException: " + name + " is broken");
  const auto found = answers_.find(name);
  if (found == answers_.end()) return std::nullopt;
  // Built in place so that the optional holds a value even when the answer is null. RemoveActivity
  // relies on this: a null answer must not look like no answer.
  return std::optional<Value>(std::in_place, found->second);
}

}  // namespace Testing
