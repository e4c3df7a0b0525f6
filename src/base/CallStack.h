#pragma once

#include <string>

namespace Engine {

/// The calls that led to a place in the code. Taking one is cheap; the names are looked up only for its text.
class CallStack {
 public:
  static CallStack Here() noexcept;

  /// A line "  at ..." for each call, innermost first. A function that is not exported shows as its module and offset,
  /// which a symboliser turns into a line of source.
  std::string ToString() const;

 private:
  static constexpr int kMostFrames = 20;

  void* frames_[kMostFrames] = {};
  int size_ = 0;
};

/// A C++ symbol or type name as it is written in source.
std::string Demangle(const char* name);

}  // namespace Engine
