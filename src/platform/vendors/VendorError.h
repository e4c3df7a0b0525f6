#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// How a vendor's SDK reports a failure.
struct VendorError {
  int32_t Code = 0;
  std::string Message;

  std::string ToString() const { return std::to_string(Code) + ": " + Message; }
};

}  // namespace Engine
