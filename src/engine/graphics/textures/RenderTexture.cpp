/*
 * Creates render textures, lends them from a pool and remembers the active one. `GetTemporary`
 * takes an idle texture or makes one and notes it as on loan; `ReleaseTemporary` moves it back
 * among the idle. Pool and active texture are shared by the whole process, and the pool is tidied
 * before each use.
 */
#include "engine/graphics/textures/RenderTexture.h"

#include <algorithm>

#include "base/ProcessWide.h"
#include "base/reflection/Register.h"
#include "engine/graphics/gl/GlDevice.h"

namespace Engine {
namespace {

/// Enough for a blur and an image effect side by side; sizes that are no longer asked for drop out.
constexpr size_t kMostIdle = 8;

struct Pool {
  /// The most recently released comes last.
  std::vector<std::shared_ptr<RenderTexture>> Idle;
  // Handles only, so that a texture goes away when its borrower drops it.
  std::vector<Handle<RenderTexture>> OnLoan;
};

struct ActiveTexture {
  Handle<RenderTexture> Current;
};

/// A borrower may destroy or drop its texture in place of releasing it.
Pool& TidyPool() {
  auto& pool = ProcessWide<Pool>();
  std::erase_if(pool.Idle, [](const auto& texture) { return texture->IsDestroyed(); });
  std::erase_if(pool.OnLoan, [](const auto& texture) { return !texture; });
  return pool;
}

}  // namespace

RQ_CLASS(RenderTexture, Texture)
    .Property("DepthBits", &RenderTexture::DepthBits)
    .Property("AntiAliasing", &RenderTexture::AntiAliasing);

RenderTexture::RenderTexture(int width, int height, int depth_bits, int anti_aliasing)
    : width_(width), height_(height), depth_bits_(depth_bits), anti_aliasing_(anti_aliasing) {
  Picture::CheckSize(width, height);
  if (anti_aliasing < 1) throw OutOfRangeError("a render texture needs at least one sample for each pixel");
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth_bits, int anti_aliasing) {
  Pool& pool = TidyPool();
  // All four settings must match exactly; a larger texture will not do.
  const auto idle = std::ranges::find_if(pool.Idle, [&](const auto& texture) {
    return texture->width_ == width && texture->height_ == height && texture->depth_bits_ == depth_bits &&
           texture->anti_aliasing_ == anti_aliasing;
  });

  std::shared_ptr<RenderTexture> texture;
  if (idle == pool.Idle.end()) {
    texture = New<RenderTexture>(width, height, depth_bits, anti_aliasing);
  } else {
    texture = std::move(*idle);
    pool.Idle.erase(idle);
    // The last borrower may have changed these two.
    texture->Filter = FilterMode::Bilinear;
    texture->Wrap = TextureWrap::Clamp;
  }
  pool.OnLoan.emplace_back(texture);
  return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!IsAlive(texture)) return;
  Pool& pool = TidyPool();
  // Taken off the loans before it becomes idle, so a second release throws, and no texture can be
  // idle twice and lent to two borrowers.
  if (std::erase(pool.OnLoan, texture.get()) == 0) throw ArgumentError("the render texture is not on loan");
  // The front has been idle longest.
  if (pool.Idle.size() == kMostIdle) pool.Idle.erase(pool.Idle.begin());
  pool.Idle.push_back(texture);
}

int RenderTexture::TemporaryCount() { return static_cast<int>(TidyPool().OnLoan.size()); }

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  RenderTexture* active = ProcessWide<ActiveTexture>().Current.Get();
  return active ? Shared(active) : nullptr;
}

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) {
  ProcessWide<ActiveTexture>().Current = texture;
}

Picture RenderTexture::ReadPixels() const { return GlDevice::Get().ReadPixels(*this); }

int64_t RenderTexture::MemorySize() const {
  // Four bytes of colour for each sample, and four more with depth: 64 by 64 with 4 samples and
  // depth makes 131072.
  return IsDestroyed() ? 0 : int64_t{width_} * height_ * anti_aliasing_ * (depth_bits_ > 0 ? 8 : 4);
}

}  // namespace Engine
