/*
 * Builds a GL program from one shader pass and feeds it the numbers of each call. The vertex stage
 * is fixed, while the fragment stage puts the pass's code between a head that declares its inputs
 * and a tail whose `main` calls the pass's `Fragment()`. After linking, `ListUniforms` sorts the
 * pass's own uniforms into samplers, which the device binds, and properties, which `Use` reads
 * from the material.
 */
#include "engine/graphics/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <limits>

#include "base/text/NumberText.h"
#include "base/text/Text.h"
#include "engine/graphics/materials/Material.h"

namespace Engine {
namespace {

// The locations must match the order of the attributes in `GlGeometry`. For a scale of (2, 1, 1)
// the cofactors scale by (1, 2, 2), so the normal (1, 1, 0) becomes (1, 2, 0), which is still at
// right angles to the stretched surface. The dot product is the determinant; its sign keeps
// normals outward under mirroring. Their length is not kept, so a shader has to normalize them.
constexpr char kVertexStage[] = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
uniform mat4 u_local_to_world;
uniform mat4 u_world_to_clip;
uniform vec4 u_tint;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_local;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_clip;

void main() {
  // The cofactors turn a normal as the inverse transpose does, and still exist under a scale of 0.
  mat3 axes = mat3(u_local_to_world);
  mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
  v_normal = cofactors * a_normal * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  v_color = a_color * u_tint;
  v_uv = a_uv;
  v_local = a_position;
  v_world = (u_local_to_world * vec4(a_position, 1.0)).xyz;
  v_clip = u_world_to_clip * vec4(v_world, 1.0);
  gl_Position = v_clip;
}
)";

constexpr char kFragmentHead[] = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_local;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_clip;
uniform vec3 u_camera_position;
uniform vec4 u_clip_rect;
uniform float u_least_alpha;
out vec4 o_color;
)";

// Clips in the geometry's own space, before the transform, so the rectangle turns and scales with
// the object. A discarded pixel changes neither stencil nor depth. The leading line break keeps
// `main` off the last line of the pass's code.
constexpr char kFragmentTail[] = R"(
void main() {
  o_color = Fragment();
  bool is_outside = any(lessThan(v_local.xy, u_clip_rect.xy)) || any(greaterThan(v_local.xy, u_clip_rect.zw));
  if (is_outside || o_color.a < u_least_alpha) discard;
}
)";

constexpr float kLargest = std::numeric_limits<float>::max();
/// Below one step of a byte, so that the faintest visible pixel still belongs to a mask.
constexpr float kLeastAlphaOfMask = 0.001f;

// The defines follow the head because `#version` has to come first, and `#line` makes the compiler
// count lines from the start of the pass's code. Only keywords that occur in that code are
// defined.
std::string FragmentStage(const ShaderPass& pass, const std::vector<std::string>& keywords, int maximum_lod) {
  std::string text = kFragmentHead + ("#define MAX_LOD " + NumberText(maximum_lod) + '\n');
  for (const std::string& keyword : keywords) {
    if (!keyword.empty() && Contains(pass.Code, keyword)) text += "#define " + keyword + " 1\n";
  }
  return text + "#line 1\n" + pass.Code + kFragmentTail;
}

// Serves shaders and programs alike, as their query and log functions have the same signatures. A
// log is cut off at 2047 characters.
void RequireSuccess(GLuint id, GLenum step, decltype(&glGetShaderiv) query, decltype(&glGetShaderInfoLog) read_log) {
  GLint succeeded = false;
  query(id, step, &succeeded);
  if (succeeded) return;
  char log[2048] = "";
  read_log(id, sizeof log, nullptr, log);
  throw FormatError(std::string(Trim(log)));
}

