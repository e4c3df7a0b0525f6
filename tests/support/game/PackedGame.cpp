/*
 * Packs content folders into versions, serves the latest one and installs its package. Each
 * version's output folder is remembered with its version code, so later versions can be packed
 * against earlier ones. Publish before calling `Install`, `Output` or `SoundReply`, which all use
 * the last remembered output.
 */
#include "support/game/PackedGame.h"

#include "base/io/Files.h"
#include "engine/app/Application.h"
#include "platform/modules/SignedImage.h"
#include "support/Folders.h"
#include "tools/pack/Release.h"

namespace Testing {

using namespace Engine;

// One key for the object's whole life, so all its versions are packed with the same one.
PackedGame::PackedGame(int port) : Server(port), private_key_(SignedImage::MakePrivateKey()) {}

PackedGame::PackedGame(const Files& content) : PackedGame() {
  Publish("1.0.0", content);
  Install();
}

void PackedGame::Publish(const std::string& version, const Files& content) {
  const auto folder = ScratchFolder() / "packed" / "content";
  // Files of the previous version would otherwise stay and be packed again.
  DeleteFolder(folder);
  CreateFolder(folder);
  WriteFiles(folder, content);
  PublishFolder(version, folder);
}

void PackedGame::PublishFolder(const std::string& version, const std::filesystem::path& content) {
  RQTool::PackOptions options{.Content = content,
                              .Out = ScratchFolder() / "packed" / version,
                              .Version = version,
                              .Gateway = Server.Url(),
                              .Module = Module,
                              .PrivateKey = private_key_};
  const int32_t code = RQTool::Release::Of(content, version).Code;
  for (const auto& [earlier_code, output] : outputs_) {
    // Goes by code, not by order of publishing: after codes 1 and 3, a version with code 2 gets
    // only the first as a previous one.
    if (earlier_code < code) options.Previous.push_back(output);
  }
  Paths = RQTool::Pack(options);
  outputs_.emplace_back(code, options.Out);
  Server.ServeFolder(Output() / "server");
}

void PackedGame::Install() const {
  RQTool::WriteTree(Application::StreamingAssetsPath(), RQTool::ReadTree(Output() / "package"));
}

Reply PackedGame::SoundReply(const std::string& path) const {
  // Joined as text because `path` starts with a slash, and the path operator would then discard
  // the folder before it.
  return {.Body = ReadFile((Output() / "server").string() + path)};
}

}  // namespace Testing
