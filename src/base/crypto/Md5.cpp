/*
 * Computes MD5 through OpenSSL, in one call for bytes in memory and block by block for a stream.
 * Any step that does not report success throws.
 */
#include "base/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "base/Errors.h"
#include "base/io/Stream.h"

namespace Engine {
namespace {

void Check(int result) {
  if (result != 1) throw NotSupportedError("MD5 is not available.");
}

}  // namespace

Md5Digest Md5(ByteView bytes) {
  Md5Digest digest;
  Check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
  return digest;
}

Md5Digest Md5(Stream& stream) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Check(EVP_DigestInit(context.get(), EVP_md5()));
  // Blocks are hashed as they arrive, so the stream is not held in memory whole. If a step throws,
  // the context is still freed.
  stream.ReadBlocks([&context](ByteView block) { Check(EVP_DigestUpdate(context.get(), block.data(), block.size())); });
  Md5Digest digest;
  Check(EVP_DigestFinal(context.get(), digest.data(), nullptr));
  return digest;
}

}  // namespace Engine