GlObject CompileStage(GLenum kind, const std::string& text) {
  // `glDeleteShader` takes an id instead of a count and a list, so the lambda adapts it to
  // `GlObject`.
  GlObject stage(glCreateShader(kind), [](int, const unsigned* id) { glDeleteShader(*id); });
  const char* start = text.c_str();
  glShaderSource(stage.Id(), 1, &start, nullptr);
  glCompileShader(stage.Id());
  RequireSuccess(stage.Id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return stage;
}

// The uniform's type decides how many components of the value are used. Types not listed keep the
// 0 that linking gave them.
void SetNumbers(GLint location, GLenum type, Vector4 value) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(location, value.x, value.y, value.z, value.w);
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(location, TruncateToInt(value.x));
    default:
      return;
  }
}

}  // namespace

GlProgram::GlProgram(const ShaderPass& pass, const std::vector<std::string>& keywords, int maximum_lod)
    : program_(glCreateProgram(), [](int, const unsigned* id) { glDeleteProgram(*id); }) {
  const GLuint id = program_.Id();
  // The stage is deleted at the end of the statement, but GL keeps it alive for as long as it is
  // attached to the program.
  glAttachShader(id, CompileStage(GL_VERTEX_SHADER, kVertexStage).Id());
  glAttachShader(id, CompileStage(GL_FRAGMENT_SHADER, FragmentStage(pass, keywords, maximum_lod)).Id());
  glLinkProgram(id);
  RequireSuccess(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

  // A uniform that the linked program does not use has the location -1, and GL ignores writes to
  // that.
  local_to_world_ = glGetUniformLocation(id, "u_local_to_world");
  world_to_clip_ = glGetUniformLocation(id, "u_world_to_clip");
  camera_position_ = glGetUniformLocation(id, "u_camera_position");
  tint_ = glGetUniformLocation(id, "u_tint");
  clip_rect_ = glGetUniformLocation(id, "u_clip_rect");
  least_alpha_ = glGetUniformLocation(id, "u_least_alpha");
  ListUniforms();
}

void GlProgram::ListUniforms() {
  const GLuint id = program_.Id();
  // The sampler units below are written to the current program, so it must be this one.
  glUseProgram(id);
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char letters[256] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, index, sizeof letters, nullptr, &size, &type, letters);
    const std::string name = letters;
    const GLint location = glGetUniformLocation(id, letters);
    if (type == GL_SAMPLER_2D) {
      glUniform1i(location, static_cast<GLint>(samplers_.size()));
      samplers_.push_back({name, glGetUniformLocation(id, (name + "_TexelSize").c_str())});
    } else if (!name.starts_with("u_") && !name.ends_with("_TexelSize")) {
      properties_.push_back({name, location, type});
    }
  }
}

void GlProgram::Use(const DrawCall& call, const Matrix4x4& world_to_clip, Vector3 camera_position) const {
  glUseProgram(program_.Id());
  glUniformMatrix4fv(local_to_world_, 1, false, &call.LocalToWorld.columns[0].x);
  glUniformMatrix4fv(world_to_clip_, 1, false, &world_to_clip.columns[0].x);
  glUniform3f(camera_position_, camera_position.x, camera_position.y, camera_position.z);
  glUniform4f(tint_, call.Tint.r, call.Tint.g, call.Tint.b, call.Tint.a);
  // A call that changes the stencil drops pixels with an alpha below 0.001, so that they do not
  // count as part of the mask; one byte step, 1/255 or about 0.004, stays. For other calls no
  // alpha is low enough to be dropped.
  glUniform1f(least_alpha_, call.Stencil.OnPass == StencilState::Operation::Keep ? -kLargest : kLeastAlphaOfMask);
  if (const auto& clip = call.ClipRect) {
    // Passed as the lower and upper corners: a rectangle at (10, 20) of size 30 by 40 becomes (10,
    // 20, 40, 60).
    glUniform4f(clip_rect_, clip->x, clip->y, clip->XMax(), clip->YMax());
  } else {
    glUniform4f(clip_rect_, -kLargest, -kLargest, kLargest, kLargest);
  }
  for (const auto& [name, location, type] : properties_) SetNumbers(location, type, call.Material->GetVector(name));
}

}  // namespace Engine
