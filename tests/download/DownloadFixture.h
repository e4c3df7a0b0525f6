#pragma once

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/systems/TestSystem.h"

namespace RQFrame {

/// A server with one address, a destination, and a count of how downloads ended.
class DownloadFixture : public testing::Test {
 protected:
  static constexpr char kPath[] = "/file";

  /// Runs frames until a download has ended either way, and then some, in which nothing more may happen.
  void AwaitOutcome() {
    const size_t before = ends + errors.size();
    ASSERT_TRUE(Testing::RunUntil([&] { return ends + errors.size() > before; }));
    Testing::RunFrames(20);
    ASSERT_EQ(ends + errors.size(), before + 1);
  }

  /// Whether the destination holds `content`, with no resume file left beside it.
  bool IsDelivered(const std::string& content) const {
    return FileExists(destination) && ReadFileText(destination) == content && !FileExists(destination + ".ctmp") &&
           !FileExists(destination + ".ccfg");
  }

  /// The "Range" header of each request since the last call.
  std::vector<std::string> TakeRanges() {
    std::vector<std::string> ranges;
    for (const auto& request : server.Requests()) ranges.push_back(request.Header("Range"));
    server.ForgetRequests();
    return ranges;
  }

  Testing::TestSystem system;
  Testing::LoopbackServer server;
  Testing::LogCapture log;
  std::string url = server.Url(kPath);
  std::string destination = Testing::ScratchFolder() / "downloads/file";
  size_t ends = 0;
  std::vector<std::string> errors;
  Action on_end = [this] { ++ends; };
  Delegate<void(const std::optional<std::string>&)> on_error = [this](const auto& error) { errors.push_back(*error); };
};

}  // namespace RQFrame
