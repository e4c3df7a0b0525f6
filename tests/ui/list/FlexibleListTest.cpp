/*
 * Drives a scrolling list that makes row instances only for the items near its view. Rig builds
 * the list over whole numbers, supplies its template, height, binding and estimate functions, and
 * records show and hide events. A test fills the list, moves the content with LayOutAt and
 * compares the events, places and heights that result. The view is 300 high and rows are 100 by
 * default, so most expected numbers follow from simple sums. Later tests let frames and simulated
 * drags do the moving.
 */
#include <gmock/gmock.h>

#include <random>

#include "assets/pools/SceneObjectPoolManager.h"
#include "engine/ui/text/Text.h"
#include "support/Content.h"
#include "support/media/Gestures.h"
#include "support/media/Pixels.h"
#include "ui/list/FlexibleList.h"
#include "ui/pointer/PointerClickListener.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// A list of whole numbers in a view of 200 by 300, which notes its events.
struct Rig {
  // The list's callbacks capture this, so a Rig has to stay where it was built and must not be
  // copied. They read row, height, estimate and on_bind when called, which lets a test replace
  // these after construction.
  explicit Rig(int columns = 0, float extents = 0) {
    UseScreen(200, 300);
    list = InstantiateJson(R"({"anchor": "fill", "pivot": [0.5, 1], "FlexibleList": {}, "Image": {},
                               "ScrollView": {"Content": "Content", "Horizontal": false},
                               "children": {"Content": {"anchor": "fill-top", "size": [0, 0]}}})",
                           MakeCanvas())
               ->GetComponent<FlexibleList>();
    content = list->scrollView()->Content;
    list->cellCount = columns;
    list->extents = extents;
    list->SetProviderFunc([this](const Value&) { return row->GetComponent<Text>(); },
                          [this](const Value& data) {
                            // Counting the calls lets tests tell a measured item from an estimated
                            // one, and spot one measured twice.
                            ++measured[data.As<int>()];
                            return height(data.As<int>());
                          },
                          [this](Handle<Component> instance, const Value& data) {
                            instance.As<Text>()->SetText(data.ToString());
                            if (on_bind) on_bind(instance, data);
                          },
                          [this](const Value&) { return estimate; });
    // A show event goes with a new instance and a hide event with its release; switching a kept
    // instance on or off raises neither.
    list->AddOnItemShow([this](int index, const Value& data) { Note("+", index, data); });
    list->AddOnItemHide([this](int index, const Value& data) { Note("-", index, data); });
  }

  void Note(const char* sign, int index, const Value& data) {
    // The index is added only where it differs from the data: item 3 shown at index 2 reads
    // "+3@2".
    events.push_back(sign + data.ToString() + (data == Value(index) ? "" : "@" + std::to_string(index)));
  }
  void Add(int count) {
    for (int number = 0; number < count; ++number) list->AddItem(number);
  }
  /// The events since the last call, once the view's top is that far down the content.
  Texts LayOutAt(float depth) {
    // Positive y moves the content up, so a depth of 250 puts the view over 250 to 550.
    content->SetAnchoredPosition({0, depth});
    list->UpdateVisiableItems();
    // Exchanging with an empty list makes each call return only what is new, including events
    // raised by frames run in between.
    return std::exchange(events, {});
  }
  // The result is dereferenced unchecked, so the list must hold the number.
  FlexibleList::FlexibleItem& Item(int number) const { return *list->GetFlexibleItem(number); }
  float ContentHeight() const { return content->GetRect().height; }

  /// The text and place of each active instance.
  std::map<std::string, Vector2> Visible() const {
    std::map<std::string, Vector2> visible;
    // Asks for the numbers from 0 up to the count, so it suits lists that still hold exactly what
    // Add put in.
    for (int number = 0; number < list->GetItemsCount(); ++number) {
      const auto text = Item(number).component.As<Text>();
      if (text && text->IsActiveAndEnabled()) visible[text->GetText()] = text->GetTransform()->LocalPosition().XY();
    }
    return visible;
  }

  std::shared_ptr<SceneObject> row = TemplateFromJson(R"({"anchor": "top", "size": [10, 100], "Text": {}})");
  std::function<float(int)> height = [](int) { return 100.0f; };
  float estimate = 0;
  FlexibleList::ContentProviderWrapper::BindFunction on_bind;

  Handle<FlexibleList> list;
  Handle<RectTransform> content;
  std::map<int, int> measured;
  Texts events;
};

