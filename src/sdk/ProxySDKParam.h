#pragma once

#include <string>

namespace gd {

/// The query tables: each query's name stands for one answer of a device tool or an SDK family.
class ProxySDKParam {
 public:
  /// The empty text for an unknown name. A number is answered as decimal text.
  std::string getParam(const std::string& name, const std::string& param) const;
  /// False for an unknown name. No query uses `param`.
  bool getBool(const std::string& name, const std::string& param) const;
};

}  // namespace gd
