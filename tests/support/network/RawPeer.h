#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// A client on a loopback socket that writes and reads WebSocket frames by hand, so that it can break the protocol and
/// sees exactly what is on the wire. Whatever waits runs frames meanwhile.
class RawPeer {
 public:
  enum Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8 };

  struct Frame {
    int Opcode = 0;
    std::string Payload;
    bool IsFinal = true;

    bool operator==(const Frame&) const = default;
  };

  static Frame CloseFrame(int status, std::string_view text);

  explicit RawPeer(int port);
  RawPeer(const RawPeer&) = delete;
  ~RawPeer();

  /// Gives the status of the answer.
  int Request(std::string_view path, std::string_view headers = {});
  int Upgrade(std::string_view path = "/");

  /// False once the other side has gone.
  bool Write(std::string_view bytes);
  bool Write(const Frame& frame);

  /// Nothing when the connection ends first.
  std::optional<Frame> ReadFrame();

  /// Ends the connection abruptly.
  void Reset();

 private:
  /// Fewer only when the connection ends.
  std::string Read(size_t count);

  int socket_;
};

}  // namespace Testing
