#pragma once

#include <filesystem>

namespace Testing {

/// A self-signed server certificate and its key, as PEM files in the scratch folder.
/// A client trusts it once `Engine::Network::SetTrustRoot(CertificateFile)` was called.
struct TestCertificate {
  std::filesystem::path CertificateFile;
  std::filesystem::path KeyFile;

  static TestCertificate ForLoopback();
  static TestCertificate ForAnotherHost();
  /// For the loopback address, but no longer valid.
  static TestCertificate Expired();
};

}  // namespace Testing
