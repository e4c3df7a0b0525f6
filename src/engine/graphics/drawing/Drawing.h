#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/drawing/DrawCall.h"
#include "engine/graphics/textures/RenderTexture.h"

namespace Engine {

/// Draws frames and textures. With a window the engine draws every frame; without one it draws only when something
/// asks for pixels, and needs no graphics driver until then. Where there is none, what draws throws
/// `NotSupportedError`. Main thread only.
struct Drawing {
  /// `source` must stay until it is removed, or until the process ends.
  static void AddSource(IDrawSource& source);
  static void RemoveSource(IDrawSource& source);

  /// See `Camera::Render`.
  static void DrawCamera(const Camera& camera);
  /// Draws the enabled cameras by depth, then the overlays, and gives the screen's texture.
  static std::shared_ptr<RenderTexture> DrawScreen();
  /// Draws the scene as it is now and fetches the screen's pixels.
  static Picture CaptureScreen();
  /// The same, into a PNG file whose folder is made if need be.
  static void SaveScreenshot(const std::filesystem::path& path);

  /// Drawing only hands work to the device. This returns once all of it has been done, for code that times it.
  static void WaitForDevice();

  /// Copies `source`, stretched over all of `destination`.
  static void Blit(const Texture& source, const RenderTexture& destination);
  /// Draws over all of `destination` through a material, with `source` as its "_MainTex". Throws `OutOfRangeError`
  /// for a pass that the shader does not have.
  static void Blit(const Texture& source, const RenderTexture& destination, const Material& material,
                   int pass = DrawCall::kEveryPass);
};

}  // namespace Engine
