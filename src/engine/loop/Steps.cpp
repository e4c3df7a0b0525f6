/*
 * Runs a coroutine that returns `Steps` as an iterator, one resume for each `MoveNext`.
 * `get_return_object` gives the caller an iterator that owns the coroutine's frame; a yield leaves
 * its value in the promise, where `Current` reads it. The frame is destroyed at its end, after an
 * exception, or with the iterator.
 */
#include "engine/loop/Steps.h"

#include <utility>

namespace Engine {

class StepsPromise::Coroutine final : public IIterator {
 public:
  explicit Coroutine(StepsPromise& promise) : frame_(std::coroutine_handle<StepsPromise>::from_promise(promise)) {}
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() override { Drop(); }

  bool MoveNext() override {
    if (!frame_) return false;
    if (std::exchange(is_running_, true)) throw InvalidOperationError("a routine cannot step itself");
    frame_.resume();
    is_running_ = false;
    if (!frame_.done()) return true;

    // Copied out first, since `Drop` destroys the promise that holds it.
    const std::exception_ptr error = frame_.promise().error_;
    Drop();
    if (error) std::rethrow_exception(error);
    return false;
  }

  Yield Current() const override { return frame_ ? frame_.promise().current_ : Yield(); }

 private:
  /// Lets go of the locals, the parameters and, last, the pinned object.
  void Drop() {
    if (!frame_) return;
    // A local's destructor may still use the object, so the pin must outlive the frame.
    const auto pinned = std::move(frame_.promise().pinned_);
    // Nulled before the destruction, so that a destructor that comes back here finds no frame.
    std::exchange(frame_, nullptr).destroy();
  }

  std::coroutine_handle<StepsPromise> frame_;
  bool is_running_ = false;
};

Steps StepsPromise::get_return_object() { return std::make_shared<Coroutine>(*this); }

// By value: the step may overwrite the `Steps` through which it was called.
std::shared_ptr<IIterator> Steps::Iterator() const {
  if (!iterator_) throw NullReferenceError("the iterator is null");
  return iterator_;
}

bool Steps::MoveNext() const { return Iterator()->MoveNext(); }

Yield Steps::Current() const { return Iterator()->Current(); }

void Steps::Reset() const { Iterator()->Reset(); }

}  // namespace Engine
