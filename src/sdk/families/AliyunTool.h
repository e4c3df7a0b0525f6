#pragma once

#include <string>

#include "sdk/bridge/CachedJavaObject.h"
#include "sdk/bridge/FamilyFacade.h"

namespace gd {

class AliyunInterface {
 public:
  virtual ~AliyunInterface() = default;

  virtual void ReportAction(const std::string& /*jsonStr*/) {}
};

/// It can reach the library's wrapper, but that has no method for reports yet.
class AliyunInterfaceAndroid : public AliyunInterface {
 public:
  static constexpr char ANDROID_CLASS[] = "com.tarnwick.proxylib.aliyun.AliyunWrapper";

  const JavaObject& getBridge() { return bridge_.Get(); }

 private:
  CachedJavaObject bridge_ = CachedJavaObject::InstanceOf(ANDROID_CLASS);
};

/// Accepts reports for Aliyun. No platform sends them anywhere.
class AliyunTool : public FamilyFacade<AliyunTool, AliyunInterface> {
 public:
  AliyunTool();

  /// Null where the platform has none.
  AliyunInterface* getAihelpInterface() const { return Implementation(); }

  void ReportAction(const std::string& jsonStr) { Api().ReportAction(jsonStr); }
};

}  // namespace gd
