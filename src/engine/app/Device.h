#pragma once

#include <string>

namespace Engine {

/// What the device says about itself. The defaults describe a well-equipped phone.
struct DeviceFacts {
  std::string Model = "Tarnwick Simulator";
  std::string OperatingSystem = "Android OS 13 / API-33";
  int SystemMemoryMegabytes = 4096;

  std::string GraphicsName = "Simulated GPU";
  int GraphicsId = 0;
  std::string GraphicsType = "OpenGLES3";
  std::string GraphicsVendor = "Tarnwick";
  std::string GraphicsVersion = "OpenGL ES 3.0";
  int RenderTargetCount = 8;
  int MaxTextureSize = 16384;
  bool SupportsAstc4x4 = true;
  bool SupportsImageEffects = true;
  bool SupportsRenderTextures = true;
};

/// The device that the application runs on. Main thread only.
struct Device {
  /// The client's `main` or a test may change them.
  static DeviceFacts& Facts();
};

}  // namespace Engine
