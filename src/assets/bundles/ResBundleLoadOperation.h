#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/Bundle.h"
#include "engine/loop/Steps.h"
#include "foundation/Vocabulary.h"

// Made and ticked by `ResBundleManager`. Main thread only.

namespace RQFrame {

/// Waits until the bundle table has a bundle and its dependencies, then has the engine load something from it. Poll
/// `IsDone`, or yield the operation in a routine. When the bundle fails or leaves the table, the operation is done
/// without a result, for good.
class ResBundleLoadOperation : public Object, public IIterator {
 public:
  bool MoveNext() override { return !IsDone(); }
  Yield Current() const override { return nullptr; }
  void Reset() override {}

  /// For the table, once a frame. False when it need not call again; the engine's load then goes on by itself.
  virtual bool Update();
  /// Each call on a failed operation logs the error.
  virtual bool IsDone() const;
  bool HasFailed() const { return stage_ == Stage::Failed; }

 protected:
  explicit ResBundleLoadOperation(std::string bundle_name) : bundle_name_(std::move(bundle_name)) {}

  /// Starts the engine's load; null when there is nothing more to wait for. The engine may have destroyed `bundle`.
  virtual std::shared_ptr<Operation> Begin(Bundle& bundle) = 0;
  virtual void ReportError(const std::string& error) const;

  const std::string& BundleName() const { return bundle_name_; }
  /// Null until the engine's load has begun.
  const std::shared_ptr<Operation>& Request() const { return request_; }
  void Fail(std::string error);

 private:
  enum class Stage { Waiting, Begun, Failed };

  std::string bundle_name_;
  Stage stage_ = Stage::Waiting;
  std::string error_;
  std::shared_ptr<Operation> request_;
};

/// An operation whose result is assets.
class ResBundleLoadAssetOperation : public ResBundleLoadOperation {
 public:
  /// Null until the operation is done, and when there is no such asset or it is not a `T`.
  template <class T = EngineObject>
  std::shared_ptr<T> GetAsset() const {
    const AssetRequest* request = FinishedRequest();
    return request ? request->GetAsset<T>() : nullptr;
  }
  virtual std::optional<LoadedObjects> GetAllAsset() const { return std::nullopt; }

 protected:
  using ResBundleLoadOperation::ResBundleLoadOperation;

  const AssetRequest* FinishedRequest() const;
};

/// Loads one asset; without an asset name, only the bundle.
class ResBundleLoadAssetOperationFull : public ResBundleLoadAssetOperation {
 public:
  ResBundleLoadAssetOperationFull(std::string bundle_name, std::string asset_name, const Type& type);

 protected:
  std::shared_ptr<Operation> Begin(Bundle& bundle) override;

  const Type& AssetType() const { return type_; }
  /// Fails the operation, with a warning, when the engine has destroyed the bundle.
  bool CheckIsOpen(const Bundle& bundle);

 private:
  std::string asset_name_;
  const Type& type_;
};

/// Loads the engine's manifest into the table's internal or external slot.
class ResBundleLoadManifestOperation : public ResBundleLoadAssetOperationFull {
 public:
  ResBundleLoadManifestOperation(std::string bundle_name, std::string asset_name, const Type& type, bool external);

  bool Update() override;

 private:
  bool is_external_;
};

/// Loads all the assets of a type, whatever the asset name.
class ResBundleLoadAllAssetOperation : public ResBundleLoadAssetOperationFull {
 public:
  using ResBundleLoadAssetOperationFull::ResBundleLoadAssetOperationFull;

  std::optional<LoadedObjects> GetAllAsset() const override;

 protected:
  std::shared_ptr<Operation> Begin(Bundle& bundle) override;
  void ReportError(const std::string& error) const override;
};

/// Loads a scene, beside the open ones or in their place.
class ResBundleLoadLevelOperation : public ResBundleLoadOperation {
 public:
  ResBundleLoadLevelOperation(std::string bundle_name, std::string level_name, bool is_additive);

 protected:
  std::shared_ptr<Operation> Begin(Bundle& bundle) override;

 private:
  std::string level_name_;
  bool is_additive_;
};

}  // namespace RQFrame
