/*
 * Ties an OpenGL id to the function that deletes it, and can be moved but not copied.
 */
#pragma once

#include <utility>

namespace Engine {

/// Owns one OpenGL object.
class GlObject {
 public:
  using Generate = void (*)(int count, unsigned* ids);
  using Delete = void (*)(int count, const unsigned* ids);

  GlObject() = default;
  GlObject(unsigned id, Delete remove) : id_(id), remove_(remove) {}
  GlObject(Generate generate, Delete remove) : remove_(remove) { generate(1, &id_); }
  GlObject(GlObject&& other) noexcept { *this = std::move(other); }
  // Swapping hands the old id to `other`, whose destructor deletes it; a moved-from new object is
  // left with 0, which is skipped.
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(remove_, other.remove_);
    return *this;
  }
  ~GlObject() {
    if (id_) remove_(1, &id_);
  }

  /// 0 for none.
  unsigned Id() const { return id_; }

 private:
  unsigned id_ = 0;
  Delete remove_ = nullptr;
};

}  // namespace Engine