TEST(FlexibleListTest, KeepsInstancesDeactivatedInTheBandAndReleasesThemBeyondIt) {
  Rig rig(0, 150);
  rig.Add(20);
  // Row 3 starts at 300, right on the view's lower edge, and is not shown. It lies within the band
  // of 150, but the band only keeps instances and makes none.
  EXPECT_THAT(rig.LayOutAt(0), ElementsAre("+0", "+1", "+2"));
  // Without an estimate the unseen rows are measured too: 20 * 100.
  EXPECT_EQ(rig.ContentHeight(), 2000);
  const auto first = rig.Item(0).component;
  EXPECT_EQ(first->GetRectTransform()->SizeDelta(), (Vector2{200, 100}));

  // The view is now 250 to 550 and the band starts at 100. Row 0 ends exactly there, so it is
  // kept, though inactive.
  EXPECT_THAT(rig.LayOutAt(250), ElementsAre("+3", "+4", "+5"));
  EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
  EXPECT_THAT(rig.LayOutAt(50), IsEmpty());
  EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
  // One unit further the band starts at 101, beyond the end of row 0, which is released.
  EXPECT_THAT(rig.LayOutAt(251), ElementsAre("-0"));
  EXPECT_EQ(rig.Visible().at("3"), (Vector2{0, -300}));
  RunFrames();
  EXPECT_FALSE(first);
}

TEST(FlexibleListTest, AnEstimateIsReplacedWhenItsItemIsFirstSeen) {
  Rig rig;
  rig.estimate = 40;
  rig.Add(10);
  EXPECT_THAT(rig.measured, IsEmpty());
  rig.LayOutAt(0);
  // Rows 0 to 2 have been seen and count 100 each; rows 3 to 8 still count the estimate of 40,
  // which puts row 9 at -540.
  EXPECT_EQ(rig.Item(9).offset, -(300 + 6 * 40));
  EXPECT_THAT(rig.LayOutAt(1), ElementsAre("+3"));
  // Row 3 has become visible and grown from 40 to 100, which pushes row 9 down by 60 to -600.
  EXPECT_EQ(rig.Item(9).offset, -(400 + 5 * 40));
  EXPECT_EQ(rig.ContentHeight(), 400 + 6 * 40);
}

TEST(FlexibleListTest, AGridsRowIsAsTallAsItsLastCell) {
  Rig rig(2);
  // The cells are 10, 20, 30, 40 and 50 high, so the three rows of two columns take 20, 40 and 50.
  rig.height = [](int number) { return 10.0f * float(number + 1); };
  rig.Add(5);
  const auto suffix = SceneObject::CreateRect("More")->GetRectTransform();
  // No layout is requested after this call, so the checks below read what the list has done on its
  // own.
  rig.list->SetSuffix(suffix);
  EXPECT_EQ(suffix->Parent(), rig.content);
  EXPECT_EQ(suffix->LocalPosition().y, -(20 + 40 + 50));
  EXPECT_EQ(rig.ContentHeight(), 20 + 40 + 50 + 100);
  const auto corners = rig.Item(3).component->GetRectTransform()->WorldCorners();
  // Item 3 is in the second column and second row. Its top is 20 below the view's top at 300,
  // giving 280, and it is 40 high, giving 240.
  EXPECT_TRUE(Near(corners[0], {100, 240, 0}));
  EXPECT_TRUE(Near(corners[2], {200, 280, 0}));
}

TEST(FlexibleListTest, ScrollsToAnItemAPositionAndTheLastRow) {
  Rig rig(3);
  rig.Add(31);
  rig.list->ScrollTo(6);
  rig.list->SetScrollPosition(10);
  EXPECT_EQ(rig.content->AnchoredPosition().y, 0) << "there is nothing to divide by yet";

  rig.list->ScrollToBottom();
  // 31 items in three columns make 11 rows, 1100 high, and the view covers 300 of them.
  EXPECT_EQ(rig.content->AnchoredPosition().y, 800);
  RunFrames();
  rig.list->SetScrollPosition(200);
  // The scroll position counts up from the bottom: 800 - 200 = 600.
  EXPECT_FLOAT_EQ(rig.content->AnchoredPosition().y, 600);
  // An item the list does not hold leaves the position alone.
  rig.list->ScrollTo(99);
  EXPECT_FLOAT_EQ(rig.list->scrollPosition(), 200);
  rig.list->ScrollTo(6);
  // Item 6 starts at 200. That is taken as a share of the whole height, 200 / 1100, and applied to
  // the scrollable 800, so the row lies about 55 below the view's top instead of at it.
  EXPECT_NEAR(rig.content->AnchoredPosition().y, 800 * 200 / 1100.0, 0.01);
}

TEST(FlexibleListTest, RemovingTheSuffixSnapsTheViewToTheNewBottom) {
  Rig rig;
  rig.Add(5);
  rig.list->SetSuffix(SceneObject::CreateRect("More")->GetRectTransform());
  rig.list->ScrollToBottom();
  EXPECT_EQ(rig.content->AnchoredPosition().y, 300);
  rig.list->SetSuffix(nullptr);
  // The content shrinks from 600 to 500, so the lowest position falls from 300 to 200.
  EXPECT_EQ(rig.content->AnchoredPosition().y, 200);
}

