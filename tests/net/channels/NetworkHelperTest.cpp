#include "net/channels/ErrorCode.h"
#include "net/channels/NetworkHelper.h"

namespace RQFrame {
namespace {

TEST(NetworkHelper, ReadsNumericAddressesCutAtTheLastColon) {
  EXPECT_EQ(NetworkHelper::ToIPEndPoint("10.0.0.7:8080"), (IPEndPoint{"10.0.0.7", 8080}));
  EXPECT_EQ(NetworkHelper::ToIPEndPoint("0:0::1:80"), (IPEndPoint{"::1", 80}));
  EXPECT_EQ(NetworkHelper::ToIPEndPoint("[::1]:0"), (IPEndPoint{"::1", 0}));
  for (const char* address : {"10.0.0.7", "localhost:80", "10.0.0.7:", "10.0.0.7:65536", "10.0.0.7:-1", ":80"}) {
    EXPECT_THROW(NetworkHelper::ToIPEndPoint(address), Error) << address;
  }
}

TEST(ErrorCode, OnlyFailuresOfTheLayerAreRaised) {
  for (const int32_t error : {-1, 103004, 200000}) EXPECT_TRUE(ErrorCode::IsRpcNeedThrowException(error)) << error;
  for (const int32_t error : {0, 200001, 200102}) EXPECT_FALSE(ErrorCode::IsRpcNeedThrowException(error)) << error;
}

}  // namespace
}  // namespace RQFrame
