/*
 * Checks counted objects, weak references and the release lists through which an owner gives its
 * objects back. Adding with a retain raises an object's count, and releasing the list lowers it
 * once per entry; an object is disposed when a release brings its count to zero. This count is
 * separate from the shared pointers, which decide how long the memory lives. The tokens record
 * their disposals, so the tests can check both number and order.
 */
#include <gmock/gmock.h>

#include "base/objects/Delegate.h"
#include "base/text/Format.h"
#include "foundation/objects/RQObject.h"
#include "foundation/objects/ReleaseList.h"

namespace RQFrame {

// Counts its disposals and runs the hook before the base class disposes, so a hook can act while
// the release is still under way.
class Token : public RQObject {
 public:
  Action WhenDisposed;
  int Disposals = 0;

  void Dispose() override {
    ++Disposals;
    if (WhenDisposed) WhenDisposed();
    RQObject::Dispose();
  }
};

namespace {

using testing::ElementsAre;

class Owner : public Object, public IReleaseList {
 public:
  std::string ToString() const override { return "LoginPanel"; }
};

TEST(RQObject, DisposesOnlyWhenTheCountBecomesExactlyZero) {
  const auto token = New<Token>();
  ExtendRefCount::Retain(token);
  ExtendRefCount::Retain(token);
  ExtendRefCount::Release(token);
  EXPECT_FALSE(token->IsDisposed());
  ExtendRefCount::Release(token);
  EXPECT_TRUE(token->IsDisposed());

  // The count goes from 0 to -1 without a second disposal. The retain that brings it back to 0
  // does not dispose either, because only a release checks for zero.
  ExtendRefCount::Release(token);
  EXPECT_EQ(token->RefCount, -1);
  ExtendRefCount::Retain(token);
  EXPECT_EQ(token->Disposals, 1);
  EXPECT_THROW(ExtendRefCount::Retain(nullptr), NullReferenceError);
}

TEST(RQObject, TextShowsIdOwnerCountAndDisposal) {
  const auto first = New<Token>();
  const auto second = New<Token>();
  EXPECT_EQ(second->Id(), first->Id() + 1);
  // Ids are handed out consecutively from 1, so the newest id equals the number of objects made so
  // far.
  EXPECT_EQ(RQObject::InstanceCount(), second->Id());

  const auto owner = New<Owner>();
  // Being in a list adds the owner's text and the count to the description; a disposed object
  // shows "false" instead.
  ExtendReleaseList::addToReleaseListAndRetain(owner.get(), first);
  second->Dispose();
  EXPECT_EQ(first->ToString(), Format("Token[Id:{0} LoginPanel Ref:1]", first->Id()));
  EXPECT_EQ(second->ToString(), Format("Token[Id:{0} false]", second->Id()));
}

TEST(RQObject, ReportListsTheNewestLiveObjectsAndCountsTheRest) {
  EXPECT_EQ(RQObject::ToStructString(), "RQObject AliveCount:0\n");

  std::vector<std::shared_ptr<RQObject>> objects;
  // The tracked list does not keep its objects alive: dropping the last of the 101 leaves 100 in
  // the report.
  for (int made = 0; made < 101; ++made) RQObject::TrackedObjects().push_back(objects.emplace_back(New<Token>()));
  objects.pop_back();
  const std::string report = RQObject::ToStructString();
  EXPECT_THAT(report, testing::HasSubstr("\n0)" + objects[99]->ToString() + "\n1)"));
  // Entries 0 to 98 show objects[99] down to objects[1]. The oldest appears only in the total of
  // 100.
  EXPECT_THAT(report, testing::EndsWith("\n98)" + objects[1]->ToString() + "\n......(refCount:100)"));
}

TEST(WeakReference, DoesNotKeepItsTargetAndRefusesNull) {
  auto token = New<Token>();
  const WeakReference<Token> reference = token;
  EXPECT_EQ(reference.Target(), token);
  token = nullptr;
  EXPECT_EQ(reference.Target(), nullptr);
  EXPECT_THROW(WeakReference<Token>{token}, ArgumentNullError);
}

class ReleaseListTest : public testing::Test {
 protected:
  // Makes a token with a count of 1 that adds its name to `disposed`. Callers may ignore the
  // result, because the owner's list holds the token.
  std::shared_ptr<Token> Held(std::string name) {
    auto token = New<Token>();
    token->WhenDisposed = [this, name] { disposed.push_back(name); };
    ExtendReleaseList::addToReleaseListAndRetain(&owner, token);
    return token;
  }

  Owner owner;
  std::vector<std::string> disposed;
};

TEST_F(ReleaseListTest, ReleasesLastFirstAndOncePerOccurrence) {
  Held("a");
  const auto twice = Held("twice");
  const auto shared = Held("shared");
  Held("b");
  ExtendReleaseList::addToReleaseListAndRetain(&owner, twice);
  ExtendRefCount::Retain(shared);

  // The list is a, twice, shared, b, twice. From the end, "twice" drops to 1, "b" is disposed,
  // "shared" keeps its extra count, and then the second entry disposes "twice".
  ExtendReleaseList::DisposeReleaseList(&owner);
  EXPECT_THAT(disposed, ElementsAre("b", "twice", "a"));
  EXPECT_EQ(shared->RefCount, 1);
  EXPECT_TRUE(owner.AutoReleaseList.empty());
}

TEST_F(ReleaseListTest, RemovalTakesTheFirstOccurrenceAndReleasesEvenAStranger) {
  const auto twice = Held("twice");
  const auto other = Held("other");
  // Adding and removing without the retain and release forms leaves the count at 1.
  ExtendReleaseList::addToReleaseList(&owner, twice);
  ExtendReleaseList::removeFromReleaseList(&owner, twice);
  EXPECT_THAT(std::vector(owner.AutoReleaseList.begin(), owner.AutoReleaseList.end()), ElementsAre(other, twice));
  EXPECT_EQ(twice->RefCount, 1);

  const auto stranger = New<Token>();
  ExtendReleaseList::removeFromReleaseListAndRelease(&owner, stranger);
  // The release happens even though the object was not in the list, so its count falls below zero
  // without a disposal.
  EXPECT_EQ(stranger->RefCount, -1);
  EXPECT_EQ(owner.AutoReleaseList.size(), 2u);
}

TEST_F(ReleaseListTest, ANullOwnerDoesNotEvenCount) {
  const auto token = New<Token>();
  ExtendReleaseList::addToReleaseListAndRetain(nullptr, token);
  EXPECT_EQ(token->RefCount, 0);
  ExtendReleaseList::removeFromReleaseListAndRelease(nullptr, token);
  EXPECT_EQ(token->RefCount, 0);
}

TEST_F(ReleaseListTest, ADisposalMayChangeTheListThatIsBeingReleased) {
  Held("first");
  const auto removed = Held("removed");
  // This replaces the hook that notes the name, so "meddler" is missing from the result. Its
  // disposal shortens and then extends the list, so the release has to look at the current end
  // each time: "added" comes before "first", and "removed" is released only once.
  Held("meddler")->WhenDisposed = [&] {
    ExtendReleaseList::removeFromReleaseListAndRelease(&owner, removed);
    Held("added");
  };

  ExtendReleaseList::DisposeReleaseList(&owner);
  EXPECT_THAT(disposed, ElementsAre("removed", "added", "first"));
  EXPECT_EQ(removed->RefCount, 0);
}

}  // namespace
}  // namespace RQFrame
