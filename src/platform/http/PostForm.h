#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Named fields that travel URL-encoded as the body of a POST, in the order in which they were added.
class PostForm {
 public:
  void AddField(std::string_view name, std::string_view value);
  void AddField(std::string_view name, int32_t value);

  /// The encoded body, as in "a=1&b=x%20y".
  const std::string& Body() const { return body_; }

 private:
  std::string body_;
};

}  // namespace Engine
