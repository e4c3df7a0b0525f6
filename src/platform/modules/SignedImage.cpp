#include "platform/modules/SignedImage.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Engine {
namespace {

constexpr std::string_view kMarker = "RQCODE01";

template <auto Free>
struct FreeWith {
  void operator()(auto* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, FreeWith<EVP_PKEY_free>>;
using Buffer = std::unique_ptr<BIO, FreeWith<BIO_free>>;
using Context = std::unique_ptr<EVP_MD_CTX, FreeWith<EVP_MD_CTX_free>>;

/// Also empties the thread's error queue, where a left-over entry would confuse the next TLS call.
template <class Failure = Error>
void Require(bool succeeded, const char* message) {
  if (succeeded) return;
  ERR_clear_error();
  throw Failure(message);
}

Key ReadKey(std::string_view pem, decltype(PEM_read_bio_PUBKEY)* read, const char* complaint) {
  const auto no_password = [](char*, int, int, void*) { return -1; };  // the default one asks at the terminal
  const Buffer text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  Key key(text ? read(text.get(), nullptr, no_password, nullptr) : nullptr);
  Require<FormatError>(key && EVP_PKEY_is_a(key.get(), "ED25519"), complaint);
  return key;
}

Key ReadPrivateKey(std::string_view pem) { return ReadKey(pem, PEM_read_bio_PrivateKey, "Not an Ed25519 private key"); }
Key ReadPublicKey(std::string_view pem) { return ReadKey(pem, PEM_read_bio_PUBKEY, "Not an Ed25519 public key"); }

std::string PemText(std::invocable<BIO*> auto write) {
  const Buffer text(BIO_new(BIO_s_mem()));
  Require(text && write(text.get()) == 1, "Cannot write the key");
  char* data = nullptr;
  const auto size = static_cast<size_t>(BIO_get_mem_data(text.get(), &data));
  return {data, size};
}

}  // namespace

std::string SignedImage::MakePrivateKey() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  Require(key != nullptr, "Cannot make a key");
  return PemText(
      [&](BIO* text) { return PEM_write_bio_PrivateKey(text, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

std::string SignedImage::PublicKeyOf(std::string_view privateKey) {
  const Key key = ReadPrivateKey(privateKey);
  return PemText([&](BIO* text) { return PEM_write_bio_PUBKEY(text, key.get()); });
}

Bytes SignedImage::Sign(ByteView sharedObject, std::string_view privateKey) {
  const Key key = ReadPrivateKey(privateKey);
  Bytes image = ToBytes(kMarker);
  image.insert(image.end(), sharedObject.begin(), sharedObject.end());
  const size_t signed_size = image.size();
  image.resize(signed_size + kSignatureSize);

  const Context context(EVP_MD_CTX_new());
  size_t signature_size = kSignatureSize;
  Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestSign(context.get(), &image[signed_size], &signature_size, image.data(), signed_size) == 1,
          "Cannot sign the module");
  return image;
}

ByteView SignedImage::Open(ByteView image, std::string_view publicKey) {
  const Key key = ReadPublicKey(publicKey);
  Require<SignatureError>(image.size() >= kMarker.size() + kSignatureSize && AsText(image).starts_with(kMarker),
                          "The module is not signed");
  const ByteView content = image.first(image.size() - kSignatureSize);
  const ByteView signature = image.last(kSignatureSize);

  const Context context(EVP_MD_CTX_new());
  Require(context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1,
          "Cannot check the module's signature");
  Require<SignatureError>(
      EVP_DigestVerify(context.get(), signature.data(), signature.size(), content.data(), content.size()) == 1,
      "The module's signature does not match");
  return content.subspan(kMarker.size());
}

}  // namespace Engine
