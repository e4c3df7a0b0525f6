#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/objects/Delegate.h"
#include "platform/vendors/VendorError.h"

namespace Engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

/// Makes the listed devices behave as if they were in that region.
struct ConsentDebugSettings {
  DebugGeography Geography = DebugGeography::Disabled;
  std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequest {
  bool TagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> DebugSettings;
};

/// An SDK that asks the player for consent to ads, where the law requires it, and remembers the answer.
class IConsentSdk {
 public:
  using Completion = Delegate<void(const std::optional<VendorError>& error)>;

  virtual ~IConsentSdk() = default;

  /// Finds out whether consent is required.
  virtual void Update(const ConsentRequest& request, Completion done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus Status() const = 0;
  /// Forgets the stored answer.
  virtual void Reset() = 0;
};

}  // namespace Engine
