/*
 * Checks the helpers that bind arguments to callbacks, adapt them, limit them to one call or guard
 * them against exceptions.
 */
#include <gmock/gmock.h>

#include "base/text/Format.h"
#include "foundation/objects/RQCallback.h"
#include "support/LogCapture.h"

namespace RQFrame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RQCallback, ClosuresKeepTheirValues) {
  std::string calls;
  // Values are joined without a separator, so "12" below is 1 and 2, and the long number is 2^40
  // followed by 3.
  const auto note = [&](const auto&... values) { calls += Concat(values...) + ";"; };
  const FunVoid five = RQCallback::CreateClosures(5, FunInt(note));
  five();
  five();
  RQCallback::CreateClosures(0.5f, FunFloat(note))();
  RQCallback::CreateClosures("text", [&](const std::string& text) { note(text); })();
  RQCallback::CreateClosures(Value(true), FunObject(note))();
  RQCallback::CreateClosures(1, 2, FunTwoInt(note))();
  RQCallback::CreateClosures(int64_t{1} << 40, int64_t{3}, FunTwoLong(note))();
  RQCallback::CreateAction(note)("adapted");
  EXPECT_EQ(calls, "5;5;0.5;text;True;12;10995116277763;adapted;");
}

TEST(RQCallback, OnlyTheAdaptersPutUpWithNull) {
  RQCallback::CreateActionVoid(nullptr)();
  RQCallback::CreateAction(nullptr)(1);
  RQCallback::CreateClosuresForOneCall(nullptr)();
  RQCallback::Call(nullptr);
  // A value bound to an empty function gives a closure that throws, unlike the adapters above,
  // which do nothing.
  EXPECT_THROW(RQCallback::CreateClosures(1, FunInt())(), NullReferenceError);
}

TEST(RQCallback, AOneCallClosureRunsOnceEvenFromInsideItselfOrACopy) {
  int calls = 0;
  FunVoid copy;
  // The callback calls its own closure through `copy`, which is filled only afterwards and
  // therefore captured by reference. Copies must share one mark, set before the callback runs;
  // otherwise the inner call would recurse.
  const FunVoid once = RQCallback::CreateClosuresForOneCall([&] {
    ++calls;
    copy();
  });
  copy = once;
  once();
  copy();
  EXPECT_EQ(calls, 1);
}

TEST(RQCallback, AGuardedCallLogsOnceAndPassesTheMessageOn) {
  Testing::LogCapture log;
  std::vector<std::string> messages;
  const FunString errorcall = [&](const std::string& message) { messages.push_back(message); };

  RQCallback::CallActionWithTryCatch([](int) { throw Error("broken"); }, 42, errorcall);
  // The log line includes the parameter, while the error callback receives the bare message.
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("broken param:42")));
  RQCallback::CallActionWithTryCatch(nullptr, errorcall);
  RQCallback::CallActionWithTryCatch([] {}, errorcall);
  // A thrown int carries no message and there is no error callback here, yet the call still logs.
  // Together with "broken" and the null action that makes three lines.
  RQCallback::CallActionWithTryCatch([] { throw 7; }, nullptr);
  EXPECT_THAT(messages, ElementsAre("broken", HasSubstr("null")));
  EXPECT_EQ(log.Lines().size(), 3u);

  const FunString failing = [](const std::string&) { throw FormatError("again"); };
  // The guard covers the action only: what the error callback throws reaches the caller.
  EXPECT_THROW(RQCallback::CallActionWithTryCatch(nullptr, failing), FormatError);
}

}  // namespace
}  // namespace RQFrame
