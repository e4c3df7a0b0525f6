#pragma once

#include <chrono>

#include "base/objects/Delegate.h"

namespace boost::asio {
class io_context;
}

namespace Engine {

/// The event loop of all WebSocket connections and listeners. It has no thread: from its first use on, every frame runs
/// what has become ready, so nothing in this folder needs a lock.
boost::asio::io_context& SocketLoop();

/// Runs `call` from that loop once `delay` has passed on the device's clock.
void RunOnSocketLoopAfter(std::chrono::milliseconds delay, Action call);

}  // namespace Engine