TEST(FlexibleListTest, ItemsAreKnownByTheirData) {
  Rig rig;
  rig.Add(3);
  rig.LayOutAt(0);
  EXPECT_THROW(rig.list->AddItem(1), ArgumentError);
  EXPECT_THROW(rig.list->UpdateItem(0, 1), ArgumentError);
  // The refused update leaves no trace on the item it was meant for.
  EXPECT_FALSE(rig.Item(0).dirty);
  EXPECT_FALSE(rig.list->UpdateItem(7));

  Texts bound;
  rig.on_bind = [&](Handle<Component>, const Value& data) { bound.push_back(data.ToString()); };
  // The item keeps its instance and is bound again with its new data, so there is a bind but no
  // event.
  EXPECT_TRUE(rig.list->UpdateItem(1, 7));
  EXPECT_THAT(rig.LayOutAt(0), IsEmpty());
  rig.list->SortItems([](const Value& x, const Value& y) { return y.As<int>() - x.As<int>(); });
  rig.list->UpdateAllItemData();
  EXPECT_THAT(rig.LayOutAt(0), IsEmpty());
  // The first 7 comes from UpdateItem; the other three come from UpdateAllItemData, in the new
  // descending order.
  EXPECT_THAT(bound, ElementsAre("7", "7", "2", "0"));

  EXPECT_FALSE(rig.list->RemoveItem(1));
  EXPECT_TRUE(rig.list->RemoveItem(2));
  rig.list->ClearAll();
  // Item 2 goes from index 1, which moves 0 up from index 2 to 1 before ClearAll reports it.
  EXPECT_THAT(rig.LayOutAt(0), ElementsAre("-2@1", "-7@0", "-0@1"));
  EXPECT_EQ(rig.ContentHeight(), 0);
}

TEST(FlexibleListTest, TakesObjectsTextsAndRecordsAsData) {
  const Rig rig;
  rig.list->SetProvider(New<FlexibleList::ContentProviderWrapper>(rig.row->GetTransform(), nullptr)->ItemSize(5));
  const auto object = SceneObject::Create();
  const auto plain = New<Object>();
  // Each call builds new values around the same two objects, so strings and vectors must match by
  // content. The int 1 and the int64_t 1 are separate keys.
  const auto make_keys = [&] { return ValueList{object, plain, "one", 1, int64_t{1}, Vector2{1, 2}}; };
  const ValueList keys = make_keys();
  rig.list->AddArrayList(keys);
  for (const Value& equal : make_keys()) EXPECT_TRUE(rig.list->GetFlexibleItem(equal)) << equal.ToString();

  rig.list->SetEnabled(false);
  DestroyNow(object);
  RunFrames();
  // The first key is an object that has been destroyed, and it must still find its item.
  for (const Value& key : keys) EXPECT_TRUE(rig.list->RemoveItem(key));
}

TEST(FlexibleListTest, TheCallersFunctionsComeBeforeThePool) {
  Rig rig;
  Texts calls;
  rig.list->pool = rig.list->poolManager();
  rig.list->allocFunc = [&](const Value& data, Handle<Component> item_template) {
    calls.push_back("make " + data.ToString());
    return Instantiate(item_template);
  };
  rig.list->releaseFunc = [&](const Value& data, Handle<Component>) { calls.push_back("drop " + data.ToString()); };
  rig.Add(1);
  rig.LayOutAt(0);
  rig.LayOutAt(500);
  EXPECT_THAT(calls, ElementsAre("make 0", "drop 0"));

  // The new object has no Text, which is the component type of the template, so the list refuses
  // it.
  rig.list->allocFunc = [](const Value&, Handle<Component>) { return SceneObject::Create()->GetTransform(); };
  EXPECT_THROW(rig.LayOutAt(0), InvalidOperationError);
}

