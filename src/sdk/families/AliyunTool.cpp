#include "sdk/families/AliyunTool.h"

#include "sdk/ProxySDK.h"

namespace gd {
namespace {

class AliyunInterfaceIOS : public AliyunInterface {};

}  // namespace

AliyunTool::AliyunTool()
    : FamilyFacade(ForThisPlatform<AliyunInterface, AliyunInterfaceAndroid, AliyunInterfaceIOS>()) {
  if (Application::Platform() == RuntimePlatform::Android) ProxySDK::Log("AliyunTool public AliyunTool() Android");
  if (Application::Platform() == RuntimePlatform::IOS) ProxySDK::Log("AliyunTool public AliyunTool() IOS");
}

}  // namespace gd
