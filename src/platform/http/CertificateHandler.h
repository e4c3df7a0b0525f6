#pragma once

#include <algorithm>

#include "base/containers/Bytes.h"

namespace Engine {

/// A request's say on the server's certificate, heard before anything is sent, on new and reused connections alike.
/// It comes after the standard validation and can only add to it, for instance by pinning a certificate.
class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;

  /// Whether to talk to the server that showed this DER-encoded certificate.
  virtual bool ValidateCertificate(ByteView certificate_data) = 0;

 protected:
  /// Whether the transport found that this certificate leads to a trusted root, is within its validity period and
  /// names the requested host.
  bool PassedStandardValidation(ByteView certificate) const {
    return !validated_.empty() && std::ranges::equal(certificate, validated_);
  }

 private:
  friend class RequestLink;

  Bytes validated_;
};

}  // namespace Engine
