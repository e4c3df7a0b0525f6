/*
 * Checks three texts with clickable links by simulating pointer input at places taken from the
 * links' own rectangles. Build runs frames first, since those rectangles come from the generated
 * mesh and do not exist before. Callbacks append to heard_, so a test can check both what was
 * reported and how often. Pixel counts confirm that link colours and inline pictures are really
 * drawn where the rectangles say.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Images.h"
#include "support/media/Pixels.h"
#include "widgets/text/links/HyperText.h"
#include "widgets/text/links/HyperlinkText.h"
#include "widgets/text/links/LinkImageText.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LinkTextsTest : public testing::Test {
 protected:
  LinkTextsTest() { UseScreen(320, 160); }

  template <class T>
  Handle<T> Build(std::string_view json) {
    const auto root = InstantiateJson(json, MakeCanvas());
    RunFrames();
    // Inactive objects are included because one test builds its text switched off.
    return root->GetComponentInChildren<T>(Inactive::Include);
  }

  static Vector2 OnScreen(Handle<Component> text, Vector2 local) {
    // The canvas has no camera, so world positions are screen pixels and can be handed to the
    // gestures as they are.
    return text->GetTransform()->TransformPoint(Vector3::FromXY(local, 0)).XY();
  }

  auto Note() {
    // The returned function refers to this fixture, so it must not be called after the test has
    // ended.
    return [this](const std::string& value) { heard_.push_back(value); };
  }

  std::vector<std::string> heard_;
};

// 68 vertices are those of the colour tag, so the first link's rectangle begins at its first glyph.
constexpr char kHyperText[] = R"({"size": [300, 120], "ScrollView": {"Content": "Words", "Movement": "Unrestricted"},
  "children": {"Words": {"size": [300, 120], "HyperText": {"FontSize": 20, "Off": 68, "Scroll": "..",
    "Text": "<u><font click=open url=http://a/b>Terms of use</font></u> apply<br/>\\nin full"}}}})";

TEST_F(LinkTextsTest, HyperTextColoursItsLinksAndMeasuresThemFromTheMesh) {
  const auto text = Build<HyperText>(kHyperText);
  // The br tag and the literal backslash and n after it together give a single line break.
  EXPECT_EQ(text->GetText(), "<color=#D90070FF>Terms of use</color> apply\nin full");
  EXPECT_GT(CountPixels(DrawFrame(), {0, 0, 320, 160}, Color{0.85f, 0, 0.44f}), 50);

  // Twelve vertices are three glyphs, and the box around them is tripled.
  const auto quads = text->Generator().Quads();
  // Quad corners run from the top left clockwise, so 77 = 68 + 2 * 4 + 1 is the top right corner
  // of the third glyph and marks the measured right edge.
  const Rect box = text->Links().at(0).rectList.at(0);
  EXPECT_EQ(box.x, quads[68].Position.x);
  EXPECT_EQ(box.width, 3 * (quads[77].Position.x - box.x));

  // Moves the start indices far past the end of the mesh, to show that a link without vertices is
  // harmless.
  text->Off = 1000;
  text->SetText("骰<u> click=a msg=1>x<//u> <u>plain</u>\n<u> click=b param=2>yz<//u>");
  RunFrames();
  EXPECT_EQ(text->GetText(), "骰<color=#D90070FF>x</color> <u>plain</u>\n<color=#D90070FF>yz</color>");
  ASSERT_EQ(text->Links().size(), 2u);
  // The index is Off plus the characters ahead of the link; the one Chinese character counts 1,
  // not its three bytes. The plain underlined word is no link and keeps its tags.
  EXPECT_EQ(text->Links()[0].startIndex, 1001);
  EXPECT_EQ(text->Links()[1].key + text->Links()[1].value, "param2");
  EXPECT_THAT(text->Links()[1].rectList, IsEmpty());
}

TEST_F(LinkTextsTest, HyperTextDispatchesOnlyAReleaseWithinReachAndPassesDragsOn) {
  const auto text = Build<HyperText>(kHyperText);
  const Vector2 link = OnScreen(text, text->Links()[0].rectList[0].Min() + Vector2{5, 5});
  Application::SetUrlOpener(Note());
  // Without a scroll view the drags below concern the link alone; it is put back for the last
  // part.
  const auto scroll = std::exchange(text->Scroll, nullptr);
  const Vector2 away = link + Vector2{0, -60};

  Tap(away);
  // Pressing on the link is not enough: the release happens out of reach, so nothing is reported.
  Drag(link, away);
  EXPECT_THAT(heard_, IsEmpty());

  PressAt(link);
  // The pressed colour is 0.7 of the normal one: 217 becomes 151, or 97 in hex, and 112 becomes
  // 78, or 4E. It has to go back when the pointer leaves, even with the button still down.
  EXPECT_THAT(text->GetText(), HasSubstr("<color=#97004EFF>Terms"));
  MoveTo(away);
  EXPECT_THAT(text->GetText(), HasSubstr("<color=#D90070FF>Terms"));
  MoveTo(link);
  Release();
  EXPECT_THAT(heard_, ElementsAre("http://a/b"));
  EXPECT_THAT(text->GetText(), HasSubstr("<color=#D90070FF>Terms"));

  // A callback takes the place of the URL opener; the address is not reported a second time.
  text->NotifyUrl = [&](const std::string&) { heard_.push_back("callback"); };
  Tap(link);
  EXPECT_THAT(heard_, ElementsAre("http://a/b", "callback"));

  text->Scroll = scroll;
  Drag(away, away + Vector2{0, 60});
  EXPECT_GT(scroll->Content->AnchoredPosition().y, 30);
  // The end of the drag has to be passed on as well, or the scroll view would remain in its
  // dragging state.
  EXPECT_FALSE(scroll->IsDragging());
}

TEST(HyperTextInfo, DistanceSumsTheOvershootAndEndsAtTheBorder) {
  const HyperTextInfo link{.rectList = {{0, 0, 10, 10}, {100, 0, 10, 10}}};
  EXPECT_EQ(link.Distance({105, 5}, 10), 0);
  // The point is 9 to the left and 8 above: each is below the limit of 10, and the sum of 17 may
  // exceed it.
  EXPECT_EQ(link.Distance({-9, 18}, 10), 17);
  // Exactly 10 beyond the right edge already counts as out of reach. The first point shows that
  // the nearest of several rectangles decides.
  EXPECT_EQ(link.Distance({20, 5}, 10), HyperTextInfo::kOutOfReach);
}

TEST_F(LinkTextsTest, HyperTextSurvivesANewTextInMidPressAndFromItsCallback) {
  const auto text = Build<HyperText>(kHyperText);
  text->SetText("<u> click=a msg=old>Press here<//u>");
  // Replaces the text, and with it the links, while the release is still being handled, so the
  // value passed in must stay valid until the callback ends.
  text->NotifyMsg = [&](const std::string& value) {
    text->SetText("done");
    heard_.push_back(value);
  };
  RunFrames();
  PressAt(OnScreen(text, text->Links()[0].rectList[0].Min()));
  // The pressed link no longer exists in the new text. Losing and regaining focus must not write
  // the old coloured text back, yet the release still reports the link that was pressed.
  text->SetText("changed");
  text->SetFocus(false);
  text->SetFocus(true);
  EXPECT_EQ(text->GetText(), "changed");
  Release();
  EXPECT_THAT(heard_, ElementsAre("old"));
  EXPECT_EQ(text->GetText(), "done");
}

TEST_F(LinkTextsTest, AWrappedLinkIsHitOnEitherLineAndAPictureSitsOnItsPlaceholder) {
  UseBuiltInResources({{"gem.shapes", R"({"Size": [16, 16], "Shapes": [{"Fill": "#00ff00"}]})"}});
  const auto text = Build<LinkImageText>(R"({"anchor": "top-left", "at": [10, -10], "size": [300, 140],
    "LinkImageText": {"FontSize": 20,
      "Text": "Win 5 <quad name=gem size=24 width=1 /> and <a href=rules>read all the rules first</a> today"}})");
  text->onHrefClick += Note();

  // Six characters stand before the tag. Corner 3 is the lower left, where the picture starts.
  const auto placeholder = text->Generator().Quads().subspan(6 * 4, 4);
  const Vector2 corner = OnScreen(text, placeholder[3].Position.XY());
  const Picture picture = DrawFrame();
  EXPECT_EQ(CountPixels(picture, {corner.x, corner.y, 24, 24}, Color::Green()), 24 * 24);
  EXPECT_EQ(CountPixels(picture, {0, 0, 320, 160}, Color::Green()), 24 * 24);
  const auto& mesh = text->GetCanvasRenderer()->GetMesh().Vertices;
  // Opposite corners coincide, so the placeholder glyph has no area and does not show behind the
  // picture.
  EXPECT_EQ(mesh[6 * 4 + 2].Position, placeholder[0].Position);

  const std::vector<Rect> boxes = text->Links().at(0).boxes;
  // The link wraps, and one box around both lines would also cover words that do not belong to it.
  ASSERT_EQ(boxes.size(), 2u);
  Tap(OnScreen(text, boxes[0].Center()));
  Tap(OnScreen(text, boxes[1].Min()));
  // The right edge no longer belongs to the box, while the minimum corner tapped before does. With
  // the picture missing the link as well, two of the four taps count.
  Tap(OnScreen(text, {boxes[1].XMax(), boxes[1].Center().y}));
  Tap(corner + Vector2{5, 5});
  EXPECT_THAT(heard_, ElementsAre("rules", "rules"));
  EXPECT_THAT(text->GetText(), HasSubstr("<a href=rules>"));
}

TEST_F(LinkTextsTest, PicturesArePooledAlsoInACopy) {
  // Records each request, so heard_ shows how often sprites are really loaded.
  LinkImageText::funLoadSprite = [&](const std::string& name) {
    heard_.push_back(name);
    return SolidSprite(name, Color::Red());
  };
  const std::string one = "<quad name=a size=10 width=1 />";
  const std::string two = one + "<quad name=b size=12.5% width=1 />";
  const auto text = Build<LinkImageText>(R"({"LinkImageText": {}})");
  text->SetText(two);
  const auto images = text->GetComponentsInChildren<Image>();
  ASSERT_EQ(images.size(), 2u);
  // The percent sign is accepted but has no effect on the size: 12.5% gives 12.5 units.
  EXPECT_EQ(images[1]->GetRectTransform()->SizeDelta(), (Vector2{12.5f, 12.5f}));

  text->SetText(one);
  // Pooled pictures are disabled as components while their objects stay active, so searches still
  // return them.
  EXPECT_FALSE(images[1]->Enabled());
  text->SetText(two);
  EXPECT_TRUE(images[1]->Enabled());
  // Three texts, but one load per name: the returning picture keeps its sprite.
  EXPECT_THAT(heard_, ElementsAre("a", "b"));

  // Leaves a dead entry in the pool, which the next text has to replace. The space added below
  // makes that text differ from the last one.
  DestroyNow(images[0]->GetSceneObject());
  RunFrames();
  text->SetText(two + " ");
  const auto copy = Instantiate(text, text->GetTransform()->Parent());
  copy->SetText("none");
  // The copy comes with copies of both pictures and has to adopt them: creating its own would give
  // more children, and ignoring them would leave them visible.
  EXPECT_EQ(copy->GetTransform()->ChildCount(), 2);
  for (const auto& image : copy->GetComponentsInChildren<Image>()) EXPECT_FALSE(image->Enabled());
}

TEST_F(LinkTextsTest, AnInactiveTextIsMeasuredWithoutItsAnchorTags) {
  const auto text = Build<LinkImageText>(R"({"active": false, "LinkImageText": {"Text": "<a href=abc>Go</a>"}})");
  const float inactive = text->PreferredWidth();
  text->GetSceneObject()->SetActive(true);
  // The width must leave out the tags even before the object has ever been active, when no frame
  // has processed the text.
  EXPECT_EQ(inactive, text->PreferredWidth());
  // Here start indices count vertices, four for each of the 12 characters ahead of the link text.
  EXPECT_EQ(text->Links().at(0).startIndex, 4 * 12);
}

TEST_F(LinkTextsTest, HyperlinkTextShowsItsOneLinkAndLogsEachClickOnce) {
  const auto text = Build<HyperlinkText>(
      R"({"size": [300, 40], "HyperlinkText": {"mLink": "x://y", "mName": "Help", "FontSize": 24}})");
  // The text is always rebuilt from mLink and mName on enabling, so this content does not last.
  text->SetText("something else");
  text->SetEnabled(false);
  text->SetEnabled(true);
  EXPECT_GT(CountPixels(DrawFrame(), {0, 0, 320, 160}, Color::Blue()), 50);
  EXPECT_EQ(text->GetText(), "<a href=x://y>[Help]</a>");

  const EngineLogCapture log;
  Tap(OnScreen(text, text->Links().at(0).boxes.at(0).Center()));
  // Enabling a second time must not register the click handler twice, which would log the message
  // twice.
  EXPECT_THAT(log.Messages(), ElementsAre("超链接信息：x://y"));
}

}  // namespace
}  // namespace RQFrame
