#pragma once

#include "base/objects/Delegate.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The base of the framework's event arguments.
struct RQEventArgs {
  virtual ~RQEventArgs() = default;
};

/// An event whose handlers are given the sender and arguments of class `Arguments`, and one such handler.
template <class Arguments = RQEventArgs>
using EventOf = Multicast<void(Object& sender, const Arguments& arguments)>;
template <class Arguments = RQEventArgs>
using EventHandler = typename EventOf<Arguments>::Callback;

}  // namespace RQFrame
