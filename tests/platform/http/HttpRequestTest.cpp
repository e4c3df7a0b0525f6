/*
 * Drives the frame-based request class through its outcomes: local files, forms, cookies,
 * queueing, timeouts, handlers and certificates. A request is created, configured and sent, and
 * then makes progress while frames run, so tests pump frames until it is done before reading the
 * result. The loopback server records what it received, which shows whether a request reached it
 * and over how many connections. The last test covers the byte range headers without a network.
 */
#include "base/io/ReplacingFile.h"
#include "platform/http/ByteRange.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/Network.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/network/LoopbackServer.h"

namespace Engine {
namespace {

using namespace Testing;
using Request = std::shared_ptr<HttpRequest>;

Request Finished(Request request) {
  request->Send();
  // Send must return before the outcome is known, even for a local file or a refused host.
  EXPECT_FALSE(request->IsDone());
  EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
  return request;
}

Request Fetch(std::string url) { return Finished(HttpRequest::Get(std::move(url))); }

TEST(HttpRequest, ReportsEachKindOfOutcome) {
  const std::string secret = ScratchFolder() / "secret";
  ReplaceFile(secret, "secret");
  LoopbackServer server;
  // Starts with a UTF-8 byte order mark, which Text leaves out.
  server.Serve("/ok", {.Body = "\xEF\xBB\xBFhello"});
  server.Serve("/cut", {.Body = "hello", .CutAfter = 2});
  server.Serve("/dropped", {.Dropped = true});
  server.Serve("/moved", Reply::Redirect("ok"));
  // A 302 without a Location has nowhere to go, so it counts as a plain success with its own body.
  server.Serve("/nowhere", {.Status = 302, .Body = "lost"});
  server.Serve("/loop", Reply::Redirect("/loop"));
  // A redirect from HTTP to a local file must end in an error; otherwise a server could make the
  // client read files of its own machine.
  server.Serve("/local", Reply::Redirect("file://" + secret));

  using enum RequestResult;
  // Code 0 means that no status line arrived. The cut answer has its 200 and the two bytes that
  // came, yet still ends as a connection error.
  const std::tuple<std::string, RequestResult, int, std::string> cases[] = {
      {server.Url("/ok"), Success, 200, "hello"},
      {server.Url("/moved"), Success, 200, "hello"},
      {server.Url("/nowhere"), Success, 302, "lost"},
      {server.Url("/missing"), ProtocolError, 404, "not found"},
      {server.Url("/cut"), ConnectionError, 200, "he"},
      {server.Url("/dropped"), ConnectionError, 0, ""},
      {server.Url("/loop"), ConnectionError, 302, ""},
      {server.Url("/local"), ConnectionError, 302, ""},
      {"http://" + RefusingHost(), ConnectionError, 0, ""},
      {secret, Success, 200, "secret"},
      {"file://" + secret, Success, 200, "secret"},
      {secret + ".missing", ProtocolError, 404, ""},
      {ScratchFolder(), ProtocolError, 404, ""},
  };
  for (const auto& [url, result, code, text] : cases) {
    SCOPED_TRACE(url);
    const Request request = Fetch(url);
    EXPECT_EQ(request->Result(), result);
    EXPECT_EQ(request->ResponseCode(), code);
    EXPECT_EQ(request->Text(), text);
    EXPECT_EQ(request->ErrorText().has_value(), result != Success);
  }
  // The first request plus ten followed redirects; the next redirect ends it as an error.
  EXPECT_EQ(server.Requests("/loop").size(), 11u);
}

TEST(HttpRequest, ReadsALargeLocalFileOverSeveralFramesAndHonoursARange) {
  // The space and the percent sign stand unescaped in the URL below and must still lead to this
  // file.
  const std::string path = ScratchFolder() / "100% large";
  const std::string content = Noise(9'000'001);
  ReplaceFile(path, content);
  const Request request = HttpRequest::Get("file://" + path);
  request->SetRequestHeader("Range", "bytes=80-");
  request->Send();
  // The file is too large for the frames run here, so the progress lies strictly between 0 and 1.
  // A smaller file might be done already.
  RunFrames();
  EXPECT_THAT(request->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(request->ResponseCode(), 206);
  EXPECT_TRUE(AsText(*request->Data()) == content.substr(80));

  const Request beyond = HttpRequest::Get("file://" + path);
  // The last byte has index 9,000,000, so this range starts one past the end and cannot be met.
  beyond->SetRequestHeader("Range", "bytes=9000001-");
  EXPECT_EQ(Finished(beyond)->ResponseCode(), 416);
  EXPECT_EQ(beyond->Result(), RequestResult::ProtocolError);
}

TEST(HttpRequest, SendsFormsVerbsAndHeadersAndUnpacksGzip) {
  LoopbackServer server;
  server.Serve("/", {.Body = std::string(5000, 'a'), .Gzip = true});
  PostForm form;
  form.AddField("a b", "x&y=+é");
  form.AddField("n", -5);
  const Request post = HttpRequest::Post(server.Url("/"), form);
  post->SetRequestHeader("Accept-Encoding", "gzip");
  // A line break in a value would start a second header line in the request, so it is refused
  // before anything is sent.
  EXPECT_THROW(post->SetRequestHeader("X", "1\r\nY: 2"), ArgumentError);
  // The 5000 letters come back unpacked, while the header checked next still names the encoding
  // used on the wire.
  EXPECT_EQ(Finished(post)->Text(), std::string(5000, 'a'));
  EXPECT_EQ(post->GetResponseHeader("content-encoding"), "gzip");
  EXPECT_EQ(Finished(HttpRequest::Create(server.Url("/"), "HEAD"))->GetResponseHeader("Content-Length"), "5000");
  // A request made with Create has no data to give here, unlike the ones from Get and Post.
  EXPECT_EQ(Finished(HttpRequest::Create(server.Url("/"), "DELETE"))->Data(), nullptr);

  const auto requests = server.Requests();
  // Names and values are escaped separately: the & and = inside "x&y=+é" become %26 and %3D, so
  // they cannot be taken for separators.
  EXPECT_EQ(requests.at(0).Body, "a%20b=x%26y%3D%2B%C3%A9&n=-5");
  EXPECT_EQ(requests.at(2).Method, "DELETE");
  EXPECT_EQ(server.Connections(), 1);
}

TEST(HttpRequest, KeepsCookiesUntilTheyAreCleared) {
  LoopbackServer server;
  // The first answer sets the cookie, so the request at index 1 is the first that can carry it.
  server.ServeInTurn("/", {{.Headers = {{"Set-Cookie", "id=7"}}}, {}});
  Fetch(server.Url("/"));
  Fetch(server.Url("/"));
  HttpRequest::ClearCookieCache();
  Fetch(server.Url("/"));
  EXPECT_EQ(server.Requests().at(1).Header("Cookie"), "id=7");
  EXPECT_EQ(server.Requests().at(2).Header("Cookie"), "");
}

TEST(HttpRequest, FramesGoOnWhileTwentyConnectionsWaitAndTheRestQueue) {
  LoopbackServer server;
  server.Serve("/", {.Body = "late", .Held = true});
  std::vector<Request> requests;
  for (int index = 0; index < 64; ++index) requests.push_back(HttpRequest::Get(server.Url("/"))->Send());
  // Waits until twenty requests are held by the server; the further frames would reveal a
  // twenty-first connection.
  ASSERT_TRUE(RunUntil([&] { return server.Waiting() >= 20; }));
  RunFrames(20);
  EXPECT_EQ(server.Connections(), 20);

  // Dropping a request's last reference must cancel it, whether it has a connection or is still in
  // line.
  requests.erase(requests.begin() + 10, requests.begin() + 30);  // Some running, some queued.
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(requests, &HttpRequest::IsDone); }));
  for (const Request& request : requests) EXPECT_EQ(request->Text(), "late");
  // Of the twenty dropped, indexes 10 to 19 had already reached the server and 20 to 29 had not.
  // The 44 that were kept plus those 10 give 54.
  EXPECT_EQ(server.Requests().size(), 54u);
}

