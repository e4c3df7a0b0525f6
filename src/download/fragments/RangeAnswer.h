#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Vocabulary.h"
#include "platform/http/HttpHeaders.h"

namespace RQFrame {

/// How many bytes of an answer's body may be written at `offset` of the file that was asked for, at most. It is 0
/// unless the answer is a 206 that starts there, or a 200 when `offset` is 0; when it is compressed; and when it states
/// another size than `file_size`.
int64_t WritableBytesOf(int64_t status, const HttpHeaders& headers, int64_t offset, std::optional<int64_t> file_size);

/// Whether the answer to a request for a range inside a file of `file_size` bytes shows that the file has another size.
bool ShowsAnotherSize(int64_t status, const HttpHeaders& headers, int64_t file_size);

}  // namespace RQFrame
