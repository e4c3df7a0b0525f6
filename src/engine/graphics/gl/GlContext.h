#pragma once

#include <memory>
#include <string>

namespace Engine {

/// An OpenGL ES 3 context, current on the main thread for as long as it exists.
class GlContext {
 public:
  /// One that needs no display and no graphics card. Throws `NotSupportedError`, naming the packages to install.
  static std::unique_ptr<GlContext> CreateHeadless();

  GlContext() = default;
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  virtual ~GlContext() = default;

 protected:
  /// Throws the error for a step that failed for want of a driver.
  [[noreturn]] static void ThrowNoDriver(const std::string& reason);
};

}  // namespace Engine
