/*
 * Fetches a module and its metadata from one bundle and starts it. The metadata blocks go to the
 * runtime first; then the module's image and symbols are fetched, the image's signature is checked
 * and the entry is invoked. Both stages send out all their requests up front and then yield until
 * every answer is in. Answers arrive through callbacks that write into state shared with the
 * waiting routine.
 */
#include "client/hotfix/HotUpdateLoader.h"

#include "assets/ResourceUtil.h"
#include "engine/content/TextData.h"
#include "foundation/log/Log.h"
#include "platform/modules/ModuleRuntime.h"
#include "platform/modules/SignedImage.h"

namespace RQFrame {
namespace {

/// One load's result. The callback shares it, since the routine that waits for it may be stopped first.
struct Arrival {
  bool HasCome = false;
  std::optional<Bytes> Content;
};

// Returns at once with an empty `Arrival`, which the caller polls. A failed load also sets
// `HasCome`, with null content, so that the wait ends either way.
std::shared_ptr<Arrival> Request(const std::string& name) {
  const auto arrival = std::make_shared<Arrival>();
  HotUpdateLoader::LoadAsset(name, [arrival](const std::optional<Bytes>& bytes) { *arrival = {true, bytes}; });
  return arrival;
}

/// Null for an image that the package's key does not vouch for.
const Module* LoadIfSigned(const std::string& name, const Bytes& image, Bytes symbols) {
  // Only a refused signature becomes null. Any other exception passes through `RunHotfix` to
  // whoever runs it.
  try {
    return &ModuleRuntime::Load(name, image, std::move(symbols));
  } catch (const SignatureError& error) {
    Log::Warning("[HotUpdateLoader] " + Describe(error));
    return nullptr;
  }
}

}  // namespace

Steps HotUpdateLoader::IntoHotfix(bool /*runByDLL*/, std::string dllName, std::string typeName, std::string methodName,
                                  std::vector<std::string> aotDlls) {
  Log::InfoTag("热更代码-DLL运行");
  co_yield LoadMetadataForAOTAssemblies(std::move(aotDlls));
  co_yield RunHotfix(std::move(dllName), std::move(typeName), std::move(methodName));
}

Steps HotUpdateLoader::LoadMetadataForAOTAssemblies(std::vector<std::string> aotDlls) {
  struct Collected {
    size_t Answers = 0;
    std::vector<Bytes> Blocks;
  };
  const auto collected = std::make_shared<Collected>();
  for (const std::string& name : aotDlls) {
    LoadAsset(name, [collected, name](const std::optional<Bytes>& block) {
      // Counted before the null check, because the loop below waits for as many answers as there
      // are names. With seven names and one missing block, `Answers` reaches 7 and `Blocks` holds
      // 6; counting successes alone would wait for ever.
      ++collected->Answers;
      if (!block) return Log::Error("加载AOT Dll失败：" + name);
      // Blocks are kept in the order of their arrival, which need not be that of the names.
      collected->Blocks.push_back(*block);
      Log::InfoToFile("加载AOT Dll成功：" + name);
    });
  }
  while (collected->Answers < aotDlls.size()) co_yield nullptr;
  LoadMetadataForAOTAssemblies(std::move(collected->Blocks));
}

void HotUpdateLoader::LoadMetadataForAOTAssemblies(std::vector<Bytes> blocks) {
  for (Bytes& block : blocks) ModuleRuntime::LoadMetadata(std::move(block), MetadataMode::SuperSet);
}

Steps HotUpdateLoader::RunHotfix(std::string dllName, std::string typeName, std::string methodName) {
  const auto image = Request(dllName + ".dll");
  const auto symbols = Request(dllName + ".pdb");
  while (!image->HasCome || !symbols->HasCome) co_yield nullptr;

  // Taking this case first is what lets the next branch dereference the symbols: there, an image
  // implies symbols. A missing image and a refused signature both end in the last branch, the
  // latter after its own warning.
  if (image->Content && !symbols->Content) {
    Log::Error("热更PDB加载失败：" + dllName);
  } else if (const Module* module =
                 image->Content ? LoadIfSigned(dllName, *image->Content, std::move(*symbols->Content)) : nullptr) {
    Run(*module, typeName, methodName);
  } else {
    Log::Error("热更DLL加载失败：" + dllName);
  }
}

void HotUpdateLoader::LoadAsset(const std::string& dllName, BytesCallback callback) {
  ResourceUtil::LoadAssetToCache<EngineObject>(
      kBundle, dllName, [callback](const std::shared_ptr<EngineObject>& asset, const std::string&) {
        const auto data = Cast<TextData>(asset);
        if (callback) callback(IsAlive(data) ? std::optional(data->Data()) : std::nullopt);
      });
}

void HotUpdateLoader::Run(const Module& assembly, std::string_view typeName, std::string_view methodName,
                          std::span<const Value> parameters) {
  ModuleRuntime::Invoke(assembly, typeName, methodName, parameters);
}

}  // namespace RQFrame
