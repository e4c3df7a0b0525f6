/*
 * Runs a server and a client network service against each other over a loopback WebSocket and
 * checks delivery, errors and disposal. The fixture's listener turns an accepted channel into a
 * server session and gives it the dispatcher, which writes what arrives into that side's list.
 * Nothing arrives by itself: a test sends, then runs frames until a list has grown, and only then
 * compares. Connection errors of the client go to a list shared by the whole fixture.
 */
#include "net/channels/ErrorCode.h"
#include "net/channels/WService.h"
#include "net/sessions/NetworkService.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/network/LoopbackServer.h"
#include "support/network/RawPeer.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const std::string kPlain = R"({"code":0})";
// The bytes expected on the wire for kPlain. Both are ten bytes long, which lets the change happen
// inside the caller's buffer.
const std::string kScrambled = "\x7c\x1e\x62\x70\x64\x62\x23\x37\x2b\x7a";

/// A network service that notes what its dispatcher is given.
struct Side {
  // The callback captures this, so a Side has to stay at its address for as long as its dispatcher
  // can be called.
  Side() {
    Dispatcher->msgCallBack = [this](int64_t id, uint16_t opcode, const Value& message) {
      EXPECT_EQ(opcode, 0);
      // Noted before OnMessage runs, so a message counts as received even when the hook throws or
      // removes the session.
      Received.emplace_back(id, message.As<std::string>());
      if (OnMessage) OnMessage(id);
    };
    Network->MessageDispatcher = Dispatcher;
  }

  void Send(int64_t id, std::string_view text) const {
    // Sending may rewrite the buffer it is given, so the text goes out as a local copy.
    Bytes data = ToBytes(text);
    Network->Send(id, data);
  }

  const std::shared_ptr<NetworkService> Network = New<NetworkService>();
  const std::shared_ptr<MessageDispatcher> Dispatcher = New<MessageDispatcher>();
  std::vector<std::pair<int64_t, std::string>> Received;
  std::function<void(int64_t id)> OnMessage;
};

/// A session that frames requests, as a game's own would.
class RequestingSession : public Session {
 public:
  // Registers the callback directly under the request id and sends nothing, which leaves the
  // request pending until the session itself answers it.
  void Await(int32_t id, Delegate<void(const std::shared_ptr<IResponse>&)> callback) {
    request_callback_[id] = std::move(callback);
  }
};

class NetworkServiceTest : public testing::Test {
 protected:
  NetworkServiceTest() {
    // Port 0 lets the system pick a free port, which is read back below, so parallel runs do not
    // collide.
    const auto listener = New<WService>(std::vector<std::string>{"http://127.0.0.1:0/"}, [this](const auto& channel) {
      const auto session = server_.Network->OnAccept(channel);
      // Set while the channel is being accepted, so that the first message already finds its
      // dispatcher.
      session->SetMessageDispatcher(server_.Dispatcher);
      accepted_ = session->Id();
    });
    server_.Network->Service = listener;
    port_ = listener->Ports().at(0);
    client_.Network->init(NetworkProtocol::WebSocket);
  }

  // Returns before the connection is up; it opens while frames run. A failure is appended to
  // errors_.
  std::shared_ptr<Session> Connect() {
    return client_.Network->Create("ws://127.0.0.1:" + std::to_string(port_),
                                   [this](const auto&, int32_t error) { errors_.push_back(error); });
  }

  LogCapture log_;
  Side server_;
  Side client_;
  int port_ = 0;
  int64_t accepted_ = 0;
  std::vector<int32_t> errors_;
};

