#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/containers/OrderedMap.h"
#include "foundation/Vocabulary.h"
#include "platform/http/PostForm.h"

namespace RQFrame {

/// The game's twin of `CustomParams`: it keeps integers apart from texts, and stores an absent text too.
class HttpParams {
 public:
  enum class VALUE_TYPE { VALUE_TYPE_STRING, VALUE_TYPE_INT };

  void AddField(const std::string& key, std::optional<std::string> value);
  void AddField(const std::string& key, int32_t value);

  /// Throws `ArgumentNullError` when a text is absent.
  PostForm GetPostForm() const;
  /// "a=1&b=2&": every pair ends with "&", and nothing is escaped.
  std::string GetSendData() const;
  /// `{"a": "1","b": "2"}`: integers are quoted too.
  std::string ToJson() const;

 private:
  struct Data {
    VALUE_TYPE Type;
    std::optional<std::string> Text;
    int32_t Number = 0;

    std::string ToString() const;
  };

  OrderedMap<std::string, Data> params_;
};

}  // namespace RQFrame
