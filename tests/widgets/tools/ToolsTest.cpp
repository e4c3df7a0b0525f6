/*
 * Three helpers are tested here: one renders a camera into a picture and a file, one reads and
 * edits a JSON language file by dotted key, and one looks for missing skeleton data. The language
 * tests share a fixture that writes a fresh file before each test, so an edit in one can't reach
 * another.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "engine/app/Application.h"
#include "foundation/files/RQUtil.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "widgets/tools/ScreenShotTexture.h"
#include "widgets/tools/SkeletonAnimUtil.h"

namespace RQFrame {
namespace {

using namespace Testing;

// The quad is 20 wide and centred at x = 10, so its left edge is at x = 0, the middle of the
// camera's view. Red therefore begins at column 16 of 32.
TEST(ScreenShotTextureTest, SavesWhatTheCameraSeesInsideTheRectangle) {
  const auto root = InstantiateJson(R"({"Camera": {"Orthographic": true, "BackgroundColor": "#0000ff00"}, "children": {
      "RightHalf": {"position": [10, 0, 5], "scale": 20, "MeshHolder": {"SharedMesh": "@engine/Quad"},
        "MeshRenderer": {"SharedMaterial": {"Shader": "@engine/Shaders/Unlit", "Properties": {"_Color": "#ff0000"}}}}}})");
  const auto camera = root->GetComponent<Camera>();
  const std::string folder = Application::PersistentDataPath() + "/Resources/ScreenShot";

  const Picture whole = ScreenShotTexture::ScreenShot(camera, {0, 0, 32, 16})->Pixels();
  EXPECT_EQ(CountPixels(whole, {0, 0, 16, 16}, Color::Blue()), 256);
  EXPECT_EQ(CountPixels(whole, {16, 0, 16, 16}, Color::Red()), 256);
  EXPECT_FALSE(camera->TargetTexture || RenderTexture::Active());

  // Starting at column 12 and row 4 of a 32 by 16 view leaves 20 by 12 pixels of it. The quad's
  // columns 16 to 31 move to 4 to 19, and whatever lies beyond the view is black.
  const Picture shifted = ScreenShotTexture::ScreenShot(camera, {12, 4, 32, 16})->Pixels();
  EXPECT_EQ(CountPixels(shifted, {4, 0, 16, 12}, Color::Red()), 16 * 12);
  EXPECT_EQ(CountPixels(shifted, {0, 0, 32, 16}, Color::Black()), 32 * 16 - 20 * 12);
  EXPECT_EQ(Picture::Decode(ReadFile(folder + "/screenshot.png")), shifted);

  DeleteFolder(folder);
  // A plain file now has the folder's name, so the picture can't be saved and the error must reach
  // the caller.
  WriteFiles(Application::PersistentDataPath(), {{"Resources/ScreenShot", "in the way"}});
  EXPECT_THROW(ScreenShotTexture::ScreenShot(camera, {0, 0, 4, 4}), IOError);
}

struct LanguageToolTest : testing::Test {
  // The keys are deliberately out of alphabetical order, so an edit that sorted them would show.
  // The string is raw: its backslashes are escapes for the JSON parser, not for C++.
  static constexpr char kTexts[] = R"({"z": {"b": "\u9ab0 \"n8888efg\" \\n\n", "n": 3}, "a": {"b": "bee"}})";

  // The name is already set here although it is declared last, because member initialisers run
  // before the constructor's body.
  LanguageToolTest() { Write(kTexts); }

  void Write(std::string text) const { WriteFiles(Application::StreamingAssetsPath(), {{name, std::move(text)}}); }
  std::string File() const { return ReadFileText(Application::StreamingAssetsPath() + "/" + name); }

  std::string name = "cfg/zone/" + RQUtil::toEncryptToneName("LEN.json");
};

TEST_F(LanguageToolTest, ReadsByDottedKey) {
  EXPECT_EQ(SkeletonAnimUtil::getText("z.b", "EN"), "骰 \"n8888efg\" \\n\n");
  EXPECT_EQ(SkeletonAnimUtil::getText("z.n", "EN"), "3");
  EXPECT_EQ(SkeletonAnimUtil::getText("a", "EN"), "");
  // These miss in three ways: an absent last part, an absent first part, and a part below a text.
  // A key that stops at an object is no error and gives an empty text, as "a" does above.
  for (const char* key : {"a.x", "x.b", "a.b.c"}) EXPECT_THROW(SkeletonAnimUtil::getText(key, "EN"), KeyNotFoundError);
  EXPECT_THROW(SkeletonAnimUtil::getText("a.b", "FR"), FileNotFoundError);
  Write("{\"a\":");
  EXPECT_THROW(SkeletonAnimUtil::getText("a.b", "EN"), FormatError);
}

TEST_F(LanguageToolTest, AnEditKeepsTheOrderAndTheOtherTextsAndIsReadable) {
  // The callback fails the test if called, so a successful edit must stay silent. The next edit
  // also has to create the missing object "new".
  SkeletonAnimUtil::setText("a.b", "子", "EN", [](const Msg&) { ADD_FAILURE(); });
  SkeletonAnimUtil::setText("a.new.c", "x", "EN");
  EXPECT_EQ(File(), R"({
    "z": {
        "b": "骰 \"n8888efg\" \\n\n",
        "n": 3
    },
    "a": {
        "b": "子",
        "new": {
            "c": "x"
        }
    }
})");
}

TEST_F(LanguageToolTest, AKeyThatCannotBeSetIsReportedAndChangesNothing) {
  std::string failed;
  for (const char* key : {"a.b.c", "a.b.c.d", "z.n.e", "f"}) {
    // The reported id is the last part of the key, so the four failures spell "cdef"; a reported
    // success would add "?". The second call shows that the callback may be left out.
    SkeletonAnimUtil::setText(key, "x", "EN", [&](const Msg& result) { failed += result.isSucc ? "?" : result.id; });
    SkeletonAnimUtil::setText(key, "x", "EN");
  }
  EXPECT_EQ(failed, "cdef");
  EXPECT_EQ(File(), kTexts);
}

TEST(SkeletonAnimUtilTest, FindsEachKindOfMissingData) {
  EXPECT_TRUE(SkeletonAnimUtil::CheckAnimNull(nullptr));
  const auto graphic = Spawn<SkeletonGraphic>();
  EXPECT_TRUE(SkeletonAnimUtil::CheckAnimNull(graphic));
  const auto data = New<SkeletonData>();
  graphic->SetSkeletonData(data);
  EXPECT_TRUE(SkeletonAnimUtil::CheckAnimNull(graphic));
  // One atlas is enough, but a single null among the atlases counts as missing data again.
  data->Atlases = {New<SpriteAtlas>()};
  EXPECT_FALSE(SkeletonAnimUtil::CheckAnimNull(graphic));
  data->Atlases.push_back(nullptr);
  EXPECT_TRUE(SkeletonAnimUtil::CheckAnimNull(graphic));
}

}  // namespace
}  // namespace RQFrame
