#include "platform/websocket/SocketLoop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "base/ProcessWide.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {
namespace {

/// A peer that sends faster than its messages are handled must not hold the frame; the rest waits in the socket.
constexpr std::chrono::milliseconds kTimePerFrame{4};

struct PumpedLoop {
  PumpedLoop() {
    FrameLoop::At(Phase::Begin) += [this] { RunWhatIsReady(); };
  }

  void RunWhatIsReady() {
    const auto deadline = std::chrono::steady_clock::now() + kTimePerFrame;
    Context.restart();
    while (Context.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) {
    }
  }

  boost::asio::io_context Context;
};

}  // namespace

boost::asio::io_context& SocketLoop() { return ProcessWide<PumpedLoop>().Context; }

void RunOnSocketLoopAfter(std::chrono::milliseconds delay, Action call) {
  const auto timer = std::make_shared<boost::asio::steady_timer>(SocketLoop(), delay);
  timer->async_wait([timer, call = std::move(call)](boost::system::error_code) { call(); });
}

}  // namespace Engine
