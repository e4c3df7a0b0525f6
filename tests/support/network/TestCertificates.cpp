/*
 * Makes self-signed P-256 certificates for TLS tests and writes each with its private key to the
 * scratch folder. The three factories differ only in the host names and the time left that they
 * hand to Issue, which builds, signs and saves the certificate.
 */
#include "support/network/TestCertificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "support/Folders.h"

namespace Testing {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr const char* kLoopbackNames = "IP:127.0.0.1,DNS:localhost";

auto OpenForWriting(const std::filesystem::path& path) {
  return std::unique_ptr<BIO, decltype(&BIO_free)>(BIO_new_file(path.c_str(), "w"), BIO_free);
}

TestCertificate Issue(const char* host_names, long seconds_left) {
  // The counter gives each certificate of the process its own common name and its own pair of
  // files.
  static std::atomic<int> issued = 0;
  const std::string name = "certificate" + std::to_string(++issued);

  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // The start lies two days back so that even an expired certificate, which ends one day ago, has
  // a period that begins before it ends.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -2 * kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), seconds_left);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(name.c_str()), -1, -1, 0);
  // The issuer is the subject itself, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(certificate, subject);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, host_names);
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  X509_add_ext(certificate, names, -1);
  X509_EXTENSION_free(names);

  const TestCertificate files{ScratchFolder() / (name + ".pem"), ScratchFolder() / (name + ".key")};
  // Signing comes after every field is set, because the signature covers them all. Each temporary
  // BIO closes its file by the end of this condition, so both files are complete when their paths
  // are returned.
  if (!X509_sign(certificate, key.get(), EVP_sha256()) ||
      !PEM_write_bio_X509(OpenForWriting(files.CertificateFile).get(), certificate) ||
      !PEM_write_bio_PrivateKey(OpenForWriting(files.KeyFile).get(), key.get(), nullptr, nullptr, 0, nullptr,
                                nullptr)) {
    throw Engine::IOError("cannot write " + files.CertificateFile.string());
  }
  return files;
}

}  // namespace

TestCertificate TestCertificate::ForLoopback() { return Issue(kLoopbackNames, kDay); }
TestCertificate TestCertificate::ForAnotherHost() { return Issue("DNS:elsewhere.example", kDay); }
TestCertificate TestCertificate::Expired() { return Issue(kLoopbackNames, -kDay); }

}  // namespace Testing
