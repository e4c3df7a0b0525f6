#pragma once

#include <cstdint>
#include <string>

#include "base/objects/Delegate.h"
#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

// A `Multicast` of the same signature converts to each of these, and then calls its parts in order.
using FunVoid = Action;
using FunFloat = Delegate<void(float)>;
using FunInt = Delegate<void(int32_t)>;
using FunLong = Delegate<void(int64_t)>;
using FunString = Delegate<void(const std::string&)>;
using FunObject = Delegate<void(const Value&)>;
using FunBool = Delegate<void(bool)>;
using FunTwoLong = Delegate<void(int64_t, int64_t)>;
using FunTwoInt = Delegate<void(int32_t, int32_t)>;
using FunNumFormat = Delegate<std::string(int64_t, const std::string&)>;

/// Adapters, closures and guarded calls. Any thread.
class RQCallback {
 public:
  /// Callbacks that are never null, and call `callback` when that is not.
  static Action CreateActionVoid(FunVoid callback);
  static FunObject CreateAction(FunObject callback);

  /// Closures that call `callback`, which must be given, with these values.
  static FunVoid CreateClosures(Value object, FunObject callback);
  static FunVoid CreateClosures(int32_t number, FunInt callback);
  static FunVoid CreateClosures(float number, FunFloat callback);
  static FunVoid CreateClosures(std::string text, FunString callback);
  static FunVoid CreateClosures(int32_t first, int32_t second, FunTwoInt callback);
  static FunVoid CreateClosures(int64_t first, int64_t second, FunTwoLong callback);

  /// A closure that, together with its copies, calls `callback` at most once.
  static FunVoid CreateClosuresForOneCall(FunVoid callback);

  /// Calls `callback` unless it is null.
  static void Call(const FunVoid& callback);

  /// Calls `action`. What it throws is logged, and the message goes to `errorcall` when there is one. A null action
  /// counts as a failed call. What `errorcall` throws is not caught.
  static void CallActionWithTryCatch(const Action& action, const FunString& errorcall);

  /// The same for an action with one argument, which the log line shows.
  template <class T, class Function>
  static void CallActionWithTryCatch(const Function& action, const T& param, const FunString& errorcall) {
    try {
      action(param);
    } catch (...) {
      ReportCurrentError(ParameterContext(Value(param)), errorcall);
    }
  }

 private:
  static std::string ParameterContext(const Value& param);
  static void ReportCurrentError(const std::string& context, const FunString& errorcall);
};

}  // namespace RQFrame
