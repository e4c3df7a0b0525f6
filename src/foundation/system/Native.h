#pragma once

#include <concepts>
#include <cstdint>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Helpers for code that calls Android's Java side.
class Native {
 public:
  /// The pixels of the screen's height that the window does not show. A failure is logged and gives 0.
  static int32_t GetKeyboardHeight();

  /// Runs `call` and gives its result. A worker thread is attached to the Java virtual machine for as long as the
  /// outermost such call lasts, however that ends.
  template <std::invocable Call>
  static decltype(auto) JNICall(Call&& call) {
    const Attachment attachment;
    return call();
  }

 private:
  /// Undoes only what it did itself, so it leaves alone a thread that was already attached.
  class Attachment {
   public:
    Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment();

   private:
    bool is_outermost_;
  };
};

}  // namespace RQFrame
