#include "net/channels/AChannel.h"

#include "net/channels/AService.h"

namespace RQFrame {

void AChannel::Dispose() {
  if (IsDisposed()) return;
  const auto self = Shared(this);  // the service may be the last owner
  RQObject::Dispose();
  // Subscribers often hold the session, which holds this channel.
  ErrorCallback.Clear();
  ReadCallback.Clear();
  if (const auto service = Service()) service->Remove(Id());
}

void AChannel::OnError(int32_t error) {
  Error = error;
  if (!IsDisposed()) ErrorCallback(Shared(this), error);
}

}  // namespace RQFrame
