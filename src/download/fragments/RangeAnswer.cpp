#include "download/fragments/RangeAnswer.h"

#include "base/text/Text.h"
#include "platform/http/ByteRange.h"

namespace RQFrame {

int64_t WritableBytesOf(int64_t status, const HttpHeaders& headers, int64_t offset, std::optional<int64_t> file_size) {
  const auto is_this_file = [&](std::optional<int64_t> stated) { return !stated || !file_size || stated == file_size; };
  if (!EqualIgnoringCase(headers.Find("Content-Encoding").value_or("identity"), "identity")) return 0;
  if (status == 200) return offset == 0 && is_this_file(headers.ContentLength()) ? INT64_MAX : 0;

  const auto stated = ContentRange::Parse(headers.Find("Content-Range").value_or(""));
  const bool fits = status == 206 && stated && stated->Range.First == offset && is_this_file(stated->Total);
  return fits ? stated->Range.Size() : 0;
}

bool ShowsAnotherSize(int64_t status, const HttpHeaders& headers, int64_t file_size) {
  if (status == 416) return true;  // The range lies behind the file's end.
  const auto stated = ContentRange::Parse(headers.Find("Content-Range").value_or(""));
  return status == 206 && stated && stated->Total.value_or(file_size) != file_size;
}

}  // namespace RQFrame
