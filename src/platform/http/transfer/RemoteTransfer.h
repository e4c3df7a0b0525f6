#pragma once

#include "platform/http/transfer/CurlTransfer.h"
#include "platform/http/transfer/RequestLink.h"

namespace Engine {

/// Carries a request over the network. Private to this folder.
class RemoteTransfer final : public CurlTransfer {
 public:
  /// `cookie_jar` is a libcurl share handle that outlives the transfer.
  RemoteTransfer(RequestLink link, const HttpRequest& request, void* cookie_jar);

  const RequestLink& Link() const { return link_; }

 private:
  static int OnConnected(void* transfer, char*, char*, int, int) noexcept;
  bool OnHead() override { return link_.DeliverHead(Status(), Headers()); }
  bool OnBody(ByteView chunk) override { return link_.DeliverBody(chunk); }

  RequestLink link_;
};

}  // namespace Engine
