#include "platform/http/DownloadHandler.h"

#include <algorithm>

namespace Engine {

void BufferDownloadHandler::ReceiveContentLengthHeader(uint64_t content_length) {
  // The length is only the server's word; beyond this the buffer grows with what really arrives.
  constexpr uint64_t kLargestReservation = 64 << 20;
  announced_ = content_length;
  data_->reserve(std::min(content_length, kLargestReservation));
}

bool BufferDownloadHandler::ReceiveData(ByteView data) {
  data_->insert(data_->end(), data.begin(), data.end());
  return true;
}

float BufferDownloadHandler::GetProgress() const {
  if (complete_) return 1.0f;
  return announced_ == 0 ? 0.0f : std::min(1.0f, static_cast<float>(data_->size()) / static_cast<float>(announced_));
}

}  // namespace Engine
