/*
 * Checks that a client can fetch its resources from a stock nginx while the gateway's answers come
 * from the sample's own server. SetUp starts nginx on a scratch folder, a test publishes one or
 * two versions into it, and ExpectAStart then plays a client and reads in nginx's access log how
 * the files were fetched.
 */
#include <gmock/gmock.h>

#include "base/io/Files.h"
#include "base/io/ReplacingFile.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "soak/Soak.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/game/SampleGame.h"
#include "support/network/LoopbackServer.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ContainsRegex;
using testing::Not;

/// One process in the foreground, which touches nothing outside its folder. The types are those of a stock server.
constexpr char kConfiguration[] = R"(
  daemon off; master_process off; pid nginx.pid; error_log stderr notice;
  events {{}}
  http {{
    include "{2}/etc/nginx/mime.types"; default_type application/octet-stream; sendfile on; gzip on;
    log_format short '$status $request_method $uri'; access_log access.log short;
    client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
    server {{ listen 127.0.0.1:{0}; root "{1}"; }}
  }})";

/// The sample, with its resources on nginx and only the gateway's two answers on `rqtool serve`.
class WebServer : public testing::Test {
 protected:
  void SetUp() override {
    if (!IsLongSoak()) GTEST_SKIP() << "nginx is fetched only by ./check --soak";
    const std::string unpacked = SourceFolder() / "build" / "unpacked";
    WriteFiles(folder_, {{"nginx.conf", Format(kConfiguration, port_, folder_.string(), unpacked)}});
    nginx_.emplace(
        std::vector<std::string>{unpacked + "/usr/sbin/nginx", "-p", folder_, "-c", "nginx.conf", "-e", "stderr"});
    // nginx writes its pid file after it has bound its port, so from then on it takes connections.
    ASSERT_TRUE(Eventually([&] { return FileExists(folder_ / "nginx.pid"); })) << nginx_->ErrorOutput();
  }

  // The version at the end of the noise makes the bundle differ from one version to the next. The
  // old public folder is deleted first because a rename cannot replace a folder that still has
  // files in it.
  void Publish(const std::string& version, SampleGame::Options options = {}) {
    WriteFiles(game_.Content(), {{"bundles/news.quab/News.txt", Noise(3 << 20) + version}});
    options.push_back(Concat("--resources=http://127.0.0.1:", port_));
    game_.Pack(gateway_, version, options);
    DeleteFolder(folder_ / "public");
    std::filesystem::rename(game_.Output() / "server" / "public", folder_ / "public");
  }

  void ExpectAStart(const SampleGame::Options& options, const std::string& log_line, const std::string& request) {
    const ClientRun run = game_.Play(game_.BootScript(), options);
    EXPECT_TRUE(run.IsClean());
    EXPECT_TRUE(HasInOrder(run.Log, {log_line, "[HotfixMain] Startup"}));
    const std::string requests = ReadFileText(folder_ / "access.log");
    EXPECT_THAT(requests, ContainsRegex(request));
    // A log line begins with its status, so this finds a redirect or an error even when the client
    // went on regardless.
    EXPECT_THAT(requests, Not(ContainsRegex("(^|\n)[345]")));
    std::printf("Figures: nginx answered %d requests\n", CountOf(requests, "\n"));
  }

  SampleGame game_;
  // Members are initialised in the order of their declaration, so game_ has to stay above this
  // one.
  const std::string gateway_ = game_.Serve();
  const std::filesystem::path folder_ = ScratchFolder() / "nginx";
  const int port_ = ReservePort();
  std::optional<Process> nginx_;
};

TEST_F(WebServer, ServesBundlesOnDemand) {
  Publish("1.0.0");
  ExpectAStart({}, "Build.VersionRemote: 1.0.0", "200 GET .*/RoamingAsset/");
}

TEST_F(WebServer, ServesAnIncrementalPackage) {
  Publish("1.0.0");
  Publish("1.0.1", {"--previous", game_.Output()});
  ExpectAStart({"--full-update"}, "resourceVersion:1.0.1", "20[06] GET .*/from_1.0.0.zip");
}

TEST_F(WebServer, ServesTheFullPackageInRanges) {
  Publish("1.0.0");
  // Unlike the incremental test, this one names no previous version, so the client is expected to
  // take the whole package. Status 206 shows that it asked for a range.
  Publish("1.0.1");
  ExpectAStart({"--full-update"}, "resourceVersion:1.0.1", "206 GET .*/full.zip");
}

}  // namespace
}  // namespace Testing