TEST(FlexibleListTest, SurvivesCallbacksThatChangeItAndAnOrderThatContradictsItself) {
  Rig rig;
  rig.on_bind = [&](Handle<Component>, const Value& data) {
    // Removes the item while it is being bound, so it gets a hide event without ever having had a
    // show event.
    if (data == Value(1)) rig.list->RemoveItem(1);
  };
  rig.list->AddOnItemShow([&](int, const Value& data) {
    if (data != Value(5)) return;
    for (int number = 100; number < 200; ++number) rig.list->AddItem(number);
    rig.list->UpdateVisiableItems();
  });
  rig.Add(6);
  RunFrames(2);
  // Whether 2 is shown before or after the removal settles its index, so only the start of its
  // text is checked.
  EXPECT_THAT(rig.LayOutAt(0), testing::UnorderedElementsAre("+0", "-1", testing::StartsWith("+2"), "+3@2"));
  rig.LayOutAt(200);
  // Showing 5 has added a hundred items in the middle of a layout: 6 - 1 + 100 = 105.
  EXPECT_EQ(rig.ContentHeight(), 105 * 100);

  std::minstd_rand random;
  // The answers are random, from -3 to 1. std::sort has undefined behaviour under such an order,
  // so the list must not hand this function straight to it. The cast comes before the subtraction
  // because random() is unsigned.
  rig.list->SortItems([&](const Value&, const Value&) { return int(random() % 5) - 3; });
  EXPECT_EQ(rig.list->GetItemsCount(), 105);

  const EngineLogCapture console;
  // The list is destroyed inside its own callback, while a layout is still under way.
  rig.list->AddOnItemShow([&](int, const Value&) { DestroyNow(rig.list->GetSceneObject()); });
  RunFrames(2);
  EXPECT_FALSE(rig.list);
  EXPECT_THAT(console.Messages(), IsEmpty());
}

// A dirty list walks all its items, which makes it the reference for one that only looks near the view.
TEST(FlexibleListTest, ScrollingGivesWhatAWalkOverAllItemsGives) {
  for (const auto& [columns, extents, estimate] : {std::tuple{0, 0.0f, 0.0f}, {0, 120, 55}, {3, 40, 0}, {3, 0, 90}}) {
    Rig quick(columns, extents), thorough(columns, extents);
    for (Rig* rig : {&quick, &thorough}) {
      // Every 31st item is taller than the whole view, so a single row can cover it.
      rig->height = [](int number) { return number % 31 == 0 ? 410.5f : 20.3f + float(number * 37 % 90); };
      rig->estimate = estimate;
      rig->Add(300);
    }
    std::minstd_rand random;
    float depth = 0;
    for (int step = 0; step < 150; ++step) {
      // Nine steps in ten move by -130 to 169, which can also lead above the top; the tenth jumps
      // anywhere up to 9000.
      depth = step % 10 == 9 ? float(random() % 9000) : depth + float(random() % 300) - 130;
      thorough.list->MakeContentDirty();
      ASSERT_EQ(quick.LayOutAt(depth), thorough.LayOutAt(depth)) << columns << " columns, step " << step;
      ASSERT_EQ(quick.Visible(), thorough.Visible());
      ASSERT_EQ(quick.ContentHeight(), thorough.ContentHeight());
    }
  }
}

TEST(FlexibleListTest, TenThousandPooledItemsAreDraggedFromTopToBottomByTheirClickListeners) {
  constexpr int kCount = 10'000;
  Rig rig(0, 100);
  rig.height = [](int number) { return 30.0f + float(number % 5) * 5; };
  rig.estimate = 36;
  rig.row->GetRectTransform()->SetSizeDelta({10, 50});
  rig.list->pool = rig.list->poolManager();

  int clicks = 0;
  std::set<uint64_t> instances;
  rig.on_bind = [&](Handle<Component> instance, const Value&) {
    // A pooled instance is bound many times. A second listener on it would count each click twice.
    if (!instances.insert(instance.Id()).second) return;
    UIEventListenerMgr::RegisterEventListener<PointerClickListener>(
        instance->GetSceneObject(), [&](Handle<SceneObject>, const EventData&) { ++clicks; }, rig.list->scrollView());
  };
  float farthest_pull = 0;
  rig.list->onOverDrag += [&](float position) { farthest_pull = std::min(farthest_pull, position); };
  rig.Add(kCount);
  RunFrames(2);

  // The rows average 40, so the content is about 400,000 high. At 270 a swipe that takes some
  // 1,500 swipes even without any coasting, which the limit of 2000 allows for.
  for (int swipes = 0; farthest_pull == 0 && swipes < 2000; ++swipes) {
    Drag({100, 20}, {100, 290}, 3);
    RunFrames(3, 0.1);
  }
  // Gives the list time to come back from beyond its end before the last row is looked for.
  RunSeconds(3);

  EXPECT_LT(farthest_pull, -1);
  EXPECT_TRUE(rig.Visible().contains("9999"));
  EXPECT_EQ(clicks, 0);
  // View and band together span 500, room for fewer than 20 rows of 30 or more.
  EXPECT_LT(instances.size(), 40u);
  EXPECT_GT(rig.measured.size(), kCount / 2u);
  // Scrolling back and forth over an item, or giving it another instance, must not measure it
  // again.
  EXPECT_THAT(rig.measured, testing::Each(testing::Pair(testing::_, 1)));
  Tap(Vector2{100, 150});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace RQFrame
