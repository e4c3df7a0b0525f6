#pragma once

#include <filesystem>
#include <string>

#include "support/Content.h"
#include "support/network/LoopbackServer.h"
#include "tools/pack/Pack.h"

namespace Testing {

/// A game as its makers ship it: packed, installed as the application's package, and served on loopback, gateway and
/// resources alike, for both roads.
///
///     PackedGame game({{"bundles/texts.quab/Hello.txt", "hi"}, {"package.json", R"({"Languages": ["EN"]})"}});
///     game.Publish("1.0.1", {{"bundles/texts.quab/Hello.txt", "hello"}});
///     game.Server.Serve(game.Paths.Bundles.at("texts.quab"), Reply::LoginPage());
class PackedGame {
 public:
  /// Packs, serves and installs nothing yet. Listens on a free port, or on `port`.
  explicit PackedGame(int port);
  PackedGame() : PackedGame(0) {}
  /// Publishes the files of a content folder as version "1.0.0", and installs that.
  explicit PackedGame(const Files& content);

  /// Packs a version, with incremental packages from the earlier ones that it is newer than, and serves it in their
  /// place. The installed package stays as it is. `content` is the whole content, not a change.
  void Publish(const std::string& version, const Files& content);
  void PublishFolder(const std::string& version, const std::filesystem::path& content);

  /// Makes the latest version's package the application's, as a store would.
  void Install() const;

  /// What the server answers for a path when it is sound: to spoil, or to put back after a fault.
  Reply SoundReply(const std::string& path) const;

  /// The latest version's output, with "package" and "server".
  const std::filesystem::path& Output() const { return outputs_.back().second; }

  LoopbackServer Server;
  /// Of the latest version.
  RQTool::PackedPaths Paths;
  /// The shared object that later versions are packed with; empty for none.
  std::filesystem::path Module;

 private:
  std::string private_key_;
  std::vector<std::pair<int32_t, std::filesystem::path>> outputs_;  // with their version codes
};

}  // namespace Testing
