#include "engine/graphics/drawing/Drawing.h"

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "engine/EngineLog.h"
#include "engine/app/Screen.h"
#include "engine/graphics/SharedAsset.h"
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/drawing/DrawList.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/materials/BuiltInShaders.h"
#include "engine/graphics/materials/Material.h"

namespace Engine {
namespace {

constexpr int kDepthBits = 24;
/// How far an overlay may reach out of the screen's plane, in pixels.
constexpr float kOverlayReach = 10000.0f;

struct State {
  std::vector<IDrawSource*> Sources;
  std::shared_ptr<RenderTexture> ScreenTexture;
};

std::shared_ptr<RenderTexture> ScreenTexture() {
  auto& texture = ProcessWide<State>().ScreenTexture;
  if (!texture || texture->Size() != Screen::Size()) {
    texture = New<RenderTexture>(Screen::Width(), Screen::Height(), kDepthBits);
  }
  return texture;
}

PixelArea AllOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

PixelArea Rounded(Rect pixels) {
  const int left = RoundToInt(pixels.x);
  const int bottom = RoundToInt(pixels.y);
  return {left, bottom, RoundToInt(pixels.XMax()) - left, RoundToInt(pixels.YMax()) - bottom};
}

std::vector<DrawGroup> CollectGroups(const Camera* camera) {
  std::vector<DrawGroup> groups;
  const auto& sources = ProcessWide<State>().Sources;
  // By index: bringing one source up to date may add another.
  for (size_t index = 0; index < sources.size(); ++index) sources[index]->CollectGroups(camera, groups);
  return groups;
}

std::shared_ptr<Material> CopyingMaterial() {
  return SharedAsset("Copy", [] { return New<Material>(BuiltInShaders::Unlit()); });
}

/// Stretches the part `uv` of `source` over an area of `destination`.
void DrawStretched(const Texture& source, Rect uv, const RenderTexture& destination, PixelArea area,
                   const Material& material, int pass = DrawCall::kEveryPass) {
  if (&source == &destination) throw ArgumentError("a texture cannot be drawn into itself");
  const Geometry quad = Geometry::Quad({-1, -1, 2, 2}, uv);
  const DrawCall call{.Geometry = &quad, .Material = &material, .Pass = pass, .Texture = &source};
  GlDevice::Get().Draw({.Target = &destination, .Viewport = area, .IsFlat = true}, {&call, 1});
}

void DrawScene(const Camera& camera, const RenderTexture& target, PixelArea area) {
  const auto groups = CollectGroups(&camera);
  const bool wipes_color = camera.ClearMode == CameraClear::SolidColor;
  GlDevice::Get().Draw({.Target = &target,
                        .Viewport = area,
                        .ClearColor = wipes_color ? std::optional(camera.BackgroundColor) : std::nullopt,
                        .ClearsDepth = camera.ClearMode != CameraClear::Nothing,
                        .WorldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix(),
                        .CameraPosition = camera.GetTransform()->Position()},
                       ListCameraCalls(camera, groups));
}

std::vector<Handle<IImageEffect>> EnabledEffectsOf(const Camera& camera) {
  auto effects = camera.GetComponents<IImageEffect>();
  std::erase_if(effects, [](const auto& effect) { return !Cast<Component>(effect.Get())->IsActiveAndEnabled(); });
  return effects;
}

void DrawSceneThrough(const std::vector<Handle<IImageEffect>>& effects, const Camera& camera,
                      const RenderTexture& target, PixelArea area) {
  auto image = RenderTexture::GetTemporary(area.Width, area.Height, kDepthBits);
  auto spare = RenderTexture::GetTemporary(area.Width, area.Height, kDepthBits);
  const ScopeExit release([&] {
    RenderTexture::ReleaseTemporary(image);
    RenderTexture::ReleaseTemporary(spare);
  });

  if (camera.ClearMode != CameraClear::SolidColor) {
    GlDevice::Get().Draw({.Target = image.get(), .Viewport = AllOf(*image), .ClearsDepth = true}, {});
    const Rect beneath = Rect::Intersection(camera.Viewport, {0, 0, 1, 1});
    DrawStretched(target, beneath, *image, AllOf(*image), *CopyingMaterial());
  }
  DrawScene(camera, *image, AllOf(*image));
  for (const auto& effect : effects) {
    if (effect && Guarded([&] { effect->OnRenderImage(*image, *spare); })) std::swap(image, spare);
  }
  DrawStretched(*image, {0, 0, 1, 1}, target, area, *CopyingMaterial());
}

void DrawOverlays(const RenderTexture& screen) {
  const auto groups = CollectGroups(nullptr);
  const Vector2 size = screen.Size();
  GlDevice::Get().Draw({.Target = &screen,
                        .Viewport = AllOf(screen),
                        .IsFlat = true,
                        .WorldToClip = Matrix4x4::Orthographic(0, size.x, 0, size.y, -kOverlayReach, kOverlayReach)},
                       ListOverlayCalls(groups));
}

}  // namespace

void Drawing::AddSource(IDrawSource& source) { ProcessWide<State>().Sources.push_back(&source); }

void Drawing::RemoveSource(IDrawSource& source) { std::erase(ProcessWide<State>().Sources, &source); }

void Drawing::DrawCamera(const Camera& camera) {
  const auto target = IsAlive(camera.TargetTexture) ? camera.TargetTexture : ScreenTexture();
  const PixelArea area = Rounded(camera.PixelRect());
  if (area.Width <= 0 || area.Height <= 0) return;

  const auto effects = EnabledEffectsOf(camera);
  if (effects.empty()) {
    DrawScene(camera, *target, area);
  } else {
    DrawSceneThrough(effects, camera, *target, area);
  }
}

std::shared_ptr<RenderTexture> Drawing::DrawScreen() {
  const auto screen = ScreenTexture();
  GlDevice::Get().Draw(
      {.Target = screen.get(), .Viewport = AllOf(*screen), .ClearColor = Color::Black(), .ClearsDepth = true}, {});
  for (const auto& camera : Camera::AllEnabledByDepth()) {
    if (camera && camera->IsActiveAndEnabled()) DrawCamera(*camera);
  }
  DrawOverlays(*screen);
  return screen;
}

Picture Drawing::CaptureScreen() {
  Picture picture = DrawScreen()->ReadPixels();
  picture.MakeOpaque();
  return picture;
}

void Drawing::SaveScreenshot(const std::filesystem::path& path) {
  CreateFolder(path.parent_path());
  ReplaceFile(path, CaptureScreen().EncodeToPng());
}

void Drawing::WaitForDevice() { GlDevice::Get().Finish(); }

void Drawing::Blit(const Texture& source, const RenderTexture& destination) {
  Blit(source, destination, *CopyingMaterial());
}

void Drawing::Blit(const Texture& source, const RenderTexture& destination, const Material& material, int pass) {
  const int pass_count = material.Shader ? material.Shader->PassCount() : 1;
  if (pass < DrawCall::kEveryPass || pass >= pass_count) throw OutOfRangeError("the shader has no such pass");
  DrawStretched(source, {0, 0, 1, 1}, destination, AllOf(destination), material, pass);
}

}  // namespace Engine
