#include "base/crypto/Des.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "base/Errors.h"

namespace Engine {
namespace {

constexpr size_t kBlockSize = 8;

Bytes Run(ByteView input, ByteView key, ByteView vector, bool encrypt) {
  if (key.size() != kBlockSize || vector.size() != kBlockSize) throw ArgumentError("A DES key and vector are 8 bytes.");
  if (input.size() > INT_MAX - kBlockSize) throw OutOfRangeError("Too many bytes for one DES message.");

  // OpenSSL 3 offers single DES only in its legacy module; triple DES with one key three times is the same cipher.
  uint8_t triple_key[3 * kBlockSize];
  for (size_t i = 0; i < sizeof triple_key; ++i) triple_key[i] = key[i % kBlockSize];

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  Bytes output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit(context.get(), EVP_des_ede3_cbc(), triple_key, vector.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal(context.get(), output.data() + body, &tail)) {
    ERR_clear_error();  // or this thread's next TLS call would take the failure for its own
    throw FormatError("The enciphered data has a bad length or padding.");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Bytes DesEncrypt(ByteView plain, ByteView key, ByteView vector) { return Run(plain, key, vector, true); }
Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView vector) { return Run(cipher, key, vector, false); }

}  // namespace Engine
