#pragma once

#include "foundation/Vocabulary.h"
#include "platform/http/CertificateHandler.h"

namespace RQFrame {

/// The certificate check of every request: the platform's standard validation, and nothing beyond it.
class DefaultCertificateHandler : public CertificateHandler {
 public:
  bool ValidateCertificate(ByteView certificate_data) override { return PassedStandardValidation(certificate_data); }
};

}  // namespace RQFrame
