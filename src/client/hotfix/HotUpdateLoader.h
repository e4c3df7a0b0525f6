#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/containers/Bytes.h"
#include "base/objects/Delegate.h"
#include "base/reflection/Module.h"
#include "base/values/Value.h"
#include "engine/loop/Steps.h"
#include "foundation/Vocabulary.h"

namespace RQFrame {

/// Loads the game's module out of its bundle and calls its entry. Main thread only.
struct HotUpdateLoader {
  static constexpr char kBundle[] = "hotfixdll.quab";

  /// Null stands for an asset that is missing, did not load or is no text data.
  using BytesCallback = Delegate<void(const std::optional<Bytes>& bytes)>;

  /// The metadata step and then `RunHotfix`. The module always comes from the bundle, whatever `runByDLL` says.
  static Steps IntoHotfix(bool runByDLL, std::string dllName, std::string typeName, std::string methodName,
                          std::vector<std::string> aotDlls);

  /// Loads the named blocks and hands them to the runtime. One that is missing gives an error line and is left out.
  static Steps LoadMetadataForAOTAssemblies(std::vector<std::string> aotDlls);
  static void LoadMetadataForAOTAssemblies(std::vector<Bytes> blocks);

  /// Loads `dllName` + ".dll" and ".pdb", and calls the entry. When either is missing, or the module is not signed for
  /// this package, there is an error line and none of its code runs. What the runtime or the entry throws passes on.
  static Steps RunHotfix(std::string dllName, std::string typeName, std::string methodName);

  /// Calls back in a later frame. The handle goes to the shared asset cache.
  static void LoadAsset(const std::string& dllName, BytesCallback callback);

  /// Calls a static method of one of the module's classes. `MissingMemberError` when there is none.
  static void Run(const Module& assembly, std::string_view typeName, std::string_view methodName,
                  std::span<const Value> parameters = {});
};

}  // namespace RQFrame
