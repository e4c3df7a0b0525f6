#pragma once

#include <cstdint>

namespace RQFrame {

/// The error numbers of the socket layer and of the game server's protocol.
struct ErrorCode {
  static constexpr int32_t ERR_Success = 0;

  static constexpr int32_t ERR_MyErrorCode = 100000;
  static constexpr int32_t ERR_NotFoundActor = 100002;
  static constexpr int32_t ERR_ActorNoMailBoxComponent = 100003;
  static constexpr int32_t ERR_ActorRemove = 100004;
  static constexpr int32_t ERR_PacketParserError = 100005;
  static constexpr int32_t ERR_ConnectGateKeyError = 100006;

  static constexpr int32_t ERR_RpcFail = 102001;
  static constexpr int32_t ERR_ReloadFail = 102003;
  static constexpr int32_t ERR_ActorNotOnline = 102005;
  static constexpr int32_t ERR_KcpCantConnect = 102005;  // the protocol gives this number two meanings
  static constexpr int32_t ERR_KcpChannelTimeout = 102006;
  static constexpr int32_t ERR_KcpRemoteDisconnect = 102007;
  static constexpr int32_t ERR_PeerDisconnect = 102008;
  static constexpr int32_t ERR_SocketCantSend = 102009;
  static constexpr int32_t ERR_SocketError = 102010;
  static constexpr int32_t ERR_KcpWaitSendSizeTooLarge = 102011;

  static constexpr int32_t ERR_WebsocketPeerReset = 103001;
  static constexpr int32_t ERR_WebsocketMessageTooBig = 103002;
  static constexpr int32_t ERR_WebsocketError = 103003;
  static constexpr int32_t ERR_WebsocketConnectError = 103004;
  static constexpr int32_t ERR_WebsocketSendError = 103005;
  static constexpr int32_t ERR_WebsocketRecvError = 103006;

  static constexpr int32_t ERR_Exception = 200000;
  static constexpr int32_t ERR_AccountOrPasswordError = 200102;
  static constexpr int32_t ERR_ActorLocationNotFound = 200103;

  /// Whether a remote call should raise this code as an error. Those above `ERR_Exception` are answers for the game.
  static constexpr bool IsRpcNeedThrowException(int32_t error) {
    return error != ERR_Success && error <= ERR_Exception;
  }
};

}  // namespace RQFrame
