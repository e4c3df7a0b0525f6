#pragma once

#include <string>
#include <vector>

#include "engine/graphics/drawing/DrawCall.h"
#include "engine/graphics/gl/GlObject.h"
#include "engine/graphics/materials/ShaderSource.h"

namespace Engine {

/// One pass of a shader, compiled for a set of keywords and a level of detail.
class GlProgram {
 public:
  struct Sampler {
    std::string Name;
    /// Where the uniform "NAME_TexelSize" lies; -1 without one.
    int TexelSizeLocation;
  };

  /// Throws `FormatError` with the compiler's message.
  GlProgram(const ShaderPass& pass, const std::vector<std::string>& keywords, int maximum_lod);

  /// Makes it the current program, with the numbers of the call and its material.
  void Use(const DrawCall& call, const Matrix4x4& world_to_clip, Vector3 camera_position) const;

  /// Each reads the texture unit of its place in the list.
  const std::vector<Sampler>& Samplers() const { return samplers_; }

 private:
  struct Property {
    std::string Name;
    int Location;
    unsigned Type;
  };

  void ListUniforms();

  GlObject program_;
  std::vector<Property> properties_;
  std::vector<Sampler> samplers_;
  int local_to_world_;
  int world_to_clip_;
  int camera_position_;
  int tint_;
  int clip_rect_;
  int least_alpha_;
};

}  // namespace Engine
