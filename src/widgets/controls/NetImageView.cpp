/*
 * Requests a picture for a URL, and puts the answer on the image as a new sprite. `Load` first
 * withdraws the previous request, then records the new one, and only then asks the downloader,
 * which may answer inside that call. `OnImageDownloaded` drops answers for another URL, updates
 * the image and the state, and calls the callback last, as that may start the next load.
 */
#include "widgets/controls/NetImageView.h"

#include "base/ScopeExit.h"
#include "base/reflection/Register.h"
#include "download/images/DownloadService.h"
#include "foundation/config/RQFrameConfig.h"
#include "foundation/log/Log.h"

namespace RQFrame {

RQ_CLASS(NetImageView, RQUIBehaviour)
    .Field("ImageGo", &NetImageView::ImageGo)
    .With(UIObjectAttribute("Image"))
    .Property("DownloadUrl", &NetImageView::DownloadUrl)
    .Property("IsLoaded", &NetImageView::IsLoaded)
    .Property("LoadFailed", &NetImageView::LoadFailed);

void NetImageView::Load(std::string url, bool cacheInMemory, bool needHideImage, bool isAgainLoad,
                        LoadedCallback callback, bool needResetDefaultImg) {
  Load(std::move(url), cacheInMemory, RQFrameConfig::Instance()->GetDefautCacheInfo(), needHideImage, isAgainLoad,
       std::move(callback), needResetDefaultImg);
}

void NetImageView::Load(std::string url, bool cacheInMemory, const std::shared_ptr<DownloadCacheInfo>& cacheInfo,
                        bool needHideImage, bool isAgainLoad, LoadedCallback callback, bool needResetDefaultImg) {
  // Has to come first: it needs the URL and the downloader of the previous load, which are
  // overwritten below.
  Withdraw();
  ++loads_begun_;
  is_loaded_ = false;
  if (!ImageGo) InitObjectProperty();
  // Before creation has run, nothing has saved the default yet, and the picture may replace it
  // during this call.
  if (!Awaked() && !default_sprite_) SaveDefaultImageSprite();
  if (ImageGo && needHideImage) ImageGo->SetActive(false);
  if (needResetDefaultImg) ReSetDefaultImage();
  url_ = url;
  cache_in_memory_ = cacheInMemory;
  // The callback of an unanswered earlier load is dropped here without being called.
  on_loaded_ = std::move(callback);

  auto* service = Services::GetService<DownloadService>();
  const auto downloader = service ? service->GetDownloader(cacheInfo) : nullptr;
  downloader_ = downloader;
  if (!downloader) return;
  // Passes the local `url`, which stays the same even if a callback starts another load and
  // changes `url_`.
  downloader->LoadFromCacheOrDownloadToBehaviour(url, cacheInMemory, Bind(this, &NetImageView::OnImageDownloaded),
                                                 isAgainLoad, {}, this);
}

void NetImageView::SaveDefaultImageSprite() {
  if (const auto image = GetImage()) default_sprite_ = image->GetSprite();
}

void NetImageView::ReSetDefaultImage() {
  if (const auto image = GetImage(); image && IsAlive(default_sprite_)) image->SetSprite(default_sprite_);
}

void NetImageView::OnCreated() {
  // The base's creation may bind `ImageGo` itself, so an object set beforehand is put back
  // afterwards.
  const Handle<SceneObject> chosen = ImageGo;
  RQUIBehaviour::OnCreated();
  if (chosen) ImageGo = chosen;
  // A view that was loaded before it was first shown has saved the default already.
  if (!default_sprite_) SaveDefaultImageSprite();
}

void NetImageView::OnDestroyed() {
  Withdraw();
  RQUIBehaviour::OnDestroyed();
}

void NetImageView::OnDiscarded() {
  Withdraw();
  RQUIBehaviour::OnDiscarded();
}

void NetImageView::OnImageDownloaded(const std::string& url, const std::shared_ptr<Texture2D>& picture,
                                     const std::optional<std::string>& error) {
  // An answer that is already being handed round can no longer be withdrawn.
  if (url != url_) return;
  if (error) Log::Error("图片下载失败：" + *error);
  if (!picture) Log::InfoToFile("failed to download net image: " + url);
  load_failed_ = !picture;
  // After a failure, an image hidden by `needHideImage` stays hidden.
  if (picture && ImageGo) {
    ImageGo->SetActive(true);
    if (const auto image = GetImage()) image->SetSprite(New<Sprite>(picture));
  }

  // Runs after the callback has returned. If load 3 is answered and its callback begins load 4,
  // the counts differ and load 3 does not mark the view as loaded. `|=` keeps a true that load 4
  // has set by being answered at once.
  const ScopeExit finish([this, answered = loads_begun_] { is_loaded_ |= loads_begun_ == answered; });
  // Emptied before the call, so that it runs once and a `Load` inside it can store its own
  // callback.
  if (const LoadedCallback callback = std::exchange(on_loaded_, nullptr)) callback(this, !load_failed_);
}

void NetImageView::Withdraw() {
  if (const auto downloader = downloader_.lock())
    downloader->UnLoad(url_, Bind(this, &NetImageView::OnImageDownloaded));
}

}  // namespace RQFrame
