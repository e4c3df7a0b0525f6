/*
 * Holds one reference per handle and tag, so an asset added under two tags stays retained until
 * both are cleared; clearing takes the tag out before it releases, and an unknown tag does
 * nothing.
 */
#include "assets/service/AssetsReferenceService.h"

#include "base/reflection/Register.h"

namespace RQFrame {

RQ_CLASS(AssetsReferenceService, Object);

void AssetsReferenceService::AddAssetRef(const std::string& tag, const std::shared_ptr<LoadedAsset>& handle) {
  ReleaseList& handles = handles_by_tag_[tag];
  if (handles.Contains(handle)) return;
  ExtendRefCount::Retain(handle);
  handles.Add(handle);
}

void AssetsReferenceService::ClearAssetsRef(const std::string& tag) {
  const auto tagged = handles_by_tag_.extract(tag);
  if (!tagged) return;
  for (const auto& handle : tagged.mapped()) ExtendRefCount::Release(handle);
}

}  // namespace RQFrame
