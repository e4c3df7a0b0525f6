#pragma once

#include <string>
#include <string_view>

#include "base/Errors.h"
#include "base/containers/Bytes.h"

namespace Engine {

/// Bytes are not what the owner of the key signed.
RQ_DECLARE_ERROR(SignatureError, Error);

/// The form in which a module's code travels: a shared object under an Ed25519 signature (docs/formats.md).
/// The packer makes keys and signs; the client only opens. Any thread.
///
/// Keys are PEM text. A text that is no Ed25519 key of the right kind is a `FormatError`.
struct SignedImage {
  static constexpr size_t kSignatureSize = 64;
  /// Where the public key lies in the package's streaming-assets folder.
  static constexpr std::string_view kPublicKeyFile = "ModuleKey.pem";

  static std::string MakePrivateKey();
  static std::string PublicKeyOf(std::string_view privateKey);

  /// The same code and key always give the same image.
  static Bytes Sign(ByteView sharedObject, std::string_view privateKey);

  /// The shared object inside `image`. Throws `SignatureError` unless every byte is as it was signed.
  static ByteView Open(ByteView image, std::string_view publicKey);
};

}  // namespace Engine
