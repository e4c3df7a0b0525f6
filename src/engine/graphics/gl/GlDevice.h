#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/drawing/DrawCall.h"
#include "engine/graphics/gl/GlContext.h"
#include "engine/graphics/textures/Picture.h"

namespace Engine {

class GlProgram;
class RenderTexture;
class Shader;

struct PixelArea {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

/// Where a list of calls is drawn, and from which point of view. The stencil buffer always starts at 0.
struct DrawView {
  const RenderTexture* Target = nullptr;
  PixelArea Viewport;
  std::optional<Color> ClearColor;
  bool ClearsDepth = false;
  /// Draws in plain order, whatever the shaders say about depth and faces.
  bool IsFlat = false;
  Matrix4x4 WorldToClip;
  Vector3 CameraPosition;
};

/// The graphics device: the one place that speaks OpenGL ES. It makes its copy of a texture, mesh or shader when that
/// is first used, and drops it once the asset has gone. Main thread only.
class GlDevice {
 public:
  /// Opens a headless device if none is open. Throws `NotSupportedError` without a driver.
  static GlDevice& Get();
  static bool IsOpen();
  /// Draws through `context` from now on. An open device must be closed before another context is made.
  static void Open(std::unique_ptr<GlContext> context);
  /// Render textures lose their pixels; everything else comes back by itself on the next device.
  static void Close();

  explicit GlDevice(std::unique_ptr<GlContext> context);
  ~GlDevice();

  void Draw(const DrawView& view, std::span<const DrawCall> calls);
  void Finish();
  Picture ReadPixels(const RenderTexture& texture);
  /// Stretches the texture over the context's window.
  void CopyToWindow(const RenderTexture& texture, int width, int height);
  /// Whether every pass compiles. What does not is logged, once.
  bool Compile(const Shader& shader, const std::vector<std::string>& keywords);

 private:
  struct Resources;

  void DrawPasses(const DrawView& view, const DrawCall& call);
  const GlProgram* ProgramOf(const Shader& shader, int pass, const std::vector<std::string>& keywords);
  void BindTextures(const GlProgram& program, const DrawCall& call, const RenderTexture& target);

  std::unique_ptr<GlContext> context_;  // first, so that it goes last
  std::unique_ptr<Resources> resources_;
};

}  // namespace Engine
