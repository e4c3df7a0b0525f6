#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers/Bytes.h"
#include "base/reflection/Module.h"
#include "base/values/Value.h"

namespace Engine {

/// The system's loader refused a correctly signed module: it is for another machine, or needs what this host lacks.
RQ_DECLARE_ERROR(ModuleLoadError, Error);

/// Whether a metadata block describes exactly what was compiled ahead of time, or may describe more.
enum class MetadataMode { Exact, SuperSet };
enum class MetadataResult { Loaded, AlreadyLoaded, BadImage };

struct MetadataBlock {
  Bytes Content;
  MetadataMode Mode;
};

/// Loads the game's code while the client runs. A module is a shared object linked against this library, so it sees
/// the host's singletons, and its `RQ_CLASS` lines add to the class registry. Nothing is unloaded. Main thread only.
struct ModuleRuntime {
  /// The PEM public key that modules must be signed for; until it is given, all are refused.
  /// It must come from the installed package, never from a download.
  static void TrustKey(std::string publicKey);

  /// Checks `image` (see `SignedImage`), and only then maps it and runs its initialisers. Loading the same image under
  /// the same name again gives the same module; another image is a new version, whose classes replace the earlier ones.
  /// Throws `SignatureError` or `ModuleLoadError`.
  static const Module& Load(const std::string& name, ByteView image, Bytes symbols = {});

  /// The debug symbols that came with a module. They are not signed, so the runtime keeps them without reading them.
  static ByteView SymbolsOf(const Module& module);

  /// Calls a static method of a class that `module` registered. Throws `MissingMemberError` when either is missing.
  static Value Invoke(const Module& module, std::string_view typeName, std::string_view methodName,
                      std::span<const Value> arguments = {});

  /// Takes the description of a library that was compiled into the host. Native modules are bound by the system's
  /// loader and need none, so blocks are only kept, each once. An empty block is a bad image.
  static MetadataResult LoadMetadata(Bytes block, MetadataMode mode);
  /// In order of loading.
  static const std::vector<MetadataBlock>& Metadata();
};

}  // namespace Engine
