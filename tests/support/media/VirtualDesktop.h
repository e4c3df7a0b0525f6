#pragma once

#include <sys/types.h>

#include <filesystem>

#include "engine/graphics/textures/Picture.h"

namespace Testing {

/// An X server of the test's own (Xvfb), which DISPLAY names while it exists. A window opens at its centre.
class VirtualDesktop {
 public:
  VirtualDesktop(int width, int height);
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop();

  /// What a person would see on it now.
  Engine::Picture Look() const;

 private:
  std::filesystem::path folder_;
  pid_t server_;
};

}  // namespace Testing
