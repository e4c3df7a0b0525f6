/*
 * Renders a camera once into a temporary texture, reads the pixels back into an ordinary one, and
 * saves that as a PNG before handing it to the caller.
 */
#include "widgets/tools/ScreenShotTexture.h"

#include "base/ScopeExit.h"
#include "base/io/Files.h"
#include "base/io/Paths.h"
#include "base/io/ReplacingFile.h"
#include "engine/app/Application.h"

namespace RQFrame {
namespace {

std::shared_ptr<Texture2D> Photograph(Camera& camera, Rect rect) {
  const auto film = New<RenderTexture>(TruncateToInt(rect.width), TruncateToInt(rect.height));
  // Runs on return and on an exception alike. The camera and the active slot let go of the film
  // before it is destroyed.
  const ScopeExit restore([&] {
    camera.TargetTexture = nullptr;
    RenderTexture::SetActive(nullptr);
    Destroy(film);
  });
  camera.TargetTexture = film;
  camera.Render();
  RenderTexture::SetActive(film);

  auto photograph = New<Texture2D>(film->Width(), film->Height(), TextureFormat::RGB24);
  photograph->ReadPixels(rect, 0, 0);
  photograph->Apply();
  return photograph;
}

}  // namespace

std::shared_ptr<Texture2D> ScreenShotTexture::ScreenShot(Handle<Camera> camera, Rect rect) {
  auto photograph = Photograph(*camera, rect);
  const std::string path = Application::PersistentDataPath() + "/Resources/ScreenShot/screenshot.png";
  CreateFolder(FolderOf(path));
  ReplaceFile(path, photograph->EncodeToPng());
  return photograph;
}

}  // namespace RQFrame
