#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/java/JavaRuntime.h"

namespace Testing {

/// While it exists, it stands between the bridge and the stand-ins: it writes down every call, and answers for the
/// members that a test has scripted. Classes go by their short names.
///
///     JavaSpy java;
///     java.Answer("UtilsFunction.getSystemLanguage", "zh,TW");
///     ...
///     EXPECT_THAT(java.TakeCalls(), Contains("UtilsFunction.getSystemLanguage(Activity)"));
class JavaSpy : public Engine::IJavaRuntime {
 public:
  JavaSpy();
  ~JavaSpy() override;

  /// The calls since the last time, such as "InAppBillingBridge.consume('sku', 'token')". An object appears as its
  /// class, and a listener as its interface.
  std::vector<std::string> TakeCalls();

  /// From now on the method or field gives `answer`.
  void Answer(const std::string& member, Engine::Value answer);
  /// From now on the method or field throws, or the class is missing.
  void Break(const std::string& member_or_class);
  /// Undoes both.
  void Restore(const std::string& member_or_class);
  void RemoveActivity() { Answer("EnginePlayer.currentActivity", nullptr); }

  /// Has a class of the proxy library, named from "com.tarnwick.proxylib." on, call its listener on the Java thread,
  /// and waits for that.
  static void Report(const std::string& library_class, const std::string& callback, Engine::ValueList arguments = {});

  std::shared_ptr<Engine::JavaReference> FindClass(std::string_view name) override;
  std::shared_ptr<Engine::JavaReference> Construct(Engine::JavaReference& java_class,
                                                   Engine::JavaArguments arguments) override;
  Engine::Value Call(Engine::JavaReference& target, std::string_view method, Engine::JavaArguments arguments) override;
  Engine::Value GetField(Engine::JavaReference& target, std::string_view field) override;
  void SetField(Engine::JavaReference& target, std::string_view field, const Engine::Value& value) override;
  /// These two are written down as "attach" and "detach".
  void AttachThread() override;
  void DetachThread() override;
  bool IsThreadAttached() const override;

 private:
  void Note(std::string call);
  std::optional<Engine::Value> Scripted(const std::string& name);

  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::map<std::string, Engine::Value> answers_;
  std::set<std::string> broken_;
};

}  // namespace Testing
