#include "engine/bundles/AssetRequest.h"

#include "engine/EngineLog.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {

void AssetRequest::OnConstructed() { FrameLoop::Post(Bind(this, &AssetRequest::Run)); }

void AssetRequest::Run() {
  Guarded([this] { assets_ = std::exchange(load_, nullptr)(); });
  std::erase(assets_, nullptr);
  Complete();
}

}  // namespace Engine
