/*
 * Asks Android for the covered screen height and keeps worker threads attached to Java for the
 * length of a call.
 */
#include "foundation/system/Native.h"

#include "foundation/log/Log.h"
#include "foundation/system/RQApplication.h"
#include "platform/java/AndroidPlayer.h"

namespace RQFrame {

int32_t Native::GetKeyboardHeight() {
  int32_t height = 0;
  Log::Try([&height] { height = AndroidPlayer::CoveredHeight(AndroidPlayer::CurrentActivity()); });
  return height;
}

Native::Attachment::Attachment()
    : is_outermost_(!RQApplication::IsMainThread() && !Java::Runtime().IsThreadAttached()) {
  // In nested calls the inner Attachment finds the thread attached, so its flag is false and its
  // destructor does nothing.
  if (is_outermost_) Java::Runtime().AttachThread();
}

Native::Attachment::~Attachment() {
  if (is_outermost_) Java::Runtime().DetachThread();
}

}  // namespace RQFrame
