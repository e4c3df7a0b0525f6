#include "net/channels/ErrorCode.h"
#include "net/channels/WChannel.h"
#include "net/channels/WService.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/network/RawPeer.h"

namespace RQFrame {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using Frame = RawPeer::Frame;

/// An accepted channel, with a hand-driven peer at its other end.
class WChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(peer_.Upgrade(), 101);
    ASSERT_TRUE(RunUntil([&] { return channel_ != nullptr; }));
    channel_->ReadCallback += [this](MemoryStream& message) { messages_.emplace_back(AsText(message.Contents())); };
    channel_->ErrorCallback += [this](const auto&, int32_t error) { errors_.push_back(error); };
  }

  /// The errors once there is one, and a few frames have given a second its chance.
  const std::vector<int32_t>& SettledErrors() {
    EXPECT_TRUE(RunUntil([&] { return !errors_.empty(); }));
    RunFrames(5);
    return errors_;
  }

  LogCapture log_;
  std::shared_ptr<AChannel> channel_;
  const std::shared_ptr<WService> service_ = New<WService>(std::vector<std::string>{"http://127.0.0.1:0/"},
                                                           [this](const auto& channel) { channel_ = channel; });
  RawPeer peer_{service_->Ports().at(0)};
  std::vector<std::string> messages_;
  std::vector<int32_t> errors_;
};

TEST_F(WChannelTest, GathersFramesIntoWholeMessagesOnceHoweverOftenItIsStarted) {
  channel_->Start();
  channel_->Start();
  const std::string fills_the_buffer(5120, 'f');
  const std::string largest(65535, 'l');
  for (const Frame& frame : std::vector<Frame>{{RawPeer::Binary, "one ", false},
                                               {RawPeer::Continuation, "message", false},
                                               {RawPeer::Continuation, ""},
                                               {RawPeer::Binary, fills_the_buffer},
                                               {RawPeer::Binary, ""},
                                               {RawPeer::Binary, largest},
                                               {RawPeer::Text, "text"}}) {
    peer_.Write(frame);
  }
  ASSERT_TRUE(RunUntil([&] { return messages_.size() == 5; }));
  EXPECT_THAT(messages_, ElementsAre("one message", fills_the_buffer, "", largest, "text"));
  EXPECT_THAT(errors_, IsEmpty());
  EXPECT_EQ(channel_->ChannelType(), ChannelType::Accept);
  EXPECT_TRUE(log_.Contains("[WChannel] StartRecv @" + channel_->ToString()));
}

TEST_F(WChannelTest, SendsWholeBinaryMessagesInOrder) {
  const std::string large(3'000'000, 'x');
  MemoryStream stream(ToBytes("stream"));
  stream.SetPosition(3);
  channel_->Send(ToBytes(large));
  channel_->Send(stream);
  channel_->Send(Bytes());
  for (const std::string& payload : {large, std::string("stream"), std::string()}) {
    EXPECT_TRUE(peer_.ReadFrame() == (Frame{RawPeer::Binary, payload})) << payload.size();
  }
}

TEST_F(WChannelTest, AnswersThePeersCloseEvenWhenTheSubscriberDisposesIt) {
  channel_->ErrorCallback += [](const auto& channel, int32_t) { channel->Dispose(); };
  channel_->Start();
  peer_.Write(RawPeer::CloseFrame(1001, "going away"));

  EXPECT_EQ(peer_.ReadFrame(), RawPeer::CloseFrame(1000, "server closed websocket"));
  EXPECT_EQ(peer_.ReadFrame(), std::nullopt);
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketPeerReset));
  EXPECT_THAT(messages_, IsEmpty());
}

