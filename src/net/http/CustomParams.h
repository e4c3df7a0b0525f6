#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/containers/OrderedMap.h"
#include "foundation/Vocabulary.h"
#include "platform/http/PostForm.h"

namespace RQFrame {

/// The parameters of a request, as texts in the order of their addition. A key that is added again keeps its first
/// value.
class CustomParams {
 public:
  /// An absent value is reported on the console and leaves the key free.
  void AddField(const std::string& key, std::optional<std::string> value);
  void AddField(const std::string& key, int64_t value);

  /// The empty text for a key that was never added.
  std::string GetParamValue(const std::string& target) const;

  PostForm GetPostForm() const;
  /// "a=1&b=2", with nothing escaped: the form that the gateways read.
  std::string GetSendData() const;
  /// `{"a": "1","b": "2"}`.
  std::string ToJson() const;

 private:
  OrderedMap<std::string, std::string> params_;
};

}  // namespace RQFrame
