/*
 * Wraps callbacks in new ones that skip an empty callback, carry fixed arguments or run just once,
 * and runs actions with their exceptions caught. Such errors go through ReportCurrentError, which
 * logs first and then tells errorcall.
 */
#include "foundation/objects/RQCallback.h"

#include <atomic>

#include "foundation/log/Log.h"

namespace RQFrame {
namespace {

FunVoid Closure(auto callback, auto... arguments) {
  return [callback = std::move(callback), ... arguments = std::move(arguments)] { callback(arguments...); };
}

}  // namespace

Action RQCallback::CreateActionVoid(FunVoid callback) {
  // The result is not empty even when callback is; running it then does nothing.
  return [callback = std::move(callback)] { Call(callback); };
}

FunObject RQCallback::CreateAction(FunObject callback) {
  return [callback = std::move(callback)](const Value& object) {
    if (callback) callback(object);
  };
}

FunVoid RQCallback::CreateClosures(Value object, FunObject callback) { return Closure(callback, object); }
FunVoid RQCallback::CreateClosures(int32_t number, FunInt callback) { return Closure(callback, number); }
FunVoid RQCallback::CreateClosures(float number, FunFloat callback) { return Closure(callback, number); }
FunVoid RQCallback::CreateClosures(std::string text, FunString callback) { return Closure(callback, text); }

FunVoid RQCallback::CreateClosures(int32_t first, int32_t second, FunTwoInt callback) {
  return Closure(callback, first, second);
}

FunVoid RQCallback::CreateClosures(int64_t first, int64_t second, FunTwoLong callback) {
  return Closure(callback, first, second);
}

FunVoid RQCallback::CreateClosuresForOneCall(FunVoid callback) {
  // The flag is shared, so copies of this closure together run the callback once.
  return [callback = std::move(callback), used = std::make_shared<std::atomic_flag>()] {
    // Set before the call, so a callback that throws, or that runs the closure again from within,
    // is used up all the same.
    if (callback && !used->test_and_set()) callback();
  };
}

void RQCallback::Call(const FunVoid& callback) {
  if (callback) callback();
}

void RQCallback::CallActionWithTryCatch(const Action& action, const FunString& errorcall) {
  try {
    action();
  } catch (...) {
    ReportCurrentError("", errorcall);
  }
}

std::string RQCallback::ParameterContext(const Value& param) { return "param:" + param.ToString(); }

void RQCallback::ReportCurrentError(const std::string& context, const FunString& errorcall) {
  // Both this and CurrentErrorMessage depend on the exception being handled, so call the method
  // inside a catch.
  Log::CurrentException(context);
  if (errorcall) errorcall(CurrentErrorMessage());
}

}  // namespace RQFrame
