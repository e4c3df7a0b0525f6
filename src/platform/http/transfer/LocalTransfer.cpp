/*
 * Serves a file in slices, one `Advance` per frame. The first call opens the file and delivers the
 * head; that call and later ones pass on chunks until `remaining_` is zero, then finish the
 * request. A `status_` of zero marks a transfer that has not been opened yet.
 */
#include "platform/http/transfer/LocalTransfer.h"

#include <algorithm>
#include <filesystem>

#include "base/text/NumberText.h"
#include "platform/http/ByteRange.h"

namespace Engine {
namespace {

constexpr int64_t kBytesPerFrame = 4 << 20;
constexpr int64_t kChunkSize = 64 << 10;

}  // namespace

void LocalTransfer::Advance() {
  const auto request = link_.Waiting();
  if (!request || (status_ == 0 && !Open(*request))) return;

  char chunk[kChunkSize];
  // A frame delivers at most 64 chunks of 64 KiB, which is 4 MiB, so a file of 10 MiB takes three
  // frames.
  for (int64_t delivered = 0; remaining_ > 0 && delivered < kBytesPerFrame; delivered += kChunkSize) {
    const int64_t count = std::min(remaining_, kChunkSize);
    if (!file_.read(chunk, count)) return link_.Finish(status_, "Cannot read the file");
    remaining_ -= count;
    if (!link_.DeliverBody(AsBytes(std::string_view(chunk, count)))) return;
  }
  // With no body to send, as after 404, 416 or HEAD, this is reached in the first frame.
  if (remaining_ == 0) link_.Finish(status_, std::nullopt);
}

bool LocalTransfer::Open(const HttpRequest& request) {
  std::error_code error;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path_, error));
  if (!error) file_.open(path_, std::ios::binary);

  HttpHeaders headers;
  if (!file_.is_open()) {
    status_ = 404;
  } else if (const auto asked = request.RequestHeaders().Find("Range"); !asked) {
    status_ = 200;
    remaining_ = size;
  } else if (const auto range = ByteRange::FromRequest(*asked, size)) {
    status_ = 206;
    remaining_ = range->Size();
    file_.seekg(range->First);
    headers.Set("Content-Range", ContentRange{*range, size}.ToString());
  } else {
    status_ = 416;
  }
  headers.Set("Content-Length", NumberText(remaining_));
  // Cleared only after `Content-Length` is set, so HEAD still reports the size that GET would
  // deliver.
  if (request.Method() == "HEAD") remaining_ = 0;
  return link_.DeliverHead(status_, headers);
}

}  // namespace Engine
