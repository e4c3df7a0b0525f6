#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/http/transfer/LocalTransfer.h"
#include "platform/http/transfer/RemoteTransfer.h"

namespace Engine {

/// Moves every running `HttpRequest` along at the start of each frame. Private to this folder; main thread only.
class HttpPump {
 public:
  static HttpPump& Instance();

  HttpPump();

  /// These two take effect in the next `Advance`, so a download handler may call them.
  void Add(const std::shared_ptr<HttpRequest>& request) { waiting_.emplace_back(request); }
  void ClearCookies() { cookies_are_stale_ = true; }

  /// Sends and receives what the sockets allow without waiting, for a few milliseconds at most.
  void Advance();

 private:
  void EmptyCookieJar();
  void StartWaiting();
  void AdvanceRemote();
  void DropEnded();

  CurlDriver driver_;
  std::unique_ptr<void, void (*)(void*)> cookie_jar_;
  bool cookies_are_stale_ = false;
  std::vector<RequestLink> waiting_;
  std::list<LocalTransfer> local_;
  std::list<RemoteTransfer> remote_;
};

}  // namespace Engine
