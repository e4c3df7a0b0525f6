#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace RQTool {

/// The gateway and the resource server in one, on 127.0.0.1, for as long as the object lives. It answers from the
/// files under DIR/server as they are at each request (see "Gateway exchanges" in docs/formats.md), so it may be
/// started first, and its `Url` given to the packer.
class GameServer {
 public:
  /// `folder` is DIR. Port 0 picks a free one. Throws `IOError` when the port is taken.
  explicit GameServer(const std::filesystem::path& folder, int port = 0);
  ~GameServer();

  int Port() const { return port_; }
  /// "http://127.0.0.1:PORT": the address of the gateway and of the resource server.
  std::string Url() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread listener_;
};

/// `rqtool serve`: prints the address, and returns on an interrupt or a request to terminate.
void ServeUntilInterrupted(const std::filesystem::path& folder, int port);

}  // namespace RQTool
