#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/services/Services.h"

namespace RQFrame {

/// Services by the type that they were added under. It keeps them in memory.
class ServiceTable {
 public:
  /// A second service under the same type is an `ArgumentError`, and the first stays.
  void Add(const Type& type, IService* service);
  /// Null when nothing stands under that type.
  IService* Find(const Type& type) const;
  void Clear() { std::exchange(services_, {}); }

 private:
  std::unordered_map<const Type*, std::shared_ptr<IService>> services_;
};

}  // namespace RQFrame
