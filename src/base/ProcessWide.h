#pragma once

namespace Engine {

/// The process's one `T`, made on first use. It is never destructed, so it can be used from any thread and from any
/// other static's destructor while the process ends.
template <class T>
T& ProcessWide() {
  static T& instance = *new T();
  return instance;
}

}  // namespace Engine
