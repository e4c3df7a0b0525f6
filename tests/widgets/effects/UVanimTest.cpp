#include <gmock/gmock.h>

#include "EffectScene.h"
#include "widgets/effects/materials/UVanim.h"

namespace RQFrame {
namespace {

using namespace Testing;

struct UVanimTest : EffectScene {
  static std::shared_ptr<Mesh>& MeshOf(Handle<UVanim> animation) {
    return animation->GetComponent<MeshHolder>()->SharedMesh;
  }

  const std::string two_by_two = R"("uvAnimationTileX": 2, "uvAnimationTileY": 2, "framesPerSecond": 4)";
};

TEST_F(UVanimTest, TilesLoopAfterTheDelayAndHalfFramesGoToTheEvenOne) {
  const auto animation = Show<UVanim>(two_by_two + R"(, "delayTime": 1)");
  EXPECT_FLOAT_EQ(animation->TimeLen(), 2.25f);
  RunSeconds(1.125);
  for (const Color tile : {Color::Red(), Color::Blue(), Color::Blue(), Color::Red()}) {
    EXPECT_TRUE(Sees(tile));
    RunSeconds(0.25);
  }
  RunSeconds(0.125);
  animation->isPlay = false;
  RunSeconds(0.5);
  EXPECT_TRUE(Sees(Color::Green()));
}

TEST_F(UVanimTest, AOneShotEndsBlankEvenWhenASlowFrameSkipsItsEnd) {
  const auto animation = Show<UVanim>(two_by_two + R"(, "loop": false)");
  RunSeconds(0.5);
  EXPECT_TRUE(Sees(Color::Blue()));
  animation->framesPerSecond = 10;
  RunFrames();
  EXPECT_TRUE(Sees(kGround));
  EXPECT_FALSE(animation->isPlay);

  animation->SetEnabled(false);
  animation->SetEnabled(true);
  RunFrames();
  EXPECT_TRUE(Sees(Color::Red()));
}

TEST_F(UVanimTest, EqualAtlasesShareMeshesUntilTheirLastUserHasGone) {
  const auto first = Show<UVanim>("");
  const auto second = Show<UVanim>("");
  const auto larger = Show<UVanim>(R"("uvAnimationTileX": 16)");
  RunFrames();
  const auto shared = MeshOf(first);
  EXPECT_EQ(MeshOf(second), shared);
  EXPECT_NE(MeshOf(larger), shared);

  DestroyNow(first->GetSceneObject());
  EXPECT_TRUE(IsAlive(shared));
  DestroyNow(second->GetSceneObject());
  EXPECT_FALSE(IsAlive(shared));

  larger->uvAnimationTileX = 4;
  larger->InitMeshs();
  EXPECT_THAT(MeshOf(larger)->Uvs(),
              testing::ElementsAre(Vector2{0, 0.75f}, Vector2{0, 1}, Vector2{0.25f, 1}, Vector2{0.25f, 0.75f}));
}

TEST_F(UVanimTest, CornersAreFoundInAnyOrderAndOnBothFaces) {
  const auto animation = Show<UVanim>(two_by_two);
  MeshOf(animation) = New<Mesh>(Geometry{std::vector<Vertex>(8), {}});
  MeshOf(animation)->SetUvs({{1, 0}, {0, 0}, {1, 1}, {0, 1}, {}, {}, {}, {}});
  RunFrames();
  EXPECT_EQ(
      animation->UpdateUV(3),
      (std::vector<Vector2>{{1, 0}, {0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}}));
}

TEST_F(UVanimTest, TooFewCornersOrNoTilesLeaveTheMeshAlone) {
  const EngineLogCapture log;
  const auto on_triangle = Show<UVanim>("");
  const auto triangle = MeshOf(on_triangle) = New<Mesh>(Geometry{std::vector<Vertex>(3), {}});
  const auto without_tiles = Show<UVanim>(R"("uvAnimationTileY": 0)");
  const auto quad = MeshOf(without_tiles);
  RunSeconds(0.5);
  EXPECT_EQ(MeshOf(on_triangle), triangle);
  EXPECT_EQ(MeshOf(without_tiles), quad);
  EXPECT_THAT(log.Messages(), testing::ElementsAre("animTX不能挂载在非quad上！    Template"));
}

}  // namespace
}  // namespace RQFrame
