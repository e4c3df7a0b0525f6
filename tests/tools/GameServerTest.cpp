/*
 * Runs a real `GameServer` on a scratch folder and sends it HTTP requests, for plain files in one
 * test and for the two gateway paths in the other. `Finished` sends a request and runs frames
 * until it is done, so the checks that follow read a complete answer. The files are written after
 * the server has started, so it has to look for them when it is asked. They lie under `server/`, a
 * prefix that the URLs leave out.
 */
#include "net/http/Crypto.h"
#include "net/http/GatewayAnswer.h"
#include "platform/http/HttpRequest.h"
#include "support/Content.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/network/LoopbackServer.h"
#include "tools/serve/GameServer.h"

namespace RQTool {
namespace {

using namespace Engine;
using namespace Testing;

std::shared_ptr<HttpRequest> Finished(const std::shared_ptr<HttpRequest>& request) {
  request->Send();
  EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
  return request;
}

TEST(GameServer, ServesTheFilesOfItsFolderWithRangesAndNothingElse) {
  const GameServer server(ScratchFolder());
  const std::string large = Noise(500'000);
  WriteFiles(ScratchFolder(),
             {{"server/a/b.txt", "0123456789"}, {"server/empty", ""}, {"server/large", large}, {"secret", "secret"}});

  // Both ends of a range are inclusive, so `2-4` gives three bytes. `7-99` is cut at the last
  // byte, while `10-` starts just past the ten bytes and gets 416. `%2F` is an escaped slash: the
  // file `secret` does exist one folder up, so that 404 shows a refusal and not a missing file.
  const std::tuple<const char*, const char*, int, std::string> cases[] = {{"/a/b.txt", "", 200, "0123456789"},
                                                                          {"/a/b.txt", "bytes=2-4", 206, "234"},
                                                                          {"/a/b.txt", "bytes=7-99", 206, "789"},
                                                                          {"/a/b.txt", "bytes=10-", 416, ""},
                                                                          {"/large", "bytes=5-", 206, large.substr(5)},
                                                                          {"/empty", "", 200, ""},
                                                                          {"/a", "bytes=2-4", 404, ""},
                                                                          {"/..%2Fsecret", "", 404, ""}};
  for (const auto& [path, range, code, body] : cases) {
    SCOPED_TRACE(std::string(path) + " " + range);
    const auto request = HttpRequest::Get(server.Url() + path);
    request->SetRequestHeader("Range", range);
    EXPECT_EQ(Finished(request)->ResponseCode(), code);
    EXPECT_EQ(request->Result() == RequestResult::Success, code < 400);
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing both bodies, one of which has
    // almost 500,000 bytes.
    EXPECT_TRUE(AsText(*request->Data()) == body);
  }

  // The open range on a `HEAD` request tells a client the full length, the 10 after the slash,
  // without a body.
  const auto probe = HttpRequest::Create(server.Url() + "/a/b.txt", "HEAD");
  probe->SetRequestHeader("Range", "bytes=0-");
  EXPECT_EQ(Finished(probe)->GetResponseHeader("Content-Range"), "bytes 0-9/10");
  EXPECT_EQ(probe->GetResponseHeader("Content-Type"), "application/octet-stream");
  // The first server still holds the port, so a second one on it has to fail.
  EXPECT_THROW(GameServer(ScratchFolder(), server.Port()), IOError);
}

TEST(GameServer, AnswersOnlyEncipheredGatewayRequests) {
  const GameServer server(ScratchFolder());
  WriteFiles(ScratchFolder(), {{"server/api_xgateway", R"({"code":0})"}, {"server/api_xconfig", R"({"root":1})"}});
  const auto post = [&](const char* path, const std::string& field) {
    PostForm form;
    form.AddField("request", field);
    return Finished(HttpRequest::Post(server.Url() + path, form));
  };
  // The two texts have different fields, and each path accepts just its own kind: `config` sent to
  // the gateway path gets 400 below, although it is enciphered correctly.
  const std::string version = RQFrame::Crypto::encodeRQBase64("version=1.0&mod=Config&act=getAppVersion&sid=1&uid=0");
  const std::string config = RQFrame::Crypto::encodeRQBase64("version=&sid=1&uid=0&lid=0&saToken=&service=1");
  // The file on disk is plain JSON. The server wraps it on the way out, so the expected bytes come
  // from the same `GatewayAnswer::Write`.
  EXPECT_EQ(*post("/api_xgateway", version)->Data(), RQFrame::GatewayAnswer::Write(R"({"code":0})"));
  EXPECT_EQ(*post("/api_xconfig", config)->Data(), RQFrame::GatewayAnswer::Write(R"({"root":1})"));
  EXPECT_EQ(post("/api_xgateway", config)->ResponseCode(), 400);
  EXPECT_EQ(post("/api_xconfig", "not Base64!")->ResponseCode(), 400);
}

}  // namespace
}  // namespace RQTool