TEST_F(WChannelTest, RefusesAMessageOf65536BytesAndWaitsForThePeersAnswer) {
  channel_->Start();
  peer_.Write({RawPeer::Binary, std::string(65536, 'x')});
  EXPECT_EQ(peer_.ReadFrame(), RawPeer::CloseFrame(1009, "message too big: 65536"));
  EXPECT_THAT(errors_, IsEmpty());

  peer_.Write(RawPeer::CloseFrame(1009, ""));
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketMessageTooBig));
  EXPECT_THAT(messages_, IsEmpty());
  EXPECT_EQ(channel_->Error, ErrorCode::ERR_WebsocketMessageTooBig);
  EXPECT_EQ(service_->GetChannel(channel_->Id()), channel_) << "an error does not dispose";
}

TEST_F(WChannelTest, DropsAPeerThatStreamsAnEndlessMessageAndNeverAnswersTheClose) {
  channel_->Start();
  const Frame piece{RawPeer::Continuation, std::string(30000, 'x'), false};
  for (const Frame& frame : {Frame{RawPeer::Binary, "", false}, piece, piece, piece}) peer_.Write(frame);
  const std::optional<Frame> close = peer_.ReadFrame();
  ASSERT_TRUE(close);
  EXPECT_THAT(close->Payload, testing::StartsWith(RawPeer::CloseFrame(1009, "message too big: ").Payload));

  ASSERT_TRUE(RunUntil([&] { return !peer_.Write(piece); }));
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketMessageTooBig));
}

TEST_F(WChannelTest, AThrowingSubscriberClosesWithAsMuchOfItsMessageAsFits) {
  const std::string fitting(122, 'e');
  channel_->ReadCallback += [&](MemoryStream&) { throw FormatError(fitting + "骰子"); };
  channel_->Start();
  peer_.Write({RawPeer::Binary, "boom"});

  EXPECT_EQ(peer_.ReadFrame(), RawPeer::CloseFrame(1011, fitting));
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketRecvError));
  EXPECT_TRUE(log_.Contains("骰子"));
}

TEST_F(WChannelTest, ALostPeerIsAReceiveError) {
  channel_->Start();
  peer_.Reset();
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketRecvError));
}

TEST_F(WChannelTest, SendsNothingMoreAfterASendHasFailed) {
  channel_->ErrorCallback += [](const auto&, int32_t) { throw FormatError("from the subscriber"); };
  peer_.Reset();
  channel_->Send(Bytes(10'000'000));
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketSendError));
  EXPECT_TRUE(log_.Contains("from the subscriber"));

  channel_->Send(Bytes(1));
  EXPECT_THAT(SettledErrors(), ElementsAre(ErrorCode::ERR_WebsocketSendError));
}

TEST_F(WChannelTest, DisposingWithAReceivePendingIsSilentOnBothSides) {
  channel_->Start();
  peer_.Write({RawPeer::Binary, "first"});
  ASSERT_TRUE(RunUntil([&] { return !messages_.empty(); }));
  channel_->Dispose();

  EXPECT_EQ(service_->GetChannel(channel_->Id()), nullptr);
  EXPECT_EQ(peer_.ReadFrame(), std::nullopt);
  RunFrames(5);
  EXPECT_EQ(channel_->Error, ErrorCode::ERR_Success);
}

TEST_F(WChannelTest, DisposingTheServiceStopsTheListenerAndItsChannels) {
  const int port = service_->Ports()[0];
  service_->Dispose();
  EXPECT_TRUE(channel_->IsDisposed());
  EXPECT_EQ(peer_.ReadFrame(), std::nullopt);
  EXPECT_THROW(RawPeer{port}, IOError);
}

TEST_F(WChannelTest, AServiceThatCannotListenLogsIt) {
  const std::string taken = "http://127.0.0.1:" + std::to_string(service_->Ports()[0]) + "/";
  EXPECT_THAT(New<WService>(std::vector{taken}, [](const auto&) {})->Ports(), IsEmpty());
  EXPECT_TRUE(log_.Contains("Cannot listen on port"));
}

}  // namespace
}  // namespace RQFrame
