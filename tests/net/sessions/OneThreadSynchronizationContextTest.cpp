/*
 * Checks that a callback posted on the context's own thread runs inside Post, while one from
 * another thread waits for Update.
 */
#include "net/sessions/OneThreadSynchronizationContext.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;

TEST(OneThreadSynchronizationContext, RunsOwnPostsAtOnceAndOthersInUpdate) {
  auto& context = OneThreadSynchronizationContext::Instance();
  std::vector<int> order;
  const auto note = [&](const Value& state) { order.push_back(state.As<int>()); };
  const auto post_from_another_thread = [&](auto callback, int state) {
    // The temporary thread is joined at the end of the statement, so the post is queued before the
    // next line.
    std::jthread([&] { context.Post(callback, state); });
  };

  // Its callback posts 3 while Update is running, behind the queued 2, and the same Update still
  // has to run it.
  post_from_another_thread([&](const Value&) { post_from_another_thread(note, 3); }, 0);
  post_from_another_thread(note, 2);
  context.Post(note, 1);
  EXPECT_THAT(order, ElementsAre(1));
  context.Update();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace RQFrame
