#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bundles/AssetRequest.h"
#include "engine/bundles/BundleFormat.h"

namespace Engine {

class Bundle;
class BundleRequest;

/// Where a bundle looks for the others that it refers into, and how it takes faults in its files.
struct BundleSurroundings {
  /// The other bundle of that name, or null.
  std::function<std::shared_ptr<Bundle>(const std::string& name)> FindBundle;
  Strictness Faults = Strictness::Lenient;
};

/// An open bundle: named assets and scenes, held in memory so that its file may go. It is open while someone holds it
/// and has not unloaded it. Its assets find what they refer to in the other open bundles, so open its dependencies
/// before loading from it. Asset names match without regard to case. Main thread only.
///
/// Loading an asset again gives the same object for as long as that exists (see `UnusedAssets`). A template comes as a
/// detached `SceneObject`, or as a component of its root when that class is asked for.
class Bundle final : public EngineObject {
 public:
  // Bytes that are missing, are no bundle or have another CRC-32 than `crc` (0 accepts any) give an error line and no
  // bundle. `offset` bytes at the start of the file are skipped.

  static std::shared_ptr<Bundle> LoadFromFile(const std::string& path, uint32_t crc = 0, uint64_t offset = 0);
  static std::shared_ptr<Bundle> LoadFromMemory(ByteView bytes, uint32_t crc = 0);
  static std::shared_ptr<BundleRequest> LoadFromFileAsync(std::string path, uint32_t crc = 0, uint64_t offset = 0);
  static std::shared_ptr<BundleRequest> LoadFromMemoryAsync(Bytes bytes, uint32_t crc = 0);

  /// Opens contents that are at hand. Of several open bundles of one name, references go to the newest.
  static std::shared_ptr<Bundle> Open(BundleContents contents, Strictness faults = Strictness::Lenient);
  /// The newest first.
  static std::vector<std::shared_ptr<Bundle>> AllOpen();

  /// A bundle that does not count among the open ones.
  Bundle(BundleContents contents, BundleSurroundings surroundings);

  /// Null when there is no such asset of that class, or its file cannot be read.
  std::shared_ptr<EngineObject> LoadAsset(std::string_view name, const Type& type);
  /// All the assets of that class in the file that holds `name`.
  LoadedObjects LoadAssetWithSubAssets(std::string_view name, const Type& type = ClassOf<EngineObject>());
  LoadedObjects LoadAllAssets(const Type& type = ClassOf<EngineObject>());

  template <class T = EngineObject>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return Cast<T>(LoadAsset(name, ClassOf<T>()));
  }

  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name, const Type& type = ClassOf<EngineObject>());
  std::shared_ptr<AssetRequest> LoadAllAssetsAsync(const Type& type = ClassOf<EngineObject>());

  /// The file of a scene, for `SceneLoading`; null when the bundle has none of that name.
  const ContentFile* FindScene(std::string_view name) const;
  std::vector<std::shared_ptr<SceneObject>> ReadScene(const ContentFile& file);

  /// Closes the bundle, which then counts as destroyed and holds nothing. Assets taken from it stay as they are.
  void Unload();
  void DestroyNow() override { Unload(); }

  int64_t MemorySize() const override;

 private:
  struct Entry : BundleEntry {
    std::vector<std::weak_ptr<EngineObject>> Loaded;  // one for each listing
    bool IsBeingRead = false;
  };

  struct Slot {
    size_t Entry;
    size_t Asset;
  };

  std::vector<Slot> SlotsNamed(std::string_view name) const;
  std::shared_ptr<EngineObject> Load(Slot slot, const Type& type);
  void Read(Entry& entry);
  void CollectAssets(size_t entry, const Type& type, LoadedObjects& found);
  ReadRules RulesFor(const ContentFile& file);

  BundleSurroundings surroundings_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<Slot>> slots_by_name_;
};

/// A bundle that is read and checked on another thread. On the stepped clock it is done in the very next frame, so that
/// such runs repeat exactly.
class BundleRequest : public Operation {
 public:
  /// `source` names the bytes in the error line.
  BundleRequest(std::string source, std::function<BundleContents()> read);
  ~BundleRequest() override;

  /// Null until the request is done, and when it has failed.
  const std::shared_ptr<Bundle>& GetBundle() const { return bundle_; }

 protected:
  void OnConstructed() override { PollNextFrame(); }

 private:
  struct Reading;

  void PollNextFrame();
  void Poll();

  std::string source_;
  std::unique_ptr<Reading> reading_;
  std::shared_ptr<Bundle> bundle_;
};

/// The engine's storage for bundles, which a device may need a moment to mount.
struct BundleCache {
  static bool IsReady();
  /// It is ready from the start, unless a test says otherwise.
  static void SetReady(bool ready);
};

}  // namespace Engine
