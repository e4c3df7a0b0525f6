/*
 * Overrides the framework's settings with constants, so a change takes a rebuild. The shader
 * levels fall from high to low: 800, 500 and 300.
 */
#pragma once

#include "foundation/config/RQFrameConfig.h"

namespace RQFrame {

/// This game's configuration. It is bound at `Priority2`.
class ClientConfig : public RQFrameConfig {
 public:
  std::string AppName() const override { return "Glimmerdell"; }
  std::optional<std::string> DynamicAssetsFolder() const override { return "/Art"; }
  int32_t ScreenDesignHeight() const override { return 1280; }
  int32_t ShaderLOD_High() const override { return 800; }
  int32_t ShaderLOD_Middle() const override { return 500; }
  int32_t ShaderLOD_Low() const override { return 300; }
};

}  // namespace RQFrame
