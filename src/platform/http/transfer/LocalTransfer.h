#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/http/transfer/RequestLink.h"

namespace Engine {

/// Answers a request from a local file as a file server would: 200, 206 for a range, or 404. Private to this folder.
class LocalTransfer {
 public:
  LocalTransfer(RequestLink link, std::string path) : link_(std::move(link)), path_(std::move(path)) {}

  const RequestLink& Link() const { return link_; }

  /// Delivers one frame's share of the file, and ends the request after the last.
  void Advance();

 private:
  bool Open(const HttpRequest& request);

  RequestLink link_;
  std::string path_;
  std::ifstream file_;
  int status_ = 0;
  int64_t remaining_ = 0;
};

}  // namespace Engine
