#include "platform/modules/ModuleRuntime.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "base/ProcessWide.h"
#include "base/ScopeExit.h"
#include "base/reflection/Type.h"
#include "platform/modules/SignedImage.h"

namespace Engine {
namespace {

struct Version {
  const Module* Loaded = nullptr;
  Bytes Signature;
};

struct Runtime {
  std::string TrustedKey;
  std::map<std::string, Version> LatestByName;
  std::map<const Module*, Bytes> Symbols;
  std::vector<MetadataBlock> Metadata;
};

[[noreturn]] void ThrowSystemError() {
  throw ModuleLoadError("Cannot place the module in memory: " + std::generic_category().message(errno));
}

void WriteAndSeal(int descriptor, ByteView code) {
  while (!code.empty()) {
    const ssize_t written = write(descriptor, code.data(), code.size());
    if (written < 0 && errno != EINTR) ThrowSystemError();
    if (written > 0) code = code.subspan(written);
  }
  if (fcntl(descriptor, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) ThrowSystemError();
}

/// The code goes through a sealed file in memory, so nobody can change it between the check and the mapping.
void MapCode(const std::string& name, ByteView code) {
  const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (descriptor < 0) ThrowSystemError();
  // The loader knows a library by its path. A mapped module keeps its descriptor, or the next would be taken for it.
  bool mapped = false;
  const ScopeExit close_unless_mapped([&] {
    if (!mapped) close(descriptor);
  });

  WriteAndSeal(descriptor, code);

  const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
  mapped = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) != nullptr;
  if (!mapped) throw ModuleLoadError("Cannot load " + name + ": " + dlerror());
}

}  // namespace

void ModuleRuntime::TrustKey(std::string publicKey) { ProcessWide<Runtime>().TrustedKey = std::move(publicKey); }

const Module& ModuleRuntime::Load(const std::string& name, ByteView image, Bytes symbols) {
  Runtime& runtime = ProcessWide<Runtime>();
  if (runtime.TrustedKey.empty()) throw SignatureError("There is no key to check " + name + " against");
  const ByteView code = SignedImage::Open(image, runtime.TrustedKey);
  const ByteView signature = image.last(SignedImage::kSignatureSize);

  Version& latest = runtime.LatestByName[name];
  if (!std::ranges::equal(latest.Signature, signature)) {
    latest = {&Module::Collect(name, [&] { MapCode(name, code); }), {signature.begin(), signature.end()}};
    runtime.Symbols[latest.Loaded] = std::move(symbols);
  }
  return *latest.Loaded;
}

ByteView ModuleRuntime::SymbolsOf(const Module& module) {
  const auto& symbols = ProcessWide<Runtime>().Symbols;
  const auto found = symbols.find(&module);
  return found == symbols.end() ? ByteView() : found->second;
}

Value ModuleRuntime::Invoke(const Module& module, std::string_view typeName, std::string_view methodName,
                            std::span<const Value> arguments) {
  const Type* type = module.Find(typeName);
  if (!type) throw MissingMemberError(module.Name() + " has no class " + std::string(typeName));
  const Member* method = type->FindMember(methodName);
  if (!method || method->Kind() != MemberKind::Method || !method->IsStatic()) {
    throw MissingMemberError(type->FullName() + " has no static method " + std::string(methodName));
  }
  return method->Call({}, arguments);
}

MetadataResult ModuleRuntime::LoadMetadata(Bytes block, MetadataMode mode) {
  if (block.empty()) return MetadataResult::BadImage;
  auto& blocks = ProcessWide<Runtime>().Metadata;
  if (std::ranges::find(blocks, block, &MetadataBlock::Content) != blocks.end()) return MetadataResult::AlreadyLoaded;
  blocks.push_back({std::move(block), mode});
  return MetadataResult::Loaded;
}

const std::vector<MetadataBlock>& ModuleRuntime::Metadata() { return ProcessWide<Runtime>().Metadata; }

}  // namespace Engine