TEST_F(NetworkServiceTest, SessionsTalkAndWhatWasSentBeforeTheConnectArrivesInOrder) {
  const int64_t id = Connect()->Id();
  // No frame has run since Connect, so these texts have to be held back and then sent in the same
  // order.
  for (const char* text : {"first", "骰子", "third"}) client_.Send(id, text);
  ASSERT_TRUE(RunUntil([&] { return server_.Received.size() == 3; }));
  EXPECT_THAT(server_.Received,
              ElementsAre(Pair(accepted_, "first"), Pair(accepted_, "骰子"), Pair(accepted_, "third")));

  // FF cannot occur in UTF-8, so the receiver puts one replacement character in its place and
  // still delivers the message.
  server_.Send(accepted_, "bad \xFF");
  ASSERT_TRUE(RunUntil([&] { return !client_.Received.empty(); }));
  EXPECT_THAT(client_.Received, ElementsAre(Pair(id, "bad \uFFFD")));
  EXPECT_EQ(client_.Network->Get(id)->ChannelType(), ChannelType::Connect);
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(NetworkServiceTest, BytesAreScrambledInPlaceButAStreamGoesAsItIs) {
  // A raw peer shows the bytes as they travel, which a second network service would have turned
  // back already.
  RawPeer peer(port_);
  peer.Upgrade();
  peer.Write({RawPeer::Binary, kScrambled});
  ASSERT_TRUE(RunUntil([&] { return !server_.Received.empty(); }));
  EXPECT_THAT(server_.Received, ElementsAre(Pair(accepted_, kPlain)));

  const auto session = server_.Network->Get(accepted_);
  Bytes data = ToBytes(kPlain);
  session->Send(data);
  session->Send(MemoryStream(ToBytes(kPlain)));
  // The caller's own buffer has changed, so sending the same Bytes twice would not send the same
  // message twice.
  EXPECT_EQ(AsText(data), kScrambled);
  EXPECT_EQ(peer.ReadFrame().value().Payload, kScrambled);
  EXPECT_EQ(peer.ReadFrame().value().Payload, kPlain);
}

TEST_F(NetworkServiceTest, AThrowingDispatcherLosesOnlyItsMessage) {
  server_.OnMessage = [](int64_t) { throw FormatError("from the dispatcher"); };
  const int64_t id = Connect()->Id();
  client_.Send(id, "first");
  client_.Send(id, "second");
  ASSERT_TRUE(RunUntil([&] { return server_.Received.size() == 2; }));
  EXPECT_TRUE(log_.Contains("from the dispatcher"));
}

TEST_F(NetworkServiceTest, ASessionCanBeRemovedInsideItsOwnDispatch) {
  // A weak pointer, because a strong one would itself keep the session alive and hide whether the
  // removal released it.
  std::weak_ptr<Session> removed;
  server_.OnMessage = [&](int64_t id) {
    removed = server_.Network->Get(id);
    server_.Network->Remove(id);
  };
  const int64_t id = Connect()->Id();
  client_.Send(id, "first");
  client_.Send(id, "second");
  // The client learns of the removal through its error callback; by then the second message would
  // have had its chance to be dispatched.
  ASSERT_TRUE(RunUntil([&] { return !errors_.empty(); }));

  EXPECT_EQ(server_.Received.size(), 1u);
  EXPECT_EQ(server_.Network->Count(), 0);
  EXPECT_TRUE(removed.expired());
  EXPECT_EQ(client_.Network->Count(), 1) << "an error removes nothing";
}

TEST_F(NetworkServiceTest, AFailedConnectReachesEverySubscriber) {
  // Closing the listener first leaves the port without anyone to accept.
  server_.Network->Dispose();
  const auto session = Connect();
  // The second subscriber stores the negated code, so the list tells the two apart and shows the
  // order: 103004 from Create's callback, then -103004 from this one.
  client_.Network->AddErrorCallback(session->Id(), [&](const auto&, int32_t error) { errors_.push_back(-error); });
  ASSERT_TRUE(RunUntil([&] { return !errors_.empty(); }));
  EXPECT_THAT(errors_, ElementsAre(103004, -103004));
  EXPECT_EQ(session->Error(), ErrorCode::ERR_WebsocketConnectError);
}

TEST_F(NetworkServiceTest, DisposingEndsEachSessionOnce) {
  const auto session = Connect();
  const auto service = client_.Network->Service;
  // Built while the session is still alive, so the text does not depend on what disposal leaves
  // behind.
  const std::string line = "[Session] Dispose " + session->ToString();
  session->Dispose();
  // Disposing a session directly does not take it out of the service; Get still finds the same
  // object, which is why the service's own Dispose meets it a second time below.
  EXPECT_EQ(client_.Network->Get(session->Id()), session);
  EXPECT_THAT([&] { session->Reply(ErrorResponse()); }, testing::ThrowsMessage<Error>("session已经被Dispose"));

  const auto other = Connect();
  client_.Network->Dispose();
  // A few frames give late callbacks time to show up before the lists are checked.
  RunFrames(5);
  EXPECT_TRUE(other->IsDisposed() && service->IsDisposed());
  EXPECT_EQ(client_.Network->Count(), 0);
  // Exactly one matching line proves that the second disposal, through the service, did nothing
  // more to this session.
  EXPECT_THAT(log_.Lines(), testing::Contains(testing::HasSubstr(line.substr(0, line.size() - 1))).Times(1));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(NetworkServiceTest, DisposingASessionAnswersEachPendingRequestWithTheChannelsError) {
  const auto session = New<RequestingSession>();
  // The session is woken on a channel directly, without Create, so that the test can use its own
  // subclass.
  session->Awake(client_.Network->Service->ConnectChannel("ws://" + RefusingHost()));
  std::vector<std::pair<int32_t, int32_t>> answers;
  for (const int32_t id : {1, 2}) {
    session->Await(
        id, [&answers, id](const std::shared_ptr<IResponse>& answer) { answers.emplace_back(id, answer->Error); });
  }
  ASSERT_TRUE(RunUntil([&] { return session->Error() != 0; }));
  EXPECT_THAT(answers, IsEmpty()) << "an error only reports";

  // The second call must find no pending requests: two requests give two answers, in order of id,
  // and not four.
  session->Dispose();
  session->Dispose();
  EXPECT_THAT(answers, ElementsAre(Pair(1, ErrorCode::ERR_WebsocketConnectError),
                                   Pair(2, ErrorCode::ERR_WebsocketConnectError)));
}

TEST_F(NetworkServiceTest, WhatHasNoServiceThrowsAndUnknownIdsAreIgnored) {
  // The client was set up for WebSocket, which connects by URL and not by end point.
  EXPECT_THROW(client_.Network->Create(IPEndPoint{"127.0.0.1", port_}, nullptr), NotSupportedError);

  const Side side;
  side.Network->init(NetworkProtocol::TCP);
  EXPECT_THROW(side.Network->Create("ws://127.0.0.1:1", nullptr), NullReferenceError);
  // After the failed Create there is no session, so sending, removing, updating and disposing must
  // all cope with nothing being there.
  side.Send(12345, "to nobody");
  side.Network->Remove(12345);
  side.Network->Update();
  side.Network->Dispose();
  EXPECT_TRUE(side.Network->IsDisposed());
}

}  // namespace
}  // namespace RQFrame
