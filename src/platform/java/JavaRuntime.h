#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/values/Value.h"

namespace Engine {

/// An exception on the Java side, a missing class, method or field included. The message starts with its Java class.
RQ_DECLARE_ERROR(JavaError, Error);

/// Keeps one Java object or class alive. Each runtime has a subclass of its own.
class JavaReference : public Object {
 public:
  /// The full name, with dots.
  virtual const std::string& ClassName() const = 0;
};

/// What crosses the bridge in either direction: null, `bool`, `int32_t`, `int64_t`, UTF-8 text, and shared pointers to
/// a `JavaReference` or a `JavaListener`.
using JavaArguments = std::span<const Value>;

/// All that the bridge needs of a Java virtual machine; on a phone, each operation is a few JNI calls. Everyone else
/// uses `JavaObject` and `JavaClass`.
///
/// The main thread and Java's own threads may call at any time, any other thread only while it is attached.
class IJavaRuntime {
 public:
  virtual ~IJavaRuntime() = default;

  virtual std::shared_ptr<JavaReference> FindClass(std::string_view name) = 0;
  virtual std::shared_ptr<JavaReference> Construct(JavaReference& java_class, JavaArguments arguments) = 0;

  // The members of an object, or the static members of a class.

  virtual Value Call(JavaReference& target, std::string_view method, JavaArguments arguments) = 0;
  virtual Value GetField(JavaReference& target, std::string_view field) = 0;
  virtual void SetField(JavaReference& target, std::string_view field, const Value& value) = 0;

  /// Attachments are not counted: one detachment ends them all.
  virtual void AttachThread() = 0;
  virtual void DetachThread() = 0;
  virtual bool IsThreadAttached() const = 0;
};

/// The process's Java side. Any thread.
struct Java {
  /// `InProcessJava`, unless another has been installed.
  static IJavaRuntime& Runtime();
  /// The runtime must outlive its use; null goes back to the default.
  static void Install(IJavaRuntime* runtime);
};

}  // namespace Engine
