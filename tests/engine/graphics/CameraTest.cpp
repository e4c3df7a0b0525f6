/*
 * Compares a camera's conversions, listing and visibility checks with values that can be worked
 * out by hand. The first test sends one world point to the viewport and the screen and back, with
 * and without perspective. The other two change cameras and renderers and ask again at once,
 * without running a frame, so the answers must follow the present state.
 */
#include "engine/graphics/drawing/Camera.h"
#include "engine/graphics/drawing/MeshRenderer.h"
#include "engine/graphics/meshes/Primitives.h"
#include "support/Frames.h"
#include "support/media/Pixels.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
  UseScreen(400, 100);
  const auto camera = Spawn<Camera>();
  // The right half of the screen is 200 by 100 pixels, twice as wide as high.
  camera->Viewport = {0.5f, 0, 0.5f, 1};
  camera->FieldOfView = 90;
  camera->GetTransform()->SetPosition({1, 2, 3});
  camera->GetTransform()->SetEulerAngles({0, 90, 0});
  // The scale must not affect the results; a view matrix that included it would shrink all
  // distances.
  camera->GetTransform()->SetLocalScale({7, 7, 7});
  const Vector3 world{11, 7, -7};  // 10 ahead, 5 up and 10 to the right

  for (const bool orthographic : {false, true}) {
    camera->Orthographic = orthographic;
    // With a 90 degree view the visible area 10 ahead is 40 wide and 20 high, so x is 0.5 + 10 /
    // 40 and y is 0.5 + 5 / 20, both 0.75. On the screen that is 200 + 150 = 350 and 75. Without
    // perspective the point lies exactly in the upper right corner.
    const Vector3 viewport = orthographic ? Vector3{1, 1, 10} : Vector3{0.75f, 0.75f, 10};
    const Vector3 screen = orthographic ? Vector3{400, 100, 10} : Vector3{350, 75, 10};
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(world), viewport));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(world), screen));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world));

    const Vector3 clip = (camera->ProjectionMatrix() * camera->WorldToCameraMatrix()).MultiplyPoint(world);
    EXPECT_TRUE(Near(clip.XY(), viewport.XY() * 2 - Vector2::One()));
    const Ray ray = camera->ScreenPointToRay(screen.XY());
    // The ray starts on the near plane, and the camera at x = 1 looks along x.
    EXPECT_NEAR(ray.origin.x, 1 + camera->NearClip, 1e-4f);
    EXPECT_TRUE(Near(ray.GetPoint(Vector3::Distance(ray.origin, world)), world));
  }
}

TEST(CameraTest, ListsTheEnabledOnesAndFindsTheMainOne) {
  const auto first = Spawn<Camera>();
  const auto second = Spawn<Camera>();
  const auto third = Spawn<Camera>();
  first->Depth = 1;
  EXPECT_FALSE(Camera::Main());
  second->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), second);
  // The two cameras left at the default depth keep the order in which they were spawned.
  EXPECT_THAT(Camera::AllEnabledByDepth(), ElementsAre(second, third, first));

  second->GetSceneObject()->SetActive(false);
  DestroyNow(third);
  EXPECT_THAT(Camera::AllEnabled(), ElementsAre(first));
  EXPECT_FALSE(Camera::Main());
}

TEST(CameraTest, ARendererIsVisibleWhileSomeCameraSeesItsBox) {
  const auto camera = Spawn<Camera>();
  const auto renderer = Spawn<MeshRenderer>();
  renderer->GetSceneObject()->AddComponent<MeshHolder>()->SharedMesh = Primitives::Cube();
  const auto is_visible_at = [&](Vector3 position) {
    renderer->GetTransform()->SetPosition(position);
    return renderer->IsVisible();
  };

  // Behind the camera, above its view and beyond its far end. At height 6 the box reaches into the
  // view again, which is enough.
  EXPECT_FALSE(is_visible_at({0, 0, -5}));
  EXPECT_FALSE(is_visible_at({0, 7, 10}));
  EXPECT_FALSE(is_visible_at({0, 0, 1001}));
  EXPECT_TRUE(is_visible_at({0, 6, 10}));
  // Clears the bit of layer 0, where the renderer lies; its position is still the visible one.
  camera->CullingMask = ~1;
  EXPECT_FALSE(renderer->IsVisible());
}

}  // namespace
}  // namespace Engine
