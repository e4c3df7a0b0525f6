#pragma once

#include <cstdint>
#include <string>

#include "base/values/Value.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// One change of a model. It lasts only as long as the notification: an observer that needs it later keeps a copy.
struct ObservableMessage {
  /// The model.
  Engine::Value Sender;
  /// 0 in a message by name.
  int32_t ID = 0;
  /// The member that changed; empty in a numbered message.
  std::string Name;
  Engine::Value Value;

  /// `InvalidCastError` unless the value is a `T`.
  template <class T>
  T CastValue() const {
    return Value.As<T>();
  }

  /// Forgets everything but `ID`.
  void Dispose() { *this = {.ID = ID}; }

  std::string ToString() const { return "BindingMessage " + Name + " " + Value.ToString(); }
};

}  // namespace RQFrame