TEST(HttpRequest, TimesOutOnAStalledBody) {
  LoopbackServer server;
  server.Serve("/", {.Body = "hello", .StallAfter = 1});
  const Request request = HttpRequest::Get(server.Url("/"));
  request->TimeoutSeconds = 1;
  EXPECT_EQ(Finished(request)->ErrorText(), "Request timeout");
}

TEST(HttpRequest, AHandlerMayThrowOrDropItsOwnRequest) {
  // Runs a script for each piece of data and then reports success, so a failure can come only from
  // the script throwing.
  struct Scripted : DownloadHandler {
    explicit Scripted(std::function<void()> script) : Script(std::move(script)) {}
    bool ReceiveData(ByteView) override { return Script(), true; }
    std::function<void()> Script;
  };
  LoopbackServer server;
  server.Serve("/", {.Body = Noise(100'000)});

  Request request = HttpRequest::Get(server.Url("/"));
  // The exception must not escape into the frame loop; it ends the request, and its message
  // becomes the error text.
  request->Receiver = std::make_shared<Scripted>([] { throw IOError("disk full"); });
  EXPECT_EQ(Finished(request)->Result(), RequestResult::DataProcessingError);
  EXPECT_EQ(request->ErrorText(), "disk full");

  Request next;
  request = HttpRequest::Get(server.Url("/"));
  request->Receiver = std::make_shared<Scripted>([&] {
    // The exchange empties the variable before Dispose, and the temporary holds the last reference
    // the test has. The request thus goes away inside its own callback. A further piece of data
    // would find the variable null and crash, so disposal must also stop the delivery.
    std::exchange(request, nullptr)->Dispose();
    next = HttpRequest::Get(server.Url("/"))->Send();
  });
  request->Send();
  ASSERT_TRUE(RunUntil([&] { return next && next->IsDone(); }));
  EXPECT_EQ(next->Data()->size(), 100'000u);
}

TEST(HttpRequest, TalksOnlyToAServerWhoseCertificateIsTrustedValidAndItsOwn) {
  const TestCertificate good = TestCertificate::ForLoopback();
  const TestCertificate foreign = TestCertificate::ForAnotherHost();
  const TestCertificate expired = TestCertificate::Expired();
  // The same certificate is shown first without and then with its own file as the root. The other
  // two are given as their own root, so host name and date alone are left to refuse them.
  const std::tuple<TestCertificate, std::string, int> cases[] = {{good, "", 0},
                                                                 {good, good.CertificateFile, 200},
                                                                 {foreign, foreign.CertificateFile, 0},
                                                                 {expired, expired.CertificateFile, 0}};
  for (const auto& [shown, root, code] : cases) {
    LoopbackServer server(shown);
    server.Serve("/", {.Body = "safe"});
    Network::SetTrustRoot(root);
    EXPECT_EQ(Fetch(server.Url("/"))->ResponseCode(), code) << shown.CertificateFile;
    // A refused certificate must end the exchange before the request is sent, not merely hide the
    // answer.
    EXPECT_EQ(server.Requests().size(), code == 200 ? 1u : 0u);
  }
}

TEST(HttpRequest, ACertificateHandlerIsAskedOnAReusedConnectionTooAndMayThrow) {
  struct Refusing : CertificateHandler {
    // Says no exactly when the standard validation said yes. The refusal below therefore proves
    // that the handler was asked and that its no outweighs a valid certificate.
    bool ValidateCertificate(ByteView certificate) override { return !PassedStandardValidation(certificate); }
  };
  struct Throwing : CertificateHandler {
    bool ValidateCertificate(ByteView) override { throw std::runtime_error("no certificate store"); }
  };
  const TestCertificate certificate = TestCertificate::ForLoopback();
  Network::SetTrustRoot(certificate.CertificateFile);
  LoopbackServer server(certificate);
  // Leaves an open connection behind. The next request could use it without a new handshake, and
  // its handler must be asked all the same.
  Fetch(server.Url("/"));
  const Request request = HttpRequest::Get(server.Url("/"));
  request->CertificateCheck = std::make_shared<Refusing>();
  EXPECT_EQ(Finished(request)->ResponseCode(), 0);

  const Request thrown = HttpRequest::Get(server.Url("/"));
  thrown->CertificateCheck = std::make_shared<Throwing>();
  EXPECT_EQ(Finished(thrown)->Result(), RequestResult::ConnectionError);
  EXPECT_THAT(thrown->ErrorText().value_or(""), testing::HasSubstr("no certificate store"));
  // Just the first fetch got through; neither refused request was sent.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(ByteRange, ReadsRequestsAndAnswers) {
  // For ten bytes the last index is 9, so 2-99 is cut to 2-9. A suffix of 3 starts at 10 - 3 = 7,
  // and a suffix of 30 covers the whole. An empty expectation stands for a header that gives no
  // range, including several ranges at once.
  const std::pair<const char*, const char*> requests[] = {{"bytes=2-4", "bytes 2-4/10"},
                                                          {"bytes=2-", "bytes 2-9/10"},
                                                          {"bytes=2-99", "bytes 2-9/10"},
                                                          {"bytes=-3", "bytes 7-9/10"},
                                                          {"bytes=-30", "bytes 0-9/10"},
                                                          {"bytes=10-", ""},
                                                          {"bytes=4-2", ""},
                                                          {"bytes=-", ""},
                                                          {"bytes=-0", ""},
                                                          {"bytes=0-1,3-4", ""},
                                                          {"lines=1-2", ""}};
  for (const auto& [header, expected] : requests) {
    const auto range = ByteRange::FromRequest(header, 10);
    EXPECT_EQ((range ? ContentRange{*range, 10}.ToString() : ""), expected) << header;
  }
  for (const char* header : {"bytes 2-4/10", "bytes 2-4/*"}) EXPECT_EQ(ContentRange::Parse(header)->ToString(), header);
  // In "2-10/10" the end is inclusive and lies one past the last index, 9, so it is refused.
  for (const char* header : {"", "bytes */10", "bytes 4-2/10", "bytes 2-10/10", "bytes 2-4/x", "bytes 2-4"}) {
    EXPECT_FALSE(ContentRange::Parse(header)) << header;
  }
}

}  // namespace
}  // namespace Engine
